#pragma once
// Settings dialog page "Le semainier de travail", over the table it shares with the
// weekly plannings' page.
#include "src/forms/Frame15ParametresPlanningHebdomadaire.h"

#include "src/classes/parametres/ParametresApplicationSemainier.h"

namespace thrx {

class TTFrameParametresSemainier
    : public TPageParametresPlanner<TParametresApplicationSemainier, TTypeColonneResumeServicesSemainierAssistant>
{
    Q_OBJECT
public:
    TTFrameParametresSemainier(const TParametresApplicationSemainier &aParametres, const QString &aTitre,
                               bool aInternat, const TListePostes *aListePostes, const QColor &aCouleurPastilles,
                               QWidget *aParent);

    // Fills aDetail with the changes that need more than a repaint.
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;
};

} // namespace thrx
