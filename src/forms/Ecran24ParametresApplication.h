#pragma once
// Screen 24, "Configuration du programme": a list of sections on the left, one settings
// page per section on the right, each page editing its own copy of one page of the live
// settings. Valider writes the copies back in a fixed order and tells the views once, with
// the categories that really changed; Annuler writes nothing. The dialog never writes the
// data file: the settings reach it with the program's next save.
#include "src/forms/Frame14ParametresDemarrage.h"

#include "src/classes/modele/Enumerations.h"

#include <QDialog>

#include <map>

class QListWidget;
class QStackedWidget;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TEvenementsDispatcher;
class TListePostes;
class TParametresApplication;
class TTheme;
struct TCommandLine;

// The tags of the sections.
enum TRubriqueParametres : int {
    rpDemarrage = 0,
    rpPlanningHebdomadaire = 1,
    rpSemainier = 2,
    rpTableauDeBordAED = 3,
    rpTableauDeBordPostes = 4,
    rpSortie = 5,
    rpAutres = 6
};

// What the dialog works on; nothing owned.
struct TContexteEcran24ParametresApplication
{
    TParametresApplication *parametres = nullptr;
    // Told once on Valider when something changed; may be null (nobody to tell).
    TEvenementsDispatcher *dispatcher = nullptr;
    // The current year's posts; null without a current year, which leaves only the
    // start-up, exit and other sections.
    const TListePostes *listePostes = nullptr;
    // The current year has a boarding school / a working-week board.
    bool internat = false;
    bool semainierCree = false;
    // The dots' colour; may be null.
    const TTheme *theme = nullptr;
    // Screens opened from the start-up page; a missing one hides its button.
    TOuvreurMotDePasse ouvreMotDePasse;
    TOuvreurConseils ouvreConseils;
};

class TFormParametresApplication : public QDialog
{
    Q_OBJECT
public:
    // Shows the section aTag first; none when that section is not listed.
    TFormParametresApplication(QWidget *aOwner, const TContexteEcran24ParametresApplication &aContexte, int aTag,
                               const QString &aCaption);
    ~TFormParametresApplication() override;

    static QString libelleRubrique(int aTag);

    zk::TFormHelper *helper() const { return FHelper; }
    QListWidget *lstRubriques() const { return FRubriques; }
    // The page of section aTag, null when that section is not listed.
    TPageParametres *page(int aTag) const;
    // The page shown, null when none.
    TPageParametres *pageAffichee() const;
    void selectionneRubrique(int aTag);

    // Valider's work: each listed page's copy written back, in order, the changed
    // categories told once. Answers the categories.
    TSetParametresApplication injecteModifications();

private:
    void ajoutePage(int aTag, TPageParametres *aPage);

    TContexteEcran24ParametresApplication FContexte;
    zk::TFormHelper *FHelper;
    QListWidget *FRubriques;
    QStackedWidget *FPages;
    std::map<int, TPageParametres *> FPagesParTag;
};

// The opener: records the opening in the journal (aCollector may be null), shows the
// dialog modally; true when closed with Valider.
bool afficheEcran24ParametresApplication(QWidget *aOwner, const TContexteEcran24ParametresApplication &aContexte,
                                         TActionsCollector *aCollector, const TCommandLine *aCommandLine, int aTag);

} // namespace thrx
