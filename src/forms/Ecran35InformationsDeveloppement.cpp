/*
 * Gathers everything a developer may want to know about the running program into grid rows, wraps
 * them in a dialog with a button that fetches the version file, and runs that dialog. The rows are
 * computed once, when the form is created, from the command line options, the file locations, the
 * loaded data and build constants. The opener creates the form, records the opening with the
 * actions collector, then blocks in exec. The button works on values copied at creation, so a
 * click does not read the program data again.
 */
#include "src/forms/Ecran35InformationsDeveloppement.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/modele/VersionFormat.h"
#include "src/classes/parametres/NombresDemarrages.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/forms/Ecran05ChoisirAnneeScolaire.h"
#include "zk/BuildInfo.h"
#include "zk/src/Configuration.h"
#include "zk/src/RoutinesDebug.h"
#include "zk/src/RoutinesInternet.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/FormVoirFichierINF.h"
#include "zk/src/gui/TFormHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QToolButton>

#include <algorithm>

namespace thrx {

// Joins the arguments with single spaces and quotes only those that need it: an empty one, or one
// holding white space or a double quote. A backslash alone does not cause quoting, so C:\dir stays
// as it is, while C:\my dir becomes "C:\\my dir". An empty list gives an empty text.
QString texteLigneCommande(const QStringList &aArguments)
{
    QStringList mots;
    for (const QString &a : aArguments) {
        // The isEmpty test is needed because none_of is true on an empty range: without it an
        // empty argument would leave no visible trace instead of showing as "".
        if (!a.isEmpty() && std::none_of(a.begin(), a.end(), [](QChar c) { return c.isSpace() || c == u'"'; })) {
            mots << a;
            continue;
        }
        QString cite = a;
        // Backslashes are doubled before the quotes are escaped. In the other order the backslash
        // put before each quote would itself be doubled: a"b must give a\"b, not a\\"b.
        cite.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        mots << u'"' + cite + u'"';
    }
    return mots.join(u' ');
}

// Rows appear in the order of the ajoute calls, so moving a call moves its row.
std::vector<TLigneInformation> lignesInformationsDeveloppement(const TDonneesProgramme &aDonnees,
                                                               const TEmplacementsFichiers &aEmplacements,
                                                               const TCommandLine *aCommandLine,
                                                               const QStringList &aArguments)
{
    // A null command line is replaced by default options, so the option rows still appear and no
    // later line has to test the pointer.
    const TCommandLine options = aCommandLine ? *aCommandLine : TCommandLine();
    std::vector<TLigneInformation> l;
    // The last argument marks a value as a folder. Three rows set it: the data root, the backup
    // folder and the user's folder. The two folder options further down are shown as typed,
    // without the mark.
    const auto ajoute = [&l](const QString &aDescription, const QString &aValeur, bool aRepertoire = false) {
        l.push_back({0, aDescription, aValeur, aRepertoire});
    };
    const auto ouiNon = [](bool aOui) { return aOui ? QStringLiteral("oui") : QStringLiteral("non"); };
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    ajoute(QStringLiteral("Nom du programme"), prg);
    ajoute(QStringLiteral("Numéro de version du programme"), QLatin1String(zk::buildinfo::versionTexte));
    ajoute(QStringLiteral("Version complète du programme"), renvoieVersionProgramme(true));
    ajoute(QStringLiteral("Version interne de l'exécutable"), renvoieVersionInterne());
    ajoute(QStringLiteral("Ligne de commande"), texteLigneCommande(aArguments));
    // Every option, in the order of the command line's help.
    const struct
    {
        // Keeps each caption next to the field it reports, so a new yes/no option needs one entry
        // here and no further code.
        const char *libelle;
        bool valeur;
    } interrupteurs[] = {
        {"Numeros ou -n", options.Numeros},
        {"Actions ou -a", options.Actions},
        {"Dev ou -d", options.Dev},
        {"BaguetteMagique ou -bm", options.BaguetteMagique},
        {"DonneesCompletes ou -dc", options.DonneesCompletes},
        {"NoEurekalog ou -ne", options.NoEurekaLog},
        {"Capture ou -c", options.Capture},
        {"Log ou -l", options.Loguer},
        {"LoguerCodeSite ou -lcs", options.LoguerCodeSite},
        {"LoguerCodeSiteLiveViewer ou -lcslv", options.LoguerCodeSiteLiveViewer},
        {"LoguerApiEurekaLog ou -la", options.LoguerApiEurekaLog},
        {"LoguerChronometrage ou -lc", options.LoguerChronometrage},
        {"LoguerChronometrageAPart ou -lcap", options.LoguerChronometrageAPart},
    };
    const auto parametre = [](const char *aLibelle) {
        // The caption goes through QLatin1String, so the captions given to this lambda must stay
        // plain ASCII; an accented letter stored as UTF-8 would come out as two wrong characters.
        return QStringLiteral("Paramètre -%1").arg(QLatin1String(aLibelle));
    };
    // An entry {"Dev ou -d", true} gives the row "Paramètre -Dev ou -d" with the value "oui".
    for (const auto &i : interrupteurs)
        ajoute(parametre(i.libelle), ouiNon(i.valeur));
    // From here the options are added one by one: this one is a duration and the last two are
    // texts, which the yes/no table cannot hold, and the switches between them stay here to keep
    // their place in the order.
    ajoute(parametre("LoguerSeuilChronometrage ou -lsc"),
           QStringLiteral("%1 ms").arg(options.LoguerSeuilChronometrage));
    ajoute(parametre("TracerActions ou -ta"), ouiNon(options.TracerActions));
    ajoute(parametre("Visionneuse ou -v"), ouiNon(options.Visionneuse));
    ajoute(parametre("NoUpdate ou -nu"), ouiNon(options.NoUpdate));
    ajoute(parametre("RepertoireRacine ou -rr"), options.RepertoireRacine);
    ajoute(parametre("RepertoireSauvegarde ou -rs"), options.RepertoireSauvegarde);
    // How this run writes its data file.
    const auto vraiFaux = [](bool aVrai) { return aVrai ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    ajoute(QStringLiteral("__GLOBALE_MISE_A_JOUR_SYSTEMATIQUE_DERNIER_FORMAT_FICHIER_DE_DONNEES__"),
           vraiFaux(renvoieMiseAJourSystematiqueDernierFormat()));
    ajoute(QStringLiteral("READ_WRITE_SIGNATURE"), vraiFaux(zk::gReadWriteSignature));
    ajoute(QStringLiteral("READ_WRITE_INVERSER_CHAINE"), vraiFaux(zk::gReadWriteInverserChaine));
    ajoute(QStringLiteral("READ_WRITE_UTILISER_DECALAGE_CHAINE"), vraiFaux(zk::gReadWriteUtiliserDecalageChaine));
    ajoute(QStringLiteral("Première année scolaire proposée"),
           QString::number(TFormChoisirAnneeScolaire::ANNEE_MINIMALE));
    ajoute(QStringLiteral("Nombre de démarrages pour commencer à afficher conseils"),
           QString::number(NOMBRE_DEMARRAGES_POUR_AFFICHER_CONSEILS));
    ajoute(QStringLiteral("Nombre de démarrages pour commencer à vérifier nouvelle version"),
           QString::number(NOMBRE_DEMARRAGES_POUR_VERIFIER_NOUVELLE_VERSION));
    ajoute(QStringLiteral("Répertoire racine pour les données"), renvoieRepertoireDonnees(aEmplacements), true);
    ajoute(QStringLiteral("Répertoire de sauvegarde pour les données"), renvoieRepertoireSauvegarde(aEmplacements),
           true);
    ajoute(QStringLiteral("Chemin du programme"), QCoreApplication::applicationFilePath());
    ajoute(QStringLiteral("Répertoire de l'utilisateur"), zk::TInformationsSysteme::renvoieRepertoireUtilisateur(),
           true);
    ajoute(QStringLiteral("Nom du fichier de données"), renvoieNomFichierDonnees(aEmplacements));
    const TBlocInformationsDebutFichier &bloc = aDonnees.blocInformations();
    // This format comes from the header block of the loaded data, the next one from a constant of
    // the program. They differ while the data still carries an older format.
    ajoute(QStringLiteral("Format actuel du fichier de données"), bloc.versionFormatFichierDeDonnees());
    ajoute(QStringLiteral("Format le plus récent possible"), DERNIER_FORMAT_FICHIER_DE_DONNEES);
    ajoute(QStringLiteral("Version du programme qui a créé le fichier"), bloc.versionProgrammeCreation());
    ajoute(QStringLiteral("Version du programme qui a sauvegardé le fichier en dernier"),
           bloc.derniereVersionProgramme());
    // Each file's label says when the run does not write it.
    const auto fichier = [&ajoute](const QString &aLibelle, const QString &aChemin, bool aUtilise) {
        // Only the file name is shown, without its folder. QFileInfo works on the text of the
        // path, so the file need not exist. With Loguer off, the first row below reads "Nom du
        // fichier .log (inutilisé)".
        ajoute(aUtilise ? aLibelle : aLibelle + QStringLiteral(" (inutilisé)"), QFileInfo(aChemin).fileName());
    };
    const bool log = options.Loguer;
    fichier(QStringLiteral("Nom du fichier .log"), renvoieNomFichierLog(aEmplacements), log);
    // The .csl file counts as used only when logging is on and the live viewer option is off.
    fichier(QStringLiteral("Nom du fichier .csl"), renvoieNomFichierCSL(aEmplacements),
            log && !options.LoguerCodeSiteLiveViewer);
    fichier(QStringLiteral("Nom du fichier .ini"), renvoieNomFichierIni(aEmplacements), true);
    // Three options must be on together for the separate timings file to count as used: logging,
    // timing, and timing kept apart.
    fichier(QStringLiteral("Nom du fichier pour les chronométrages"), renvoieNomFichierChronos(aEmplacements),
            log && options.LoguerChronometrage && options.LoguerChronometrageAPart);
    fichier(QStringLiteral("Nom du fichier du journal des actions"), renvoieNomFichierActions(aEmplacements),
            options.TracerActions);
    // The slash is added once here, so the parts appended below must not start with one.
    const QString site = renvoieRacineServiceWeb() + u'/';
    ajoute(QStringLiteral("URL du site vitrine"), site);
    ajoute(QStringLiteral("URL de l'espace utilisateur"), site + QStringLiteral("monespace/"));
    ajoute(QStringLiteral("URL complète du fichier version.inf"), renvoieURLVersionINF());
    ajoute(QStringLiteral("URL de la page \"mot de passe de démarrage oublié\""),
           renvoieURLPageAide(QStringLiteral("15_02_mot_de_passe_demarrage_oublie.php")));
    ajoute(QStringLiteral("URL de base de téléchargement des calendriers"), site);
    ajoute(QStringLiteral("Sous-répertoire PHP pour le script de téléchargement des calendriers"),
           QLatin1String(DOSSIER_SERVICE_CALENDRIERS) + u'/');
    // The script name, the TRUE and the folder in these rows are fixed texts. Nothing here derives
    // them from the code that downloads, so they have to be edited by hand when it changes.
    ajoute(QStringLiteral("Script PHP pour le téléchargement des calendriers"),
           QStringLiteral("telecharger_calendrier_scolaire.php"));
    ajoute(QStringLiteral("Utiliser le script pour télécharger les calendriers scolaires"), QStringLiteral("TRUE"));
    ajoute(QStringLiteral("Sous-répertoire PHP pour le téléchargement des calendriers"),
           QStringLiteral("calendriers/"));
    ajoute(QStringLiteral("URL de base pour l'aide"), site + QStringLiteral("aide/"));
    ajoute(QStringLiteral("Nombre maximum de postes \"Vie Scolaire\" par année scolaire"),
           QString::number(TListePostes::nombreMaximumPostes()));
    // This limit and the next are typed here as numbers, unlike the limit on posts above, which is
    // asked of TListePostes and follows it.
    ajoute(QStringLiteral("Nombre maximum d'AED dans l'équipe par année scolaire"), QString::number(40));
    ajoute(QStringLiteral("Nombre maximum de planning hebdomadaire par année scolaire"), QString::number(20));
    // Borrows the version rows of the technical information. The space after "Version" keeps out
    // longer words such as "Versions", and descriptions holding a double quote are skipped. Only
    // description and value are carried over, so the folder mark falls back to false.
    for (const TLigneInformation &v : lignesInformationsProgramme(aEmplacements, 0))
        if (v.FDescription.startsWith(QStringLiteral("Version ")) && !v.FDescription.contains(u'"'))
            ajoute(v.FDescription, v.FValeur);
    return l;
}

// Returns the form built but not run; the caller owns it and decides when to call exec.
std::unique_ptr<TFormInformationsGrille> creeFormInformationsDeveloppement(QWidget *aOwner,
                                                                           const TDonneesProgramme &aDonnees,
                                                                           const TEmplacementsFichiers &aEmplacements,
                                                                           const TCommandLine *aCommandLine)
{
    // aArguments is left to its default, so the command line row shows the arguments of the
    // running process.
    auto form = std::make_unique<TFormInformationsGrille>(
        aOwner, QStringLiteral("Ecran35InformationsDeveloppement"), titreFenetre(81, aCommandLine), QString(),
        lignesInformationsDeveloppement(aDonnees, aEmplacements, aCommandLine), 470,
        QStringLiteral("Variable ou constante"));
    // Taken as a copy, like the SSL choice below, because the click handler runs after this
    // function has returned.
    const QString url = renvoieURLVersionINF();
    const bool ssl = aDonnees.parametresApplication().autres()->configurerExplicitementPileSSL();
    // The bottom panel is the button's Qt parent and deletes it. No layout places it: it has a
    // fixed position and width, covering 251 pixels from x = 10.
    auto *bouton = new QToolButton(form->helper()->panneauDuBas());
    bouton->setObjectName(QStringLiteral("btnVoirFichierINF"));
    bouton->setText(QStringLiteral("<<< Voir le contenu du fichier INF >>>"));
    bouton->setToolTip(url);
    bouton->setAutoRaise(true);
    bouton->setFixedWidth(251);
    bouton->move(10, 12);
    // Qt does not show a child added to a parent that is already visible, so the explicit call
    // makes the button appear in either case.
    bouton->show();
    // The unique_ptr is moved out on return, but the form keeps its address, so the handler can
    // hold a plain pointer. The form is also the context object of the connection, which ends with
    // it, so the handler cannot run on a destroyed form.
    TFormInformationsGrille *fenetre = form.get();
    QObject::connect(bouton, &QToolButton::clicked, fenetre, [fenetre, url, ssl] {
        const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
        // Binds the program name and the SSL choice by copy, leaving the waiting routine to supply
        // only the address and the two results.
        const zk::TRecuperationTexte recuperation = [prg, ssl](const QString &aURL, zk::TErreur &aErreur,
                                                               QString &aTexte) {
            return zk::envoieRequeteReseau(aURL, prg, ssl, aErreur, zk::VARIABLE_SIMULATEUR_ERREURS, aTexte);
        };
        zk::TErreur erreur;
        QString texte;
        zk::recupereTexteEnAttendant(recuperation, url, erreur, texte);
        // The outcome is judged on the text alone: anything but white space is shown as the file,
        // and an empty or blank answer leads to the error window.
        if (!texte.trimmed().isEmpty())
            zk::afficheFichierINF(fenetre, prg, ssl, zk::VARIABLE_SIMULATEUR_ERREURS, texte, url);
        else
            zk::voirErreur(fenetre, prg, erreur);
    });
    return form;
}

bool afficheEcran35InformationsDeveloppement(QWidget *aOwner, TDonneesProgramme &aDonnees,
                                             const TEmplacementsFichiers &aEmplacements,
                                             const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran35InformationsDeveloppement");
    const std::unique_ptr<TFormInformationsGrille> form =
        creeFormInformationsDeveloppement(aOwner, aDonnees, aEmplacements, aCommandLine);
    // Recorded once the form exists and before exec blocks, so the entry precedes whatever is done
    // in the screen, and a form that fails to build by throwing leaves no entry.
    aDonnees.actionsCollector().actionPriveeOuvrirEcran35InformationsDeveloppement();
    return form->exec() == QDialog::Accepted;
}

} // namespace thrx
