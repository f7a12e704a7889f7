#include "src/forms/Frame16ParametresSemainier.h"

#include "src/classes/parametres/ParametresApplication.h"

#include <QVBoxLayout>

namespace thrx {

TTFrameParametresSemainier::TTFrameParametresSemainier(const TParametresApplicationSemainier &aParametres,
                                                       const QString &aTitre, bool aInternat,
                                                       const TListePostes *aListePostes,
                                                       const QColor &aCouleurPastilles, QWidget *aParent)
    : TPageParametres(aParametres.clone(), tableParametresPlanner(true, aInternat, aListePostes), aTitre, aInternat,
                      aCouleurPastilles, aParent)
{
    FColonnes = new TListeColonnesParametres(
        colonnesCalculeesParametres<TParametresApplicationSemainier, TTypeColonneResumeServicesSemainierAssistant>(
            parametres()),
        this);
    emplacement(QStringLiteral("pnlColonnes"))->addWidget(FColonnes);
    recharge();
}

void TTFrameParametresSemainier::chargeSpecifiques()
{
    FColonnes->charge();
}

bool TTFrameParametresSemainier::injecte(TParametresApplication &aParametres,
                                         TSetDetailChangementParametresApplication &aDetail)
{
    return aParametres.semainier()->injecte(parametres(), aDetail);
}

} // namespace thrx
