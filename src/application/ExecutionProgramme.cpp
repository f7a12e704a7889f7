#include "src/application/ExecutionProgramme.h"

#include "src/application/AffichageLancement.h"
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/SignauxArret.h"
#include "src/classes/CommandLine.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/Start.h"
#include "zk/src/classes/TMonitoring.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

#include <cerrno>
#include <cstdio>

namespace thrx {

namespace {

// The platforms that Qt has no module for, named: the package that brings Wayland's is said.
QString modulesAbsents(const QStringList &aNoms)
{
    QStringList cites;
    bool wayland = false;
    for (const QString &nom : aNoms) {
        cites << QStringLiteral("«\u00A0%1\u00A0»").arg(nom);
        wayland = wayland || nom.startsWith(QLatin1String("wayland"));
    }
    const QString derniere = cites.takeLast();
    QString texte = cites.isEmpty() ? QStringLiteral("Qt n'a pas ici de module pour la plateforme %1").arg(derniere)
                                    : QStringLiteral("Qt n'a pas ici de module pour les plateformes %1 et %2")
                                          .arg(cites.join(QStringLiteral(", ")), derniere);
    if (wayland)
        texte += QStringLiteral("\n(le paquet qt6-wayland apporte celui de Wayland)");
    return texte;
}

// Why no window can open, as the standard error says it (status 1).
QString messageSansAffichage(const QString &aProgramme, const TAffichageLancement &aAffichage, const QString &aRaisonX)
{
    using N = TAffichageLancement::TNature;
    const QString horsEcran = QStringLiteral("QT_QPA_PLATFORM=offscreen le lance sans écran");
    if (aAffichage.FNature == N::aucun) {
        // The session that WAYLAND_DISPLAY or XDG_SESSION_TYPE announce, which Qt cannot open here.
        if (!aAffichage.FSansModule.isEmpty())
            return QStringLiteral("%1\u00A0: le programme a besoin d'une session graphique, et il n'en trouve aucune.\n"
                                  "WAYLAND_DISPLAY ou XDG_SESSION_TYPE annonce une session Wayland, mais %3\u00A0;\n"
                                  "DISPLAY ne nomme aucun affichage X, et aucune plateforme d'affichage n'est choisie\n"
                                  "(QT_QPA_PLATFORM ou l'option -platform\u00A0; %2).\n")
                .arg(aProgramme, horsEcran, modulesAbsents(aAffichage.FSansModule));
        return QStringLiteral(
                   "%1\u00A0: le programme a besoin d'une session graphique, et il n'en trouve aucune.\n"
                   "Ni DISPLAY ni WAYLAND_DISPLAY n'est défini, et aucune plateforme d'affichage n'est choisie\n"
                   "(QT_QPA_PLATFORM ou l'option -platform\u00A0; %2).\n")
            .arg(aProgramme, horsEcran);
    }
    if (aAffichage.FNature == N::sansModule) {
        const QString pourquoi =
            aAffichage.FSansModule.isEmpty()
                ? QStringLiteral("%1 ne nomme aucune plateforme d'affichage").arg(aAffichage.FChoix)
            : aAffichage.FChoix.isEmpty() ? modulesAbsents(aAffichage.FSansModule)
                                          : QStringLiteral("%1 choisit la plateforme d'affichage, et %2")
                                                .arg(aAffichage.FChoix, modulesAbsents(aAffichage.FSansModule));
        return QStringLiteral("%1\u00A0: le programme a besoin d'une session graphique, et il ne peut en ouvrir "
                              "aucune\u00A0:\n%2.\n%3.\n")
            .arg(aProgramme, pourquoi, horsEcran);
    }
    // X is tried last: whatever else the list holds cannot open either.
    const QString autres = aAffichage.FSansModule.isEmpty()
                               ? QString()
                               : QStringLiteral("Aucune autre plateforme ne s'ouvre\u00A0: %1.\n")
                                     .arg(modulesAbsents(aAffichage.FSansModule));
    if (aAffichage.FNomX.isEmpty())
        return QStringLiteral("%1\u00A0: le programme a besoin d'une session graphique\u00A0: la plateforme xcb est "
                              "choisie,\nmais ni DISPLAY ni l'option -display ne nomme d'affichage X (%2).\n%3")
            .arg(aProgramme, horsEcran, autres);
    // A DISPLAY that no server answers is most often one left by a session now closed.
    const QString cause = aAffichage.FParOption
                              ? QString()
                              : QStringLiteral("Une session graphique fermée, ou une connexion ssh -X coupée, laisse "
                                               "DISPLAY à une ancienne valeur\u00A0;\n");
    return QStringLiteral("%1\u00A0: le programme a besoin d'une session graphique, et il ne peut pas joindre "
                          "l'affichage «\u00A0%2\u00A0»\nque nomme %3\u00A0: %4.\n%5%6%7.\n")
        .arg(aProgramme, aAffichage.FNomX,
             aAffichage.FParOption ? QStringLiteral("l'option -display") : QStringLiteral("DISPLAY"), aRaisonX, autres,
             cause, horsEcran);
}

} // namespace

std::optional<TReponseSansFenetre> reponseSansFenetre(const QStringList &aArguments,
                                                      const QProcessEnvironment &aEnvironnement,
                                                      const TEssaiServeurX &aEssaiServeurX,
                                                      const TModulePlateforme &aModule)
{
    const QString programme = QString::fromLatin1(zk::buildinfo::nomProgramme);
    TOptionsAffichageQt optionsQt;
    const TResultatLigneCommande analyse = analyseLigneCommande(sansOptionsQt(aArguments, &optionsQt));
    if (analyse.valide()) {
        switch (analyse.FDemande) {
        case TDemandeLigneCommande::Version:
            return TReponseSansFenetre{
                0, QStringLiteral("%1 %2\n").arg(programme, QString::fromLatin1(zk::buildinfo::versionTexte)),
                QString()};
        case TDemandeLigneCommande::Aide:
            return TReponseSansFenetre{0, texteAideLigneCommande(), QString()};
        case TDemandeLigneCommande::Lancement:
            break;
        }
    }
    const TAffichageLancement affichage = affichageLancement(optionsQt, aEnvironnement, aModule);
    QString raisonX;
    bool joignable = affichage.FNature == TAffichageLancement::TNature::autre;
    if (affichage.FNature == TAffichageLancement::TNature::x11) {
        // Read where it acts, before anything is tried, and refused as a wrong value of the line is.
        const TDelaiServeurX delai = delaiServeurX(aEnvironnement);
        if (!delai.FErreur.isEmpty())
            return TReponseSansFenetre{2, QString(), QStringLiteral("%1\u00A0: %2.\n").arg(programme, delai.FErreur)};
        raisonX = aEssaiServeurX(affichage.FNomX, delai.FMs);
        joignable = raisonX.isEmpty();
    }
    // With a display, the run's own check says a line it does not understand in a box too: she may
    // have started it from a menu, where nobody reads the standard error.
    if (joignable)
        return std::nullopt;
    if (!analyse.valide())
        return TReponseSansFenetre{2, QString(),
                                   QStringLiteral("%1\u00A0: %2\n«\u00A0%1 --help\u00A0» liste les options.\n")
                                       .arg(programme, analyse.FErreur)};
    return TReponseSansFenetre{1, QString(), messageSansAffichage(programme, affichage, raisonX)};
}

int ecritReponseSansFenetre(const TReponseSansFenetre &aReponse, std::FILE *aSortie, std::FILE *aErreurs)
{
    int code = aReponse.FCode;
    QByteArray erreurs = aReponse.FErreurs.toUtf8();
    const QByteArray sortie = aReponse.FSortie.toUtf8();
    errno = 0;
    // Flushed here, where a failure can still change the status: a full disk, a closed output.
    const auto taille = static_cast<std::size_t>(sortie.size());
    const bool ecrite = std::fwrite(sortie.constData(), 1, taille, aSortie) == taille && std::fflush(aSortie) == 0;
    if (!ecrite) {
        const int cause = errno;
        erreurs += QStringLiteral("%1\u00A0: la réponse n'a pas pu être écrite sur la sortie standard\u00A0: %2.\n")
                       .arg(QString::fromLatin1(zk::buildinfo::nomProgramme),
                            cause == EBADF ? QStringLiteral("elle n'est pas ouverte en écriture")
                                           : zk::messageErreurSysteme(cause))
                       .toUtf8();
        if (code == 0)
            code = 1;
    }
    std::fwrite(erreurs.constData(), 1, static_cast<std::size_t>(erreurs.size()), aErreurs);
    std::fflush(aErreurs);
    return code;
}

int executeProgramme(const QStringList &aArguments, TInitialisationLibrairie aLibrairie,
                     const std::function<void(TFormPrincipale &)> &aApresCreation)
{
    TSignauxArret::ignoreDepassementTailleFichier();
    // Declared first, gone last: a signal is caught from here to the end of the run.
    TSignauxArret signaux;
    TFormPrincipale *enService = nullptr;
    QObject::connect(&signaux, &TSignauxArret::arretDemande, qApp, [&enService](int aSignal) {
        if (enService) {
            executeAvecGarde("main.arretDemande", [&] { enService->fermeture().fermetureDemandeeParLeSysteme(aSignal); });
            // Closed: a box still open over it (an autosave's message) ends with it.
            if (!enService->isVisible())
                QCoreApplication::exit(enService->fermeture().codeSortie());
            return;
        }
        // A box of the start is open: nothing changed yet. Every loop running ends, and so
        // does at once every one opened before the main loop; the start then stops.
        ZK_TRACE(u"Signal d'arrêt pendant le démarrage : fin du programme", aSignal);
        QCoreApplication::exit(0);
    });

    QString erreur;
    std::unique_ptr<TDemarrage> demarrage = prepareDemarrage(aArguments, aLibrairie, erreur);
    if (!demarrage) {
        std::fprintf(stderr, "Horaxis : %s\n", qPrintable(erreur));
        QMessageBox::critical(nullptr, QString::fromLatin1(zk::buildinfo::nomProgramme), erreur);
        return 2;
    }
    // Network routines run on worker threads: their messages reach the user through the
    // main thread.
    zk::fixeAfficheurErreurs(afficheurErreursFilPrincipal(qApp));

    int code = 0;
    {
        TFormPrincipale fenetre(std::move(demarrage));
        if (aApresCreation)
            aApresCreation(fenetre);
        // A refused start, one a signal stopped or the crash switch stopped, ends here.
        const auto continuer = [&fenetre] {
            return !fenetre.demarrageRefuse() && !TSignauxArret::signalRecu() && fenetre.fermeture().codeSortie() == 0;
        };
        // The warnings of the start come before the window; its first showing then opens
        // what the start-up settings ask for (tips, update check, resolution alert).
        if (continuer())
            fenetre.demarrage().afficheAvertissementVerrou();
        if (continuer())
            fenetre.demarrage().afficheAvertissementDossierNonInscriptible();
        if (continuer()) {
            QObject::connect(
                qApp, &QGuiApplication::commitDataRequest, &fenetre, [&fenetre](QSessionManager &aSession) {
                    bool sauve = true;
                    executeAvecGarde("main.commitDataRequest", [&] { sauve = fenetre.fermeture().sauvegardeFinSession(); });
                    if (!sauve && aSession.allowsInteraction())
                        aSession.cancel();
                });
            fenetre.show();
            enService = &fenetre;
            code = QApplication::exec();
            enService = nullptr;
        } else {
            fenetre.demarrage().abandonneDemarrage();
        }
        // A loop ended without the window's close request: its last save, whose failure sets the
        // status, before the status is read (the window's destruction would come too late).
        executeAvecGarde("main.derniereSauvegarde", [&fenetre] { fenetre.fermeture().derniereSauvegarde(); });
        if (code == 0)
            code = fenetre.fermeture().codeSortie();
    }
    zk::fixeAfficheurErreurs({});
    if (aLibrairie == TInitialisationLibrairie::avec)
        zk::libereLibrairie();
    return code;
}

} // namespace thrx
