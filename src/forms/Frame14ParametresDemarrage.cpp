/*
 * Describes the start-up settings page as a table of check boxes and lets the base page build the
 * controls from it. Two named places reserved in that table then receive buttons that open the
 * password and tips dialogs through functions given by the caller. The page is handed a clone of
 * the settings, so the caller's object is not edited directly; injecte passes the page's values to
 * the application settings.
 */
#include "src/forms/Frame14ParametresDemarrage.h"

#include "src/classes/parametres/ParametresApplication.h"

#include "zk/BuildInfo.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace thrx {

namespace {

using C = TParametresApplicationDemarrage::Champ;

QString nomProgramme()
{
    return QString::fromLatin1(zk::buildinfo::nomProgramme);
}

// Puts the button in a row of its own inside the reserved layout, indented by 24 pixels so that it
// reads as belonging to the check box above; the stretch keeps it at its natural width on the
// left.
QToolButton *boutonOuvreur(QWidget *aParent, const QString &aNom, const char *aIcone, const QString &aTexte,
                           const QString &aBulle, QVBoxLayout *aEmplacement)
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(aNom);
    b->setIcon(iconeEcran24(aIcone));
    b->setText(aTexte);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setToolTip(aBulle);
    auto *h = new QHBoxLayout;
    h->setContentsMargins(24, 0, 0, 4);
    h->addWidget(b);
    h->addStretch(1);
    aEmplacement->addLayout(h);
    return b;
}

} // namespace

// Runs while the arguments of the base constructor are being evaluated, so it must not depend on
// any member of the page. The order of the calls matters: each emplacement follows the check box
// its button goes with. Its name must match the one the constructor looks up, "pnlMotDePasse" or
// "pnlConseils".
TTableControlesParametres TFrameParametresDemarrage::table()
{
    TTableControlesParametres t;
    t.section(QString());
    t.caseACocher(C::demanderMotDePasse, QStringLiteral("cbDemanderMotDePasse"),
                  QStringLiteral("Demander un mot de passe pour pouvoir utiliser \"%1\"").arg(nomProgramme()));
    t.emplacement(QStringLiteral("pnlMotDePasse"));
    t.caseACocher(C::afficherConseils, QStringLiteral("cbAfficherConseils"),
                  QStringLiteral("Afficher les conseils d'utilisation"));
    t.emplacement(QStringLiteral("pnlConseils"));
    t.caseACocher(C::verifierNouvelleVersion, QStringLiteral("cbVerifierNouvelleVersion"),
                  QStringLiteral("Vérifier si une nouvelle version de \"%1\" est disponible en téléchargement")
                      .arg(nomProgramme()));
    t.caseACocher(C::sauvegarderFichierDonneesExistant, QStringLiteral("cbSauvegardeDonneesDemarrage"),
                  QStringLiteral("Faire une sauvegarde du fichier de données existant au démarrage"));
    t.caseACocher(C::afficherMessageAvertissementResolution, QStringLiteral("cbAfficherMessageResolutionInsuffisante"),
                  QStringLiteral("Afficher le message d'information en cas de résolution insuffisante de l'écran"));
    return t;
}

// The base must have built the table's controls first, because emplacement() looks up layouts
// created from it. Only then can the two buttons be placed.
TFrameParametresDemarrage::TFrameParametresDemarrage(const TParametresApplicationDemarrage &aParametres,
                                                     const QString &aTitre, const QColor &aCouleurPastilles,
                                                     TOuvreurMotDePasse aOuvreMotDePasse,
                                                     TOuvreurConseils aOuvreConseils, QWidget *aParent)
    : TPageParametres(aParametres.clone(), table(), aTitre, false, aCouleurPastilles, aParent)
{
    FMotDePasse =
        boutonOuvreur(this, QStringLiteral("btnMotDePasse"), "dialog-password", QStringLiteral("Mot de passe"),
                      QStringLiteral("Créer/modifier le mot de passe"), emplacement(QStringLiteral("pnlMotDePasse")));
    FConseils = boutonOuvreur(this, QStringLiteral("btnConseils"), "help-hint", QStringLiteral("Conseils"),
                              QStringLiteral("Voir maintenant les conseils d'utilisation"),
                              emplacement(QStringLiteral("pnlConseils")));
    // A button without an opener is hidden, so a user can't click it and call an empty
    // std::function, which would throw.
    FMotDePasse->setVisible(static_cast<bool>(aOuvreMotDePasse));
    FConseils->setVisible(static_cast<bool>(aOuvreConseils));
    // The opener is captured by value because the constructor's parameter is gone by the time of a
    // click. The dialog gets window() as its parent, the top-level window at that moment, rather
    // than this page.
    connect(FMotDePasse, &QToolButton::clicked, this, [this, aOuvreMotDePasse] {
        executeAvecGarde("TFrameParametresDemarrage.btnMotDePasseClick", [&] { aOuvreMotDePasse(window()); });
    });
    // Unlike the password opener, this one also receives the page's own settings, so it works with
    // the page's object and not with the one the caller passed in.
    connect(FConseils, &QToolButton::clicked, this, [this, aOuvreConseils] {
        executeAvecGarde("TFrameParametresDemarrage.btnConseilsClick", [&] { aOuvreConseils(window(), parametres()); });
    });
    recharge();
}

// Hands over only the start-up part of the application settings and returns that part's own
// result. The change detail parameter is unnamed because nothing is recorded in it here.
bool TFrameParametresDemarrage::injecte(TParametresApplication &aParametres,
                                        TSetDetailChangementParametresApplication &)
{
    return aParametres.demarrage()->injecte(parametres());
}

} // namespace thrx
