/*
 * Shows a message and a bar over the parent, then moves the bar one part per call to avance. The
 * count lives only in the QProgressBar, which both getters read back.
 */
#include "src/forms/Frame13Progression.h"

#include "src/interface/RoutinesFormulaires.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace thrx {

TFrameProgression::TFrameProgression(QWidget *aParent, int aValeurMaximale, const QString &aMessage)
    : QWidget(aParent), FMessage(new QLabel(aMessage, this)), FProgression(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frameProgression"));
    setAutoFillBackground(true);
    auto *disposition = new QVBoxLayout(this);
    FMessage->setObjectName(QStringLiteral("lblMessage"));
    FMessage->setAlignment(Qt::AlignCenter);
    FProgression->setObjectName(QStringLiteral("progression"));
    // At least one part: a range of 0 to 0 would turn the bar into Qt's endless busy indicator. A
    // maximum of 0 or less therefore gives partsTotales() = 1.
    FProgression->setRange(0, std::max(1, aValeurMaximale));
    // A new QProgressBar starts at -1, so without this partsFaites() would not begin at 0.
    FProgression->setValue(0);
    FProgression->setTextVisible(false);
    FProgression->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #1E8FFF; }"));
    FProgression->setMinimumWidth(420);
    disposition->addWidget(FMessage);
    disposition->addWidget(FProgression);
    garderCentreDansParent(this);
    show();
    raise();
}

void TFrameProgression::avance()
{
    if (FProgression->value() >= FProgression->maximum())
        return;
    FProgression->setValue(FProgression->value() + 1);
    // User input is held back, so a click can't start another action in the middle of the work; it
    // stays queued until later.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TFrameProgression::partsFaites() const
{
    return FProgression->value();
}

int TFrameProgression::partsTotales() const
{
    return FProgression->maximum();
}

} // namespace thrx
