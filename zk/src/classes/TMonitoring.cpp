#include "zk/src/classes/TMonitoring.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierTrace.h"
#include "zk/src/classes/THorloge.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QStandardPaths>

#include <spdlog/logger.h>
#include <spdlog/sinks/null_sink.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace zk {

std::atomic<bool> VARIABLE_LOGUER{true};
std::unique_ptr<TMonitoring> VARIABLE_MONITORING;

namespace {

// At most 5 backups of 163840 KB each.
constexpr std::size_t TAILLE_MAXIMALE_FICHIER = std::size_t(163840) * 1024;
constexpr std::size_t NOMBRE_FICHIERS_SAUVEGARDE = 5;

std::atomic<std::uint64_t> gGenerationSuivante{1};

std::int64_t horlogeMonotoneMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A file log writer: one line per call, laid out as given, written to the file at once in a
// single append (another writer's lines never cut it), safe from any thread. The file is made
// at the first line (a run with the log off makes none); one that cannot be opened does not
// stop the program: its lines are dropped.
std::shared_ptr<spdlog::logger> creeFichierLog(const QString &aNomLogger, const QString &aChemin)
{
    spdlog::sink_ptr sink;
    try {
        sink = std::make_shared<TFichierTrace>(QFile::encodeName(aChemin).toStdString(), TAILLE_MAXIMALE_FICHIER,
                                               NOMBRE_FICHIERS_SAUVEGARDE);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Journal %s inutilisable : %s\n", qPrintable(aChemin), e.what());
        sink = std::make_shared<spdlog::sinks::null_sink_mt>();
    }
    auto logger = std::make_shared<spdlog::logger>(aNomLogger.toStdString(), std::move(sink));
    logger->set_pattern("%v");
    logger->set_level(spdlog::level::debug);
    return logger;
}

QString nomExecutable()
{
    QString chemin = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (chemin.isEmpty())
        chemin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(chemin).fileName();
}

QString dossierDonnees()
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dossier.isEmpty())
        dossier = QDir::homePath();
    return dossier;
}

} // namespace

// What a thread knows of its own open routines. It belongs to one trace log (its
// generation): a new trace log starts every thread afresh.
struct TMonitoring::EtatFil
{
    std::uint64_t generation = 0;
    int indentation = 0;
    std::vector<QString> pileNomMethodes;
    std::vector<QString> pileSignatures;
    std::vector<TChronometre> pileChronos;
};

TMonitoring::EtatFil &TMonitoring::etatFil() const
{
    thread_local EtatFil etat;
    if (etat.generation != FGeneration) {
        etat = EtatFil();
        etat.generation = FGeneration;
    }
    return etat;
}

TMonitoring::TMonitoring(const QString &aCheminCompletFichierMonitoring, TChronometrage aChronometrerMethodes,
                         TEmplacementChronometrages aChronometragesAPart, int aLimiteDeltaTempsChronometre,
                         const QString &aCheminCompletFichierChronometrages,
                         TOptionVisionneuse aUtiliserCodeSiteExpress, TOptionVisionneuse aUtiliserLiveViewer,
                         TOptionVisionneuse aUtiliserAPIEurekaLogPourCodeSite,
                         const QString & /*aCheminCompletFichierCSL*/, QObject * /*aComponent*/)
    : FGeneration(gGenerationSuivante.fetch_add(1)),
      FUtiliserAPIEurekaLog(aUtiliserAPIEurekaLogPourCodeSite == TOptionVisionneuse::active),
      FChronometragesAPart(aChronometragesAPart == TEmplacementChronometrages::aPart),
      FUtiliserCodeSiteExpress(aUtiliserCodeSiteExpress == TOptionVisionneuse::active),
      FUtiliserLiveViewer(aUtiliserLiveViewer == TOptionVisionneuse::active),
      FLimiteDeltaTempsChronometre(aLimiteDeltaTempsChronometre),
      FChronometrer(aChronometrerMethodes == TChronometrage::avec), FHorlogeMs(horlogeMonotoneMs)
{
    // The external viewer and the crash reporter's log interface do not exist on Linux:
    // their options are accepted and nothing is sent to them, no viewer file is made.
    FCheminFichierMonitoring = cheminFichier(aCheminCompletFichierMonitoring, QStringLiteral(".log"));
    if (FChronometragesAPart) {
        FCheminFichierChronometrage =
            cheminFichier(aCheminCompletFichierChronometrages, QStringLiteral("_chronos.log"));
        FFichierChronometrage = creeFichierLog(QStringLiteral("chronometrage"), FCheminFichierChronometrage);
    }
    FFichierMonitoring = creeFichierLog(QStringLiteral("monitoring"), FCheminFichierMonitoring);
}

// Each line is flushed when written: nothing is left to wait for when the log goes.
TMonitoring::~TMonitoring() = default;

QString TMonitoring::cheminFichier(const QString &aChemin, const QString &aExtension)
{
    QString nom = aChemin.trimmed();
    if (nom.isEmpty()) {
        nom = nomExecutable();
        const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
        if (point > 0)
            nom.truncate(point);
        nom += aExtension;
    }
    if (QFileInfo(nom).isRelative())
        nom = QDir(dossierDonnees()).filePath(nom);
    return QDir::cleanPath(nom);
}

QString TMonitoring::horodatage(const QDateTime &aMoment)
{
    const QString date = aMoment.date().toString(QStringLiteral("dd/MM/yyyy"));
    if (aMoment.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + aMoment.time().toString(QStringLiteral("HH:mm:ss"));
}

void TMonitoring::fixeHorloge(std::function<std::int64_t()> aHorlogeMs)
{
    FHorlogeMs = aHorlogeMs ? std::move(aHorlogeMs) : std::function<std::int64_t()>(horlogeMonotoneMs);
}

int TMonitoring::indentation() const
{
    return etatFil().indentation;
}

int TMonitoring::profondeur() const
{
    return static_cast<int>(etatFil().pileNomMethodes.size());
}

void TMonitoring::ecritLigne(const QString &aTexte, bool aAjouterIndentation, QStringView aCategorie,
                             spdlog::logger *aCible)
{
    if (!VARIABLE_LOGUER.load(std::memory_order_relaxed))
        return;
    QString ligne = QLatin1Char('[') + horodatage(THorloge::maintenant()) + QStringLiteral("] ");
    if (aAjouterIndentation)
        ligne += QString(etatFil().indentation, QLatin1Char(' '));
    ligne += aTexte;
    if (!aCategorie.isEmpty()) {
        ligne += QStringLiteral(" [");
        ligne += aCategorie;
        ligne += QLatin1Char(']');
    }
    const QByteArray utf8 = ligne.toUtf8();
    spdlog::logger *cible = aCible ? aCible : FFichierMonitoring.get();
    cible->log(spdlog::level::debug, spdlog::string_view_t(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void TMonitoring::_(QAnyStringView aChaine)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(aChaine.toString(), true, {}, nullptr);
}

void TMonitoring::_objet(const QObject *aObject)
{
    if (!VARIABLE_LOGUER)
        return;
    _objet(aObject ? QString::fromLatin1(aObject->metaObject()->className()) : QStringLiteral("nil"));
}

void TMonitoring::_objet(QAnyStringView aNomClasse)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(QStringLiteral("On écrit l'objet %1").arg(aNomClasse.toString()), true, {}, nullptr);
}

void TMonitoring::_(QAnyStringView aChaine, double aDouble)
{
    if (!VARIABLE_LOGUER)
        return;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    ecritLigne(aChaine.toString() + QStringLiteral(" = ") + locale.toString(aDouble, 'f', 2), true, {}, nullptr);
}

void TMonitoring::entier(QAnyStringView aChaine, std::int64_t aEntier)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(aChaine.toString() + QStringLiteral(" = ") + QString::number(aEntier), true, {}, nullptr);
}

void TMonitoring::booleen(QAnyStringView aChaine, bool aBoolean)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(aChaine.toString() + (aBoolean ? QStringLiteral(" = TRUE") : QStringLiteral(" = FALSE")), true, {},
               nullptr);
}

void TMonitoring::_(QAnyStringView aChaine, QAnyStringView aChaine2)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(aChaine.toString() + QStringLiteral(" = ") + aChaine2.toString(), true, {}, nullptr);
}

void TMonitoring::_(QAnyStringView aChaine, const QList<qint64> &aListe)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(QStringLiteral("%1 id dans la liste %2").arg(aListe.size()).arg(aChaine.toString()), true, {}, nullptr);
    for (qsizetype i = 0; i < aListe.size(); ++i)
        ecritLigne(QStringLiteral("l[%1] = %2").arg(i).arg(aListe.at(i)), true, {}, nullptr);
}

void TMonitoring::_(QAnyStringView aChaine, const QStringList &aListe)
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(aChaine.toString(), true, {}, nullptr);
    for (const QString &ligne : aListe)
        ecritLigne(ligne, true, {}, nullptr);
}

void TMonitoring::_hr()
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(QString(), false, {}, nullptr);
}

void TMonitoring::_config()
{
    if (!VARIABLE_LOGUER)
        return;
    ecritLigne(QStringLiteral("Limite minimale de temps pour le chronométrage = %1").arg(FLimiteDeltaTempsChronometre),
               false, u"CONFIGURATION", nullptr);
}

void TMonitoring::_in(QAnyStringView aNomRoutine)
{
    entre(aNomRoutine);
}

int TMonitoring::entre(QAnyStringView aNomRoutine)
{
    if (!VARIABLE_LOGUER)
        return 0;
    EtatFil &etat = etatFil();
    const QString nom = aNomRoutine.toString();
    const QString signature = QString(etat.indentation, QLatin1Char(' ')) + QStringLiteral("<<< ") + nom;
    etat.pileNomMethodes.push_back(nom);
    etat.pileSignatures.push_back(signature);
    ecritLigne(signature, false, {}, nullptr);
    etat.indentation += NOMBRE_CARACTERES_INDENTATION;
    if (FChronometrer)
        etat.pileChronos.emplace_back(nom, FHorlogeMs());
    return static_cast<int>(etat.pileNomMethodes.size());
}

void TMonitoring::_out()
{
    if (!VARIABLE_LOGUER)
        return;
    Assert(!etatFil().pileNomMethodes.empty());
    sort(true);
}

// Closes the innermost open routine of this thread. Lines are written only when aEcrire,
// the stacks and the indentation are brought back in any case.
void TMonitoring::sort(bool aEcrire)
{
    EtatFil &etat = etatFil();
    if (FChronometrer && !etat.pileChronos.empty()) {
        const TChronometre chrono = std::move(etat.pileChronos.back());
        etat.pileChronos.pop_back();
        const std::int64_t ecoule = FHorlogeMs() - chrono.debutMs();
        if (aEcrire && ecoule > FLimiteDeltaTempsChronometre) {
            const QString duree = QStringLiteral("%1 ms").arg(ecoule).leftJustified(10, QLatin1Char(' '));
            const QString ligne = QStringLiteral("[%1] [%2]").arg(duree, chrono.routine());
            if (FChronometragesAPart)
                ecritLigne(ligne, false, {}, FFichierChronometrage.get());
            else
                ecritLigne(ligne, true, NOM_CATEGORIE_CHRONOMETRAGE, nullptr);
        }
    }
    etat.pileNomMethodes.pop_back();
    QString signature = std::move(etat.pileSignatures.back());
    etat.pileSignatures.pop_back();
    if (aEcrire)
        ecritLigne(signature.replace(QStringLiteral("<<<"), QStringLiteral(">>>")), false, {}, nullptr);
    etat.indentation -= NOMBRE_CARACTERES_INDENTATION;
}

// The exit of a TTraceRoutine. Only the routine it opened is closed: when the trace log
// was replaced meanwhile, or the stack no longer matches, nothing is done. The exit line
// is written only while logging is active. Never throws: it runs during unwinding.
void TMonitoring::quitteRoutine(std::uint64_t aGeneration, int aProfondeur) noexcept
{
    if (aGeneration != FGeneration)
        return;
    try {
        if (static_cast<int>(etatFil().pileNomMethodes.size()) != aProfondeur)
            return;
        sort(VARIABLE_LOGUER.load(std::memory_order_relaxed));
    } catch (...) {
        // A trace that cannot be written never changes how the routine ends.
    }
}

} // namespace zk
