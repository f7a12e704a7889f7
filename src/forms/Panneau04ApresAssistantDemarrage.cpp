/*
 * Builds the French text shown after the wizard and ties its one button to a callback given by the
 * owner. The constructor lays out the panel from the lines of the free function, registers the
 * routine the button names, then applies the requested visibility. A click goes from the HTML
 * button to that routine, to the member function and on to the stored callback. The panel doesn't
 * hide itself here: whatever follows the click is up to the callback.
 */
#include "src/forms/Panneau04ApresAssistantDemarrage.h"

#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanelBuilder.h"

namespace thrx {

QStringList htmlPanneauApresAssistantDemarrage()
{
    QStringList l;
    l << QStringLiteral("Vous avez terminé l'Assistant de démarrage et vous allez pouvoir passer à la suite.") +
             zk::THtml::br(2);
    // Adjacent literals are joined without a separator, so a piece must carry its own space at the
    // cut. The two <br> inside the sentence are placed by hand: changing the words or LARGEUR
    // means checking them again.
    l << QStringLiteral("La première chose à faire désormais sera de créer votre premier <b>planning hebdomadaire</b> "
                        "(qui, dans votre équipe,<br>travaille quel(s) jour(s), sur quel(s) poste(s), à quelle heure, "
                        "pendant combien de temps, ...)") +
             QStringLiteral(" en respectant les quotités<br>de service des différents AED.") + zk::THtml::br(2);
    l << QStringLiteral("Vous avez la possibilité, si vous le souhaitez, de créer plusieurs plannings hebdomadaires, "
                        "pour par exemple tester ou garder la trace de plusieurs configurations possibles.") +
             zk::THtml::br(2);
    l << QStringLiteral("Quand votre planning hebdomadaire sera terminé, vous devrez ensuite créer votre <b>semainier "
                        "de travail</b>. Ce semainier sera en fait construit en recopiant") +
             QStringLiteral(" le planning hebdomadaire que vous aurez choisi sur toutes les semaines de l'année "
                            "scolaire (ou juste une partie des semaines si vous le décidez).") +
             zk::THtml::br(2);
    l << QStringLiteral("C'est le semainier qui sera votre outil principal de travail au quotidien. Vous pourrez y "
                        "modifier les affectations des uns et des autres en fonction des modifications ponctuelles "
                        "qui pourraient survenir") +
             QStringLiteral(" (absences, rattrapages, échanges de service, ...).") + zk::THtml::br(1);
    l << QStringLiteral("Plus tard dans l'année scolaire, vous pourrez, si vous le souhaitez, modifier ce semainier de "
                        "travail pour appliquer, sur une ou plusieurs semaines, un autre planning hebdomadaire") +
             QStringLiteral(" que vous aurez par ailleurs créé pour par exemple tenir compte d'une organisation "
                            "hebdomadaire ponctuellement différente.") +
             zk::THtml::br(2);
    l << QStringLiteral("Ce sont toutes les informations contenues dans ce semainier de travail qui vous permettront "
                        "de suivre, tout au long de l'année, l'évolution de tous les temps de service de tous les AED "
                        "de votre équipe.");
    // Opens a container that stays open until FIN_DIV below; the button has to be added between
    // the two.
    l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
    // "MasquerPanneau" must match the name given to ajouteRoutine in the constructor: both are
    // plain strings, so the compiler can't detect a mismatch.
    l << zk::THtPanelBuilder::htmlBoutonCliquable(
        IMAGE_MASQUER_MESSAGE, QStringLiteral("MasquerPanneau"), QStringLiteral("Masquer ce message d'informations"),
        QStringLiteral("Masquer ce message et commencer à créer votre premier planning hebdomadaire"), QString(),
        false);
    l << zk::THtPanelBuilder::FIN_DIV();
    return l;
}

TPanelApresAssistantDemarrage::TPanelApresAssistantDemarrage(QWidget *aParent, QWidget *aForm,
                                                             std::function<void()> aCallbackBoutonClique, bool aVisible)
    : zk::THtPanel(aParent), FCallbackBoutonClique(std::move(aCallbackBoutonClique))
{
    ZK_TRACE_ROUTINE("TPanelApresAssistantDemarrage.Create");
    Q_UNUSED(aForm);
    // Hidden while it is being built, so that it isn't displayed before its content and routine
    // are in place.
    setVisible(false);
    prepareHtPanelFenetrePrincipale(
        *this, QStringLiteral("pnlApresAssistantDemarrage"), LARGEUR,
        parametresPanneauFenetrePrincipale(zk::TIconeHtPanel::tiaPouce, QStringLiteral("#3498DB"), 350),
        htmlPanneauApresAssistantDemarrage());
    // The lambda captures this, so it must not run once the panel is destroyed.
    ajouteRoutine(QStringLiteral("MasquerPanneau"), [this] { CallbackMasquerMessage(); });
    setVisible(aVisible);
}

void TPanelApresAssistantDemarrage::CallbackMasquerMessage()
{
    executeAvecGarde("TPanelApresAssistantDemarrage.CallbackMasquerMessage", [&] {
        // Calling an empty std::function throws std::bad_function_call; with this test, a panel
        // built without a callback ignores the click. Control comes back here after the callback,
        // so the panel must still exist then.
        if (FCallbackBoutonClique)
            FCallbackBoutonClique();
    });
}

} // namespace thrx
