/*
 * Builds the page of miscellaneous settings: saving, messages, button bars and tabs. A static
 * table describes the controls, the base page receives it with a clone of the settings, and
 * injecte() hands the edited clone back. The one special refresh keeps the autosave period's hint
 * and unit in line with its number.
 */
#include "src/forms/Frame20ParametresAutres.h"

#include "src/classes/parametres/ParametresApplication.h"

#include <QLabel>
#include <QSpinBox>

namespace thrx {

namespace {

using C = TParametresApplicationAutres::Champ;

// Makes one choice of the tab position list. The choice carries the TAlign value itself as a
// number, not its rank in the list, so these entries can be reordered without changing what is
// stored. The label goes through fromUtf8() because some texts hold accented letters.
TElementControleParametre position(const char *aLibelle, TAlign aAlign)
{
    return {QString::fromUtf8(aLibelle), TValeurParametre(static_cast<qint64>(aAlign))};
}

} // namespace

TTableControlesParametres TFrameParametresAutres::table()
{
    TTableControlesParametres t;
    t.section(QString());
    t.caseACocher(C::messageQuandOnSauveDonnees, QStringLiteral("cbMessageQuandOnSauveDonnees"),
                  QStringLiteral("Afficher un message d'information après avoir utilisé la commande \"Sauver vos "
                                 "données\" du menu principal"));
    t.caseACocher(C::activerSauvegardeAutomatique, QStringLiteral("cbActiverSauvegardeAutomatique"),
                  QStringLiteral("Activer la sauvegarde automatique des données"));
    // The period runs from 1 minute to 1440, which is 24 hours, and can be edited only while
    // autosave is ticked. The suffix given here is the plural; rafraichitParticuliers() corrects
    // it for 1.
    t.compteur(C::frequenceSauvegardeAutomatiqueEnMinutes, QStringLiteral("edtMinutes"),
               QStringLiteral("Intervalle entre deux sauvegardes automatiques\u00A0:"), 1, 1440)
        .activeSi(C::activerSauvegardeAutomatique)
        .avecSuffixe(QStringLiteral("minutes"));
    t.caseACocher(C::afficherMessageAvantOuvrirEcranMisAEchelle, QStringLiteral("cbAfficherMessageEcranMisAEchelle"),
                  QStringLiteral("Afficher un message d'information avant d'ouvrir les boîtes de dialogue mises à "
                                 "l'échelle"));

    t.section(QStringLiteral("Barres de boutons"));
    // These choices are stored by rank, unlike the tab positions below, so changing their order
    // would change the meaning of a saved setting.
    t.boutons(C::tailleBoutonsBarresOutils, QStringLiteral("rgTailleBoutons"),
              QStringLiteral("Taille des boutons dans les barres de boutons"),
              elementsOrdinaux({QStringLiteral("Petits"), QStringLiteral("Standards"), QStringLiteral("Grands")}));
    // A plain text that introduces the three boxes below; it is bound to no field.
    t.libelle(QStringLiteral("lblBoutonsToujoursAffiches"),
              QStringLiteral("Boutons à toujours afficher tout au bout des barres de boutons"));
    t.caseACocher(C::afficherBoutonAide, QStringLiteral("cbBoutonAide"), QStringLiteral("Aide"))
        .avecIcone(QStringLiteral("help-contents"));
    t.caseACocher(C::afficherBoutonRaccourcisClavier, QStringLiteral("cbBoutonRaccourcis"),
                  QStringLiteral("Raccourcis clavier"))
        .avecIcone(QStringLiteral("input-keyboard"));
    t.caseACocher(C::afficherBoutonConfiguration, QStringLiteral("cbBoutonConfiguration"),
                  QStringLiteral("Configuration"))
        .avecIcone(QStringLiteral("configure"));

    t.section(QStringLiteral("Onglets"));
    // Another stored side selects no button and is kept.
    t.boutons(C::positionOnglets, QStringLiteral("rgPosition"), QStringLiteral("Position des onglets"),
              {position("En haut", TAlign::alTop), position("En bas", TAlign::alBottom),
               position("À gauche", TAlign::alLeft), position("À droite", TAlign::alRight)});
    t.caseACocher(C::afficherTexteOnglets, QStringLiteral("cbAfficherTexteOnglet"),
                  QStringLiteral("Afficher le texte descriptif dans les onglets"));
    return t;
}

TFrameParametresAutres::TFrameParametresAutres(const TParametresApplicationAutres &aParametres, const QString &aTitre,
                                               const QColor &aCouleurPastilles, QWidget *aParent)
    : TPageParametres(aParametres.clone(), table(), aTitre, false, aCouleurPastilles, aParent)
{
    recharge();
}

bool TFrameParametresAutres::injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &)
{
    // The detail parameter is left unnamed and untouched: this page reports its outcome through
    // the returned value alone.
    return aParametres.autres()->injecte(parametres());
}

QString TFrameParametresAutres::bulleMinutes(int aMinutes)
{
    // The singular needs its own sentence, without a number: 1 gives "chaque minute", 2 gives
    // "toutes les 2 minutes".
    if (aMinutes < 2)
        return QStringLiteral("Sauvegarder automatiquement les données chaque minute");
    return QStringLiteral("Sauvegarder automatiquement les données toutes les %1 minutes").arg(aMinutes);
}

void TFrameParametresAutres::rafraichitParticuliers()
{
    const int minutes = parametres().frequenceSauvegardeAutomatiqueEnMinutes();
    // The controls are found by object name, so "edtMinutes" must match the name given in table().
    // A control that is not found is skipped.
    if (auto *s = findChild<QSpinBox *>(QStringLiteral("edtMinutes")))
        s->setToolTip(bulleMinutes(minutes));
    // Uses the same threshold as bulleMinutes(), so hint and unit agree: 1 shows "minute", 2 shows
    // "minutes".
    if (auto *suffixe = findChild<QLabel *>(QStringLiteral("edtMinutesSuffixe")))
        suffixe->setText(minutes < 2 ? QStringLiteral("minute") : QStringLiteral("minutes"));
}

} // namespace thrx
