// Program entry: the application object and its look, then the run (start-up, window,
// event loop).
#include "src/application/AnnoncePremierEcran.h"
#include "src/application/ExecutionProgramme.h"
#include "src/application/SignauxArret.h"
#include "src/interface/IconesTheme.h"

#include "zk/BuildInfo.h"
#include "zk/src/Configuration.h"
#include "zk/src/gui/CentrageFenetres.h"
#include "zk/src/gui/GardeMolette.h"
#include "zk/src/gui/MenusALEcran.h"
#include "zk/src/gui/Polices.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Before anything may write a file.
    thrx::TSignauxArret::ignoreDepassementTailleFichier();
    // The version, the help, or why it cannot start, before the application object: without a
    // display it can reach, Qt's would abort with a message that sends her to reinstall the program.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto reponse = thrx::reponseSansFenetre(arguments, QProcessEnvironment::systemEnvironment()))
        return thrx::ecritReponseSansFenetre(*reponse, stdout, stderr);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(zk::buildinfo::nomProgramme));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zk::buildinfo::versionTexte));
    zk::chargeTraductionsQt(app);
    zk::initialiseApparenceParDefaut();
    zk::installeGardeMolette();
    zk::installeCentrageFenetres();
    zk::installeMenusALEcran();
    zk::installeSubstitutionsPolices();
    thrx::initialiseThemeIcones();
    thrx::installeAnnoncePremierEcran();
    return thrx::executeProgramme(QCoreApplication::arguments(), thrx::TInitialisationLibrairie::avec);
}
