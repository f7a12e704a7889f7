#pragma once
// The main window's menu bar (« Fichier », « Année scolaire », « Aide ») and the commands
// and screens its items open: the data file's tools, the settings, the school years, the
// help pages and the program's information screens. Its items are shown, hidden, enabled
// or disabled from the run's mode and the data of the moment.
#include "src/forms/Frame14ParametresDemarrage.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace thrx {

class TFormPrincipale;
struct TContexteFenetrePrincipale;

// The help pages the menu opens, each with its journal entry.
enum class TPageAide { aideEnLigne, tutoriels, conditionsUtilisation };

class TMenusFenetrePrincipale
{
public:
    TMenusFenetrePrincipale(TFormPrincipale &aFenetre, TContexteFenetrePrincipale &aContexte, QMenuBar &aBarre);
    TMenusFenetrePrincipale(const TMenusFenetrePrincipale &) = delete;
    TMenusFenetrePrincipale &operator=(const TMenusFenetrePrincipale &) = delete;

    // The menu action of that object name, nullptr when there is none.
    QAction *action(const QString &aNom) const;
    // What the run's mode shows (viewer, unreadable data, command-line options).
    void configure();
    // What the data of the moment enable; before each menu opens.
    void mettreAJour();
    void miseAJourSousMenuAnneesScolaires();
    // The menus wait while a progress panel shows.
    void suspend();
    void reprend();

    // The commands.
    void sauverLesDonnees();
    void effacerFichierDeDonnees();
    void activerAnneeScolaire(int aDebutAnneeScolaire);
    void ajouterNouvelleAnneeScolaire();
    void supprimerAnneeScolaireCourante();

    // The screens (the settings on a page, the keyboard shortcuts of a tab's screen).
    void ouvreConfiguration(int aTag);
    void ouvreRaccourcisClavier(int aEcran);
    void ouvreCopieFichierDonnees();
    void ouvreRecuperationFichierDonnees();
    void ouvreRestaurationFichierDonnees();
    void ouvreVerificationNouvelleVersion();
    void ouvreHistoriqueActions();
    void ouvreInformationsDeveloppement();
    void ouvreInformationsTechniques();
    void ouvreAProposDe();
    void ouvreConseilsUtilisation();
    void ouvreAideEnLigne(const QString &aPage, TPageAide aGenre);
    // The openers the settings' start-up page gets, wherever the settings open.
    TOuvreurMotDePasse ouvreurMotDePasse();
    TOuvreurConseils ouvreurConseils();

private:
    void creeMenus(QMenuBar &aBarre);

    TFormPrincipale &FFenetre;
    TContexteFenetrePrincipale &FContexte;
    QMenu *FMenuFichier = nullptr;
    QMenu *FMenuAnneeScolaire = nullptr;
    QMenu *FMenuAide = nullptr;
    QMenu *FMenuChoisirAnnee = nullptr;
    QMenu *FMenuRaccourcis = nullptr;
    // The menu actions by object name, as made: the menus are set up from their names several
    // times at each start, and a search of the whole window's tree for each costs.
    QHash<QString, QPointer<QAction>> FActionsMenu;
};

} // namespace thrx
