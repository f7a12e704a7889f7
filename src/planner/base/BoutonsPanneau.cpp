/*
 * Decides what the planner's button bar shows and which keys reach its commands, from plain values
 * and without touching a widget. One constant table of key rows serves both directions: the key
 * handler searches it by key, the captions search it by command, so a key and its text come from
 * the same row. States are worked out in steps: etatBoutonRacine gives the base state,
 * etatBoutonPlanning may replace it for the weekly planning, and etatSelonMode finally disables
 * what viewer mode forbids.
 */
#include "src/planner/base/BoutonsPanneau.h"

namespace thrx {

namespace {
using B = TBoutonPanneau;
// Appended to the hints of the three night buttons. N has no row in the table, because it steps
// through the modes instead of running one command, so avecTouche could not add it. The leading
// space separates it from the hint.
const QString NUITS_SUIVANT = QStringLiteral(" [N pour passer au mode d'affichage des nuits suivant]");
} // namespace

// The result is meant for the aLibelleBarrettes argument of descriptionBouton, whose hints place
// it after "les" or "des": both forms therefore stay plural and carry no article.
QString libelleBarrettesPanneau(bool aInternat)
{
    return aInternat ? QStringLiteral("barrettes d'externat") : QStringLiteral("barrettes");
}

// Ranks run from 0, which leaves the bar first, to 3, which stays longest. On a narrow bar Aide
// (0) goes before ExporterPlanningPdf (1), then the zoom buttons (2), and UndoBarrette (3) goes
// last. Buttons of equal rank are not ordered here.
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
    // A command without a case of its own lands in the middle: it outlasts the help and export
    // buttons but gives way to undo, redo and the week steps.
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
    // Built once, on the first call, and then shared by reference. Both searches below stop at the
    // first match, so a command or a key must appear in one row at most: a second row with the
    // same key would never be reached.
    static const std::vector<TRaccourciCommande> lignes{
        {B::ModeAED, {QKeySequence(Qt::Key_A)}, G::toujours, J::parLaCommande, QStringLiteral("A")},
        {B::ModePostes, {QKeySequence(Qt::Key_P)}, G::horsOutil, J::parLaCommande, QStringLiteral("P")},
        {B::AffichageHorizontalVertical, {QKeySequence(Qt::Key_H)}, G::toujours, J::parLaCommande, QStringLiteral("H")},
        {B::LigneEffectifs, {QKeySequence(Qt::Key_Q)}, G::toujours, J::parLaCommande, QStringLiteral("Q")},
        {B::ActiverOutilDecoupe,
         {QKeySequence(Qt::Key_Colon), QKeySequence(Qt::Key_Slash)},
         G::horsTamponEtVisionneuse,
         J::parLaCommande,
         QStringLiteral(": ou /")},
        {B::Configuration, {QKeySequence(Qt::Key_X)}, G::horsOutil, J::touche, QStringLiteral("X")},
        {B::ZoomReinitialiser, {QKeySequence(Qt::Key_Z)}, G::toujours, J::touche, QStringLiteral("Z")},
        {B::ZoomVerrouiller, {QKeySequence(Qt::Key_F)}, G::toujours, J::touche, QStringLiteral("F")},
        {B::AfficherPanneauResumeServices, {QKeySequence(Qt::Key_R)}, G::toujours, J::touche, QStringLiteral("R")},
        // T records itself only when it shows more days.
        {B::TouteLaSemaine, {QKeySequence(Qt::Key_T)}, G::toujours, J::parLaCommande, QStringLiteral("T")},
        {B::ZoomOccuperLargeur, {QKeySequence(Qt::CTRL | Qt::Key_L)}, G::toujours, J::touche, QStringLiteral("Ctrl L")},
        {B::ZoomOccuperHauteur, {QKeySequence(Qt::CTRL | Qt::Key_H)}, G::toujours, J::touche, QStringLiteral("Ctrl H")},
        // The zoom keys are the numeric keypad's: Ctrl and the main keyboard's + is no zoom.
        {B::ZoomIn,
         {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
         G::toujours,
         J::touche,
         QStringLiteral("Ctrl + du pavé numérique")},
        {B::ZoomOut,
         {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
         G::toujours,
         J::touche,
         QStringLiteral("Ctrl - du pavé numérique")},
        {B::UndoBarrette,
         {QKeySequence(Qt::CTRL | Qt::Key_Z)},
         G::annulationPossible,
         J::touche,
         QStringLiteral("Ctrl Z")},
        // Both keys of the desktops' redo; the journal names neither, so the command's entry
        // is the only one.
        {B::RedoBarrette,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         G::retablissementPossible,
         J::parLaCommande,
         QStringLiteral("Ctrl Y ou Ctrl Shift Z")},
    };
    return lignes;
}

} // namespace

// Searches by command, for the captions. The row is returned as a copy, so a caller cannot alter
// the table.
std::optional<TRaccourciCommande> raccourciCommande(TBoutonPanneau aCommande)
{
    for (const TRaccourciCommande &r : raccourcis())
        if (r.commande == aCommande)
            return r;
    return std::nullopt;
}

// Searches by key, for the key handler. Modifiers are part of the comparison: Z alone finds
// ZoomReinitialiser, Ctrl Z finds UndoBarrette, and Ctrl Shift Z finds RedoBarrette.
std::optional<TRaccourciCommande> commandeDeTouche(QKeyCombination aTouche)
{
    // The rows store QKeySequence values, so the combination is wrapped as a sequence of one chord
    // to be compared with them. The keypad modifier counts too, which is what limits Ctrl + to the
    // numeric keypad.
    const QKeySequence sequence(aTouche);
    for (const TRaccourciCommande &r : raccourcis())
        if (r.touches.contains(sequence))
            return r;
    return std::nullopt;
}

// The table is asked first and the switch covers commands whose keys have no row there. Keys that
// step through several choices, such as C, I, N, + and -, belong to neither: the hints concerned
// spell them out themselves, and this function returns an empty text for those buttons.
QString texteTouche(TBoutonPanneau aCommande)
{
    if (const std::optional<TRaccourciCommande> r = raccourciCommande(aCommande))
        return r->texte;
    // The keys the key handler runs itself, as the captions of their commands name them.
    switch (aCommande) {
    case B::RaccourcisClavier:
        return QStringLiteral("K");
    case B::SupprimerBarrette:
        return QStringLiteral("Suppr");
    // Both tools share ESC because the Escape branch of onRacineKeyDown switches off whichever one
    // is active.
    case B::DesactiverOutilDecoupe:
    case B::DesactiverOutilTampon:
        return QStringLiteral("ESC");
    // These four texts describe the Shift and arrow tests written directly in onRacineKeyDown.
    // Changing a key there means changing its text here, since no shared row links the two.
    case B::ZoomAgrandirColonnes:
        return QStringLiteral("Shift Flèche droite");
    case B::ZoomReduireColonnes:
        return QStringLiteral("Shift Flèche gauche");
    case B::ZoomAgrandirLignes:
        return QStringLiteral("Shift Flèche haut");
    case B::ZoomReduireLignes:
        return QStringLiteral("Shift Flèche bas");
    default:
        return QString();
    }
}

QString avecTouche(const QString &aTexte, TBoutonPanneau aCommande)
{
    const QString touche = texteTouche(aCommande);
    // For ZoomOccuperLargeur, "Occuper toute la largeur de la fenêtre" becomes "Occuper toute la
    // largeur de la fenêtre [Ctrl L]". Both markers are filled by a single arg call, so a percent
    // marker inside aTexte is not replaced a second time.
    return touche.isEmpty() ? aTexte : QStringLiteral("%1 [%2]").arg(aTexte, touche);
}

// Each case picks one of two helpers: d keeps the caption as written, k adds the key found by
// texteTouche. A key changed in the table thus shows up in the k captions without an edit here.
TDescriptionBouton descriptionBouton(TBoutonPanneau aBouton, const QString &aLibelleBarrettes)
{
    const auto d = [aBouton](int aImage, const QString &aHint) { return TDescriptionBouton{aBouton, aImage, aHint}; };
    // A caption that names the command's key.
    const auto k = [aBouton](int aImage, const QString &aHint) {
        return TDescriptionBouton{aBouton, aImage, avecTouche(aHint, aBouton)};
    };
    switch (aBouton) {
    case B::ModeAED:
        return k(30, QStringLiteral("\"Vue AED\""));
    case B::ModePostes:
        return k(31, QStringLiteral("\"Vue Postes\""));
    case B::AffichageHorizontalVertical:
        return k(32, QStringLiteral("Affichage horizontal ou vertical"));
    // The + and - keys are handled by onRacineKeyPress without a row in the table, so the hint
    // names them in its own text and goes through d.
    case B::Graduation:
        return d(33, QStringLiteral("Quelle graduation utiliser\u00A0? [+ ou - pour changer de graduation]"));
    case B::Aide:
        return d(2, QStringLiteral("Afficher la page d'aide de cet écran (connexion à Internet nécessaire)"));
    case B::RaccourcisClavier:
        return k(0, QStringLiteral("Voir les raccourcis clavier"));
    case B::Configuration:
        return k(1, QStringLiteral("Configuration du programme"));
    case B::SupprimerBarrette:
        return k(53, QStringLiteral("Supprimer la barrette sélectionnée"));
    case B::UndoBarrette:
        return k(54, QStringLiteral("Annuler la dernière action effectuée sur les barrettes"));
    case B::RedoBarrette:
        return k(55, QStringLiteral("Rétablir la dernière annulation d'action effectuée sur les barrettes"));
    case B::ActiverOutilDecoupe:
        return k(56, QStringLiteral("Activer l'outil \"Découper les barrettes\""));
    case B::DesactiverOutilDecoupe:
        return k(57, QStringLiteral("Désactiver l'outil \"Découper les barrettes\""));
    case B::ActiverOutilTampon:
        return d(58, QStringLiteral("Activer le mode \"Tamponner les barrettes\""));
    case B::DesactiverOutilTampon:
        return k(59, QStringLiteral("Désactiver le mode \"Tamponner les barrettes\""));
    case B::QuelsAEDAfficher:
        return d(35, QStringLiteral("Quel(s) AED afficher\u00A0?"));
    case B::QuelsPostesAfficher:
        return d(36, QStringLiteral("Quel(s) poste(s) \"Vie Scolaire\" afficher\u00A0?"));
    case B::LigneEffectifs:
        return k(37, QStringLiteral("Afficher/masquer la ligne des effectifs"));
    case B::MontrerLesNuits:
        return d(38, QStringLiteral("Afficher toute la nuit") + NUITS_SUIVANT);
    case B::MontrerUniquementLesSoirees:
        return d(39, QStringLiteral("N'afficher que les soirées") + NUITS_SUIVANT);
    case B::MasquerLesNuits:
        return d(40, QStringLiteral("Ne pas afficher les nuits") + NUITS_SUIVANT);
    case B::ZoomIn:
        return k(41, QStringLiteral("Agrandir"));
    case B::ZoomOut:
        return k(42, QStringLiteral("Réduire"));
    case B::ZoomOccuperLargeur:
        return k(43, QStringLiteral("Occuper toute la largeur de la fenêtre"));
    case B::ZoomOccuperHauteur:
        return k(44, QStringLiteral("Occuper toute la hauteur de la fenêtre"));
    case B::ZoomAgrandirColonnes:
        return k(45, QStringLiteral("Agrandir la largeur des colonnes"));
    case B::ZoomReduireColonnes:
        return k(46, QStringLiteral("Diminuer la largeur des colonnes"));
    case B::ZoomAgrandirLignes:
        return k(47, QStringLiteral("Agrandir la hauteur des lignes"));
    case B::ZoomReduireLignes:
        return k(48, QStringLiteral("Diminuer la hauteur des lignes"));
    case B::ZoomReinitialiser:
        return k(49, QStringLiteral("Revenir au zoom par défaut"));
    case B::ZoomVerrouiller:
        return k(50, QStringLiteral("Verrouiller le zoom pour occuper toute la fenêtre"));
    // With a boarding school the marker becomes "barrettes d'externat", giving "Quelle couleur
    // utiliser pour les barrettes d'externat ?" followed by the key C, which onRacineKeyPress
    // handles itself.
    case B::ModeColorationBarrettes:
        return d(51, QStringLiteral("Quelle couleur utiliser pour les %1\u00A0? [C pour passer d'un mode au suivant]")
                         .arg(aLibelleBarrettes));
    case B::ModeAffichageInfosBarrettes:
        return d(52,
                 QStringLiteral("Quelles informations afficher dans les %1\u00A0? [I pour passer d'un mode au suivant]")
                     .arg(aLibelleBarrettes));
    case B::AfficherPanneauResumeServices:
        return k(60, QStringLiteral("Afficher/masquer le panneau du résumé des services des AED"));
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
    // The count is listed as a case so that the switch needs no default: a compiler that checks
    // enum switches can then report a new command that has no description.
    case B::NombreCommandes:
        break;
    }
    // Image -1 with an empty hint stands for no description. It is reached for NombreCommandes, or
    // for a number outside the enum cast to TBoutonPanneau.
    return d(-1, QString());
}

// This list is what viewer mode relies on. Since the default is false, a new command that writes
// something stays available there until it is added here. The settings button belongs to the list
// although it changes no bar.
bool commandeModifiante(TBoutonPanneau aBouton)
{
    switch (aBouton) {
    case B::Configuration:
    case B::SupprimerBarrette:
    case B::UndoBarrette:
    case B::RedoBarrette:
    // Only the switching on of the tools is listed. DesactiverOutilDecoupe and
    // DesactiverOutilTampon are left out, so a tool that is on can still be switched off in viewer
    // mode.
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

// Must come after the other rules, because each of them builds a complete state and would
// overwrite the result.
TEtatBouton etatSelonMode(TBoutonPanneau aBouton, TEtatBouton aEtat, bool aLecteur)
{
    // This step can only take away: it clears enabled, never sets it, and leaves visible alone.
    // With aLecteur, SupprimerBarrette goes from {true, true} to {true, false}, while ZoomIn keeps
    // {true, true}.
    if (aLecteur && commandeModifiante(aBouton))
        aEtat.enabled = false;
    return aEtat;
}

// Each result is a {visible, enabled} pair. Visibility mostly follows masquer, and enabling mostly
// requires that no tool is on. The lecteur field is not read here, since etatSelonMode applies
// viewer mode afterwards.
std::optional<TEtatBouton> etatBoutonRacine(TBoutonPanneau aBouton, const TEtatBarreOutils &e)
{
    // An active cut or stamp tool disables most buttons. Keys are judged separately by their
    // TGardeTouche, so a disabled button does not mean that its key is dead.
    const bool libre = !e.outil();
    const bool raccourci = !e.masquer; // visibility of a button that has a shortcut
    switch (aBouton) {
    // The buttons of the two views work as a pair: the one for the current view is disabled. With
    // modeAED true and no tool on, ModeAED is {true, false} and ModePostes is {true, true} unless
    // masquer hides them.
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
        return TEtatBouton{raccourci, e.redo && libre};
    // The button of the night mode in force is disabled, as pressing it would change nothing. In
    // the default state, tanMontrerNuitsSaufMatinees, that is MontrerUniquementLesSoirees, and the
    // two others are enabled.
    case B::MontrerLesNuits:
        return TEtatBouton{raccourci, e.affichageNuits != TAffichageNuits::tanMontrerNuits && libre};
    case B::MontrerUniquementLesSoirees:
        return TEtatBouton{raccourci, e.affichageNuits != TAffichageNuits::tanMontrerNuitsSaufMatinees && libre};
    case B::MasquerLesNuits:
        return TEtatBouton{raccourci, e.affichageNuits != TAffichageNuits::tanMasquerNuits && libre};
    // Shares its place with the button that switches the tool off: outilDecoupe hides this one and
    // shows the other. Only the stamp tool is tested for enabling, since the button is already
    // hidden while the cut tool is on. Cutting also needs the AED view and uneBarretteJour.
    case B::ActiverOutilDecoupe:
        return TEtatBouton{!e.masquer && !e.outilDecoupe, e.modeAED && e.uneBarretteJour && !e.outilTampon};
    // Ignores masquer, although ESC does the same thing, so that an active tool can be ended from
    // the bar.
    case B::DesactiverOutilDecoupe:
        return TEtatBouton{e.outilDecoupe, true};
    // Unlike the cut button, this one stays visible under masquer: it has no key, and hiding it
    // would leave no shortcut to replace it.
    case B::ActiverOutilTampon:
        return TEtatBouton{!e.outilTampon, e.modeAED && e.uneBarretteJour && !e.outilDecoupe};
    case B::DesactiverOutilTampon:
        return TEtatBouton{e.outilTampon, true};
    // Left to etatBoutonPlanning, which shows one or the other according to the view.
    case B::QuelsAEDAfficher:
    case B::QuelsPostesAfficher:
        return std::nullopt;
    // These three follow their own display settings instead of masquer, and remain enabled while a
    // tool is on. Viewer mode can still disable Configuration, through etatSelonMode.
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

// A returned state replaces the base's state entirely; nothing is merged. Rules that decide only
// on enabling therefore pass aVisibleActuel back unchanged, and a rule that must keep a base
// condition has to repeat it.
std::optional<TEtatBouton> etatBoutonPlanning(TBoutonPanneau aBouton, const TEtatBarreOutilsPlanning &p,
                                              bool aVisibleActuel)
{
    const TEtatBarreOutils &e = p.racine;
    const bool libre = !e.outil();
    switch (aBouton) {
    // Arranging two windows side by side makes sense only when a detached window exists, so
    // fenetre governs both showing and enabling.
    case B::RepartitionHorizontale:
    case B::RepartitionVerticale:
        return TEtatBouton{p.fenetre, p.fenetre && libre};
    // QuelsAEDAfficher and QuelsPostesAfficher take turns: the AED view shows the first and hides
    // the second, and the other view does the reverse.
    case B::QuelsAEDAfficher:
        return TEtatBouton{e.modeAED, libre};
    case B::QuelsPostesAfficher:
        return TEtatBouton{!e.modeAED, libre};
    // Follows masquer like the base's shortcut buttons, because the table gives this command the
    // key T.
    case B::TouteLaSemaine:
        return TEtatBouton{!e.masquer, libre};
    case B::QuelJourAfficher:
        return TEtatBouton{aVisibleActuel, libre};
    case B::AjouterBarrette:
    case B::BaguetteMagique:
    case B::AjouterPlanning:
    case B::ModifierPlanning:
        return TEtatBouton{aVisibleActuel, libre};
    // The two lock buttons swap on planningVerrouille. When it is true, Verrouiller is hidden and
    // Deverrouiller shown; both wait until no tool is on.
    case B::VerrouillerPlanning:
        return TEtatBouton{!p.planningVerrouille, libre};
    case B::DeverrouillerPlanning:
        return TEtatBouton{p.planningVerrouille, libre};
    // Choosing and deleting both need at least two plannings; the two tests below are equal for
    // whole numbers. With nombrePlannings at 1 there is nothing to choose, and the last planning
    // cannot be deleted from the bar.
    case B::QuelPlanningAfficher:
        return TEtatBouton{aVisibleActuel, p.nombrePlannings > 1 && libre};
    case B::SupprimerPlanning:
        return TEtatBouton{aVisibleActuel, p.nombrePlannings >= 2 && libre};
    // Disabled in a detached window and in the window it came from, as fenetre covers both cases.
    case B::AfficherPlanningDetache:
        return TEtatBouton{aVisibleActuel, !p.fenetre && libre};
    // A detached window hides these three whatever the display settings say. The test is on
    // detache and not on fenetre, so the source window keeps its buttons.
    case B::Aide:
        return TEtatBouton{e.afficherAide && !p.detache, true};
    case B::Configuration:
        return TEtatBouton{e.afficherConfiguration && !p.detache, true};
    case B::RaccourcisClavier:
        return TEtatBouton{e.afficherRaccourcis && !p.detache, true};
    // The caller keeps what etatBoutonRacine returned.
    default:
        return std::nullopt;
    }
}

} // namespace thrx
