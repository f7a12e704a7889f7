#pragma once
// Over the calendar frame: no built-in calendar for a zone in France or overseas; offers to
// download it from the web service. The request's inputs are read on the main thread; a
// worker thread runs only the download, with its own error object, and leaves its result
// in a record shared under a mutex, which the frame reads on the main thread. Nothing else
// crosses threads: Qt's own locks (event queue, thread pool) are invisible to the thread
// checker of the test build. A frame destroyed meanwhile leaves the record abandoned: the
// worker, or the destructor if the result is already there, deletes the file; the
// destruction also stops a running download within a second.
#include "src/classes/RoutinesWeb.h"

#include "zk/src/classes/TErreur.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QProgressBar;
class QTimer;

namespace zk {
class THtPanel;
}

namespace thrx {

class TIdentiteEtablissement;
struct TCommandLine;

// The end of a download, on the main thread: its result, the file written (in the data
// folder) and the attempt's own error.
using TCallbackFinTelechargementCalendrierScolaire =
    std::function<void(bool aReussi, const QString &aNomFichierCalendrier, const zk::TErreur &aErreur)>;

// The request's parameters: the school identity and the computer, read now (main thread).
TParametresRequeteCalendrier parametresRequeteCalendrier(const TIdentiteEtablissement *aIdentite,
                                                         const QWidget *aFenetre);

class TFrameTelechargerCalendrierScolaire : public QWidget
{
    Q_OBJECT
public:
    TFrameTelechargerCalendrierScolaire(QWidget *aParent, int aAnneeScolaire, const QString &aGrandeZone,
                                        const TIdentiteEtablissement *aIdentite, bool aConfigurerExplicitementPileSSL,
                                        const TCommandLine *aCommandLine,
                                        TCallbackFinTelechargementCalendrierScolaire aCallback);
    ~TFrameTelechargerCalendrierScolaire() override;

    zk::THtPanel *panneau() const { return pnlDescription; }
    bool telechargementEnCours() const { return FEchange != nullptr; }
    // Workers still running in the program, frames destroyed or not (tests wait for none).
    static int nombreTelechargementsEnCours();
    // The button's routine: asks, then starts the download.
    void callbackTelechargerCalendrierScolaire();
    void recentrer();

private:
    struct TEchange;
    void relitEchange();
    void finTelechargement(bool aReussi, const QString &aNomFichier, const zk::TErreur &aErreur);

    zk::THtPanel *pnlDescription;
    QProgressBar *FProgression;
    int FAnneeScolaire;
    int FCodeGrandeZone;
    const TIdentiteEtablissement *FIdentite;
    bool FConfigurerExplicitementPileSSL;
    const TCommandLine *FCommandLine;
    TCallbackFinTelechargementCalendrierScolaire FCallbackFinTelechargement;
    std::shared_ptr<TEchange> FEchange; // while a download runs
    QTimer *FMinuterie;
};

} // namespace thrx
