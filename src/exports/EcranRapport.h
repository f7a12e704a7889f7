#pragma once
// What the three report screens add to the report frame: their options stored per format
// in their settings page (edited in place, kept whatever closes the dialog), the header
// and footer kinds with their journal entries and custom texts, the save flow with its
// error box and after-save actions and, for the reports made per AED, the preview of the
// selected AED, the large preview, the save of every checked AED and one file per AED.
#include "src/classes/ActionsCollector.h"
#include "src/classes/modele/Enumerations.h"
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"
#include "src/exports/DialogueRapport.h"
#include "src/exports/MiseEnPageRapport.h"

#include <functional>

class QBoxLayout;

namespace zk {
class TRenduClasseur;
}

namespace thrx {

class TAnneeScolaire;
class TSurveillant;
class TTheme;
struct TCommandLine;

// What a report screen is given; nothing of it is owned.
struct TContexteRapport
{
    TAnneeScolaire *anneeScolaire = nullptr;
    TActionsCollector *collector = nullptr;
    const TTheme *theme = nullptr; // may be null
    const TCommandLine *commandLine = nullptr;
    QString nomEtablissement;
    bool afficherMessageMiseEchelle = false;
};

// The journal entries of a report's header and footer: a kind chosen, a custom text set.
struct TJournalEnteteOuPied
{
    std::function<void(bool aEntete, TPositionHeaderFooter aPosition, int aType)> type;
    std::function<void(bool aEntete, TPositionHeaderFooter aPosition, const QString &aTexte)> texte;
};

// The labels of a report's header and footer kinds, in kind order.
template <typename TAssistant>
QStringList libellesEnteteOuPied()
{
    QStringList l;
    for (int i = 0; i < TAssistant::nombreLibelles(); ++i)
        l << TAssistant::renvoieLibelle(i);
    return l;
}

// The journal entries of a report whose kinds are of type E (none without a journal).
template <typename E>
TJournalEnteteOuPied
journalEnteteOuPied(TActionsCollector *aCollector, void (TActionsCollector::*aType)(bool, TPositionHeaderFooter, E),
                    void (TActionsCollector::*aTexte)(bool, TPositionHeaderFooter, const QString &))
{
    TJournalEnteteOuPied j;
    if (aCollector == nullptr)
        return j;
    j.type = [aCollector, aType](bool aEntete, TPositionHeaderFooter aPosition, int aValeur) {
        (aCollector->*aType)(aEntete, aPosition, static_cast<E>(aValeur));
    };
    j.texte = [aCollector, aTexte](bool aEntete, TPositionHeaderFooter aPosition, const QString &aValeur) {
        (aCollector->*aTexte)(aEntete, aPosition, aValeur);
    };
    return j;
}

// The texts of a report made per AED.
struct TTextesRapportParAED
{
    QString titreTous;                   // save dialog of every checked AED
    QString messageTous;                 // "%1": the file's name
    QString titreUn;                     // "%1": the AED
    QString nomInitialUn;                // when the AED's name is no safe file name
    QString messageUn;                   // "%1": the AED, "%2": the file's name
    QString titreApercuEnGrand;          // "%1": the AED
    QString captionValiderApercuEnGrand; // "%1": the AED
    QString unFichier;                   // count sentence of the individual files
    QString plusieursFichiers;           // "%1": the count
    std::function<void(const QString &aFichier, int aNombre)> journalise;
};

class TEcranRapport : public TDialogueRapport
{
    Q_OBJECT
public:
    TEcranRapport(QWidget *aParent, const TContexteRapport &aContexte, TFormatRapport aFormat, TRapportParAED aParAED,
                  TParametresApplicationClasseDeBase &aParametres, const QStringList &aLibellesEnteteOuPied,
                  int aTypePersonnalise, TJournalEnteteOuPied aJournal);

    // Replaceable so that tests answer in place of the user and the desktop.
    std::function<QString(const QString &aTitre, const QString &aNomInitial)> choisitFichier;
    std::function<QString(const QString &aTitre)> choisitDossier;
    std::function<void(const QString &)> afficheInformation;
    std::function<void(const QString &)> afficheErreur;
    // A yes/no question, « Non » by default (the names taken in the chosen folder).
    std::function<bool(const QString &)> demandeConfirmation;
    std::function<bool(QString &aValeur, const QString &aCaption, const QString &aLibelle)> saisitTexte;
    std::function<bool(const QString &)> ouvreFichier; // false: no program opened it (and the user was told)
    std::function<void(const QString &)> ouvreDossier;
    std::function<bool(const zk::TRenduClasseur &aRendu, const QString &aTitre, const QString &aCaptionValider)>
        previsualiseEnGrand;

    // The report's main save (after Valider). False when nothing was written. Never throws.
    virtual bool enregistre() = 0;
    // « Valider » saves while the options stay open: the dialog closes once the file is written,
    // and a cancelled file dialog or a failed write leaves it as she set it.
    void done(int aResultat) override;

    // Settings of the dialog's format: aNom without its "PDF" or "XLS" prefix.
    template <typename T>
    T valeur(const char *aNom) const
    {
        return detail::depuisValeur<T>(FParametres.valeur(indice(aNom)));
    }
    template <typename T>
    void fixe(const char *aNom, const T &aValeur)
    {
        FParametres.fixeValeur(indice(aNom), detail::versValeur<T>(aValeur));
    }

    // The kind chosen at header or footer position aIndice (0-2 header, 3-5 footer).
    int typeEnteteOuPied(int aIndice) const;
    // The custom text of header or footer position aIndice (0-2 header, 3-5 footer).
    QString texteAutre(int aIndice) const;
    void saisitTextePersonnalise(int aIndice);

    // Per-AED reports: the AED of the list's current line (null when none or not found),
    // the save of one AED (the large preview's validation), one file per checked AED.
    const TSurveillant *aedSelectionne() const;
    bool enregistreUnAED(const TSurveillant &aAED);
    bool enregistreTousLesAED();
    void enregistreFichiersIndividuels();
    void voirApercuEnGrand();

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override;
    // Reads the settings into the controls, with the signals held; then the first refresh.
    void demarre();
    // The refresh: settings written, journal entries, enabling, preview rebuilt.
    void rafraichit();

    // A check box of the report's own options in aDisposition (the options zone when
    // null), bound to the setting aReglage of the format.
    QCheckBox *ajouteCase(const char *aObjet, const QString &aTexte, const char *aReglage,
                          QBoxLayout *aDisposition = nullptr);
    // Each report: its own controls from and to the settings, their enabling, its preview.
    virtual void chargeOptions() = 0;
    virtual void ecritOptions() = 0;
    virtual void activeOptions() = 0;
    virtual void reconstruitApercu() = 0;
    // Per-AED reports: the sheet of one AED and the texts.
    virtual void construitFeuilleAED(zk::TClasseur &aClasseur, int aFeuille, const TSurveillant &aAED) const;
    virtual const TTextesRapportParAED &textesParAED() const;

    // The page set-up from the page controls; the six header and footer texts from
    // aTexte (the kind chosen at a position, its custom text).
    TMiseEnPageRapport
    miseEnPageBase(zk::TOrientationPage aOrientation,
                   const std::function<QString(int aType, const QString &aAutre)> &aTexte = {}) const;
    // Fills the AED list (names in order), every line checked, the first one selected.
    void remplitAED(const QStringList &aNoms);
    // The per-AED preview of the selected AED (none: nothing changes).
    void apercuAEDSelectionne();
    // Asks the file, writes the workbook, then the journal, message and openings.
    bool ecritAvecDialogue(const QString &aTitre, const QString &aNomInitial,
                           const std::function<std::unique_ptr<zk::TClasseur>()> &aConstruit,
                           const QString &aSignetRacine, const std::function<void(const QString &)> &aJournalise,
                           const std::function<QString(const QString &)> &aMessage);
    // "au format PDF" or "au format Excel".
    QString motFormat() const;

    TContexteRapport FContexte;

private:
    int indice(const char *aNom) const;

    TParametresApplicationClasseDeBase &FParametres;
    TJournalEnteteOuPied FJournal;
    int FTypePersonnalise;
    std::vector<std::pair<QCheckBox *, const char *>> FCases;
    bool FChargement = true;
};

} // namespace thrx
