#pragma once
// The progress frame the main window shows over its panels during long work: a message
// and a bar of a given number of parts.
#include <QWidget>

class QLabel;
class QProgressBar;

namespace thrx {

class TFrameProgression : public QWidget
{
    Q_OBJECT
public:
    TFrameProgression(QWidget *aParent, int aValeurMaximale, const QString &aMessage);

    // One more part done, then the pending events are processed so that the bar shows;
    // nothing once all parts are done.
    void avance();

    int partsFaites() const;
    int partsTotales() const;
    QLabel *lblMessage() const { return FMessage; }
    QProgressBar *progression() const { return FProgression; }

private:
    QLabel *FMessage;
    QProgressBar *FProgression;
};

} // namespace thrx
