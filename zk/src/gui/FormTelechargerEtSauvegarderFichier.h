#pragma once
// The download window: fetches the new version's file on a worker thread while a progress
// bar follows it (progress reaches the window by queued calls, at most every 50 ms). The
// file is never run: on success the window offers to open the folder that holds it.
#include "zk/src/RoutinesInternet.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TErreur.h"

#include <QDialog>
#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;
class QThread;

namespace zk {

class TFormHelper;

// Whether the end of a successful download shows its message.
enum class TMessageTermine : bool { sans, avec };

class TFormTelechargerFichier : public QDialog
{
    Q_OBJECT
public:
    static constexpr int INTERVALLE_PROGRESSION_MS = 50;
    static constexpr int ATTENTE_FERMETURE_MS = 1000;

    // The download itself; telechargeNouvelleVersion unless replaced (tests).
    using TTelechargeur = std::function<bool(
        const TVersionINF &, const QString &aNomProgramme, const QString &aRepertoire, bool aConfigurerSSL, TErreur &,
        const TSimulateurErreurs &, const TEvenementsTelechargement &, QString *aCheminFichier)>;

    TFormTelechargerFichier(QWidget *aOwner, const QString &aCaption, const QString &aNomProgramme,
                            const TVersionINF &aVersion, const QString &aRepertoire, bool aConfigurerSSL,
                            TMessageTermine aMessageTermine, const TSimulateurErreurs &aSimulateur);
    ~TFormTelechargerFichier() override;

    bool telechargementOk() const { return FTelechargementOk; }
    QProgressBar *progressBar() const { return FBarre; }
    QLabel *lblInformation() const { return FLabel; }
    // The path of the file written, once the download succeeded.
    const QString &cheminFichier() const { return FCheminFichier; }

    TTelechargeur telechargeur;
    // What the end shows; replaceable (tests). By default the error viewer, and the
    // success message that offers to open the folder.
    std::function<void(const TErreur &)> afficheErreur;
    std::function<void(const QString &aCheminFichier)> afficheSucces;

protected:
    void showEvent(QShowEvent *aEvenement) override;
    void closeEvent(QCloseEvent *aEvenement) override;
    void keyPressEvent(QKeyEvent *aEvenement) override;

private:
    void demarre();
    void termine();

    TVersionINF FNouvelleVersionINF;
    bool FTelechargementOk = false;
    bool FMessageTelechargementTermine;
    QString FNomProgrammePourMessage;
    bool FConfigurerExplicitementPileSSL;
    QString FRepertoireSauvegarde;
    TSimulateurErreurs FSimulateurErreurs;
    TErreur FErreur;
    QString FCheminFichier;
    std::atomic<bool> FResultat{false};
    QProgressBar *FBarre;
    QLabel *FLabel;
    TFormHelper *FHelper;
    QThread *FTache = nullptr;
    bool FDemarre = false;
    bool FFini = false;
};

// True when the file was downloaded and saved.
bool afficheTelechargementFichier(QWidget *aOwner, const QString &aCaption, const QString &aNomProgramme,
                                  const TVersionINF &aVersion, const QString &aRepertoire, bool aConfigurerSSL,
                                  TMessageTermine aMessageTermine, const TSimulateurErreurs &aSimulateur);

} // namespace zk
