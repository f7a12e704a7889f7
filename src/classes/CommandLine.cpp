/*
 * Turns the command line into the settings of a run, or into a French message saying why the line
 * is refused, and composes the help text. analyseLigneCommande declares the options from the
 * tables below to Qt's parser, then reads the values back through the same tables; on a parse
 * failure, erreurAnalyse walks the raw arguments again to word the reason. The parser knows none
 * of Qt's own options, so a line still carrying them is refused unless sansOptionsQt removed them
 * before. The parsed settings are raw: appliqueReglesCoherence is a separate step that settles the
 * options that contradict each other.
 */
#include "src/classes/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace thrx {

// Works from the general switch to the particular ones: what one block clears, the next ones see
// cleared. Running it twice changes nothing more, since it only turns settings off or brings the
// threshold to 0.
void TCommandLine::appliqueReglesCoherence()
{
    // TracerActions is left as it was: capture mode drops what shows on the screens and in the
    // menus, not the journal written at each save.
    if (Capture) {
        Numeros = false;
        Actions = false;
        Dev = false;
        BaguetteMagique = false;
        DonneesCompletes = false;
    }
    // Without the trace, the options that depend on it are dropped, whatever the line said: "-lc
    // -lsc 50" without "-l" ends with no timing and a threshold of 0. The live viewer gives way to
    // LoguerApiEurekaLog only when the trace is on, as both are already off otherwise.
    if (!Loguer) {
        LoguerCodeSite = false;
        LoguerCodeSiteLiveViewer = false;
        LoguerApiEurekaLog = false;
        LoguerChronometrage = false;
        LoguerChronometrageAPart = false;
        LoguerSeuilChronometrage = 0;
    } else if (LoguerApiEurekaLog) {
        LoguerCodeSiteLiveViewer = false;
    }
    if (!LoguerChronometrage) {
        LoguerChronometrageAPart = false;
        LoguerSeuilChronometrage = 0;
    }
    // A negative threshold gets this far only with both the trace and the timing on, the blocks
    // above having set it to 0 in the other cases: "-l -lc -lsc -5" ends at 0.
    if (LoguerSeuilChronometrage < 0)
        LoguerSeuilChronometrage = 0;
}

namespace {

// One row per switch. The pointer to member lets the same row serve to declare the option and to
// store its answer, so that a name cannot be tied to one field when declared and to another when
// read.
struct TOptionBooleenne
{
    const char *nom;
    const char *alias;
    bool TCommandLine::*champ;
};

// A new switch needs a row here, the array's size raised with it, and its own line in LIGNES_AIDE,
// which nothing derives from this table. Aliases share one namespace with the long names and those
// of the options that take a value, so each must stay unique.
constexpr std::array<TOptionBooleenne, 16> OPTIONS_BOOLEENNES{{
    {"Capture", "c", &TCommandLine::Capture},
    {"Numeros", "n", &TCommandLine::Numeros},
    {"Actions", "a", &TCommandLine::Actions},
    {"Dev", "d", &TCommandLine::Dev},
    {"BaguetteMagique", "bm", &TCommandLine::BaguetteMagique},
    {"DonneesCompletes", "dc", &TCommandLine::DonneesCompletes},
    {"TracerActions", "ta", &TCommandLine::TracerActions},
    {"NoEurekalog", "ne", &TCommandLine::NoEurekaLog},
    {"Visionneuse", "v", &TCommandLine::Visionneuse},
    {"NoUpdate", "nu", &TCommandLine::NoUpdate},
    {"Log", "l", &TCommandLine::Loguer},
    {"LoguerCodeSite", "lcs", &TCommandLine::LoguerCodeSite},
    {"LoguerApiEurekaLog", "la", &TCommandLine::LoguerApiEurekaLog},
    {"LoguerChronometrage", "lc", &TCommandLine::LoguerChronometrage},
    {"LoguerChronometrageAPart", "lcap", &TCommandLine::LoguerChronometrageAPart},
    {"LoguerCodeSiteLiveViewer", "lcslv", &TCommandLine::LoguerCodeSiteLiveViewer},
}};

// Options that ask for an answer instead of a launch. They fill FDemande, not a field of
// TCommandLine, hence a table of their own.
struct TOptionDemande
{
    const char *nom;
    const char *alias; // "" for none: -v is -Visionneuse's
    TDemandeLigneCommande demande;
};

// The order counts: analyseLigneCommande reads the rows from the last to the first and keeps the
// first one found.
constexpr std::array<TOptionDemande, 2> OPTIONS_DEMANDES{{
    {"version", "", TDemandeLigneCommande::Version},
    {"help", "h", TDemandeLigneCommande::Aide},
}};

// The empty alias is left out because Qt refuses an option name that is empty.
QStringList nomsDemande(const TOptionDemande &aOption)
{
    QStringList noms{QString::fromLatin1(aOption.nom)};
    if (*aOption.alias)
        noms << QString::fromLatin1(aOption.alias);
    return noms;
}

// The help's lines, in the man page's order: the option as written, then what it does (UTF-8).
struct TLigneAide
{
    const char *options;
    const char *effet;
};

// Written by hand, apart from the option tables: a name or an alias changed there must be changed
// here too. The texts hold accents and no-break spaces, so they must be read with fromUtf8, where
// the option names are plain Latin-1.
constexpr std::array<TLigneAide, 21> LIGNES_AIDE{{
    {"-RepertoireRacine, -rr <dossier>", "Le dossier des données, au lieu de ~/.local/share/Horaxis/."},
    {"-RepertoireSauvegarde, -rs <dossier>",
     "Le dossier des sauvegardes, au lieu de sauvegardes/ dans le dossier des données."},
    {"-Visionneuse, -v", "Mode consultation des données\u00A0: le programme n'écrit rien."},
    {"-NoUpdate, -nu", "Garde le format du fichier de données lu."},
    {"-Log, -l", "Écrit la trace du programme dans Horaxis.log\u00A0; les options de trace n'agissent qu'avec elle."},
    {"-LoguerChronometrage, -lc", "Ajoute à la trace la durée des routines tracées."},
    {"-LoguerChronometrageAPart, -lcap", "Écrit ces durées dans un fichier à part (Horaxis_chronos.log)."},
    {"-LoguerSeuilChronometrage, -lsc <millisecondes>",
     "Ne trace que les durées d'au moins ce nombre entier de millisecondes."},
    {"-LoguerCodeSite, -lcs", "Acceptée pour la compatibilité, sans autre effet sous Linux."},
    {"-LoguerCodeSiteLiveViewer, -lcslv", "Acceptée pour la compatibilité, sans autre effet sous Linux."},
    {"-LoguerApiEurekaLog, -la", "Acceptée pour la compatibilité, sans autre effet sous Linux."},
    {"-NoEurekalog, -ne", "Acceptée pour la compatibilité, sans autre effet sous Linux."},
    {"-TracerActions, -ta", "Chaque enregistrement écrit aussi le journal des actions."},
    {"-Actions, -a", "Ajoute au menu l'historique des actions."},
    {"-Dev, -d", "Ajoute au menu les informations de développement."},
    {"-Numeros, -n", "Affiche le numéro de chaque écran dans son titre."},
    {"-BaguetteMagique, -bm", "Permet de poser des barrettes au hasard dans les plannings."},
    {"-DonneesCompletes, -dc", "Montre l'aperçu complet du fichier de données."},
    {"-Capture, -c",
     "Mode capture d'écran\u00A0: annule -Numeros, -Actions, -Dev, -BaguetteMagique et -DonneesCompletes."},
    {"--version", "Affiche la version du programme, puis s'arrête."},
    {"--help, -h", "Affiche cette aide, puis s'arrête."},
}};

// Qt's own options, which its application object removes from the line (with their value,
// when one follows), as "-name" or "--name": those that take a value, then the switches.
const QStringList &optionsQtAvecValeur()
{
    static const QStringList qt{QStringLiteral("platform"),
                                QStringLiteral("platformpluginpath"),
                                QStringLiteral("platformtheme"),
                                QStringLiteral("plugin"),
                                QStringLiteral("qwindowgeometry"),
                                QStringLiteral("geometry"),
                                QStringLiteral("qwindowtitle"),
                                QStringLiteral("title"),
                                QStringLiteral("qwindowicon"),
                                QStringLiteral("icon"),
                                QStringLiteral("session"),
                                QStringLiteral("display"),
                                QStringLiteral("name"),
                                QStringLiteral("style"),
                                QStringLiteral("stylesheet")};
    return qt;
}
const QStringList &optionsQtSeules()
{
    static const QStringList qt{QStringLiteral("reverse"),     QStringLiteral("nograb"),
                                QStringLiteral("dograb"),      QStringLiteral("sync"),
                                QStringLiteral("widgetcount"), QStringLiteral("testability")};
    return qt;
}

// The long name comes first: the values are read back with constFirst(). The same list serves the
// declaration and prendUneValeur, so a name added here is known to both.
const QStringList &nomsRepertoireRacine()
{
    static const QStringList n{QStringLiteral("RepertoireRacine"), QStringLiteral("rr")};
    return n;
}
const QStringList &nomsRepertoireSauvegarde()
{
    static const QStringList n{QStringLiteral("RepertoireSauvegarde"), QStringLiteral("rs")};
    return n;
}
const QStringList &nomsSeuil()
{
    static const QStringList n{QStringLiteral("LoguerSeuilChronometrage"), QStringLiteral("lsc")};
    return n;
}

// The option an argument names ("-lsc", "--lsc"), without its dashes; empty for a value.
QString nomOption(const QString &aArgument)
{
    // The two dashes are tested first, else "--lsc=50" would give "-lsc" instead of "lsc". A lone
    // "-" names no option: Qt takes it as an ordinary argument.
    if (aArgument.startsWith(QLatin1String("--")))
        return aArgument.mid(2).section(QLatin1Char('='), 0, 0);
    if (aArgument.startsWith(QLatin1Char('-')) && aArgument.size() > 1)
        return aArgument.mid(1).section(QLatin1Char('='), 0, 0);
    return QString();
}

// Must know every option declared with a value: erreurAnalyse relies on it to step over that
// value, which may itself begin with a dash, as in "-lsc -5".
bool prendUneValeur(const QString &aNom)
{
    return nomsRepertoireRacine().contains(aNom) || nomsRepertoireSauvegarde().contains(aNom) ||
           nomsSeuil().contains(aNom);
}

// What the parser refused, in French: its own text is English. The arguments are read in its
// order: an option that takes a value takes the next argument, and « -- » ends the options.
QString erreurAnalyse(const QStringList &aArguments, const QStringList &aInconnues)
{
    // The first argument is the program's name, never an option.
    for (qsizetype i = 1; i < aArguments.size(); ++i) {
        const QString &a = aArguments.at(i);
        if (a == QLatin1String("--"))
            break;
        if (!a.startsWith(QLatin1Char('-')) || a.size() == 1)
            continue;
        const QString nom = nomOption(a);
        const bool valeurJointe = a.contains(QLatin1Char('='));
        // Named as written, dashes and value included: « --=3 » names no option.
        if (!aInconnues.isEmpty() && nom == aInconnues.constFirst())
            return QStringLiteral("Option inconnue\u00A0: %1").arg(a);
        // The increment both steps over the value and finds that it is missing: with "-rr" as the
        // last of two arguments, i goes from 1 to 2, the size of the list. A value joined by "="
        // is in the same argument, so i must not move.
        if (prendUneValeur(nom)) {
            if (!valeurJointe && ++i == aArguments.size())
                return QStringLiteral("Il manque la valeur de l'option -%1").arg(nom);
        } else if (valeurJointe && aInconnues.isEmpty()) {
            // Told only when no option is unknown, as an unknown name is the reason given first.
            // Both texts go in one call of arg, so that a "%2" typed by the user is not replaced
            // in turn.
            return QStringLiteral("L'option %1 ne prend pas de valeur\u00A0: %2")
                .arg(a.section(QLatin1Char('='), 0, 0), a);
        }
    }
    // Fallback when the walk above did not meet the refused name as an argument: it is told as the
    // parser gives it, with a single dash.
    if (!aInconnues.isEmpty())
        return QStringLiteral("Option inconnue\u00A0: -%1").arg(aInconnues.constFirst());
    const QString ligne = aArguments.mid(1).join(QLatin1Char(' '));
    return ligne.trimmed().isEmpty() ? QStringLiteral("Ligne de commande incorrecte")
                                     : QStringLiteral("Ligne de commande incorrecte\u00A0: %1").arg(ligne);
}

} // namespace

// FErreur must be looked at before the rest. A syntax error or a stray argument returns before the
// requests are read, so "--help foo" is an error, not the help; a bad threshold returns after,
// with FDemande and most settings already filled in.
TResultatLigneCommande analyseLigneCommande(const QStringList &aArguments)
{
    TResultatLigneCommande resultat;
    QCommandLineParser parseur;
    // Without this mode, Qt would read "-lcs" as the three short options l, c and s, and no alias
    // of several letters would work.
    parseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option after a stray argument is still read as one: "foo -x" is refused for the unknown
    // "-x" rather than for "foo".
    parseur.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const TOptionBooleenne &o : OPTIONS_BOOLEENNES)
        parseur.addOption(QCommandLineOption(QStringList{QString::fromLatin1(o.nom), QString::fromLatin1(o.alias)}));
    // A value name that is not empty is what makes Qt expect a value after the option; it is not
    // shown, since the help is composed here.
    const QString valeur = QStringLiteral("valeur");
    parseur.addOption(QCommandLineOption(nomsRepertoireRacine(), QString(), valeur));
    parseur.addOption(QCommandLineOption(nomsRepertoireSauvegarde(), QString(), valeur));
    parseur.addOption(QCommandLineOption(nomsSeuil(), QString(), valeur));
    for (const TOptionDemande &o : OPTIONS_DEMANDES)
        parseur.addOption(QCommandLineOption(nomsDemande(o)));

    // Qt refuses a list without even a program name. An empty one is replaced by a list holding an
    // empty name, and so reads as a launch without options.
    if (!parseur.parse(aArguments.isEmpty() ? QStringList{QString()} : aArguments)) {
        resultat.FErreur = erreurAnalyse(aArguments, parseur.unknownOptionNames());
        return resultat;
    }
    if (!parseur.positionalArguments().isEmpty()) {
        const QString &argument = parseur.positionalArguments().constFirst();
        // Quoted, so that spaces show.
        resultat.FErreur = argument.isEmpty()
                               ? QStringLiteral("Argument vide inattendu")
                               : QStringLiteral("Argument inattendu\u00A0: «\u00A0%1\u00A0»").arg(argument);
        return resultat;
    }
    // The help before the version, as the longer answer: "--version --help" prints the help.
    for (auto o = OPTIONS_DEMANDES.rbegin(); o != OPTIONS_DEMANDES.rend(); ++o)
        if (resultat.FDemande == TDemandeLigneCommande::Lancement && parseur.isSet(QString::fromLatin1(o->nom)))
            resultat.FDemande = o->demande;
    TCommandLine &c = resultat.FCommandLine;
    // Asking for the long name is enough: isSet also answers true when the alias was written.
    for (const TOptionBooleenne &o : OPTIONS_BOOLEENNES)
        c.*o.champ = parseur.isSet(QString::fromLatin1(o.nom));
    // An option not given leaves an empty text, and one given twice keeps its last value: "-rs a
    // -rs b" gives "b".
    c.RepertoireRacine = parseur.value(nomsRepertoireRacine().constFirst());
    c.RepertoireSauvegarde = parseur.value(nomsRepertoireSauvegarde().constFirst());
    // Tested first so that an absent option keeps the default threshold, while an empty value
    // ("-lsc=") is refused as no number.
    if (parseur.isSet(nomsSeuil().constFirst())) {
        const QString texte = parseur.value(nomsSeuil().constFirst());
        bool ok = false;
        // Only a whole number that fits an int passes: "1.5" and "99999999999" are refused. A
        // negative one is accepted here and brought to 0 by appliqueReglesCoherence.
        c.LoguerSeuilChronometrage = texte.trimmed().toInt(&ok);
        if (!ok) {
            resultat.FErreur =
                QStringLiteral("La valeur \"%1\" de l'option -LoguerSeuilChronometrage n'est pas un nombre entier")
                    .arg(texte);
            return resultat;
        }
    }
    return resultat;
}

QString texteAideLigneCommande()
{
    QString texte =
        QStringLiteral("Utilisation\u00A0: Horaxis [options]\n"
                       "Planifier le service hebdomadaire des AED de la vie scolaire. Le programme ouvre "
                       "sa fenêtre principale\u00A0; il lui faut une session graphique.\n\n"
                       "Chaque option s'écrit avec son nom long après un tiret (ou deux), ou avec son alias."
                       "\n\nOptions\u00A0:\n");
    // Both texts are put in by a single call of arg, so that a percent sign in one of them could
    // not be taken for a place to fill.
    for (const TLigneAide &l : LIGNES_AIDE)
        texte += QStringLiteral("  %1\n      %2\n").arg(QString::fromUtf8(l.options), QString::fromUtf8(l.effet));
    texte += QStringLiteral("\nLe dossier des données et ses fichiers\u00A0: man Horaxis\n");
    return texte;
}

// Keeps the order of the other arguments and notes the three display settings on the way.
// {"Horaxis", "-platform", "xcb", "-n"} gives {"Horaxis", "-n"} with FPlateforme "xcb"; when an
// option comes twice, the last value stays. « -- » does not stop the search.
QStringList sansOptionsQt(const QStringList &aArguments, TOptionsAffichageQt *aAffichage)
{
    TOptionsAffichageQt affichage;
    QStringList reste;
    for (qsizetype i = 0; i < aArguments.size(); ++i) {
        const QString &a = aArguments.at(i);
        if (i > 0 && a.startsWith(QLatin1Char('-'))) {
            const QString nom = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
            if (optionsQtSeules().contains(nom))
                continue;
            // Qt takes "-style=Fusion" as "-style Fusion", and leaves a last one without its value.
            const QString avantEgal = nom.section(QLatin1Char('='), 0, 0);
            if (nom.contains(QLatin1Char('=')) &&
                (avantEgal == QLatin1String("style") || avantEgal == QLatin1String("stylesheet") ||
                 avantEgal == QLatin1String("qmljsdebugger")))
                continue;
            // Only the exact name matches, so "-platform=xcb" stays in the line, and so does
            // "-platform" as the last argument, where there is no value to take with it.
            if (optionsQtAvecValeur().contains(nom) && i + 1 < aArguments.size()) {
                ++i;
                if (nom == QLatin1String("platform"))
                    affichage.FPlateforme = aArguments.at(i);
                else if (nom == QLatin1String("display"))
                    affichage.FAffichageX = aArguments.at(i);
                else if (nom == QLatin1String("platformpluginpath"))
                    affichage.FDossierModules = aArguments.at(i);
                continue;
            }
        }
        reste << a;
    }
    // The caller may pass null when it needs only the arguments. Otherwise its structure is
    // replaced as a whole: what was not on the line goes back to its default.
    if (aAffichage)
        *aAffichage = affichage;
    return reste;
}

} // namespace thrx
