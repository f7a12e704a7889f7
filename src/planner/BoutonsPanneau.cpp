/*
 * Answers questions about the commands of a button bar: which key starts one, which image and hint
 * it carries, whether it modifies something, and whether its button is shown and enabled. Each
 * answer is worked out from the arguments and fixed tables; nothing about the bar is kept between
 * calls. The two functions that compute a state return nullopt for a button they leave alone, and
 * etatSelonMode can then only restrict the state it is given. Keys and hints are written
 * separately, so a shortcut changed in the key table must also be changed in the text of its hint.
 */
#include "src/planner/BoutonsPanneau.h"

namespace thrx {

namespace {
using B = TBoutonPanneau;
// Appended to the three night hints, hence the leading space. It is a namespace-level object built
// at program start, so descriptionBouton must not be called from the initialiser of a static
// object in another source file.
const QString NUITS_SUIVANT = QStringLiteral(" [N pour passer au mode d'affichage des nuits suivant]");
} // namespace

// The plural noun that descriptionBouton puts in place of %1. It has to read well after "les" and
// "des": with aInternat true, the hint of AjouterBarrette becomes "Ajouter des barrettes
// d'externat".
QString libelleBarrettesPanneau(bool aInternat)
{
    return aInternat ? QStringLiteral("barrettes d'externat") : QStringLiteral("barrettes");
}

// Ranks a command from 0 to 3. A command that is not listed gets 2 through the default, so a new
// one lands there without any compiler warning. PremiereSemaine and DerniereSemaine are among
// those at 2, while the three other week moves are at 3.
int prioriteBouton(TBoutonPanneau aBouton)
{
    switch (aBouton) {
    case B::Aide:
    case B::RaccourcisClavier:
    case B::Configuration:
        return 0;
    case B::ExporterPlanningPdf:
    case B::FeuillePosteAEDPDF:
    case B::BilanInternatPDF:
    case B::RapportActivitePDF:
        return 1;
    case B::UndoBarrette:
    case B::RedoBarrette:
    case B::SemainePrecedente:
    case B::SemaineCourante:
    case B::SemaineSuivante:
        return 3;
    default:
        return 2;
    }
}

namespace {

// One row per command reached by a key; the other keys of the views are not commands of
// the bar (cycles, days, the tool bar and the time line).
const std::vector<TRaccourciCommande> &raccourcis()
{
    using G = TGardeTouche;
    using J = TJournalTouche;
    // Built on the first call and never changed afterwards, so the reference stays valid while the
    // program runs. Both lookups stop at the first matching row: a key written in two rows would
    // only ever reach the upper one, and a second row for the same command would be ignored by
    // raccourciCommande. Alternative keys therefore share one row, as the two keys of
    // ActiverOutilDecoupe do. The guard and the journal value are only data here; neither lookup
    // tests them.
    static const std::vector<TRaccourciCommande> lignes{
        {B::ModeAED, {QKeySequence(Qt::Key_A)}, G::toujours, J::parLaCommande},
        {B::ModePostes, {QKeySequence(Qt::Key_P)}, G::horsOutil, J::parLaCommande},
        {B::AffichageHorizontalVertical, {QKeySequence(Qt::Key_H)}, G::toujours, J::parLaCommande},
        {B::LigneEffectifs, {QKeySequence(Qt::Key_Q)}, G::toujours, J::parLaCommande},
        {B::ActiverOutilDecoupe,
         {QKeySequence(Qt::Key_Colon), QKeySequence(Qt::Key_Slash)},
         G::horsTamponEtVisionneuse,
         J::parLaCommande},
        {B::Configuration, {QKeySequence(Qt::Key_X)}, G::horsOutil, J::touche},
        {B::ZoomReinitialiser, {QKeySequence(Qt::Key_Z)}, G::toujours, J::touche},
        {B::ZoomVerrouiller, {QKeySequence(Qt::Key_F)}, G::toujours, J::touche},
        {B::AfficherPanneauResumeServices, {QKeySequence(Qt::Key_R)}, G::toujours, J::touche},
        {B::TouteLaSemaine, {QKeySequence(Qt::Key_T)}, G::toujours, J::touche},
        {B::ZoomOccuperLargeur, {QKeySequence(Qt::CTRL | Qt::Key_L)}, G::toujours, J::touche},
        {B::ZoomOccuperHauteur, {QKeySequence(Qt::CTRL | Qt::Key_H)}, G::toujours, J::touche},
        // The zoom keys are the numeric keypad's: Ctrl and the main keyboard's + is no zoom.
        {B::ZoomIn,
         {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
         G::toujours,
         J::touche},
        {B::ZoomOut,
         {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
         G::toujours,
         J::touche},
        {B::UndoBarrette, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, G::annulationPossible, J::touche},
    };
    return lignes;
}

} // namespace

// Gives the whole row, with its keys, guard and journal value, or nullopt when the table has no
// key for the command, as for RedoBarrette.
std::optional<TRaccourciCommande> raccourciCommande(TBoutonPanneau aCommande)
{
    for (const TRaccourciCommande &r : raccourcis())
        if (r.commande == aCommande)
            return r;
    return std::nullopt;
}

// The reverse lookup, from a key press to its row. The comparison is exact, modifiers included: Z
// alone finds ZoomReinitialiser, Ctrl and Z finds UndoBarrette, and Ctrl and + finds ZoomIn only
// if the keypad modifier is also present. The guard of the row found has not been checked, so that
// is left to the caller.
std::optional<TRaccourciCommande> commandeDeTouche(QKeyCombination aTouche)
{
    const QKeySequence sequence(aTouche);
    for (const TRaccourciCommande &r : raccourcis())
        if (r.touches.contains(sequence))
            return r;
    return std::nullopt;
}

// aLibelleBarrettes is used by only four hints: the colouring mode, the information mode,
// AjouterBarrette and BaguetteMagique. The others ignore it. No two commands share an image
// number, and the numbers do not follow the order of the cases, so they must not be derived from
// it.
TDescriptionBouton descriptionBouton(TBoutonPanneau aBouton, const QString &aLibelleBarrettes)
{
    const auto d = [aBouton](int aImage, const QString &aHint) { return TDescriptionBouton{aBouton, aImage, aHint}; };
    // There is no default on purpose of coverage: a compiler that warns about unhandled
    // enumerators can then point at a command added without an image and a hint.
    switch (aBouton) {
    case B::ModeAED:
        return d(30, QStringLiteral("\"Vue AED\" [A]"));
    case B::ModePostes:
        return d(31, QStringLiteral("\"Vue Postes\" [P]"));
    case B::AffichageHorizontalVertical:
        return d(32, QStringLiteral("Affichage horizontal ou vertical [H]"));
    case B::Graduation:
        // The no-break space keeps the question mark on the same line as the word before it when
        // the hint wraps.
        return d(33, QStringLiteral("Quelle graduation utiliser\u00A0? [+ ou - pour changer de graduation]"));
    case B::Aide:
        return d(2, QStringLiteral("Afficher la page d'aide de cet écran (connexion à Internet nécessaire)"));
    case B::RaccourcisClavier:
        return d(0, QStringLiteral("Voir les raccourcis clavier [K]"));
    case B::Configuration:
        return d(1, QStringLiteral("Configuration du programme [X]"));
    case B::SupprimerBarrette:
        return d(53, QStringLiteral("Supprimer la barrette sélectionnée [Suppr]"));
    case B::UndoBarrette:
        return d(54, QStringLiteral("Annuler la dernière action effectuée sur les barrettes [Ctrl Z]"));
    case B::RedoBarrette:
        return d(55, QStringLiteral("Rétablir la dernière annulation d'action effectuée sur les barrettes"));
    case B::ActiverOutilDecoupe:
        return d(56, QStringLiteral("Activer l'outil \"Découper les barrettes\" [: ou /]"));
    case B::DesactiverOutilDecoupe:
        return d(57, QStringLiteral("Désactiver l'outil \"Découper les barrettes\" [ESC]"));
    case B::ActiverOutilTampon:
        return d(58, QStringLiteral("Activer le mode \"Tamponner les barrettes\""));
    case B::DesactiverOutilTampon:
        return d(59, QStringLiteral("Désactiver le mode \"Tamponner les barrettes\" [ESC]"));
    case B::QuelsAEDAfficher:
        return d(35, QStringLiteral("Quel(s) AED afficher\u00A0?"));
    case B::QuelsPostesAfficher:
        return d(36, QStringLiteral("Quel(s) poste(s) \"Vie Scolaire\" afficher\u00A0?"));
    case B::LigneEffectifs:
        return d(37, QStringLiteral("Afficher/masquer la ligne des effectifs [Q]"));
    case B::MontrerLesNuits:
        return d(38, QStringLiteral("Afficher toute la nuit") + NUITS_SUIVANT);
    case B::MontrerUniquementLesSoirees:
        return d(39, QStringLiteral("N'afficher que les soirées") + NUITS_SUIVANT);
    case B::MasquerLesNuits:
        return d(40, QStringLiteral("Ne pas afficher les nuits") + NUITS_SUIVANT);
    case B::ZoomIn:
        return d(41, QStringLiteral("Agrandir [Ctrl +]"));
    case B::ZoomOut:
        return d(42, QStringLiteral("Réduire [Ctrl -]"));
    case B::ZoomOccuperLargeur:
        return d(43, QStringLiteral("Occuper toute la largeur de la fenêtre [Ctrl L]"));
    case B::ZoomOccuperHauteur:
        return d(44, QStringLiteral("Occuper toute la hauteur de la fenêtre [Ctrl H]"));
    case B::ZoomAgrandirColonnes:
        return d(45, QStringLiteral("Agrandir la largeur des colonnes [Shift ▶]"));
    case B::ZoomReduireColonnes:
        return d(46, QStringLiteral("Diminuer la largeur des colonnes [Shift ◀]"));
    case B::ZoomAgrandirLignes:
        return d(47, QStringLiteral("Agrandir la hauteur des lignes [Shift ▲]"));
    case B::ZoomReduireLignes:
        return d(48, QStringLiteral("Diminuer la hauteur des lignes [Shift ▼]"));
    case B::ZoomReinitialiser:
        return d(49, QStringLiteral("Revenir au zoom par défaut [Z]"));
    case B::ZoomVerrouiller:
        return d(50, QStringLiteral("Verrouiller le zoom pour occuper toute la fenêtre [F]"));
    case B::ModeColorationBarrettes:
        return d(51, QStringLiteral("Quelle couleur utiliser pour les %1\u00A0? [C pour passer d'un mode au suivant]")
                         .arg(aLibelleBarrettes));
    case B::ModeAffichageInfosBarrettes:
        return d(52,
                 QStringLiteral("Quelles informations afficher dans les %1\u00A0? [I pour passer d'un mode au suivant]")
                     .arg(aLibelleBarrettes));
    case B::AfficherPanneauResumeServices:
        return d(60, QStringLiteral("Afficher/masquer le panneau du résumé des services des AED [R]"));
    case B::RepartitionHorizontale:
        return d(81, QStringLiteral("Organiser horizontalement ce planning détaché et la fenêtre principale"));
    case B::RepartitionVerticale:
        return d(82, QStringLiteral("Organiser verticalement ce planning détaché et la fenêtre principale"));
    case B::TouteLaSemaine:
        return d(69, QStringLiteral("Afficher tous les jours travaillés"));
    case B::QuelJourAfficher:
        return d(70, QStringLiteral("Choisir le seul jour à afficher\u00A0?"));
    case B::AjouterBarrette:
        return d(71, QStringLiteral("Ajouter des %1").arg(aLibelleBarrettes));
    case B::BaguetteMagique:
        return d(72, QStringLiteral("Créer des %1 aléatoires").arg(aLibelleBarrettes));
    case B::AjouterPlanning:
        return d(73, QStringLiteral("Créer un nouveau planning hebdomadaire"));
    case B::ModifierPlanning:
        return d(74, QStringLiteral("Modifier les informations du planning hebdomadaire actuel"));
    case B::VerrouillerPlanning:
        return d(75, QStringLiteral("Verrouiller le planning hebdomadaire actuel"));
    case B::DeverrouillerPlanning:
        return d(76, QStringLiteral("Déverrouiller le planning hebdomadaire actuel"));
    case B::SupprimerPlanning:
        return d(77, QStringLiteral("Supprimer le planning hebdomadaire actuel"));
    case B::QuelPlanningAfficher:
        return d(78, QStringLiteral("Quel planning hebdomadaire afficher\u00A0?"));
    case B::ExporterPlanningPdf:
        return d(79, QStringLiteral("Exporter le planning hebdomadaire actuel au format PDF"));
    case B::FeuillePosteAEDPDF:
        return d(92, QStringLiteral("Exporter la fiche de poste des AED au format PDF"));
    case B::BilanInternatPDF:
        return d(94, QStringLiteral("Exporter le bilan de l'internat au format PDF"));
    case B::AfficherPlanningDetache:
        return d(80, QStringLiteral("Voir ce planning hebdomadaire dans une fenêtre \"détachée\""));
    case B::QuelsJoursAfficherSemainier:
        return d(34, QStringLiteral("Choisir quel(s) jour(s) de la semaine afficher"));
    case B::ImporterBarrettes:
        return d(61, QStringLiteral("Importer des barrettes depuis un planning hebdomadaire"));
    case B::ChoisirSemaine:
        return d(62, QStringLiteral("Choisir la semaine à afficher"));
    case B::PremiereSemaine:
        return d(63, QStringLiteral("Afficher la première semaine"));
    case B::SemainePrecedente:
        return d(64, QStringLiteral("Afficher la semaine précédente"));
    case B::SemaineCourante:
        return d(65, QStringLiteral("Afficher la semaine courante"));
    case B::SemaineSuivante:
        return d(66, QStringLiteral("Afficher la semaine suivante"));
    case B::DerniereSemaine:
        return d(67, QStringLiteral("Afficher la dernière semaine"));
    case B::RapportActivitePDF:
        return d(96, QStringLiteral("Créer les rapports d'activité des AED au format PDF"));
    case B::SupprimerSemainier:
        return d(68, QStringLiteral("Supprimer votre semainier (double confirmation demandée)"));
    }
    // Reached only by a value without a case above: image -1 and an empty hint, so a caller that
    // indexes images has to allow for the negative number.
    return d(-1, QString());
}

// The commands that etatSelonMode disables for a reader. The default is false, so a new command
// that changes data stays enabled for a reader until it is listed here. The two commands that
// leave a tool are not in the list, while those that enter one are.
bool commandeModifiante(TBoutonPanneau aBouton)
{
    switch (aBouton) {
    case B::Configuration:
    case B::SupprimerBarrette:
    case B::UndoBarrette:
    case B::RedoBarrette:
    case B::ActiverOutilDecoupe:
    case B::ActiverOutilTampon:
    case B::AjouterBarrette:
    case B::BaguetteMagique:
    case B::AjouterPlanning:
    case B::ModifierPlanning:
    case B::VerrouillerPlanning:
    case B::DeverrouillerPlanning:
    case B::SupprimerPlanning:
    case B::ImporterBarrettes:
    case B::SupprimerSemainier:
        return true;
    default:
        return false;
    }
}

// Works on its own copy of the state and can only turn enabled off, never on; visibility is
// untouched. For a reader, an enabled AjouterBarrette comes back greyed but still shown, and Aide
// comes back unchanged.
TEtatBouton etatSelonMode(TBoutonPanneau aBouton, TEtatBouton aEtat, bool aLecteur)
{
    if (aLecteur && commandeModifiante(aBouton))
        aEtat.enabled = false;
    return aEtat;
}

// In each state returned, the first value is the visibility and the second says whether the button
// is enabled. Nullopt means that this function has no rule for the button, not that it should be
// hidden.
std::optional<TEtatBouton> etatBoutonRacine(TBoutonPanneau aBouton, const TEtatBarreOutils &e)
{
    // True while outil() reports no tool in use; most commands below are greyed otherwise.
    const bool libre = !e.outil();
    const bool raccourci = !e.masquer; // visibility of a button that has a shortcut
    switch (aBouton) {
    // The button of the mode already shown is greyed and the other one is enabled. With modeAED
    // true and no tool in use, ModeAED is disabled and ModePostes enabled.
    case B::ModeAED:
        return TEtatBouton{raccourci, !e.modeAED && libre};
    case B::ModePostes:
        return TEtatBouton{raccourci, e.modeAED && libre};
    case B::AffichageHorizontalVertical:
    case B::Graduation:
    case B::ZoomIn:
    case B::ZoomOut:
    case B::ZoomOccuperLargeur:
    case B::ZoomOccuperHauteur:
    case B::ZoomAgrandirColonnes:
    case B::ZoomReduireColonnes:
    case B::ZoomAgrandirLignes:
    case B::ZoomReduireLignes:
    case B::ZoomReinitialiser:
    case B::ZoomVerrouiller:
    case B::ModeColorationBarrettes:
    case B::ModeAffichageInfosBarrettes:
    case B::AfficherPanneauResumeServices:
        return TEtatBouton{raccourci, libre};
    case B::LigneEffectifs:
        return TEtatBouton{raccourci, e.modeAED && libre};
    case B::SupprimerBarrette:
        return TEtatBouton{raccourci, e.barretteSelectionnee && libre};
    case B::UndoBarrette:
        return TEtatBouton{raccourci, e.undo && libre};
    case B::RedoBarrette:
        // No shortcut: always shown.
        return TEtatBouton{true, e.redo && libre};
    // Of the three night buttons, the one matching the current display is greyed and the other two
    // stay enabled, provided no tool is in use.
    case B::MontrerLesNuits:
        return TEtatBouton{raccourci, e.affichageNuits != TAffichageNuits::tanMontrerNuits && libre};
    case B::MontrerUniquementLesSoirees:
        return TEtatBouton{raccourci, e.affichageNuits != TAffichageNuits::tanMontrerNuitsSaufMatinees && libre};
    case B::MasquerLesNuits:
        return TEtatBouton{raccourci, e.affichageNuits != TAffichageNuits::tanMasquerNuits && libre};
    // The buttons that enter and leave a tool take each other's place according to whether it is
    // active. Entering needs the AED mode, uneBarretteJour and the other tool switched off, so the
    // two tools cannot be started on top of each other from here. Only the cutting tool's entry
    // button obeys masquer, since it has keys in the table; the stamping tool's has none and stays
    // visible.
    case B::ActiverOutilDecoupe:
        return TEtatBouton{!e.masquer && !e.outilDecoupe, e.modeAED && e.uneBarretteJour && !e.outilTampon};
    // Depends neither on masquer nor on libre: a tool in use must remain possible to leave with
    // the mouse.
    case B::DesactiverOutilDecoupe:
        return TEtatBouton{e.outilDecoupe, true};
    case B::ActiverOutilTampon:
        return TEtatBouton{!e.outilTampon, e.modeAED && e.uneBarretteJour && !e.outilDecoupe};
    case B::DesactiverOutilTampon:
        return TEtatBouton{e.outilTampon, true};
    // Same answer as the default. These two get their state from etatBoutonPlanning, which shows
    // one or the other according to modeAED.
    case B::QuelsAEDAfficher:
    case B::QuelsPostesAfficher:
        return std::nullopt;
    // This button and the next two stay enabled while a tool is in use; only their display flags
    // matter.
    case B::Aide:
        return TEtatBouton{e.afficherAide, true};
    case B::Configuration:
        return TEtatBouton{e.afficherConfiguration, true};
    case B::RaccourcisClavier:
        return TEtatBouton{e.afficherRaccourcis, true};
    default:
        return std::nullopt;
    }
}

// The rules that depend on the weekly planning. aVisibleActuel is handed back as the visibility
// wherever this function has no opinion on it, so the caller must pass the button's present
// visibility or the button will appear or vanish by accident.
std::optional<TEtatBouton> etatBoutonPlanning(TBoutonPanneau aBouton, const TEtatBarreOutilsPlanning &p,
                                              bool aVisibleActuel)
{
    const TEtatBarreOutils &e = p.racine;
    const bool libre = !e.outil();
    switch (aBouton) {
    case B::RepartitionHorizontale:
    case B::RepartitionVerticale:
        return TEtatBouton{p.fenetre, p.fenetre && libre};
    case B::QuelsAEDAfficher:
        return TEtatBouton{e.modeAED, libre};
    case B::QuelsPostesAfficher:
        return TEtatBouton{!e.modeAED, libre};
    // Follows masquer because T also triggers it; QuelJourAfficher, which has no key in the table,
    // keeps its visibility.
    case B::TouteLaSemaine:
        return TEtatBouton{!e.masquer, libre};
    case B::QuelJourAfficher:
        return TEtatBouton{aVisibleActuel, libre};
    case B::AjouterBarrette:
    case B::BaguetteMagique:
    case B::AjouterPlanning:
    case B::ModifierPlanning:
        return TEtatBouton{aVisibleActuel, libre};
    // Exactly one of the pair is visible, according to planningVerrouille. The lock affects no
    // other button in this function.
    case B::VerrouillerPlanning:
        return TEtatBouton{!p.planningVerrouille, libre};
    case B::DeverrouillerPlanning:
        return TEtatBouton{p.planningVerrouille, libre};
    // Choosing and deleting share the same threshold, written in two ways: with one planning both
    // are greyed, with two both are enabled. The last remaining planning therefore cannot be
    // deleted through this button.
    case B::QuelPlanningAfficher:
        return TEtatBouton{aVisibleActuel, p.nombrePlannings > 1 && libre};
    case B::SupprimerPlanning:
        return TEtatBouton{aVisibleActuel, p.nombrePlannings >= 2 && libre};
    case B::AfficherPlanningDetache:
        return TEtatBouton{aVisibleActuel, !p.fenetre && libre};
    // These three also get an answer from etatBoutonRacine. This one adds that the planning must
    // not be detached, so it has to prevail where both are applied; otherwise the buttons would
    // show in a detached planning too.
    case B::Aide:
        return TEtatBouton{e.afficherAide && !p.detache, true};
    case B::Configuration:
        return TEtatBouton{e.afficherConfiguration && !p.detache, true};
    case B::RaccourcisClavier:
        return TEtatBouton{e.afficherRaccourcis && !p.detache, true};
    default:
        return std::nullopt;
    }
}

} // namespace thrx
