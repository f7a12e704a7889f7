#pragma once
// The program's trace log: one text file of dated lines telling what the program does.
// Every traced routine is bracketed by an entry line and an exit line, nested routines
// indented five spaces further. On demand each traced routine is timed and those slower
// than a threshold get a timing line, in the trace log or in a timing log of its own.
//
// How to trace (the one idiom of the program):
//
//     void TBarrette::deplace(...)
//     {
//         ZK_TRACE_ROUTINE("TBarrette.deplace");   // entry line now, exit line on every way out
//         ZK_TRACE(u"Nouvelle position", position); // any overload of TMonitoring::_
//         ...
//     }
//
// Both macros test the active flag first: when the log is off, neither builds a string
// nor evaluates its arguments. Any thread may trace; nesting is counted per thread.
#include "zk/src/Types.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

class QDateTime;
class QObject;
namespace spdlog {
class logger;
}

namespace zk {

class TMonitoring;

// Logging active. True from start; the main window sets it from its command line before
// the library start-up. While false, every trace operation returns at once.
extern std::atomic<bool> VARIABLE_LOGUER;

// The program's one trace log; empty until initialiseLibrairie has run. It is created and
// released on the main thread while no other thread traces (start-up and shutdown).
extern std::unique_ptr<TMonitoring> VARIABLE_MONITORING;

// The trace log when logging is active and the log exists, else nullptr.
inline TMonitoring *monitoringActif() noexcept
{
    return VARIABLE_LOGUER.load(std::memory_order_relaxed) ? VARIABLE_MONITORING.get() : nullptr;
}

// One timed routine: its name and the moment (monotonic milliseconds) it was entered.
class TChronometre
{
public:
    TChronometre(QString aRoutine, std::int64_t aDebutMs) : FNomRoutine(std::move(aRoutine)), FDebutMs(aDebutMs) {}
    const QString &routine() const { return FNomRoutine; }
    std::int64_t debutMs() const { return FDebutMs; }

private:
    QString FNomRoutine;
    std::int64_t FDebutMs;
};

class TMonitoring
{
public:
    static constexpr QStringView NOM_CATEGORIE_CHRONOMETRAGE = u"CHRONOMETRE";
    static constexpr int NOMBRE_CARACTERES_INDENTATION = 5;

    // A blank trace-log path gives the executable's name with ".log"; a blank or relative
    // path is taken in the program's data folder (the executable's folder is read-only).
    // The viewer options (aUtiliserCodeSiteExpress, aUtiliserLiveViewer,
    // aUtiliserAPIEurekaLogPourCodeSite, aCheminCompletFichierCSL, aComponent) are kept
    // for the callers' sake only: there is no external live viewer nor crash reporter's
    // log interface on Linux, so nothing is ever sent to them and no viewer file is made.
    TMonitoring(const QString &aCheminCompletFichierMonitoring, TChronometrage aChronometrerMethodes,
                TEmplacementChronometrages aChronometragesAPart, int aLimiteDeltaTempsChronometre,
                const QString &aCheminCompletFichierChronometrages,
                TOptionVisionneuse aUtiliserCodeSiteExpress = TOptionVisionneuse::inactive,
                TOptionVisionneuse aUtiliserLiveViewer = TOptionVisionneuse::inactive,
                TOptionVisionneuse aUtiliserAPIEurekaLogPourCodeSite = TOptionVisionneuse::inactive,
                const QString &aCheminCompletFichierCSL = QString(), QObject *aComponent = nullptr);
    ~TMonitoring();
    TMonitoring(const TMonitoring &) = delete;
    TMonitoring &operator=(const TMonitoring &) = delete;

    // Output operations; each line gets the current thread's indentation.
    void _(QAnyStringView aChaine);
    void _objet(const QObject *aObject);            // "On écrit l'objet <classe>"
    void _objet(QAnyStringView aNomClasse);         // same, for a class that is not a QObject
    void _(QAnyStringView aChaine, double aDouble); // "%s = %f", two decimals, user's locale
    template <std::integral I>
    requires(!std::same_as<I, bool>) void _(QAnyStringView aChaine, I aEntier)
    {
        entier(aChaine, static_cast<std::int64_t>(aEntier));
    }
    template <std::same_as<bool> B>
    void _(QAnyStringView aChaine, B aBoolean) // "%s = TRUE" / "%s = FALSE"
    {
        booleen(aChaine, aBoolean);
    }
    void _(QAnyStringView aChaine, QAnyStringView aChaine2); // "%s = %s"
    void _(QAnyStringView aChaine, const QList<qint64> &aListe);
    void _(QAnyStringView aChaine, const QStringList &aListe);
    void _hr();     // an empty line: the time stamp alone
    void _config(); // the timing threshold, category "CONFIGURATION"

    // Entry and exit of a routine. Prefer ZK_TRACE_ROUTINE, which pairs them on every way
    // out. _out without a matching _in on the same thread fails an assertion.
    void _in(QAnyStringView aNomRoutine);
    void _out();

    // The current thread's indentation in spaces and number of open routines.
    int indentation() const;
    int profondeur() const;

    const QString &cheminFichierMonitoring() const { return FCheminFichierMonitoring; }
    const QString &cheminFichierChronometrage() const { return FCheminFichierChronometrage; }
    bool chronometrer() const { return FChronometrer; }
    bool chronometragesAPart() const { return FChronometragesAPart; }
    int limiteDeltaTempsChronometre() const { return FLimiteDeltaTempsChronometre; }

    // The monotonic clock (milliseconds) that times routines; tests fix it.
    void fixeHorloge(std::function<std::int64_t()> aHorlogeMs);

    // "dd/MM/yyyy HH:mm:ss" as the French locale writes a date and time; the time is left
    // out at midnight exactly.
    static QString horodatage(const QDateTime &aMoment);

    // Where a trace file goes: blank -> the executable's name with aExtension; relative ->
    // in the data folder; absolute -> as given.
    static QString cheminFichier(const QString &aChemin, const QString &aExtension);

private:
    friend class TTraceRoutine;
    struct EtatFil;
    EtatFil &etatFil() const;

    void ecritLigne(const QString &aTexte, bool aAjouterIndentation, QStringView aCategorie, spdlog::logger *aCible);
    void entier(QAnyStringView aChaine, std::int64_t aEntier);
    void booleen(QAnyStringView aChaine, bool aBoolean);
    int entre(QAnyStringView aNomRoutine);
    void sort(bool aEcrire);
    void quitteRoutine(std::uint64_t aGeneration, int aProfondeur) noexcept;

    const std::uint64_t FGeneration;
    bool FUtiliserAPIEurekaLog;
    bool FChronometragesAPart;
    bool FUtiliserCodeSiteExpress;
    bool FUtiliserLiveViewer;
    int FLimiteDeltaTempsChronometre;
    bool FChronometrer;
    QString FCheminFichierMonitoring;
    QString FCheminFichierChronometrage;
    std::shared_ptr<spdlog::logger> FFichierMonitoring;
    std::shared_ptr<spdlog::logger> FFichierChronometrage;
    std::function<std::int64_t()> FHorlogeMs;
};

// Writes the entry line of a routine when built and its exit line (with the timing line
// when due) when destroyed, so a return or an exception both close the routine. Costs one
// flag test when logging is off. Use it through ZK_TRACE_ROUTINE.
class TTraceRoutine
{
public:
    [[nodiscard]] explicit TTraceRoutine(QAnyStringView aNomRoutine)
    {
        if (TMonitoring *m = monitoringActif()) {
            FProfondeur = m->entre(aNomRoutine);
            FGeneration = m->FGeneration;
        }
    }
    ~TTraceRoutine()
    {
        if (FProfondeur > 0)
            if (TMonitoring *m = VARIABLE_MONITORING.get())
                m->quitteRoutine(FGeneration, FProfondeur);
    }
    TTraceRoutine(const TTraceRoutine &) = delete;
    TTraceRoutine &operator=(const TTraceRoutine &) = delete;

private:
    std::uint64_t FGeneration = 0;
    int FProfondeur = 0;
};

} // namespace zk

#define ZK_TRACE_CONCAT_(a, b) a##b
#define ZK_TRACE_CONCAT(a, b) ZK_TRACE_CONCAT_(a, b)

// Traces the enclosing routine: ZK_TRACE_ROUTINE("TClasse.methode");
#define ZK_TRACE_ROUTINE(nomRoutine) const ::zk::TTraceRoutine ZK_TRACE_CONCAT(zkTraceRoutine_, __LINE__)(nomRoutine)

// Writes one trace line with any overload of TMonitoring::_ ; the arguments are evaluated
// only when logging is active: ZK_TRACE(u"Nombre de barrettes", liste.size());
#define ZK_TRACE(...)                                                                                                  \
    do {                                                                                                               \
        if (::zk::TMonitoring *zkMonitoring_ = ::zk::monitoringActif())                                                \
            zkMonitoring_->_(__VA_ARGS__);                                                                             \
    } while (false)
