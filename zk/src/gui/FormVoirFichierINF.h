#pragma once
// The raw text of the published version file, and, on demand, its release notes. The
// texts come from the network: they are shown as plain text, never as HTML.
#include "zk/src/Types.h"
#include "zk/src/classes/TErreur.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QToolButton;

namespace zk {

class TFormHelper;

// A text fetched from aURL on a worker thread while the window waits, its events still
// served; the fetch routine is envoieRequeteReseau unless replaced (tests).
using TRecuperationTexte = std::function<bool(const QString &aURL, TErreur &aErreur, QString &aTexte)>;
bool recupereTexteEnAttendant(const TRecuperationTexte &aRecuperation, const QString &aURL, TErreur &aErreur,
                              QString &aTexte);

class TFormVoirFichierINF : public QDialog
{
    Q_OBJECT
public:
    TFormVoirFichierINF(QWidget *aOwner, const QString &aNomProgramme, const QString &aTexte, const QString &aURL);

    QPlainTextEdit *fichierINF() const { return FTexte; }
    QToolButton *btnVoirReleaseNotes() const { return FBouton; }
    // Reads the text shown as a version file; when it is one, fetches its release notes.
    void voirReleaseNotes();

    TRecuperationTexte recuperation;
    std::function<void(const TErreur &)> afficheErreur;

private:
    QString FNomProgramme;
    QPlainTextEdit *FTexte;
    QToolButton *FBouton;
    TFormHelper *FHelper;
};

bool afficheFichierINF(QWidget *aOwner, const QString &aNomProgramme, bool aConfigurerSSL,
                       const TSimulateurErreurs &aSimulateur, const QString &aTexte, const QString &aURL);

} // namespace zk
