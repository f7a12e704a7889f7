/*
 * Tells a viewer that there is no school year to consult and offers one button to read the data
 * again. The text is built once, in the constructor, from the name of the run holding the data,
 * and the button's routine leads through the member function to the owner's callback.
 */
#include "src/forms/Panneau05ConsultationSansAnneeScolaire.h"

#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/THtPanelBuilder.h"

namespace thrx {

// The advice depends on aTenant. Empty, it says to restart outside consultation mode; with "bob
// (1001)", it reads "ouvert par bob (1001)" and sends the user to that program. The name is
// inserted first and the whole sentence escaped afterwards, so the name is escaped too. The
// parentheses around the conditional are needed because + and << bind tighter than ?:.
QStringList htmlPanneauConsultationSansAnneeScolaire(const QString &aTenant)
{
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Aucune année scolaire à consulter"), QString(), true) +
             zk::THtml::br(1);
    l << QStringLiteral("Votre fichier de données ne contient encore aucune année scolaire\u00A0: l'Assistant de "
                        "démarrage n'a pas été terminé.") +
             zk::THtml::br(2);
    l << QStringLiteral("Le programme est ouvert en mode \"consultation des données\"\u00A0: il ne peut ni remplir "
                        "l'Assistant de démarrage ni rien enregistrer.") +
             zk::THtml::br(2);
    // Only a live run that holds the data can finish it; none may, when no run holds them.
    l << (aTenant.isEmpty()
              ? QStringLiteral("Aucun autre programme n'utilise ce fichier de données\u00A0: relancez le programme "
                               "hors du mode \"consultation des données\" (voir le message du démarrage) pour "
                               "terminer l'Assistant de démarrage.")
              : zk::THtml::echappe(QStringLiteral("Le fichier de données est ouvert par %1\u00A0: terminez "
                                                  "l'Assistant de démarrage dans ce programme, puis rechargez le "
                                                  "fichier ici.")
                                       .arg(aTenant))) +
             zk::THtml::br(1);
    l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    l << zk::THtPanelBuilder::htmlBoutonCliquable(
        IMAGE_RECHARGER_FICHIER, QStringLiteral("RechargerFichierDeDonnees"),
        QStringLiteral("Recharger le fichier de données"),
        QStringLiteral("Pour relire le fichier de données, une fois l'Assistant de démarrage terminé"), QString(),
        false);
    l << zk::THtPanelBuilder::FIN_DIV();
    return l;
}

TPanelConsultationSansAnneeScolaire::TPanelConsultationSansAnneeScolaire(QWidget *aParent, const QString &aTenant,
                                                                         std::function<void()> aCallbackRecharger)
    : zk::THtPanel(aParent), FCallbackRecharger(std::move(aCallbackRecharger))
{
    ZK_TRACE_ROUTINE("TPanelConsultationSansAnneeScolaire.Create");
    const zk::THtPanelParametres p =
        parametresPanneauFenetrePrincipale(zk::TIconeHtPanel::tiaAvertissement, QStringLiteral("#3498DB"), 400);
    // aTenant is used here and not kept: if the holder changes later, this panel still shows the
    // old name until a new one is built.
    prepareHtPanelFenetrePrincipale(*this, QStringLiteral("pnlConsultationSansAnneeScolaire"), LARGEUR, p,
                                    htmlPanneauConsultationSansAnneeScolaire(aTenant));
    // The name must be the one the HTML button carries, letter for letter.
    ajouteRoutine(QStringLiteral("RechargerFichierDeDonnees"), [this] { callbackRecharger(); });
    setVisible(true);
}

void TPanelConsultationSansAnneeScolaire::callbackRecharger()
{
    // An empty callback makes the click do nothing instead of throwing std::bad_function_call.
    executeAvecGarde("TPanelConsultationSansAnneeScolaire.callbackRecharger", [&] {
        if (FCallbackRecharger)
            FCallbackRecharger();
    });
}

} // namespace thrx
