/*
 * Turns the program's data into the texts, hints and visibility of the status bar's panels, as
 * plain values that touch no widget. The content is built in layers: the mark of unsaved changes,
 * the establishment, the school year, then what the active tab adds; a panel that no layer shows
 * stays hidden. Until a school year exists, the validated steps of the start-up wizard stand in
 * for it and the tab is ignored. The marks of failed writes are worked out apart, from the failure
 * reasons alone, and at most one of them is visible.
 */
#include "src/application/BarreStatutPrincipale.h"

#include "src/classes/DonneesProgramme.h"
#include "src/classes/readWrite/Academie.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/TextesComposes.h"

namespace thrx {

namespace {

// Leaves the hint and the short text alone, so a caller may set them before or after this call.
void montre(TPanneauBarreStatut &aPanneau, const QString &aTexte)
{
    aPanneau.FVisible = true;
    aPanneau.FTexte = aTexte;
}

// "Aucun AED", "1 AED", "%d AED" and the same for posts.
QString compte(int n, const QString &aAucun, const QString &aNom, const QString &aNoms)
{
    return n == 0 ? aAucun : zk::nombreEtNom(n, aNom, aNoms);
}

} // namespace

TMarquesEchecEcriture marquesEchecEcriture(const QString &aRaisonSauvegarde, const QString &aRaisonSuiviSession,
                                           bool aResteAEnregistrer)
{
    // Built first because it serves two ways: as the hint of its own mark, or added to the hint of
    // the failed save.
    const QString suivi =
        aRaisonSuiviSession.isEmpty()
            ? QString()
            : QStringLiteral("Le programme ne peut plus noter vos modifications dans le dossier des données\u00A0: "
                             "si la séance s'arrête brusquement, le prochain démarrage dira seulement que les "
                             "modifications faites depuis le dernier enregistrement ont pu être perdues.\n\n%1")
                  .arg(aRaisonSuiviSession);
    TMarquesEchecEcriture m;
    if (aRaisonSauvegarde.isEmpty()) {
        if (!suivi.isEmpty()) {
            montre(m.FSuiviSession, QStringLiteral("Modifications non suivies"));
            m.FSuiviSession.FHint = suivi;
        }
        return m;
    }
    const QString echec = zk::contexteEtDetail(
        QStringLiteral("Vos données n'ont pas pu être sauvées dans votre fichier de données"), aRaisonSauvegarde);
    // Only here are changes at risk, so only this branch tells how to save them again or
    // elsewhere.
    if (aResteAEnregistrer) {
        montre(m.FSauvegarde,
               QStringLiteral("Données non sauvées\u00A0: Ctrl+S pour réessayer, ou copie ailleurs en quittant"));
        m.FSauvegarde.FTexteCourt = QStringLiteral("Données non sauvées");
        m.FSauvegarde.FHint =
            echec +
            QStringLiteral("\n\nElles restent ouvertes ici, non enregistrées. Une fois la cause réglée, sauvez-les à "
                           "nouveau\u00A0: Ctrl+S, ou le menu «\u00A0Fichier\u00A0» > «\u00A0Outils\u00A0» > "
                           "«\u00A0Sauver votre fichier de données dans son emplacement habituel\u00A0». En quittant, "
                           "le programme vous proposera aussi de réessayer ou de les enregistrer dans un autre dossier "
                           "(«\u00A0Enregistrer une copie ailleurs…\u00A0»).");
    } else {
        // Nothing changed since the file was read or last written: the failure costs nothing.
        montre(m.FSauvegarde, QStringLiteral("Sauvegarde en échec\u00A0: aucune modification à enregistrer"));
        m.FSauvegarde.FTexteCourt = QStringLiteral("Sauvegarde en échec");
        m.FSauvegarde.FHint = echec + QStringLiteral("\n\nAucune modification n'est à enregistrer\u00A0: votre "
                                                     "fichier de données reste tel qu'il est.");
    }
    // With both reasons given, FSuiviSession stays hidden and its explanation ends this hint,
    // after a blank line.
    if (!suivi.isEmpty())
        m.FSauvegarde.FHint += QStringLiteral("\n\n") + suivi;
    return m;
}

std::optional<TContenuBarreStatut> contenuBarreStatut(const TDonneesProgramme *aDonnees, bool aVisionneuse, int aOnglet,
                                                      const TInfosVuesBarreStatut &aVues,
                                                      const QString &aAutreInformation)
{
    if (!aDonnees)
        return std::nullopt;
    TContenuBarreStatut b;
    // Visible even without text: the first panel keeps its place when there is nothing to save.
    b[0].FVisible = true;
    if (!aVisionneuse && aDonnees->donneesModifiees(true)) {
        b[0].FTexte = QStringLiteral("✎");
        b[0].FHint = QStringLiteral("Le fichier de données sera sauvé automatiquement en quittant");
    }
    if (const TIdentiteEtablissement *identite = aDonnees->identiteEtablissement()) {
        montre(b[1], identite->etablissement().nom());
        montre(b[2], identite->academie().nomComplet());
    }
    const TAnneeScolaire *annee = aDonnees->anneeScolaire();
    const TAssistantDemarrage *assistant = aDonnees->assistantDemarrage();
    // A wizard already validated no longer counts: its provisional values must not be shown in
    // place of real data.
    const bool assistantEnCours = assistant && !assistant->valide();
    // These hints are set whether or not their panels end up visible; a hint alone shows nothing.
    b[3].FHint = QStringLiteral("Année scolaire");
    b[5].FHint = QStringLiteral("Équipe des AED");
    b[6].FHint = QStringLiteral("Équivalent Temps Plein");
    // An existing year wins over the wizard, whose start year is used only once step 1 is
    // validated.
    if (annee)
        montre(b[3], annee->chaine());
    else if (assistantEnCours && assistant->etapeValidee(1))
        montre(b[3], TAnneeScolaire::chaine(assistant->anneeDebutAnneeScolaire()));

    // Fills the two team panels together, or neither when the team is empty: 12 and "10,5" give
    // "12 AED" and "10,5 ETP", while 0 leaves both hidden.
    const auto equipe = [&b](int aNombre, const QString &aETP) {
        if (aNombre < 1)
            return;
        montre(b[5], QStringLiteral("%1 AED").arg(aNombre));
        montre(b[6], QStringLiteral("%1 ETP").arg(aETP));
    };
    if (!annee) {
        if (assistantEnCours && assistant->etapeValidee(6) && assistant->equipe())
            equipe(assistant->equipe()->effectif(), assistant->equipe()->ETP_formate());
        // The tabs below read the school year without testing it, so this return must stay ahead
        // of them.
        return b;
    }
    switch (aOnglet) {
    case 0: {
        equipe(annee->equipe().effectif(), annee->equipe().ETP_formate());
        const TPlanningHebdomadaire *planning = annee->renvoiePlanningHebdomadaireActif();
        // An active planning is not enough: its view must exist too, otherwise panels 4 and 7 stay
        // hidden.
        if (aVues.FPanneauPlanningHebdomadaire && planning) {
            montre(b[4], planning->intitule() + (planning->verrouille() ? QStringLiteral(" (verrouillé)") : QString()));
            b[4].FHint = QStringLiteral("Planning hebdomadaire actuel");
            if (!aVues.FVuePlanningHebdomadaire.isEmpty())
                montre(b[7], aVues.FVuePlanningHebdomadaire);
        }
        break;
    }
    case 1:
        if (aVues.FSemainierVisible) {
            // The figures of the displayed week, given by the view, not those of the whole team as
            // on tab 0.
            equipe(aVues.FNombreAEDSemaine, aVues.FETPSemaine);
            montre(b[4], QStringLiteral("Semainier de travail"));
            if (!aVues.FDescriptionSemaine.isEmpty())
                montre(b[7], aVues.FDescriptionSemaine);
            // The caller's extra information appears on this tab only, and only while the board is
            // visible.
            if (!aAutreInformation.isEmpty())
                montre(b[8], aAutreInformation);
        } else {
            montre(b[4], QStringLiteral("Semainier de travail pas encore créé"));
        }
        break;
    case 2:
        montre(b[4], QStringLiteral("Tableau de bord des AED"));
        // The team's size goes to panel 8 here, where zero is said in words, and panels 5 and 6
        // stay hidden.
        montre(b[8], compte(annee->equipe().effectif(), QStringLiteral("Aucun AED"), QStringLiteral("AED"),
                            QStringLiteral("AED")));
        break;
    case 3: {
        montre(b[4], QStringLiteral("Tableau de bord des postes \"Vie Scolaire\""));
        const TListePostes &postes = annee->listeDesPostes();
        int n = postes.effectif();
        // The list may hold an entry under the "no post" identifier, which is not counted: 5
        // entries including it show "4 postes", and that entry alone shows "Aucun poste".
        if (postes.objetParId(postes.renvoieIDAucunPoste()))
            --n;
        montre(b[8], compte(n, QStringLiteral("Aucun poste"), QStringLiteral("poste"), QStringLiteral("postes")));
        break;
    }
    // Another tab number keeps the common panels filled above and adds nothing.
    default:
        break;
    }
    return b;
}

} // namespace thrx
