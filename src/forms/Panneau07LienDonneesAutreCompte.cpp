/*
 * Turns a refused link into a warning page and ties the page's buttons to callbacks. The HTML
 * function picks the title and the advice from the cause of the refusal, then appends the buttons,
 * each carrying the name of a routine. The constructor builds the page from these lines and
 * registers a routine under each of those names; a click then runs the matching member of TActions
 * through executeAvecGarde. The names are plain strings on both sides, so a button and its
 * registration must be changed together.
 */
#include "src/forms/Panneau07LienDonneesAutreCompte.h"

#include "src/classes/copies/LienDonnees.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau06FichierDonneesIntrouvable.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/AuteurLienInconnu.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QDir>

#include <tuple>

namespace thrx {

// Returns fragments to be shown in order, not a complete page: the div opened for a group of
// buttons is closed by a later element of the list, so lines can't be reordered or dropped one by
// one.
QStringList htmlPanneauLienDonneesAutreCompte(const QString &aFichier, const zk::TLiensASoi &aLien, bool aEcriture)
{
    // The folder case wins over an unknown author, here in the title and again in the advice
    // further down. Both chains must keep the same order, or the title would speak of one cause
    // and the advice of another.
    const bool dossier = aLien.FMotif == zk::TRefusLien::dossier;
    const zk::TPartageAuteurInconnu partage{aLien.FMontagePresume};
    const QString titre =
        dossier ? QStringLiteral("Un dossier d'un autre compte sur le chemin de vos données")
        : aLien.FAuteurInconnu
            ? QStringLiteral("Un lien qui mène %1 à la place de vos données").arg(zk::horsDuPartage(partage))
            : QStringLiteral("Un lien d'un autre compte à la place de vos données");
    // Starts in lower case because it is the end of a sentence: each of the three branches below
    // puts its own beginning before it ("Sinon, " or " Pour continuer, ").
    const QString suite =
        QStringLiteral("restaurez une sauvegarde ou commencez une nouvelle année\u00A0: votre fichier "
                       "de données sera écrit à la place du lien, sans rien lire ni modifier là où il "
                       "mène.");
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(titre, QString(), true) + zk::THtml::br(1);
    // Both values go in through one call of arg, so a file name that itself holds "%2" is not
    // taken for a marker. The escaping comes after, on the whole sentence: the description must be
    // plain text, as tags in it would show as such.
    l << QStringLiteral("À l'emplacement de votre fichier de données «\u00A0%1\u00A0» se trouve %2.")
                 .arg(QDir::toNativeSeparators(aFichier), descriptionLienAutreCompte(aLien, aFichier))
                 .toHtmlEscaped() +
             zk::THtml::br(2);
    l << QStringLiteral("Le programme ne l'a pas suivi\u00A0: il n'a rien lu ni rien écrit là où il mène.") +
             zk::THtml::br(2);
    // What she may do about it depends on why it was not followed.
    if (dossier)
        l << QStringLiteral(
                 "Un dossier qu'un autre compte a fait là où d'autres peuvent écrire peut mener n'importe "
                 "où\u00A0: gardez votre fichier de données dans un dossier à vous, puis réessayez. Sinon, ") +
                 suite + zk::THtml::br(2);
    else if (aLien.FAuteurInconnu)
        l << zk::explicationAuteurLienInconnu(partage) + QStringLiteral(" Pour continuer, ") + suite + zk::THtml::br(2);
    else
        l << QStringLiteral(
                 "Si ce lien est le vôtre (votre fichier de données gardé ailleurs), recréez-le depuis votre "
                 "compte, puis réessayez. Sinon, ") +
                 suite + zk::THtml::br(2);
    l << QStringLiteral("Que souhaitez-vous faire\u00A0?") + zk::THtml::br(1);
    // Appends one button to the list. It has to be called between an opening and a closing of the
    // button container, which the callers add themselves.
    const auto bouton = [&l](int aImage, const char *aRoutine, const QString &aTexte, const QString &aAide) {
        l << zk::THtPanelBuilder::htmlBoutonCliquable(aImage, QString::fromLatin1(aRoutine), aTexte, aAide, QString(),
                                                      false);
    };
    if (aEcriture) {
        // These two labels are long, so each button gets a container of its own. Both tuples must
        // deduce the same type (image number, C string, two QString), since a braced list in a
        // range-for needs a single element type.
        for (const auto &[image, routine, texte, aide] :
             {std::tuple{IMAGE_RESTAURER_FICHIER, "RestaurerFichierDeDonnees",
                         QStringLiteral("Restaurer un fichier de données sauvegardé"),
                         QStringLiteral("Pour mettre une de vos sauvegardes à la place du lien")},
              std::tuple{IMAGE_NOUVEAU_FICHIER_DONNEES, "NouvelleAnneeALaPlaceDuLien",
                         QStringLiteral("Commencer une nouvelle année scolaire"),
                         QStringLiteral("Pour mettre le lien de côté, tel quel, sous un autre nom, et redémarrer avec "
                                        "des données vides (confirmation demandée)")}}) {
            l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
            bouton(image, routine, texte, aide);
            l << zk::THtPanelBuilder::FIN_DIV();
        }
    }
    // Both short: side by side.
    l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    bouton(IMAGE_REESSAYER_LECTURE, "ReessayerLectureFichierDeDonnees", QStringLiteral("Réessayer"),
           QStringLiteral("Pour redémarrer le programme, une fois le lien remplacé par un lien à vous"));
    bouton(IMAGE_QUITTER_PROGRAMME, "QuitterProgramme", QStringLiteral("Quitter"),
           QStringLiteral("Pour fermer le programme sans rien écrire"));
    l << zk::THtPanelBuilder::FIN_DIV();
    return l;
}

// The callbacks are moved into FActions before the body runs; from there on aActions is emptied
// and only FActions may be read.
TPanelLienDonneesAutreCompte::TPanelLienDonneesAutreCompte(QWidget *aParent, const QString &aFichier,
                                                           const zk::TLiensASoi &aLien, TActions aActions)
    : zk::THtPanel(aParent), FActions(std::move(aActions))
{
    ZK_TRACE_ROUTINE("TPanelLienDonneesAutreCompte.Create");
    const zk::THtPanelParametres p =
        parametresPanneauFenetrePrincipale(zk::TIconeHtPanel::tiaAvertissement, QStringLiteral("#E74C3C"), 400);
    // Both callbacks must be set for either button to appear: with only restaurer given, the page
    // offers neither.
    prepareHtPanelFenetrePrincipale(
        *this, QStringLiteral("pnlLienDonneesAutreCompte"), LARGEUR, p,
        htmlPanneauLienDonneesAutreCompte(aFichier, aLien, FActions.restaurer && FActions.nouvelleAnnee));
    // The action is named by a pointer to member and looked up in FActions at the click. All four
    // routines are registered even when a button is left out, hence the test: calling an empty
    // std::function would throw. aTrace is kept as a bare pointer, so it must be a string literal
    // or live as long as the panel.
    const auto routine = [this](const char *aNom, const char *aTrace, std::function<void()> TActions::*aAction) {
        ajouteRoutine(QString::fromLatin1(aNom), [this, aTrace, aAction] {
            executeAvecGarde(aTrace, [&] {
                if (FActions.*aAction)
                    (FActions.*aAction)();
            });
        });
    };
    // These names must be letter for letter those given to the buttons in the HTML. The panel is
    // made visible after the four are in place.
    routine("RestaurerFichierDeDonnees", "TPanelLienDonneesAutreCompte.restaurer", &TActions::restaurer);
    routine("NouvelleAnneeALaPlaceDuLien", "TPanelLienDonneesAutreCompte.nouvelleAnnee", &TActions::nouvelleAnnee);
    routine("ReessayerLectureFichierDeDonnees", "TPanelLienDonneesAutreCompte.reessayer", &TActions::reessayer);
    routine("QuitterProgramme", "TPanelLienDonneesAutreCompte.quitter", &TActions::quitter);
    setVisible(true);
}

} // namespace thrx
