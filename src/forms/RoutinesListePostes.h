#pragma once
// The post-list routines shared by the posts editor of the wizard and the posts dashboard:
// adding posts from the usual titles, the clipboard or a posts file through the titles
// picker, copying titles to the clipboard and saving a list to a posts file.
#include "zk/src/Configuration.h"
#include "zk/src/Interfaces.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

namespace thrx {

class TActionsCollector;
class TEquipe;
class TEvenementsDispatcher;
class TListePostes;

// Pure rules, tested by tables ------------------------------------------------------

// Lines split on CR, LF or CR LF; lines beyond the first 1,000 are dropped.
inline constexpr int NOMBRE_MAXIMUM_LIGNES_PRESSE_PAPIERS = 1000;
QStringList decoupeLignes(const QString &aTexte);
// Each line trimmed and cut to aLongueurMax; blank lines and those already in aPresents
// (case ignored) left out, and those the data file could not carry (an emoji). Candidates
// are not compared with each other.
QStringList filtreCandidats(const QStringList &aLignes, const QStringList &aPresents, int aLongueurMax);

// The counter of the picker for aCoches checked lines out of aLimite allowed.
struct TEtatCompteurLignes
{
    QString texte;
    QColor couleur; // invalid: the label's usual colour
    bool validerActive = false;
};
TEtatCompteurLignes etatCompteurLignes(int aCoches, int aLimite);

// The picker's explanation (HTML); the caller's texts are HTML already.
QString descriptionChoixLignes(const QString &aPremiereChaine, int aLimiteNombreLignes, const QString &aChaineCar,
                               const QString &aChaineQuoi, int aLimiteTailleChaines);

// The clipboard text of a list of titles: sorted without regard to case, each line ended
// by CR LF.
QString texteListeIntitules(QStringList aIntitules);

// Routines with the user ---------------------------------------------------------------

// Where a file is chosen; an empty answer means cancelled. Replaceable for tests.
using TChoixFichier = std::function<QString(QWidget *aOwner, const QString &aTitre, const QString &aFiltre)>;
QString choisitFichierACharger(QWidget *aOwner, const QString &aTitre, const QString &aFiltre);
QString choisitFichierASauver(QWidget *aOwner, const QString &aTitre, const QString &aFiltre);

// The shared filter-and-pick step; aIntitules holds the present titles on entry and the
// chosen titles (in the picker's sorted order) when true is returned.
bool traitementCommun(QWidget *aOwner, TActionsCollector &aCollector, int aLimiteNombreLignes, int aLimiteTailleChaines,
                      const QString &aCaption, const QString &aPremiereChaine, const QString &aChaineQuoi,
                      const QString &aChaineCar, const QStringList &aLignes, const QString &aMessageRienAAjouter,
                      QStringList &aIntitules);
bool choisitIntitulesDepuisPressePapiers(QWidget *aOwner, TActionsCollector &aCollector, int aLimiteNombreLignes,
                                         int aLimiteTailleChaines, const QString &aCaption,
                                         const QString &aPremiereChaine, const QString &aChaineQuoi,
                                         const QString &aChaineCar, const QString &aMessageRienAAjouter,
                                         QStringList &aIntitules);

// Adds the chosen titles that are new (trimmed, cut to 20); with aSource, a title that
// comes from one of its posts takes a copy of that post (colour, flags). One dispatcher
// event for all; aFin is called once at the end.
void ajouteIntitulesPostes(TEvenementsDispatcher &aDispatcher, TListePostes &aListePostes,
                           const QStringList &aIntitules, const TListePostes *aSource,
                           const std::function<void()> &aFin);

void ajoutePostesHabituels(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                           TListePostes &aListePostes, const std::function<void()> &aFin);
void ajoutePostesDepuisPressePapiers(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                                     TListePostes &aListePostes, const std::function<void()> &aFin);
void ajoutePostesDepuisFichier(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                               TListePostes &aListePostes, const std::function<void()> &aFin,
                               const TChoixFichier &aChoix = choisitFichierACharger);

void copieListePostesDansPressePapiers(TActionsCollector &aCollector, const TListePostes &aListePostes);
// Nothing when aIntitules is null.
void copieListeTousLesPostesDansPressePapiers(const QStringList *aIntitules);

// The posts file chosen with aChoix; true when it was written.
enum class TOuvrirDossier : bool { non, oui };
enum class TMessageSauvegarde : bool { sans, avec };
bool sauveListePostesDansFichier(QWidget *aOwner, TActionsCollector &aCollector, const TListePostes &aListePostes,
                                 TOuvrirDossier aOuvrirDossier, TMessageSauvegarde aMessage,
                                 const TChoixFichier &aChoix = choisitFichierASauver);

// Gives back saved colours (undo of an automatic colouring), then empties aCouleurs.
void restaureCouleursPostes(TListePostes &aListePostes, std::map<qint64, zk::TColor> &aCouleurs);
void restaureCouleursAED(TActionsCollector &aCollector, TEquipe &aEquipe, std::map<qint64, zk::TColor> &aCouleurs);

} // namespace thrx
