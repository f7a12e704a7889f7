#pragma once
// The update check as the main window runs it: silently once after the interface is built,
// on demand from the menu (with the waiting form), then the offer of a newer version and
// its download into the Downloads folder. The window owns one and refuses to close while
// verificationEnCours().
//
// Nothing downloaded is ever started: once the download is done the box says what the file
// is (a package says how to install it) and offers the folder that holds it, nothing more.
#include "src/classes/VerificationNouvelleVersion.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace zk {
class TFormPatience;
}

namespace thrx {

class TActionsCollector;
class TParametresApplicationDemarrage;

class TMiseAJourProgramme : public QObject
{
    Q_OBJECT
public:
    // aFenetre: the owner of the dialogs; aParametres: the start-up page (the setting that
    // asks for the check at start-up); aCollector may be null.
    TMiseAJourProgramme(QWidget *aFenetre, TParametresApplicationDemarrage *aParametres, TActionsCollector *aCollector);
    ~TMiseAJourProgramme() override;

    // After each rebuild of the interface: a silent check after 1000 ms, once per run.
    bool verifierAuDemarrage();
    // The menu item "Vérifier si une nouvelle version est disponible".
    bool verifierDepuisMenu();
    bool verificationEnCours() const { return FVerificateur->verificationEnCours(); }
    // The data read again (viewer mode): their start-up page and journal; null for none.
    void fixeDonnees(TParametresApplicationDemarrage *aParametres, TActionsCollector *aCollector);

    // The offer of aVersion, then its download when chosen.
    void proposerTelechargementNouvelleVersion(const zk::TVersionINF &aVersion);

    TVerificateurNouvelleVersion &verificateur() { return *FVerificateur; }
    // Whether a modal box is open; by default QApplication::activeModalWidget().
    std::function<bool()> boiteModaleOuverte;
    // The Downloads folder; replaceable (tests).
    std::function<QString()> repertoireTelechargement;
    // The offer's answer (true: download), the setting written back; replaceable (tests).
    std::function<bool(const zk::TVersionINF &, bool &aVerifierAuDemarrage)> demandeTelechargement;
    // The download window (true when the file was saved); replaceable (tests).
    std::function<bool(const zk::TVersionINF &, const QString &aRepertoire)> telecharge;
    // The end of a download: the question that says what the file is and how to install it
    // (messageVersionTelechargee); true opens its folder. Replaceable (tests).
    std::function<bool(const QString &aTexte)> demandeOuvrirDossier;
    // What the end of a check shows when it is not silent; replaceable (tests).
    std::function<void(const QString &)> afficheInformation;
    std::function<void(const zk::TErreur &)> afficheErreur;

    // An unreachable service, offline above all: a calm French sentence, then the failure's
    // own French sentence.
    static QString messageServiceInjoignable(const zk::TErreur &aErreur);

private:
    void termine(bool aNouvelleVersion, const zk::TVersionINF &aVersion, const zk::TErreur &aErreur, bool aSilencieuse);

    QWidget *FFenetre;
    TParametresApplicationDemarrage *FParametres;
    TActionsCollector *FCollector;
    TVerificateurNouvelleVersion *FVerificateur;
    QPointer<zk::TFormPatience> FFormPatience;
};

} // namespace thrx
