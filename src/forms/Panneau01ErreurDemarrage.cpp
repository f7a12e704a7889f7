/*
 * Builds the HTML of the start-up error panel and ties its buttons to the callbacks of the caller.
 * Two free functions turn plain values into HTML lines, one for an unreadable file and one for a
 * format the program cannot read; the constructor picks one of them, and for the unreadable file
 * it also stores the callbacks and registers the routines. A click goes from the routine name in
 * the button to a member method, which runs the stored callback if there is one. The names written
 * in the HTML and those registered must stay identical, or a button finds no routine.
 */
#include "src/forms/Panneau01ErreurDemarrage.h"

#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/THtPanelBuilder.h"

namespace thrx {

namespace {

// The routine of the aIndice-th whole copy's button.
QString routineCopieEntiere(std::size_t aIndice)
{
    // The first copy keeps the bare name and the next ones are numbered from 2: index 0 gives
    // "RestaurerCopieEntiere", index 1 gives "RestaurerCopieEntiere2". The HTML and the
    // constructor both take the name from here, so the two cannot drift apart.
    return QStringLiteral("RestaurerCopieEntiere") + (aIndice == 0 ? QString() : QString::number(aIndice + 1));
}

} // namespace

// The explanations come first, then the question, then the buttons in this order: whole copies,
// read permission, backup, erasure. The last two are shown whatever the arguments.
QStringList htmlPanneauErreurDemarrage(const QString &aCause, bool aRetablir,
                                       const std::vector<TCopieEntierePanneau> &aCopies)
{
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Erreur de démarrage"), QString(), true) + zk::THtml::br(1);
    // The cause goes into HTML, so it is escaped; an empty one shortens the sentence instead of
    // leaving a colon with nothing after it.
    l << (aCause.isEmpty()
              ? QStringLiteral("Votre fichier de données est illisible.")
              : QStringLiteral("Votre fichier de données est illisible\u00A0: %1.").arg(aCause.toHtmlEscaped())) +
             zk::THtml::br(2);
    if (aRetablir)
        l << QStringLiteral(
                 "Il n'est pas endommagé pour autant\u00A0: vous pouvez retrouver l'autorisation de le lire.") +
                 zk::THtml::br(2);
    // The texts stand before the question and the buttons after it, both in the order of aCopies,
    // so the second text goes with the second button.
    for (const TCopieEntierePanneau &copie : aCopies)
        l << copie.FTexte.toHtmlEscaped() + zk::THtml::br(2);
    l << QStringLiteral("Que souhaitez-vous faire\u00A0?") + zk::THtml::br(1);
    // The position is needed here, not just the copy: it gives the routine its name, and the
    // constructor registers that name for the same position.
    for (std::size_t i = 0; i < aCopies.size(); ++i) {
        // With several, whose each one is: a colleague's never passes for hers.
        const QString libelle =
            aCopies.size() == 1
                ? QStringLiteral("Restaurer cette copie entière et redémarrer")
                : QStringLiteral("Restaurer la copie entière écrite par %1 et redémarrer").arg(aCopies[i].FEcrivain);
        l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
        l << zk::THtPanelBuilder::htmlBoutonCliquable(
            IMAGE_RESTAURER_FICHIER, routineCopieEntiere(i), libelle,
            QStringLiteral("Pour remplacer le fichier de données illisible par cette copie entière, le fichier "
                           "illisible étant gardé tel quel dans vos sauvegardes (confirmation demandée)"),
            QString(), false);
        l << zk::THtPanelBuilder::FIN_DIV();
    }
    if (aRetablir) {
        l << zk::THtPanelBuilder::DEBUT_DIV_CONTAINER_BOUTONS();
        l << zk::THtPanelBuilder::htmlBoutonCliquable(
            IMAGE_RESTAURER_FICHIER, QStringLiteral("RetablirLectureFichierDeDonnees"),
            QStringLiteral("Rétablir l'autorisation de lire le fichier et redémarrer"),
            QStringLiteral("Pour vous redonner le droit de lire et d'écrire votre fichier de données, puis le relire"),
            QString(), false);
        l << zk::THtPanelBuilder::FIN_DIV();
    }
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
        QStringLiteral("Pour mettre de côté le fichier de données illisible, sous un autre nom, et redémarrer le "
                       "programme avec des données vides (confirmation demandée)"),
        QString(), false);
    l << zk::THtPanelBuilder::FIN_DIV();
    return l;
}

// Its lines name no routine, which is why the constructor can show this panel without registering
// one.
QStringList htmlPanneauFormatNonPrisEnCharge(const QString &aFormat)
{
    QStringList l;
    l << zk::THtPanelBuilder::AVERTISSEMENT(QStringLiteral("Fichier de données d'une version plus récente"), QString(),
                                            true) +
             zk::THtml::br(1);
    l << QStringLiteral(
             "Votre fichier de données est au format «\u00A0%1\u00A0», que cette version du programme ne sait pas "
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
                                             const QString &aFormatNonPrisEnCharge, const QString &aCause,
                                             std::function<void()> aCallbackRetablirLecture,
                                             std::vector<TCopieEntierePanneau> aCopies)
    : zk::THtPanel(aParent)
{
    ZK_TRACE_ROUTINE("TPanelErreurDemarrage.Create");
    const zk::THtPanelParametres p =
        parametresPanneauFenetrePrincipale(zk::TIconeHtPanel::tiaAvertissement, QStringLiteral("#E74C3C"), 400);
    // A format takes precedence over the other arguments: the cause, the copies and the callbacks
    // are ignored, and the members that would hold them stay empty.
    if (!aFormatNonPrisEnCharge.isEmpty()) {
        prepareHtPanelFenetrePrincipale(*this, QStringLiteral("pnlFormatNonPrisEnCharge"), LARGEUR, p,
                                        htmlPanneauFormatNonPrisEnCharge(aFormatNonPrisEnCharge));
        setVisible(true);
        return;
    }
    // Stored before the HTML is built, because the parameters are empty shells once moved from:
    // the call below must read FCallbackRetablirLecture and FCopies, not the arguments. The
    // permission button appears exactly when its callback was given.
    FCallbackRestaurerFichier = std::move(aCallbackRestaurerFichier);
    FCallbackEffacementFichier = std::move(aCallbackEffacementFichier);
    FCallbackRetablirLecture = std::move(aCallbackRetablirLecture);
    FCopies = std::move(aCopies);
    prepareHtPanelFenetrePrincipale(
        *this, QStringLiteral("pnlErreurDemarrage"), LARGEUR, p,
        htmlPanneauErreurDemarrage(aCause, static_cast<bool>(FCallbackRetablirLecture), FCopies));
    // The index is captured by value, as the loop variable is gone by the time of a click. It is a
    // position in FCopies, so the order of that list must not change while the panel lives.
    for (std::size_t i = 0; i < FCopies.size(); ++i)
        ajouteRoutine(routineCopieEntiere(i), [this, i] { callBackRestaurerCopieEntiere(i); });
    // Registered even without a callback: no button names the routine then, and the method it
    // calls does nothing.
    ajouteRoutine(QStringLiteral("RetablirLectureFichierDeDonnees"),
                  [this] { callBackRetablirLectureFichierDeDonnees(); });
    ajouteRoutine(QStringLiteral("RestaurerFichierDeDonnees"), [this] { callBackRestaurerFichierDeDonnees(); });
    ajouteRoutine(QStringLiteral("EffacerFichierDeDonnees"), [this] { callBackEffacerFichierDeDonnees(); });
    setVisible(true);
}

void TPanelErreurDemarrage::callBackRestaurerFichierDeDonnees()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test before the call
    // here and in the other callback methods.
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

void TPanelErreurDemarrage::callBackRestaurerCopieEntiere(std::size_t aIndice)
{
    executeAvecGarde("TPanelErreurDemarrage.callBackRestaurerCopieEntiere", [&] {
        // The range is tested before the element is read, so an index past the end does nothing,
        // just as a copy without a routine does.
        if (aIndice < FCopies.size() && FCopies[aIndice].FRestaurer)
            FCopies[aIndice].FRestaurer();
    });
}

void TPanelErreurDemarrage::callBackRetablirLectureFichierDeDonnees()
{
    executeAvecGarde("TPanelErreurDemarrage.callBackRetablirLectureFichierDeDonnees", [&] {
        if (FCallbackRetablirLecture)
            FCallbackRetablirLecture();
    });
}

} // namespace thrx
