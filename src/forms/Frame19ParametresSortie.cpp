/*
 * Builds the page of quit confirmations: three tick boxes, described in a table, edit a clone of
 * the settings that injecte() later hands to the application's settings.
 */
#include "src/forms/Frame19ParametresSortie.h"

#include "src/classes/parametres/ParametresApplication.h"

#include "zk/BuildInfo.h"

namespace thrx {

TTableControlesParametres TFrameParametresSortie::table()
{
    using C = TParametresApplicationSortie::Champ;
    // Put into each label through %1. fromLatin1() reads one character per byte, so an accented
    // name must not be UTF-8 here.
    const QString programme = QString::fromLatin1(zk::buildinfo::nomProgramme);
    TTableControlesParametres t;
    t.section(QString());
    t.caseACocher(C::confirmerSortieQuandSauvegardeAutomatique,
                  QStringLiteral("cbConfirmerSortieQuandSauvegardeAutomatique"),
                  QStringLiteral("Demander une confirmation quand on quitte \"%1\"").arg(programme));
    // The control's name ends in "Automatique" but the field's does not, so neither can be derived
    // from the other.
    t.caseACocher(
        C::confirmerSortieQuandAucuneSauvegarde, QStringLiteral("cbConfirmerSortieQuandAucuneSauvegardeAutomatique"),
        QStringLiteral("Demander une confirmation quand on quitte \"%1\" sans sauvegarder les données").arg(programme));
    // A second confirmation makes sense only after a first one, so this box depends on the one
    // above.
    t.caseACocher(C::doubleConfirmationQuandSortieSansSauvegarde, QStringLiteral("cbDoubleConfirmation"),
                  QStringLiteral("Proposer une double confirmation quand on quitte \"%1\" sans sauvegarder les données")
                      .arg(programme))
        .activeSi(C::confirmerSortieQuandAucuneSauvegarde);
    return t;
}

TFrameParametresSortie::TFrameParametresSortie(const TParametresApplicationSortie &aParametres, const QString &aTitre,
                                               const QColor &aCouleurPastilles, QWidget *aParent)
    : TPageParametres(aParametres.clone(), table(), aTitre, false, aCouleurPastilles, aParent)
{
    recharge();
}

bool TFrameParametresSortie::injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &)
{
    return aParametres.sortie()->injecte(parametres());
}

} // namespace thrx
