#pragma once
// The options of the command line, as a plain value. The main window parses them at
// start, applies the consistency rules, keeps the object for the whole run and hands it
// to what needs folders, viewer mode or a debugging switch. Every Boolean option is a
// switch (present = true); absent options keep false, 0 or an empty text.
#include <QString>
#include <QStringList>

#include <optional>

namespace thrx {

struct TCommandLine
{
    bool Capture = false;                  // -Capture, -c: screen-capture mode
    bool Numeros = false;                  // -Numeros, -n: screen numbers in titles
    bool Actions = false;                  // -Actions, -a: action-history menu item
    bool Dev = false;                      // -Dev, -d: developer-information menu item
    bool BaguetteMagique = false;          // -BaguetteMagique, -bm: random bars in the planner views
    bool DonneesCompletes = false;         // -DonneesCompletes, -dc: full data-file preview
    bool TracerActions = false;            // -TracerActions, -ta: each save also writes the journal file
    bool NoEurekaLog = false;              // -NoEurekalog, -ne: crash reporter off
    QString RepertoireRacine;              // -RepertoireRacine, -rr <folder>: data folder
    QString RepertoireSauvegarde;          // -RepertoireSauvegarde, -rs <folder>: backup folder
    bool Visionneuse = false;              // -Visionneuse, -v: viewer mode
    bool NoUpdate = false;                 // -NoUpdate, -nu: keep the format of the file read
    bool Loguer = false;                   // -Log, -l: trace log on
    bool LoguerCodeSite = false;           // -LoguerCodeSite, -lcs
    bool LoguerApiEurekaLog = false;       // -LoguerApiEurekaLog, -la
    bool LoguerChronometrage = false;      // -LoguerChronometrage, -lc: timing of traced routines
    bool LoguerChronometrageAPart = false; // -LoguerChronometrageAPart, -lcap: timing in its own file
    int LoguerSeuilChronometrage = 0;      // -LoguerSeuilChronometrage, -lsc <ms>: timing threshold
    bool LoguerCodeSiteLiveViewer = false; // -LoguerCodeSiteLiveViewer, -lcslv

    // The rules that follow parsing, in order: capture mode clears the numbering and the
    // developer switches; without the log no trace option holds and the threshold is 0;
    // the log through the crash reporter clears the live viewer; without timing its own
    // file and the threshold go; a negative threshold becomes 0. (NoUpdate's effect on
    // the format flag is the caller's.)
    void appliqueReglesCoherence();

    bool operator==(const TCommandLine &) const = default;
};

// What a line asks besides a run: its version or its help, which the program answers on its
// standard output before any window, display or not (-version, -help, -h).
enum class TDemandeLigneCommande {
    Lancement,
    Version,
    Aide,
};

// What the parsing of the program's arguments gave: the options, or the French message
// that says what is wrong (an unknown option, a missing or non-integer value, an
// unexpected argument). The rules are not applied yet.
struct TResultatLigneCommande
{
    TCommandLine FCommandLine;
    TDemandeLigneCommande FDemande = TDemandeLigneCommande::Lancement;
    QString FErreur; // empty when the arguments were understood

    bool valide() const { return FErreur.isEmpty(); }
};

// Parses aArguments (the program's name first, as QCoreApplication::arguments gives
// them). Options are long names after one dash ("-Log") or two, or their aliases
// ("-l"); names and aliases are matched as written. The three options with a value take
// it from the next argument.
TResultatLigneCommande analyseLigneCommande(const QStringList &aArguments);

// The text of -help: how to start the program, then every option in the man page's order, each
// with its alias, its value and what it does.
QString texteAideLigneCommande();

// What Qt's own options of a line say of the display, each the last one given, as Qt reads them.
struct TOptionsAffichageQt
{
    std::optional<QString> FPlateforme; // -platform: the display platform ("xcb", "wayland;xcb")
    QString FAffichageX;                // -display: the X display, in place of DISPLAY
    QString FDossierModules;            // -platformpluginpath: in place of QT_QPA_PLATFORM_PLUGIN_PATH
};

// aArguments less the options that Qt's application object takes for itself (-platform xcb,
// -style Fusion, -reverse...), each with its value: what the program reads once that object has
// removed them. aAffichage, when given, gets what they say of the display.
QStringList sansOptionsQt(const QStringList &aArguments, TOptionsAffichageQt *aAffichage = nullptr);

} // namespace thrx
