// Program entry. The main window does not exist yet: the program says so and stops.
#include <QCoreApplication>
#include <cstdio>

#include "zk/BuildInfo.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(zk::buildinfo::nomProgramme));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zk::buildinfo::versionTexte));
    std::fputs("Horaxis ", stdout);
    std::fputs(zk::buildinfo::versionTexte, stdout);
    std::fputs(" : la fenêtre principale n'existe pas encore dans cette version ; "
               "seules les bibliothèques et leurs tests sont construits.\n",
               stdout);
    return 0;
}
