/*
 * Gives the label and the bar colour of each colouring mode, according to whether the view's rows
 * are AED or posts. The colour is found by looking up the bar's AED and post in the school year,
 * then taking the colour of one of them or a role of the theme. The two views swap the meaning of
 * the first two modes, so labels and colours must be changed together.
 */
#include "src/classes/TModeColorationBarrettesAssistant.h"

#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListePostes.h"

namespace thrx {

QString TModeColorationBarrettesAssistant::renvoieLibelle(TModeColorationBarrettes aMode, TVueBarrettes aVue)
{
    const bool vueAED = aVue == TVueBarrettes::aed;
    // Shared by two modes: the normal one in the AED view and the second one in the posts view.
    const QString couleurAED = QStringLiteral("La couleur de la barrette est celle de l'AED correspondant");
    switch (aMode) {
    case TModeColorationBarrettes::tmcNormal:
        return vueAED ? couleurAED
                      : QStringLiteral("La couleur de la barrette est celle du poste \"Vie Scolaire\" correspondant");
    case TModeColorationBarrettes::tmcAEDouPostes:
        return vueAED ? QStringLiteral("La couleur de la barrette est celle de l'éventuel poste \"Vie Scolaire\"")
                      : couleurAED;
    case TModeColorationBarrettes::tmcMontrerIncomplet:
        return QStringLiteral("Mode \"vert et rouge\"");
    case TModeColorationBarrettes::tmcNoirEtBlanc:
        return QStringLiteral("<Aucune couleur>");
    }
    // Reached only by a value cast from outside the enumeration; without a default case, the
    // compiler can warn of an enumerator left out of the switch.
    return QString();
}

QString TModeColorationBarrettesAssistant::renvoieLibelle(int aIndice, TVueBarrettes aVue)
{
    // Checked before the cast, so an index from a list with no selection (-1) gives an empty
    // label.
    if (aIndice < 0 || aIndice >= nombreLibelles())
        return QString();
    return renvoieLibelle(static_cast<TModeColorationBarrettes>(aIndice), aVue);
}

zk::TColor TModeColorationBarrettesAssistant::renvoieCouleurBarrette(TModeColorationBarrettes aMode,
                                                                     const TBarrette &aBarrette,
                                                                     const TAnneeScolaire &aAnnee, const TTheme &aTheme,
                                                                     TVueBarrettes aVue)
{
    using M = TModeColorationBarrettes;
    const zk::TColor noirEtBlanc = aTheme.couleurBarretteModeNoirEtBlanc();
    // A bar nobody holds has no AED to look up.
    const TSurveillant *aed = aBarrette.attribuee() ? aAnnee.equipe().objetParId(aBarrette.AEDid()) : nullptr;
    const TListePostes &postes = aAnnee.listeDesPostes();
    const TPosteVieScolaire *poste = postes.objetParId(aBarrette.posteId());
    if (aVue == TVueBarrettes::aed) {
        // In this view only the AED is indispensable; a missing post is dealt with mode by mode.
        if (aed == nullptr)
            return noirEtBlanc;
        switch (aMode) {
        case M::tmcNormal:
            return aed->couleur();
        case M::tmcAEDouPostes:
            // Tested before the post, so an absence bar shows the absence colour whether or not
            // its post is found. The normal mode makes no such test and keeps the AED's colour.
            if (aBarrette.barretteAbsence())
                return aTheme.couleurBarretteAbsence();
            return poste != nullptr ? poste->couleur() : noirEtBlanc;
        case M::tmcMontrerIncomplet:
            if (aBarrette.barretteAbsence())
                return aTheme.couleurBarretteAbsence();
            // Works from the identifier, not from the post looked up above, so a null post needs
            // no test here.
            return aTheme.couleurBarretteCompleteIncomplete(!postes.aucunPoste(aBarrette.posteId()));
        case M::tmcNoirEtBlanc:
            return noirEtBlanc;
        }
        return noirEtBlanc;
    }
    // Here both must be found, even for a mode that uses the colour of only one. Past this test
    // the pointers can be followed freely.
    if (aed == nullptr || poste == nullptr)
        return noirEtBlanc;
    switch (aMode) {
    case M::tmcNormal:
        return poste->couleur();
    case M::tmcAEDouPostes:
        return aed->couleur();
    case M::tmcMontrerIncomplet:
        return aTheme.couleurBarretteCompleteIncomplete(!TListePostes::aucunPoste(*poste));
    case M::tmcNoirEtBlanc:
        return noirEtBlanc;
    }
    return noirEtBlanc;
}

} // namespace thrx
