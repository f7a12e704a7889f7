/*
 * Reports that the data file is a link to a missing target and offers to retry, to quit and, when
 * the owner supplies that action, to start a new school year there. The HTML buttons name routines
 * that the constructor registers, and these all run their action through one guarded helper. The
 * set of actions is stored in the panel and also decides whether the third button appears.
 */
#include "src/forms/Panneau06FichierDonneesIntrouvable.h"

#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QDir>

namespace thrx {

QStringList htmlPanneauFichierDonneesIntrouvable(const QString &aCible, bool aNouvelleAnnee)
{
    // Escaped before it is inserted, since the path goes into HTML: "/mnt/a&b" becomes
    // "/mnt/a&amp;b".
    const QString cible = QDir::toNativeSeparators(aCible).toHtmlEscaped();
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Fichier de données introuvable"), QString(), true) +
             zk::THtml::br(1);
    l << QStringLiteral("Votre fichier de données est un lien vers «\u00A0%1\u00A0», qui n'existe pas (un dossier non "
                        "monté\u00A0?).")
                 .arg(cible) +
             zk::THtml::br(2);
    l << QStringLiteral("Vos données ne sont pas perdues pour autant\u00A0: si ce fichier se trouve sur un partage "
                        "réseau ou sur un disque amovible, rendez-le accessible, puis réessayez. Rien n'a été écrit à "
                        "cet emplacement.") +
             zk::THtml::br(2);
    l << QStringLiteral("Que souhaitez-vous faire\u00A0?") + zk::THtml::br(1);
    // Appends one button in its own container to l, captured by reference, so the order of the
    // calls is the order on the page. fromLatin1 limits the routine names to Latin-1 characters.
    const auto bouton = [&l](int aImage, const char *aRoutine, const QString &aTexte, const QString &aAide) {
        l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
        l << zk::THtPanelBuilder::htmlBoutonCliquable(aImage, QString::fromLatin1(aRoutine), aTexte, aAide, QString(),
                                                      false);
        l << zk::THtPanelBuilder::FIN_DIV();
    };
    bouton(IMAGE_REESSAYER_LECTURE, "ReessayerLectureFichierDeDonnees", QStringLiteral("Réessayer"),
           QStringLiteral("Pour redémarrer le programme, une fois le fichier accessible"));
    bouton(IMAGE_QUITTER_PROGRAMME, "QuitterProgramme", QStringLiteral("Quitter"),
           QStringLiteral("Pour fermer le programme sans rien écrire"));
    // Offered on request only, as this choice leads to a new, empty data file.
    if (aNouvelleAnnee)
        bouton(IMAGE_NOUVEAU_FICHIER_DONNEES, "NouvelleAnneeALEmplacementDuLien",
               QStringLiteral("Commencer une nouvelle année scolaire à cet emplacement"),
               QStringLiteral("Pour créer un nouveau fichier de données, vide, à l'emplacement où mène le lien "
                              "(confirmation demandée)"));
    return l;
}

TPanelFichierDonneesIntrouvable::TPanelFichierDonneesIntrouvable(QWidget *aParent, const QString &aCible,
                                                                 TActions aActions)
    : zk::THtPanel(aParent), FActions(std::move(aActions))
{
    ZK_TRACE_ROUTINE("TPanelFichierDonneesIntrouvable.Create");
    const zk::THtPanelParametres p =
        parametresPanneauFenetrePrincipale(zk::TIconeHtPanel::tiaAvertissement, QStringLiteral("#E74C3C"), 400);
    // Reads FActions and not aActions, which was moved from in the initialiser list. The cast is
    // needed because the conversion of std::function to bool is explicit; it gives true when an
    // action is set.
    prepareHtPanelFenetrePrincipale(*this, QStringLiteral("pnlFichierDonneesIntrouvable"), LARGEUR, p,
                                    htmlPanneauFichierDonneesIntrouvable(aCible, static_cast<bool>(FActions.nouvelleAnnee)));
    ajouteRoutine(QStringLiteral("ReessayerLectureFichierDeDonnees"),
                  [this] { execute("TPanelFichierDonneesIntrouvable.reessayer", FActions.reessayer); });
    ajouteRoutine(QStringLiteral("QuitterProgramme"),
                  [this] { execute("TPanelFichierDonneesIntrouvable.quitter", FActions.quitter); });
    // Registered even when its button is left out; the action is then empty and execute does
    // nothing.
    ajouteRoutine(QStringLiteral("NouvelleAnneeALEmplacementDuLien"),
                  [this] { execute("TPanelFichierDonneesIntrouvable.nouvelleAnnee", FActions.nouvelleAnnee); });
    setVisible(true);
}

// Shared path of the three buttons. aAction refers to a member of FActions, not a copy, so the
// panel must outlive the call; aRoutine is the label passed to the guard.
void TPanelFichierDonneesIntrouvable::execute(const char *aRoutine, const std::function<void()> &aAction)
{
    executeAvecGarde(aRoutine, [&] {
        if (aAction)
            aAction();
    });
}

} // namespace thrx
