#pragma once
// Screen 39: the active year's school calendar, read only: the calendar frame on a copy,
// frozen whatever the calendar's origin; a year without calendar shows the empty grid of
// its months.
#include <QDialog>

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TFrameCalendrierScolaire;
class TIdentiteEtablissement;
class TTheme;
struct TCommandLine;

class TFormCalendrierAnnuel : public QDialog
{
    Q_OBJECT
public:
    TFormCalendrierAnnuel(QWidget *aOwner, const TTheme &aTheme, const TAnneeScolaire &aAnneeScolaire,
                          const TIdentiteEtablissement *aIdentite, bool aConfigurerExplicitementPileSSL,
                          const TCommandLine *aCommandLine);

    zk::TFormHelper *helper() const { return FHelper; }
    TFrameCalendrierScolaire *frame() const { return FFrameCalendrierAnnuel; }

private:
    zk::TFormHelper *FHelper;
    TFrameCalendrierScolaire *FFrameCalendrierAnnuel = nullptr;
};

bool afficheEcran39VoirCalendrierAnnuel(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                        const TAnneeScolaire &aAnneeScolaire, const TIdentiteEtablissement *aIdentite,
                                        bool aConfigurerExplicitementPileSSL, const TCommandLine *aCommandLine);

} // namespace thrx
