/*
 * Builds the settings page of the AED dashboard, which edits a clone of the dashboard's settings.
 * The table declares the ordinary rows and named empty places; the constructor then fills two of
 * those places with a column list and a colour preview, and loads the values. Changes to the
 * columns go straight to the clone through the callbacks, and injecte passes the clone to the
 * application's settings.
 */
#include "src/forms/Frame17ParametresTableauDeBordAED.h"

#include "src/classes/parametres/ParametresApplication.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace thrx {

namespace {

using C = TParametresApplicationTableauDeBordAED::Champ;
using T = TTypeColonneTableauDeBordAED;
using A = TTypeColonneTableauDeBordAEDAssistant;

// Columns 2 to 16 by position; any number of them may be hidden.
TColonnesParametres colonnes(TParametresApplicationTableauDeBordAED &aCopie)
{
    // The callbacks keep a reference to aCopie, so it must outlive the list that holds them; the
    // constructor passes the page's own copy.
    TColonnesParametres c;
    // The order is worked out afresh from the current indices at each call, so a swap made by
    // permute shows up the next time it is asked for.
    c.ordre = [&aCopie] {
        return ordinauxParPosition(A::renvoieOrdPremierTypeModifiable(), A::renvoieOrdDernierTypeModifiable(),
                                   [&aCopie](int o) { return aCopie.renvoieIndice(static_cast<T>(o)); });
    };
    c.titre = [](int o) { return A::renvoieChaine(static_cast<T>(o)); };
    c.visible = [&aCopie](int o) { return aCopie.estAffichee(static_cast<T>(o)); };
    c.fixeVisible = [&aCopie](int o, bool v) { aCopie.fixeVisibilite(static_cast<T>(o), v); };
    c.permute = [&aCopie](int a, int b) { aCopie.permuteIndices(static_cast<T>(a), static_cast<T>(b)); };
    return c;
}

} // namespace

TTableControlesParametres TFrameParametresTableauDeBordAED::table()
{
    TTableControlesParametres t;
    t.section(QStringLiteral("Noms et prénoms complets ou diminutifs\u00A0?"));
    t.caseACocher(C::afficherDiminutifs, QStringLiteral("cbAfficherDiminutifs"),
                  QStringLiteral("Afficher les diminutifs des AED"));
    t.section(QStringLiteral("Quelles couleurs utiliser\u00A0?"));
    t.liste(C::modeColoration, QStringLiteral("cbbColoration"), QString(),
            elementsOrdinaux(TModeColorationTableauDeBordAEDAssistant::renvoieChaines()));
    t.section(QStringLiteral("Quelles colonnes afficher\u00A0?"));
    // Must match the name the constructor looks up to insert FColonnes.
    t.emplacement(QStringLiteral("pnlColonnes"));
    t.section(QStringLiteral("Quelle clarté de couleur utiliser pour les couleurs aléatoires des AED\u00A0?"));
    ajouteClarteCouleurs(t, C::typeClarteCouleurs);
    t.section(QStringLiteral("Barre de boutons"));
    // Inverted because the field means "at the top" and the caption "at the bottom": a stored true
    // leaves the box unticked.
    t.caseACocherInversee(C::afficherBarreOutilsEnHaut, QStringLiteral("cbBarreOutils"),
                          QStringLiteral("Afficher plutôt la barre des boutons en bas du tableau de bord des AED"));
    return t;
}

TFrameParametresTableauDeBordAED::TFrameParametresTableauDeBordAED(
    const TParametresApplicationTableauDeBordAED &aParametres, const QString &aTitre, const QColor &aCouleurPastilles,
    QWidget *aParent)
    : TPageParametres(aParametres.clone(), table(), aTitre, false, aCouleurPastilles, aParent)
{
    FColonnes = new TListeColonnesParametres(colonnes(parametres()), this);
    FColonnes->liste()->setObjectName(QStringLiteral("listeColonnes"));
    emplacement(QStringLiteral("pnlColonnes"))->addWidget(FColonnes);
    FApercu = new TApercuClarteCouleurs(this);
    emplacement(QStringLiteral("pnlCouleurs"))->addWidget(FApercu);
    // Stays last, since chargeParticuliers and rafraichitParticuliers use FColonnes and FApercu
    // without testing them.
    recharge();
}

void TFrameParametresTableauDeBordAED::chargeParticuliers()
{
    FColonnes->charge();
}

// Brings the preview into line with the brightness currently held by the page's copy.
void TFrameParametresTableauDeBordAED::rafraichitParticuliers()
{
    FApercu->fixeClarte(static_cast<int>(parametres().typeClarteCouleurs()));
}

bool TFrameParametresTableauDeBordAED::injecte(TParametresApplication &aParametres,
                                               TSetDetailChangementParametresApplication &)
{
    return aParametres.tableauDeBordAED()->injecte(parametres());
}

} // namespace thrx
