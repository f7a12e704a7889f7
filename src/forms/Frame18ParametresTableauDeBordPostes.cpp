/*
 * Builds the settings page for the dashboard of "Vie Scolaire" posts from a table of controls, and
 * edits a clone of the settings it receives. The constructor hands clone and table to the base
 * page, fills the slot that the table reserved with a colour preview, then calls recharge(). The
 * edited copy reaches the application's settings only through injecte().
 */
#include "src/forms/Frame18ParametresTableauDeBordPostes.h"

#include "src/classes/parametres/ParametresApplication.h"
#include "src/forms/Frame17ParametresTableauDeBordAED.h"

#include <QVBoxLayout>

namespace thrx {

TTableControlesParametres TFrameParametresTableauDeBordPostes::table()
{
    using C = TParametresApplicationTableauDeBordPostes::Champ;
    TTableControlesParametres t;
    t.section(QStringLiteral("Afficher des couleurs\u00A0?"));
    t.caseACocher(C::afficherPostesEnCouleur, QStringLiteral("cbAfficherPostesEnCouleur"),
                  QStringLiteral("Afficher les postes \"Vie Scolaire\" en utilisant leur couleur associée"));
    t.section(QStringLiteral("Quand un planning hebdomadaire est sélectionné\u00A0?"));
    t.caseACocher(C::afficherTempsUtilisationPoste, QStringLiteral("cbAfficherTempsUtilisationPoste"),
                  QStringLiteral("Afficher le temps d'utilisation de chaque poste \"Vie Scolaire\""))
        .avecBulle(QStringLiteral("Dans la liste \"Postes utilisés dans le planning hebdomadaire sélectionné\""));
    t.section(
        QStringLiteral("Quelle clarté de couleur utiliser pour les couleurs aléatoires des postes \"Vie Scolaire\"\u00A0?"));
    // This also reserves the "pnlCouleurs" slot that the constructor looks up by the same string.
    ajouteClarteCouleurs(t, C::typeClarteCouleurs);
    t.section(QStringLiteral("Barre de boutons"));
    // The label speaks of the bottom while the field says top, hence the inverted box: ticked
    // means afficherBarreOutilsEnHaut is false.
    t.caseACocherInversee(C::afficherBarreOutilsEnHaut, QStringLiteral("cbBarreOutils"),
                          QStringLiteral("Afficher plutôt la barre des boutons en bas du tableau de bord des postes"));
    return t;
}

TFrameParametresTableauDeBordPostes::TFrameParametresTableauDeBordPostes(
    const TParametresApplicationTableauDeBordPostes &aParametres, const QString &aTitre,
    const QColor &aCouleurPastilles, QWidget *aParent)
    : TPageParametres(aParametres.clone(), table(), aTitre, false, aCouleurPastilles, aParent)
{
    FApercu = new TApercuClarteCouleurs(this);
    emplacement(QStringLiteral("pnlCouleurs"))->addWidget(FApercu);
    // Comes after FApercu is created, because rafraichitParticuliers() dereferences it.
    recharge();
}

void TFrameParametresTableauDeBordPostes::rafraichitParticuliers()
{
    // Reads the page's own copy, so the preview follows a choice not yet injected.
    FApercu->fixeClarte(static_cast<int>(parametres().typeClarteCouleurs()));
}

bool TFrameParametresTableauDeBordPostes::injecte(TParametresApplication &aParametres,
                                                  TSetDetailChangementParametresApplication &)
{
    return aParametres.tableauDeBordPostes()->injecte(parametres());
}

} // namespace thrx
