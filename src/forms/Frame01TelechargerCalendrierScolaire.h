#pragma once
// Over the calendar frame: no built-in calendar for a zone in France or overseas; offers to
// download it from the web service. The request's inputs are read on the main thread; a
// worker runs only the download, with its own error object, and hands the result back by
// a queued call that a destroyed frame no longer receives (its file is then deleted). The
// frame's destruction stops a running download within a second.
#include "src/classes/RoutinesWeb.h"

#include "zk/src/classes/TErreur.h"

#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QProgressBar;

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
    bool telechargementEnCours() const { return FEnCours; }
    // The button's routine: asks, then starts the download.
    void callbackTelechargerCalendrierScolaire();
    void recentrer();

private:
    void finTelechargement(bool aReussi, const QString &aNomFichier, const zk::TErreur &aErreur);

    zk::THtPanel *pnlDescription;
    QProgressBar *FProgression;
    int FAnneeScolaire;
    int FCodeGrandeZone;
    const TIdentiteEtablissement *FIdentite;
    bool FConfigurerExplicitementPileSSL;
    const TCommandLine *FCommandLine;
    TCallbackFinTelechargementCalendrierScolaire FCallbackFinTelechargement;
    bool FEnCours = false;
    std::shared_ptr<std::atomic_bool> FAnnulation;
};

} // namespace thrx
