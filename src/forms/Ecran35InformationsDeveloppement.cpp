#include "src/forms/Ecran35InformationsDeveloppement.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "zk/BuildInfo.h"
#include "zk/src/RoutinesDebug.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/FormVoirFichierINF.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QToolButton>

namespace thrx {

std::vector<TLigneInformation> lignesInformationsDeveloppement(const TDonneesProgramme &aDonnees,
                                                               const TEmplacementsFichiers &aEmplacements,
                                                               const TCommandLine *aCommandLine)
{
    const TCommandLine options = aCommandLine ? *aCommandLine : TCommandLine();
    std::vector<TLigneInformation> l;
    const auto ajoute = [&l](const QString &aDescription, const QString &aValeur, bool aRepertoire = false) {
        l.push_back({0, aDescription, aValeur, aRepertoire});
    };
    const auto ouiNon = [](bool aOui) { return aOui ? QStringLiteral("oui") : QStringLiteral("non"); };
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    ajoute(QStringLiteral("Nom du programme"), prg);
    ajoute(QStringLiteral("Numéro de version du programme"), QLatin1String(zk::buildinfo::versionTexte));
    ajoute(QStringLiteral("Ligne de commande"), QCoreApplication::applicationFilePath());
    ajoute(QStringLiteral("Paramètre -Numeros ou -n"), ouiNon(options.Numeros));
    ajoute(QStringLiteral("Paramètre -Actions ou -a"), ouiNon(options.Actions));
    ajoute(QStringLiteral("Paramètre -Dev ou -d"), ouiNon(options.Dev));
    ajoute(QStringLiteral("Paramètre -BaguetteMagique ou -bm"), ouiNon(options.BaguetteMagique));
    ajoute(QStringLiteral("Paramètre -DonneesCompletes ou -dc"), ouiNon(options.DonneesCompletes));
    ajoute(QStringLiteral("Paramètre -Capture ou -c"), ouiNon(options.Capture));
    ajoute(QStringLiteral("Paramètre -Log ou -l"), ouiNon(options.Loguer));
    ajoute(QStringLiteral("Paramètre -LoguerChronometrage ou -lc"), ouiNon(options.LoguerChronometrage));
    ajoute(QStringLiteral("Paramètre -LoguerChronometrageAPart ou -lcap"), ouiNon(options.LoguerChronometrageAPart));
    ajoute(QStringLiteral("Paramètre -TracerActions ou -ta"), ouiNon(options.TracerActions));
    ajoute(QStringLiteral("Paramètre -Visionneuse ou -v"), ouiNon(options.Visionneuse));
    ajoute(QStringLiteral("Paramètre -NoUpdate ou -nu"), ouiNon(options.NoUpdate));
    ajoute(QStringLiteral("Paramètre -RepertoireRacine ou -rr"), options.RepertoireRacine);
    ajoute(QStringLiteral("Paramètre -RepertoireSauvegarde ou -rs"), options.RepertoireSauvegarde);
    ajoute(QStringLiteral("Répertoire racine pour les données"), renvoieRepertoireDonnees(aEmplacements), true);
    ajoute(QStringLiteral("Répertoire de sauvegarde pour les données"), renvoieRepertoireSauvegarde(aEmplacements),
           true);
    ajoute(QStringLiteral("Nom du fichier de données"), renvoieNomFichierDonnees(aEmplacements));
    const TBlocInformationsDebutFichier &bloc = aDonnees.blocInformations();
    ajoute(QStringLiteral("Format actuel du fichier de données"), bloc.versionFormatFichierDeDonnees());
    ajoute(QStringLiteral("Version du programme qui a créé le fichier"), bloc.versionProgrammeCreation());
    ajoute(QStringLiteral("Version du programme qui a sauvegardé le fichier en dernier"),
           bloc.derniereVersionProgramme());
    const QString journal = renvoieNomFichierActions(aEmplacements);
    ajoute(options.TracerActions ? QStringLiteral("Nom du fichier du journal des actions")
                                 : QStringLiteral("Nom du fichier du journal des actions (inutilisé)"),
           QFileInfo(journal).fileName());
    ajoute(QStringLiteral("URL du site vitrine"), renvoieRacineServiceWeb() + u'/');
    ajoute(QStringLiteral("URL complète du fichier version.inf"), renvoieURLVersionINF());
    ajoute(QStringLiteral("URL de la page \"mot de passe de démarrage oublié\""),
           renvoieURLPageAide(QStringLiteral("15_02_mot_de_passe_demarrage_oublie.php")));
    ajoute(QStringLiteral("URL de base pour l'aide"), renvoieRacineServiceWeb() + QStringLiteral("/aide/"));
    ajoute(QStringLiteral("Nombre maximum de postes \"Vie Scolaire\" par année scolaire"),
           QString::number(TListePostes::nombreMaximumPostes()));
    ajoute(QStringLiteral("Nombre maximum d'AED dans l'équipe par année scolaire"), QString::number(40));
    ajoute(QStringLiteral("Nombre maximum de planning hebdomadaire par année scolaire"), QString::number(20));
    for (const TLigneInformation &v : lignesInformationsProgramme(aEmplacements, 0))
        if (v.FDescription.startsWith(QStringLiteral("Version ")) && !v.FDescription.contains(u'"'))
            ajoute(v.FDescription, v.FValeur);
    return l;
}

bool afficheEcran35InformationsDeveloppement(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                             const TEmplacementsFichiers &aEmplacements,
                                             const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran35InformationsDeveloppement");
    TFormInformationsGrille form(aOwner, QStringLiteral("Ecran35InformationsDeveloppement"),
                                 titreFenetre(81, aCommandLine), QString(),
                                 lignesInformationsDeveloppement(aDonnees, aEmplacements, aCommandLine), 470);
    const QString url = renvoieURLVersionINF();
    const bool ssl = aDonnees.parametresApplication().autres()->configurerExplicitementPileSSL();
    auto *bouton = new QToolButton(form.helper()->panneauDuBas());
    bouton->setObjectName(QStringLiteral("btnVoirFichierINF"));
    bouton->setText(QStringLiteral("<<< Voir le contenu du fichier INF >>>"));
    bouton->setToolTip(url);
    bouton->setAutoRaise(true);
    bouton->setFixedWidth(251);
    bouton->move(10, 12);
    bouton->show();
    QObject::connect(bouton, &QToolButton::clicked, &form, [&form, url, ssl] {
        const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
        const zk::TRecuperationTexte recuperation = [prg, ssl](const QString &aURL, zk::TErreur &aErreur,
                                                               QString &aTexte) {
            return zk::envoieRequeteReseau(aURL, prg, ssl, aErreur, zk::VARIABLE_SIMULATEUR_ERREURS, aTexte);
        };
        zk::TErreur erreur;
        QString texte;
        zk::recupereTexteEnAttendant(recuperation, url, erreur, texte);
        if (!texte.trimmed().isEmpty())
            zk::afficheFichierINF(&form, prg, ssl, zk::VARIABLE_SIMULATEUR_ERREURS, texte, url);
        else
            zk::voirErreur(&form, prg, erreur);
    });
    aDonnees.actionsCollector().actionPriveeOuvrirEcran35InformationsDeveloppement();
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
