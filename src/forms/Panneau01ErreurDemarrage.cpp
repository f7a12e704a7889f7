#include "src/forms/Panneau01ErreurDemarrage.h"

#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/THtPanelBuilder.h"

namespace thrx {

QStringList htmlPanneauErreurDemarrage()
{
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Erreur de démarrage"), QString(), true) + zk::THtml::br(1);
    l << QStringLiteral("Votre fichier de données est illisible.") + zk::THtml::br(2);
    l << QStringLiteral("Que souhaitez-vous faire\u00A0?") + zk::THtml::br(1);
    l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    l << zk::THtPanelBuilder::htmlBoutonCliquable(IMAGE_RESTAURER_FICHIER, QStringLiteral("RestaurerFichierDeDonnees"),
                                                  QStringLiteral("Restaurer un fichier de données sauvegardé"),
                                                  QStringLiteral("Pour restaurer un fichier de données sauvegardé"),
                                                  QString(), false);
    l << zk::THtPanelBuilder::FIN_DIV();
    l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    l << zk::THtPanelBuilder::htmlBoutonCliquable(
        IMAGE_EFFACER_FICHIER, QStringLiteral("EffacerFichierDeDonnees"),
        QStringLiteral("Effacer le fichier de données illisible et redémarrer"),
        QStringLiteral("Pour effacer le fichier de données illisible et redémarrer le programme (confirmation "
                       "demandée)"),
        QString(), false);
    l << zk::THtPanelBuilder::FIN_DIV();
    return l;
}

QStringList htmlPanneauFormatNonPrisEnCharge(const QString &aFormat)
{
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Fichier de données d'une version plus récente"), QString(),
                                            true) +
             zk::THtml::br(1);
    l << QStringLiteral("Votre fichier de données est au format « %1 », que cette version du programme ne sait pas "
                        "lire (elle lit les formats 1.0 à 1.7).")
                 .arg(aFormat.toHtmlEscaped()) +
             zk::THtml::br(2);
    l << QStringLiteral("Il a sans doute été enregistré par une version plus récente d'Horaxis\u00A0: ouvrez-le avec "
                        "celle-ci.") +
             zk::THtml::br(2);
    l << QStringLiteral("Votre fichier n'a pas été modifié, et ce programme n'écrira rien par-dessus.") +
             zk::THtml::br(1);
    return l;
}

TPanelErreurDemarrage::TPanelErreurDemarrage(QWidget *aParent, std::function<void()> aCallbackRestaurerFichier,
                                             std::function<void(bool)> aCallbackEffacementFichier,
                                             const QString &aFormatNonPrisEnCharge)
    : zk::THtPanel(aParent)
{
    ZK_TRACE_ROUTINE("TPanelErreurDemarrage.Create");
    const zk::THtPanelParametres p =
        parametresPanneauFenetrePrincipale(zk::TIconeHtPanel::tiaAvertissement, QStringLiteral("#E74C3C"), 400);
    if (!aFormatNonPrisEnCharge.isEmpty()) {
        prepareHtPanelFenetrePrincipale(*this, QStringLiteral("pnlFormatNonPrisEnCharge"), LARGEUR, p,
                                        htmlPanneauFormatNonPrisEnCharge(aFormatNonPrisEnCharge));
        setVisible(true);
        return;
    }
    FCallbackRestaurerFichier = std::move(aCallbackRestaurerFichier);
    FCallbackEffacementFichier = std::move(aCallbackEffacementFichier);
    prepareHtPanelFenetrePrincipale(*this, QStringLiteral("pnlErreurDemarrage"), LARGEUR, p,
                                    htmlPanneauErreurDemarrage());
    ajouteRoutine(QStringLiteral("RestaurerFichierDeDonnees"), [this] { callBackRestaurerFichierDeDonnees(); });
    ajouteRoutine(QStringLiteral("EffacerFichierDeDonnees"), [this] { callBackEffacerFichierDeDonnees(); });
    setVisible(true);
}

void TPanelErreurDemarrage::callBackRestaurerFichierDeDonnees()
{
    executeAvecGarde("TPanelErreurDemarrage.callBackRestaurerFichierDeDonnees", [&] {
        if (FCallbackRestaurerFichier)
            FCallbackRestaurerFichier();
    });
}

void TPanelErreurDemarrage::callBackEffacerFichierDeDonnees()
{
    executeAvecGarde("TPanelErreurDemarrage.callBackEffacerFichierDeDonnees", [&] {
        if (FCallbackEffacementFichier)
            FCallbackEffacementFichier(true);
    });
}

} // namespace thrx
