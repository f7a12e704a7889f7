/*
 * Gives the label and the colour that go with each colouring mode, for a view by AED or by post.
 * The two views mirror each other: tmcNormal takes the colour of what the view is organised by,
 * tmcAEDouPostes that of the other. When the AED or post a colour depends on is not found, the
 * theme's black and white colour is used. No state is kept, so labels and colours agree only as
 * long as both switches are changed together.
 */
#include "src/planner/TModeColorationBarrettesAssistant.h"

#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"

namespace thrx {

QString TModeColorationBarrettesAssistant::renvoieLibelle(TModeColorationBarrettes aModeColorationBarrettes,
                                                          bool aModeAED)
{
    const QString aed = QStringLiteral("La couleur de la barrette est celle de l'AED correspondant");
    const QString poste = QStringLiteral("La couleur de la barrette est celle du poste \"Vie Scolaire\" correspondant");
    switch (aModeColorationBarrettes) {
    case TModeColorationBarrettes::tmcNormal:
        return aModeAED ? aed : poste;
    case TModeColorationBarrettes::tmcAEDouPostes:
        return aModeAED ? QStringLiteral("La couleur de la barrette est celle de l'éventuel poste \"Vie Scolaire\"")
                        : aed;
    case TModeColorationBarrettes::tmcMontrerIncomplet:
        return QStringLiteral("Mode \"vert et rouge\"");
    case TModeColorationBarrettes::tmcNoirEtBlanc:
        return QStringLiteral("<Aucune couleur>");
    }
    // Reached only by a value outside the four modes, which the overload taking an index can pass;
    // the label is then empty.
    return QString();
}

// The index is cast without a check, so a list that uses it must follow the numeric values of the
// enum.
QString TModeColorationBarrettesAssistant::renvoieLibelle(int aIndice, bool aModeAED)
{
    return renvoieLibelle(static_cast<TModeColorationBarrettes>(aIndice), aModeAED);
}

zk::TColor TModeColorationBarrettesAssistant::renvoieCouleurBarrette(TModeColorationBarrettes aModeColorationBarrettes,
                                                                     const TBarrette &aBarrette,
                                                                     const TAnneeScolaire &aAnneeScolaire,
                                                                     const TTheme &aTheme, bool aModeAED)
{
    const zk::TColor noirEtBlanc = aTheme.couleurBarretteModeNoirEtBlanc();
    // A bar without participant (a night nobody is on) has no AED either.
    const TSurveillant *aed = aBarrette.attribuee() ? aAnneeScolaire.equipe().objetParId(aBarrette.AEDid()) : nullptr;
    const TListePostes &postes = aAnneeScolaire.listeDesPostes();
    // Comes before the view and the mode are looked at: a bar without a known AED is black and
    // white even by post, where tmcNormal would need only the post.
    if (aed == nullptr)
        return noirEtBlanc;
    if (aModeAED) {
        switch (aModeColorationBarrettes) {
        case TModeColorationBarrettes::tmcNormal:
            return aed->couleur();
        case TModeColorationBarrettes::tmcAEDouPostes: {
            // An absence is settled before its post is looked up. tmcNormal makes no such test, so
            // there an absence keeps the colour of its AED.
            if (aBarrette.barretteAbsence())
                return aTheme.couleurBarretteAbsence();
            const TPosteVieScolaire *poste = postes.objetParId(aBarrette.posteId());
            return poste != nullptr ? poste->couleur() : noirEtBlanc;
        }
        case TModeColorationBarrettes::tmcMontrerIncomplet:
            if (aBarrette.barretteAbsence())
                return aTheme.couleurBarretteAbsence();
            // The argument is true when the bar has a post: with one, aucunPoste is false and the
            // negation asks for the "complete" colour.
            return aTheme.couleurBarretteCompleteIncomplete(!postes.aucunPoste(aBarrette.posteId()));
        case TModeColorationBarrettes::tmcNoirEtBlanc:
            break;
        }
        return noirEtBlanc;
    }
    // By post, an unknown post ends every mode here. By AED, the same bar would still get a colour
    // in tmcNormal and tmcMontrerIncomplet.
    const TPosteVieScolaire *poste = postes.objetParId(aBarrette.posteId());
    if (poste == nullptr)
        return noirEtBlanc;
    switch (aModeColorationBarrettes) {
    case TModeColorationBarrettes::tmcNormal:
        return poste->couleur();
    case TModeColorationBarrettes::tmcAEDouPostes:
        return aed->couleur();
    case TModeColorationBarrettes::tmcMontrerIncomplet:
        // Finding the post is not enough: the entry found may itself stand for "no post", and the
        // bar then counts as incomplete.
        return aTheme.couleurBarretteCompleteIncomplete(!TListePostes::aucunPoste(*poste));
    case TModeColorationBarrettes::tmcNoirEtBlanc:
        break;
    }
    return noirEtBlanc;
}

} // namespace thrx
