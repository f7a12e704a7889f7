/*
 * Declares the about box, whose constructor builds its whole content, and the function that runs
 * it modally; the accessors lend the panel and the helper to callers without handing over
 * ownership.
 */
#pragma once
// Screen 36: the about box.
#include <QDialog>

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
struct TCommandLine;

class TFormAProposDe : public QDialog
{
    Q_OBJECT
public:
    TFormAProposDe(QWidget *aOwner, const TCommandLine *aCommandLine);
    zk::THtPanel *pnlDescription() const { return FPnlDescription; }
    zk::TFormHelper *helper() const { return FHelper; }

private:
    zk::THtPanel *FPnlDescription;
    zk::TFormHelper *FHelper;
};

bool afficheEcran36AProposDe(QWidget *aOwner, TActionsCollector *aCollector, const TCommandLine *aCommandLine);

} // namespace thrx
