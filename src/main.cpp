// Program entry: the start-up (command line, folders, lock, trace log), then the main
// window and its event loop.
#include "src/application/DemarrageProgramme.h"
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/SignauxArret.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/Configuration.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/Start.h"
#include "zk/src/gui/Polices.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(zk::buildinfo::nomProgramme));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zk::buildinfo::versionTexte));
    zk::chargeTraductionsQt(app);
    zk::initialiseApparenceParDefaut();
    zk::installeSubstitutionsPolices();
    thrx::initialiseThemeIcones();

    QString erreur;
    std::unique_ptr<thrx::TDemarrage> demarrage =
        thrx::prepareDemarrage(QCoreApplication::arguments(), thrx::TInitialisationLibrairie::avec, erreur);
    if (!demarrage) {
        std::fprintf(stderr, "Horaxis : %s\n", qPrintable(erreur));
        QMessageBox::critical(nullptr, QString::fromLatin1(zk::buildinfo::nomProgramme), erreur);
        return 2;
    }
    // Network routines run on worker threads: their messages reach the user through the
    // main thread.
    zk::fixeAfficheurErreurs(thrx::afficheurErreursFilPrincipal(&app));

    int code = 0;
    {
        thrx::TFormPrincipale fenetre(std::move(demarrage));
        // A refused start ends at once.
        if (!fenetre.demarrageRefuse()) {
            // The system's end (signals, logout) goes through the window's close and save.
            thrx::TSignauxArret signaux;
            QObject::connect(&signaux, &thrx::TSignauxArret::arretDemande, &fenetre, [&fenetre](int aSignal) {
                thrx::executeAvecGarde("main.arretDemande", [&] { fenetre.fermeture().fermetureDemandeeParLeSysteme(aSignal); });
            });
            QObject::connect(
                &app, &QGuiApplication::commitDataRequest, &fenetre, [&fenetre](QSessionManager &aSession) {
                    bool sauve = true;
                    thrx::executeAvecGarde("main.commitDataRequest", [&] { sauve = fenetre.fermeture().sauvegardeFinSession(); });
                    if (!sauve && aSession.allowsInteraction())
                        aSession.cancel();
                });
            // The warnings of the start come before the window; its first showing then opens
            // what the start-up settings ask for (tips, update check, resolution alert).
            fenetre.demarrage().afficheAvertissementVerrou();
            fenetre.demarrage().afficheAvertissementDossierNonInscriptible();
            fenetre.show();
            code = QApplication::exec();
        }
    }
    zk::fixeAfficheurErreurs({});
    zk::libereLibrairie();
    return code;
}
