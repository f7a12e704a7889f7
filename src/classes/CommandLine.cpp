#include "src/classes/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace thrx {

void TCommandLine::appliqueReglesCoherence()
{
    if (Capture) {
        Numeros = false;
        Actions = false;
        Dev = false;
        BaguetteMagique = false;
        DonneesCompletes = false;
    }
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
    if (LoguerSeuilChronometrage < 0)
        LoguerSeuilChronometrage = 0;
}

namespace {

struct TOptionBooleenne
{
    const char *nom;
    const char *alias;
    bool TCommandLine::*champ;
};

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
    if (aArgument.startsWith(QLatin1String("--")))
        return aArgument.mid(2).section(QLatin1Char('='), 0, 0);
    if (aArgument.startsWith(QLatin1Char('-')) && aArgument.size() > 1)
        return aArgument.mid(1).section(QLatin1Char('='), 0, 0);
    return QString();
}

} // namespace

TResultatLigneCommande analyseLigneCommande(const QStringList &aArguments)
{
    TResultatLigneCommande resultat;
    QCommandLineParser parseur;
    parseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parseur.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const TOptionBooleenne &o : OPTIONS_BOOLEENNES)
        parseur.addOption(QCommandLineOption(QStringList{QString::fromLatin1(o.nom), QString::fromLatin1(o.alias)}));
    const QString valeur = QStringLiteral("valeur");
    parseur.addOption(QCommandLineOption(nomsRepertoireRacine(), QString(), valeur));
    parseur.addOption(QCommandLineOption(nomsRepertoireSauvegarde(), QString(), valeur));
    parseur.addOption(QCommandLineOption(nomsSeuil(), QString(), valeur));

    if (!parseur.parse(aArguments.isEmpty() ? QStringList{QString()} : aArguments)) {
        const QStringList inconnues = parseur.unknownOptionNames();
        if (!inconnues.isEmpty()) {
            resultat.FErreur = QStringLiteral("Option inconnue\u00A0: -%1").arg(inconnues.constFirst());
            return resultat;
        }
        // The parser's own text is English: name the option whose value is missing.
        QString option;
        for (const QString &a : aArguments.mid(1)) {
            const QString n = nomOption(a);
            if (nomsRepertoireRacine().contains(n) || nomsRepertoireSauvegarde().contains(n) || nomsSeuil().contains(n))
                option = n;
        }
        resultat.FErreur = option.isEmpty()
                               ? QStringLiteral("Ligne de commande incorrecte\u00A0: %1").arg(parseur.errorText())
                               : QStringLiteral("Il manque la valeur de l'option -%1").arg(option);
        return resultat;
    }
    if (!parseur.positionalArguments().isEmpty()) {
        resultat.FErreur = QStringLiteral("Argument inattendu\u00A0: %1").arg(parseur.positionalArguments().constFirst());
        return resultat;
    }
    TCommandLine &c = resultat.FCommandLine;
    for (const TOptionBooleenne &o : OPTIONS_BOOLEENNES)
        c.*o.champ = parseur.isSet(QString::fromLatin1(o.nom));
    c.RepertoireRacine = parseur.value(nomsRepertoireRacine().constFirst());
    c.RepertoireSauvegarde = parseur.value(nomsRepertoireSauvegarde().constFirst());
    if (parseur.isSet(nomsSeuil().constFirst())) {
        const QString texte = parseur.value(nomsSeuil().constFirst());
        bool ok = false;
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

} // namespace thrx
