#pragma once
// Screen 42: an hours-and-minutes chooser, for a particular working time.
#include <QDialog>

class QComboBox;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TFormChoisirDuree : public QDialog
{
    Q_OBJECT
public:
    TFormChoisirDuree(const QString &aCaption, QWidget *aOwner);
    // Hours x 60 + minutes; 0 while either list has no selection.
    int duree() const;

    QComboBox *cbbHeure;
    QComboBox *cbbMinute;
    zk::TFormHelper *helper() const { return FHelper; }

private:
    zk::TFormHelper *FHelper = nullptr;
};

// The chosen duration in minutes, 0 when cancelled.
int afficheEcran42ChoisirDuree(const QString &aCaption, QWidget *aOwner);

} // namespace thrx
