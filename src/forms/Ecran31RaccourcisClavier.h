#pragma once
// Screen 31: the program's keyboard shortcuts in two HTML panels, those that do not work
// in the tab the window describes greyed (another tab, no boarding school, viewer mode).
#include <QDialog>
#include <QString>

#include <vector>

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
struct TCommandLine;

// The tab the window describes.
enum class TEcranRaccourcis : int {
    terPlanningHebdomadaire = 0,
    terSemainier = 1,
    terTableauDeBordAED = 2,
    terTableauDeBordPostes = 3
};

struct TLigneRaccourci
{
    int groupe; // 1: most useful, 2: the right panel's first table, 3: "Autres raccourcis"
    QString touche;
    QString description; // HTML
    int glyphe;          // -1: none
    bool actif;
};

// The rows of the three tables, in order, with their state for that tab.
std::vector<TLigneRaccourci> lignesRaccourcis(TEcranRaccourcis aEcran, bool aInternat, bool aVisionneuse);
// One table row; aCoteImage: side of the glyph.
QString ligneHtmlRaccourci(const TLigneRaccourci &aLigne, int aCoteImage);
// The screen-title number of the window for that tab.
int numeroTitreRaccourcis(TEcranRaccourcis aEcran);

class TFormRaccourcisClavier : public QDialog
{
    Q_OBJECT
public:
    TFormRaccourcisClavier(QWidget *aOwner, bool aAfficherMessageMiseEchelle, const QString &aTitre,
                           TEcranRaccourcis aEcran, bool aInternat, bool aVisionneuse);

    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *pnlDescription() const { return FDescription; }
    zk::THtPanel *pnlRaccourcis2() const { return FRaccourcis2; }
    int echelle() const { return M; }

protected:
    void showEvent(QShowEvent *aEvent) override;
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;

private:
    void remplit();
    // The two tables' own size with the frame around them.
    QSize tailleNaturelle();

    int M = 100;
    TEcranRaccourcis FEcranActuel;
    bool FInternat;
    bool FVisionneuse;
    zk::TFormHelper *FHelper;
    zk::THtPanel *FDescription;
    zk::THtPanel *FRaccourcis2;
};

// Records the opening and shows the window modally; true when closed with "Fermer".
bool afficheEcran31RaccourcisClavier(QWidget *aOwner, TActionsCollector *aCollector, TEcranRaccourcis aEcran,
                                     bool aVisionneuse, bool aAfficherMessageAvantOuvrirEcranMisAEchelle,
                                     const TCommandLine *aCommandLine, bool aInternat);

} // namespace thrx
