/*
 * Describes, row by row, the settings page shared by the weekly plannings and the working-week
 * board, then adds the small class that makes the weekly plannings' page out of it. The base
 * template's constructor calls tableParametresPlanner while it builds the page, with aSemainier
 * worked out from the settings it is given. Each row ties a field of those settings to a control's
 * object name and its French caption, and some rows also depend on another field or on there being
 * a boarding school. The page edits a clone, and the application's settings change only when
 * injecte hands that clone over.
 */
#include "src/forms/Frame15ParametresPlanningHebdomadaire.h"

#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/listes/ListePostes.h"

namespace thrx {

namespace {

using C = TParametresApplicationCommunPlanningHebdomadaireSemainier::Champ;
using PH = TParametresApplicationPlanningHebdomadaire::Champ;
using SEM = TParametresApplicationSemainier::Champ;

// Words for bars in the captions: with a boarding school, day bars are "d'externat".
struct TMotsBarrettes
{
    // Used after "une", "d'une" or "cette", so its captions are worded for a feminine singular
    // noun.
    QString singulier;
    QString pluriel;
    // Kept apart from pluriel because it opens a section title, "Barrettes coefficientées", where
    // the other captions use the word in mid-sentence.
    QString plurielMajuscule;
};

// With a boarding school, pluriel is "barrettes d'externat" and a caption reads "Celle des
// barrettes d'externat"; without one it is plain "barrettes". Every caption that takes its word
// from here therefore has to read well in both forms.
TMotsBarrettes motsBarrettes(bool aInternat)
{
    // The suffix carries its own leading space, so the null string used without a boarding school
    // leaves no stray blank at the end of the word.
    const QString externat = aInternat ? QStringLiteral(" d'externat") : QString();
    return {QStringLiteral("barrette") + externat, QStringLiteral("barrettes") + externat,
            QStringLiteral("Barrettes") + externat};
}

// Shared by the one rounding list of the weekly plannings' page and the two of the board's page.
std::vector<TElementControleParametre> elementsArrondis()
{
    // Only captions are passed, without values, so their position is all that tells the two
    // roundings apart: swapping them would change what a choice means.
    return elementsOrdinaux({QStringLiteral("Arrondir les % à l'unité"), QStringLiteral("Arrondir les % au dixième")});
}

// Offers five factors: 100, 125, 150, 175 and 200 %, held as 1.0, 1.25, 1.5, 1.75 and 2.0. "100 %"
// must stay first, since the zoom list falls back on item 0.
std::vector<TElementControleParametre> elementsZoom()
{
    std::vector<TElementControleParametre> e;
    // Steps of a quarter have an exact binary form, so 125 / 100.0f gives exactly 1.25f and a
    // stored factor can be matched by plain equality. A step of 10 would give values such as 1.1
    // that have no exact form.
    for (int pourcent = 100; pourcent <= 200; pourcent += 25)
        e.push_back({QStringLiteral("%1 %").arg(pourcent), TValeurParametre(static_cast<float>(pourcent) / 100.0f)});
    return e;
}

// Gives thirteen items: the free time of the clicked cell, then 5, 10, 15 and so on up to 60
// minutes.
std::vector<TElementControleParametre> elementsDuree()
{
    // -1 cannot be a real duration, so it can stand for "whatever is free in the cell". It is
    // written as a qint64 to have the same type as the minutes added below.
    std::vector<TElementControleParametre> e{
        {QStringLiteral("Le temps libre disponible dans la cellule cliquée"), TValeurParametre(qint64{-1})}};
    for (qint64 minutes = 5; minutes <= 60; minutes += 5)
        e.push_back({QStringLiteral("%1 mn").arg(minutes), TValeurParametre(minutes)});
    return e;
}

// Offers 2, 3, 4 and 5 pixels; the caption and the stored value are the same number.
std::vector<TElementControleParametre> elementsEpaisseurs()
{
    std::vector<TElementControleParametre> e;
    for (qint64 epaisseur = 2; epaisseur <= 5; ++epaisseur)
        e.push_back({QString::number(epaisseur), TValeurParametre(epaisseur)});
    return e;
}

// The year's posts by title, from a sorted copy: the year's own order is left alone. The
// first item, "<Aucun poste>", stands for no default post.
std::vector<TElementControleParametre> elementsPostes(const TListePostes *aListePostes)
{
    // This item has to stay at index 0, because the default post's list falls back on that index
    // when it can't find the stored id.
    std::vector<TElementControleParametre> e{{TListePostes::INTITULE_AUCUN_POSTE, TValeurParametre(qint64{-1})}};
    // Without a list of posts the page still gets a usable control, with "<Aucun poste>" as its
    // single choice.
    if (!aListePostes)
        return e;
    const TListePostes triee(*aListePostes, true, zk::COULEUR_BLANC);
    // The list can itself hold the entry that means "no post". It is skipped because that choice
    // already heads the items, and would otherwise be offered twice.
    for (const TPosteVieScolaire *poste : triee.elements())
        if (!TListePostes::aucunPoste(*poste))
            e.push_back({poste->intitule(), TValeurParametre(poste->id())});
    return e;
}

} // namespace

// Rows named through C exist on both pages, those through PH only on the weekly plannings' page
// and those through SEM only on the board's. A PH or SEM row must therefore stay inside a test of
// the page kind, or the page would ask its settings for a field they don't have.
TTableControlesParametres tableParametresPlanner(bool aSemainier, bool aInternat, const TListePostes *aListePostes)
{
    const bool ph = !aSemainier;
    const TMotsBarrettes b = motsBarrettes(aInternat);
    // Takes the weekly plannings' wording first and the board's second. The text is chosen at run
    // time, so QStringLiteral can't be used and the accented bytes are decoded as UTF-8 instead.
    // The trailing underscore keeps the second parameter apart from the captured flag that the
    // test reads.
    const auto selon = [aSemainier](const char *aPlanning, const char *aSemainier_) {
        return QString::fromUtf8(aSemainier ? aSemainier_ : aPlanning);
    };
    TTableControlesParametres t;

    // The no-break space before the question mark, here and in the other titles, keeps the mark
    // from wrapping alone onto the next line.
    t.section(
        selon("Afficher ou pas dans un planning hebdomadaire\u00A0?", "Afficher ou pas dans le semainier de travail\u00A0?"));
    t.caseACocher(C::afficherGraduationTempsAussiEnBas, QStringLiteral("cbAfficherEnBasGraduations"),
                  QStringLiteral("Afficher aussi les graduations de temps en bas (ou à droite) de la fenêtre"));
    t.caseACocher(C::afficherJoursAussiADroite, QStringLiteral("cbAfficherADroiteJours"),
                  selon("Afficher aussi les jours à droite (ou en bas) de la fenêtre",
                        "Afficher aussi les dates à droite (ou en bas) de la fenêtre"));
    t.caseACocher(
        C::afficherNomsAEDAussiADroite, QStringLiteral("cbAfficherADroiteAED"),
        QStringLiteral("Afficher aussi les noms des AED à droite (ou en bas) de la fenêtre dans la vue par AED"));
    t.caseACocher(C::afficherNomsPostesAussiADroite, QStringLiteral("cbAfficherADroitePostes"),
                  QStringLiteral("Afficher aussi les intitulés des postes à droite (ou en bas) de la fenêtre dans la "
                                 "vue par postes"));
    t.caseACocher(C::afficherJoursCourts, QStringLiteral("cbAfficherJoursCourts"),
                  selon("Afficher plutôt les jours courts (par exemple L. au lieu de Lundi)",
                        "Afficher plutôt les jours courts dans les dates (par exemple L. au lieu de Lundi)"));
    t.caseACocher(C::afficherDiminutifs, QStringLiteral("cbAfficherDiminutifs"),
                  QStringLiteral("Afficher plutôt les diminutifs des AED au lieu des noms et prénoms complets"));
    if (aSemainier) {
        t.caseACocher(SEM::afficherJourDevantDate, QStringLiteral("cbAfficherJourDevantDate"),
                      QStringLiteral("Afficher aussi le jour devant la date"));
        t.caseACocher(SEM::afficherIndicateurHeure, QStringLiteral("cbAfficherIndicateurHeure"),
                      QStringLiteral("Afficher l'indicateur de l'heure actuelle"));
        // Restricting the indicator to the current week means something only while the indicator
        // is shown, so this box is enabled by the one above it.
        t.caseACocher(SEM::afficherIndicateurSeulementSemaineCourante,
                      QStringLiteral("cbAfficherIndicateurSeulementSemaineCourante"),
                      QStringLiteral("Afficher l'indicateur de l'heure actuelle uniquement la semaine courante"))
            .activeSi(SEM::afficherIndicateurHeure);
        t.caseACocher(SEM::afficherIndicateurHoraireAuDessus, QStringLiteral("cbAfficherIndicateurAuDessus"),
                      QStringLiteral("Afficher l'indicateur de l'heure au-dessus des barrettes"))
            .avecBulle(QStringLiteral("Au-dessus ou en dessous des barrettes\u00A0?"));
    }

    t.section(QStringLiteral("Quelles bulles d'information afficher au survol de la souris\u00A0?"));
    t.caseACocher(C::afficherHintBarrettesDeJour, QStringLiteral("cbAfficherBulleBarretteJour"),
                  QStringLiteral("Celle des %1").arg(b.pluriel));
    t.caseACocher(C::afficherHintAED, QStringLiteral("cbAfficherBulleAED"),
                  QStringLiteral("Celle des AED (dans la vue par AED)"));
    // The list has no caption of its own: it sits under the AED bubble's box, follows that box's
    // state, and its tooltip says what is being chosen. The items come from the assistant, whose
    // order of strings decides which choice each one stands for.
    t.liste(C::informationHintAED, QStringLiteral("cbbInformationHintAED"), QString(),
            elementsOrdinaux(TInformationHintAEDAssistant::renvoieChaines()))
        .avecBulle(QStringLiteral("Quelle information afficher dans la bulle\u00A0?"))
        .activeSi(C::afficherHintAED);
    t.caseACocher(C::afficherHintBarretteEffectif, QStringLiteral("cbAfficherBulleEffectif"),
                  QStringLiteral("Celle des barrettes des effectifs"));
    // The same field has a different condition on each page. For the weekly plannings ph is true
    // and the row needs a boarding school, as its caption says; for the board ph is false, the
    // condition is lifted and the date bubble can be chosen in any school.
    t.caseACocher(
         C::afficherHintJourOuDate, QStringLiteral("cbAfficherBulleJourOuDate"),
         selon("Celle des jours de la semaine (uniquement s'il y a un internat)", "Celle des dates de la semaine"))
        .seulementAvecInternat(ph);
    t.caseACocher(C::afficherHintBarrettesDeNuit, QStringLiteral("cbAfficherBulleBarretteNuit"),
                  QStringLiteral("Celle des barrettes de nuit (uniquement s'il y a un internat)"))
        .seulementAvecInternat();

    t.section(QStringLiteral("Barre des boutons"));
    // The field says "at the top" while the caption says "at the bottom", hence the inverted box:
    // a stored true shows it unticked, and ticking it stores false. An ordinary box here would do
    // the opposite of its caption.
    t.caseACocherInversee(C::afficherBarreOutilsEnHaut, QStringLiteral("cbAfficherBarreOutilsEnBas"),
                          selon("Afficher plutôt la barre des boutons en bas de la fenêtre de chaque planning "
                                "hebdomadaire",
                                "Afficher la barre des boutons en bas de la fenêtre du semainier de travail"));
    t.caseACocher(C::masquerIconesAvecRaccourci, QStringLiteral("cbMasquerIconesAvecRaccourci"),
                  QStringLiteral("Ne pas afficher les boutons des actions qui possèdent un raccourci clavier"));

    t.section(QStringLiteral("Couleurs"));
    t.caseACocher(C::utiliserCouleurAED, QStringLiteral("cbUtiliserCouleurAED"),
                  QStringLiteral("Utiliser la couleur associée à chaque AED pour colorer les cases des AED (dans la "
                                 "vue par AED)"));
    t.caseACocher(C::utiliserCouleurPoste, QStringLiteral("cbUtiliserCouleurPoste"),
                  QStringLiteral("Utiliser la couleur associée à chaque poste pour colorer les cases des postes (dans "
                                 "la vue par postes)"));
    t.caseACocher(C::utiliserCouleurEffectif, QStringLiteral("cbUtiliserCouleurEffectifs"),
                  QStringLiteral("Utiliser les couleurs dans la ligne/colonne des effectifs"));
    t.caseACocher(C::colorerPanneauResumeServices, QStringLiteral("cbColorerPanneauResume"),
                  QStringLiteral("Utiliser les couleurs des AED dans le panneau du résumé des services des AED"));

    t.section(QStringLiteral("Affichage des %1").arg(b.pluriel));
    t.caseACocher(C::encadrerBarrettes, QStringLiteral("cbEncadrerBarrettes"),
                  QStringLiteral("Afficher un cadre noir autour des %1 pour mieux les voir").arg(b.pluriel));

    if (aSemainier) {
        t.section(QStringLiteral("Quels AED ou quels postes afficher\u00A0?"));
        t.caseACocher(SEM::afficherJusteAEDQuiTravaillent, QStringLiteral("cbAfficherJusteAEDQuiTravaillent"),
                      QStringLiteral("Chaque jour afficher uniquement les AED qui travaillent"));
        t.caseACocher(SEM::afficherJustePostesUtilises, QStringLiteral("cbAfficherJustePostesUtilises"),
                      QStringLiteral("Chaque jour afficher uniquement les postes \"Vie Scolaire\" utilisés"));
    }

    t.section(QStringLiteral("Ajouter systématiquement le sous-menu ... à tous les menus contextuels"));
    // The row is kept by reference so that a condition can be added for the board alone. It is
    // used before the next row is created, so it doesn't matter whether adding rows moves the
    // earlier ones.
    auto &aed = t.caseACocher(C::afficherSousMenuQuelAEDAfficher, QStringLiteral("cbAfficherSousMenuQuelAEDAfficher"),
                              QStringLiteral("\"Quel(s) AED afficher\u00A0?\" (dans la vue par AED)"));
    // The false reverses the condition: the box is enabled while "only the AED who work" is off.
    // Once the board picks the AED by itself each day, a submenu for choosing them has no purpose.
    if (aSemainier)
        aed.activeSi(SEM::afficherJusteAEDQuiTravaillent, false);
    auto &postes =
        t.caseACocher(C::afficherSousMenuQuelPosteAfficher, QStringLiteral("cbAfficherSousMenuQuelPosteAfficher"),
                      QStringLiteral("\"Quel(s) poste(s) afficher\u00A0?\" (dans la vue par postes)"));
    // Same reversed condition as for the AED, this time tied to the box that limits each day to
    // the posts in use.
    if (aSemainier)
        postes.activeSi(SEM::afficherJustePostesUtilises, false);
    t.caseACocher(C::afficherSousMenuQuelleVue, QStringLiteral("cbAfficherSousMenuQuelleVue"),
                  QStringLiteral("\"Quelle vue afficher\u00A0?\""));
    t.caseACocher(C::afficherSousMenuQuelsParametresAffichage, QStringLiteral("cbAfficherSousMenuQuelsParametres"),
                  QStringLiteral("\"Quels paramètres d'affichage\u00A0?\""));
    t.caseACocher(C::afficherSousMenuQuelZoom, QStringLiteral("cbAfficherSousMenuQuelZoom"),
                  QStringLiteral("\"Quel zoom\u00A0?\""));
    t.caseACocher(C::afficherSousMenuQuelJour, QStringLiteral("cbAfficherSousMenuQuelJour"),
                  QStringLiteral("\"Quel jour afficher\u00A0?\""));

    // Each branch fills its own %1, because the call to arg belongs to the literal just before it
    // and not to the whole conditional. The board's title also names absence bars, which the other
    // page's title leaves out.
    t.section(aSemainier
                  ? QStringLiteral("Dans le menu contextuel d'une %1 ou d'une barrette d'absence du semainier "
                                   "de travail")
                        .arg(b.singulier)
                  : QStringLiteral("Dans le menu contextuel d'une %1 d'un planning hebdomadaire").arg(b.singulier));
    t.caseACocher(C::inclureSupprimerBarretteDansPopup, QStringLiteral("cbInclureSupprimerBarrette"),
                  QStringLiteral("Inclure la commande \"Supprimer cette barrette\""));
    t.caseACocher(C::inclureUndoDansPopup, QStringLiteral("cbInclureUndo"),
                  QStringLiteral("Inclure la commande \"Annuler la dernière action effectuée sur les barrettes [Ctrl "
                                 "Z]\""));

    if (ph) {
        t.section(QStringLiteral("Planning hebdomadaire \"détaché\""));
        t.caseACocher(PH::repartitionHorizontaleFenetrePrincipaleEnHaut,
                      QStringLiteral("cbRepartitionHorizontaleFenetreEnHaut"),
                      QStringLiteral("Placer la fenêtre principale en haut pour la répartition horizontale"));
        t.caseACocher(PH::repartitionVerticaleFenetrePrincipaleAGauche,
                      QStringLiteral("cbRepartitionVerticaleFenetreAGauche"),
                      QStringLiteral("Placer la fenêtre principale à gauche pour la répartition verticale"));
        t.caseACocher(PH::stayOnTopPlanningDetache, QStringLiteral("cbStayOnTopPlanningDetache"),
                      QStringLiteral("Un planning détaché restera toujours affiché au-dessus de toutes les autres "
                                     "fenêtres"));
    }

    t.section(QStringLiteral("%1 coefficientées").arg(b.plurielMajuscule));
    // On the weekly plannings' page this box governs the next two rows: unticking it disables both
    // the menu command and the icon for weighted bars.
    t.caseACocher(
        C::utiliserBarrettesCoefficientees, QStringLiteral("cbUtiliserBarrettesCoefficientees"),
        QStringLiteral("Pouvoir utiliser les %1 coefficientées dans les plannings hebdomadaires").arg(b.pluriel));
    // On the board's page both boxes stay enabled.
    const int coefficientees = ph ? static_cast<int>(C::utiliserBarrettesCoefficientees) : -1;
    // activeSi gets either the field's number or -1, which matches no field and so sets no
    // condition. The explicit cast to int above gives both outcomes of that choice one type.
    t.caseACocher(C::inclureModifierCoefficientDansPopup, QStringLiteral("cbInclureModifierCoefficient"),
                  QStringLiteral("Inclure la commande \"Modifier le coefficient de cette %1\" dans le menu contextuel")
                      .arg(b.singulier))
        .activeSi(coefficientees);
    t.caseACocher(C::afficherGlyphBarretteCoefficientee, QStringLiteral("cbAfficherGlyphBarretteCoefficientee"),
                  QStringLiteral("Afficher une icône spécifique dans les %1 coefficientées pour les repérer rapidement")
                      .arg(b.pluriel))
        .activeSi(coefficientees);

    if (aSemainier) {
        t.section(QStringLiteral("Barrettes spécifiques au semainier de travail"));
        t.caseACocher(SEM::afficherGlyphBarretteCadeau, QStringLiteral("cbInclureGlyphCadeau"),
                      QStringLiteral("Afficher une icône spécifique dans les barrettes \"cadeau\" pour les repérer "
                                     "rapidement"));
        t.caseACocher(SEM::afficherGlyphBarretteAbsence, QStringLiteral("cbInclureGlyphAbsence"),
                      QStringLiteral("Afficher une icône spécifique dans les barrettes d'absence pour les repérer "
                                     "rapidement"));
        t.caseACocher(SEM::afficherGlyphBarretteHorsContrat, QStringLiteral("cbInclureGlyphHorsContrat"),
                      QStringLiteral("Afficher une icône spécifique dans les barrettes \"hors contrat\" pour les "
                                     "repérer rapidement"));
    }

    if (ph) {
        t.section(QStringLiteral("Panneau du résumé des services d'un planning hebdomadaire"));
        t.liste(PH::progressBarPlanningPourcentageOccupationTypeArrondiPourcentage, QStringLiteral("cbbArrondis"),
                QStringLiteral("Comment arrondir le pourcentage de la colonne \"% d'occupation\"\u00A0?"),
                elementsArrondis());
        // The number of columns is written into the caption, whereas the list itself runs from the
        // first to the last computed column of the settings class. Adding or removing one means
        // correcting this text by hand, as well as the "6" on the board's side.
        t.libelle(QStringLiteral("lblColonnesCalculees"), QStringLiteral("Ordre d'affichage des 3 colonnes calculées"));
        // The constructor of TPageParametresPlanner looks this place up by name to insert the list
        // of columns. Both branches must declare it with exactly this name, and a rename has to be
        // made in the template too.
        t.emplacement(QStringLiteral("pnlColonnes"));
        t.libelle(QStringLiteral("lblAutresColonnes"),
                  QStringLiteral("Afficher/masquer les autres colonnes proposées"));
        t.caseACocher(PH::afficherColonneNuits, QStringLiteral("cbAfficherNuits"),
                      QStringLiteral("Afficher la colonne \"Nuits\" (désactivé si pas d'internat)"))
            .seulementAvecInternat();
        t.caseACocher(PH::afficherColonneQuotite, QStringLiteral("cbAfficherQuotite"),
                      QStringLiteral("Afficher la colonne \"Quotité\""));
        t.caseACocher(PH::afficherColonneDetail, QStringLiteral("cbAfficherDetail"),
                      QStringLiteral("Afficher la colonne \"Détail\""));
    } else {
        t.section(QStringLiteral("Panneau de résumé des services des AED du semainier de travail"));
        // The board has two percentages, yearly and for the current week. Each has its own field,
        // so they can be rounded differently.
        t.liste(SEM::progressBarSemainierPourcentageOccupationAnnuelleTypeArrondiPourcentage,
                QStringLiteral("cbbArrondisAnnuel"), QStringLiteral("Colonne \"% d'occupation annuelle prévue\""),
                elementsArrondis());
        t.liste(SEM::progressBarSemainierPourcentageOccupationHebdomadaireTypeArrondiPourcentage,
                QStringLiteral("cbbArrondisHebdomadaire"), QStringLiteral("Colonne \"% d'occupation cette semaine\""),
                elementsArrondis());
        t.libelle(QStringLiteral("lblColonnesCalculees"), QStringLiteral("Ordre d'affichage des 6 colonnes calculées"));
        t.emplacement(QStringLiteral("pnlColonnes"));
        t.libelle(QStringLiteral("lblAutresColonnes"), QStringLiteral("Autre colonne proposée"));
        // The title is asked of the assistant and not typed in, so the caption follows if the
        // column is renamed there.
        t.caseACocher(SEM::afficherColonneDetail, QStringLiteral("cbAfficherSynthese"),
                      QStringLiteral("Afficher la colonne \"%1\"")
                          .arg(TTypeColonneResumeServicesSemainierAssistant::renvoieChaine(
                              TTypeColonneResumeServicesSemainier::tcrssDetail)));
    }

    t.section(QStringLiteral("Autres paramètres"));
    t.caseACocher(C::confirmationAvantSuppressionBarrette, QStringLiteral("cbConfirmerAvantSuppressionBarrette"),
                  selon("Demander une confirmation avant de supprimer une ou plusieurs barrettes d'un planning "
                        "hebdomadaire",
                        "Demander une confirmation avant de supprimer une ou plusieurs barrettes du semainier de "
                        "travail"));
    // A stored factor that is none of these shows "100 %" and stays until one is chosen.
    t.liste(C::facteurZoomParDefaut, QStringLiteral("cbbZoomParDefaut"),
            QStringLiteral("Niveau de zoom du zoom par défaut (raccourci clavier Z)"), elementsZoom())
        .siAbsent(0);
    // No fallback item is set here, unlike the zoom above and the post below.
    t.liste(C::dureeNouvelleBarrette, QStringLiteral("cbbDureeBarrette"),
            QStringLiteral("Durée par défaut d'une nouvelle %1 quand on utilise le menu contextuel dans une cellule "
                           "vide de la grille")
                .arg(b.singulier),
            elementsDuree());
    // A stored id that is not among this year's posts, for example that of a deleted post, shows
    // as "<Aucun poste>" through siAbsent(0). The same happens to any stored id when aListePostes
    // is null.
    t.liste(C::idPosteParDefaut, QStringLiteral("cbbPostes"),
            QStringLiteral("Poste \"Vie Scolaire\" à utiliser par défaut quand on ajoute une %1 par Maj + clic dans "
                           "une cellule vide (dans la vue par AED)")
                .arg(b.singulier),
            elementsPostes(aListePostes))
        .siAbsent(0);
    // As with the roundings, the two angles are known by position: 90° is first and -90° second,
    // so new entries belong at the end.
    t.boutons(C::angleLibellesVerticaux, QStringLiteral("rgOrientation"),
              QStringLiteral("Orientation du texte en affichage vertical"),
              elementsOrdinaux({QStringLiteral("90°"), QStringLiteral("-90°")}));
    if (aSemainier)
        t.caseACocher(SEM::afficherAussiNumeroSemaineStatusBar, QStringLiteral("cbAfficherNumeroSemaineStatusBar"),
                      QStringLiteral("Afficher aussi le numéro de la semaine dans la barre d'état"));
    // The bed and the number of nights concern boarding only, so on both pages these two rows
    // depend on the school having one.
    t.caseACocher(C::afficherGlyphLit, QStringLiteral("cbAfficherLit"),
                  QStringLiteral("Afficher un lit quand un AED est positionné sur une nuit (si internat)"))
        .seulementAvecInternat();
    t.caseACocher(C::afficherGlyphNombreNuits, QStringLiteral("cbAfficherNombreNuits"),
                  QStringLiteral("Afficher le nombre de nuits hebdomadaire (si internat)"))
        .seulementAvecInternat();
    t.liste(C::epaisseurTraitSeparationEntreJours, QStringLiteral("cbbEpaisseurs"),
            QStringLiteral("Épaisseur en pixels des lignes qui séparent chaque jour"), elementsEpaisseurs());
    return t;
}

// The base clones aParametres, so what the user changes on the page leaves the caller's object as
// it was.
TFrameParametresPlanningHebdomadaire::TFrameParametresPlanningHebdomadaire(
    const TParametresApplicationPlanningHebdomadaire &aParametres, const QString &aTitre, bool aInternat,
    const TListePostes *aListePostes, const QColor &aCouleurPastilles, QWidget *aParent)
    : TPageParametresPlanner(aParametres, aTitre, aInternat, aListePostes, aCouleurPastilles, aParent)
{
    // Loading has to wait until here: chargeParticuliers uses FColonnes, which the template's
    // constructor sets at its very end. Called from within TPageParametres's constructor, the
    // virtual call would not reach that override at all.
    recharge();
}

// Copies the page's values into the application's weekly planning settings and returns what that
// call reports. The set of change details is left unnamed because this page adds nothing to it,
// unlike the board's page.
bool TFrameParametresPlanningHebdomadaire::injecte(TParametresApplication &aParametres,
                                                   TSetDetailChangementParametresApplication &)
{
    return aParametres.planningHebdomadaire()->injecte(parametres());
}

} // namespace thrx
