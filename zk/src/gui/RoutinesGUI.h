#pragma once
// Routines of the interface: French message boxes and task dialogs, scaling a dialog down
// to its screen, placing a window in half of the screen, centring widgets, filling the
// hour, minute and month lists, and loading Qt's own French translations.
#include "zk/src/gui/TBoiteMessage.h"
#include "zk/src/gui/TDialogueTache.h"

#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

class QComboBox;
class QCoreApplication;
class QDialogButtonBox;
class QFont;
class QScreen;
class QScrollArea;
class QWidget;

namespace zk {

inline constexpr const char *MESSAGE_RETAILLE =
    "La boîte de dialogue qui va s'afficher a dû être mise à l'échelle pour s'adapter à la faible résolution "
    "de l'écran. Il est possible que certains de ses éléments soient mal placés.";

// Installs Qt's French translations on the application, so that the standard buttons read
// "Oui", "Non", "Annuler", and French sizes and dates in its file dialogs. False when the
// translations could not be found.
bool chargeTraductionsQt(QCoreApplication &aApplication);

// The percentage a window of that size must be scaled to so that it fits a screen of that
// (logical) size, keeping 50 pixels of height free; 100 when it fits.
int pourcentageRetaille(QSize aFenetre, QSize aEcran);
// The largest size a window may take on a work area of that size: the same 50 pixels of
// height are kept for the window manager's title bar, and 16 of width for its borders, which
// lie outside the window.
QSize tailleUtileFenetre(QSize aEcran);
// The buttons of a box side by side when they fit in aLargeur, else one under the other, each
// whole: squeezed into a row they would cut their captions. True when they are stacked.
bool empileBoutonsSiTropLarges(QDialogButtonBox &aBoutons, int aLargeur);
// The smallest size the window's layout lets it take.
QSize tailleMinimaleFenetre(const QWidget *aForm);
// Fits the window to a work area of that size without scaling anything: it is made narrower
// or lower, down to its layout's minimum, and its long content scrolls; a window lower than
// the content of its areas that scroll down (creeContenuDefilant) asks takes that height,
// within the work area, and a text that takes more lines once narrowed gets their height. A
// window whose least size is larger than the work area gets its content in an area that
// scrolls both ways (in a dialog whose main panel is named « pnlPrincipal », the kit's, only
// that panel: the closing buttons below it stay in view). False when even then it does not
// fit (the window is then left at its minimum).
bool ajusteALEcran(QWidget *aForm, QSize aEcran);
// The same for the work area of the window's own screen (else the main window's), and the
// window brought back inside that area (centred) when it runs off it.
bool ajusteALEcran(QWidget *aForm);
// The window at its size fits the work area of that screen (tailleUtileFenetre).
bool tientSurSonEcran(const QWidget &aForm);
// A frameless area filling aPanneau whose content scrolls vertically when the window is too
// low for it; never narrower than its content. Returns the content widget, for the caller's
// layout (widgets added to that layout move into it).
QWidget *creeContenuDefilant(QWidget *aPanneau);
// The areas that scroll a window's content: no frame, the content as wide and high as the view
// lets it, no background of their own (the panel's colour shows through).
void prepareZoneDefilante(QScrollArea &aZone);
// Fits the window to the main window's work area; only a window whose layout cannot fit is
// scaled down (fonts included), after the notice when aAvertir. Returns the percentage applied.
int retaille(QWidget *aForm, bool aAvertir, QScreen *aEcran = nullptr);
// The same for a work area of that (logical) size.
int retaille(QWidget *aForm, bool aAvertir, QSize aEcran);
int renvoieLargeurTexte(const QString &aTexte, const QFont &aFont);

enum class TTypeMessage { tmInformation, tmErreur, tmConfirmation };
// The message box of that kind, not shown (the routines below show it modally); a path in
// its text breaks at its separators, never after its opening quote.
std::unique_ptr<TBoiteMessage> creeMessage(TTypeMessage aType, const QString &aTexte, QWidget *aParent = nullptr);
void afficheInformation(const QString &aTexte);
void afficheErreur(const QString &aTexte);
// « Oui » or « Non »; Return answers « Non » unless aDefautNon is false (a question whose « Non »
// would undo what she just chose), Escape always « Non ».
bool demandeConfirmation(const QString &aTexte, bool aDefautNon = true);

// The task dialogs, not shown.
std::unique_ptr<TDialogueTache> creeConfirmationAvecCaseACocher(const QString &aCaption, const QString &aTitre,
                                                                const QString &aTexte, const QString &aTexteCaseACocher,
                                                                std::function<void(bool)> aSurClicCase, bool aDefautNon,
                                                                QWidget *aParent = nullptr);
std::unique_ptr<TDialogueTache> creeConfirmationAvecBouton(const QString &aCaption, const QString &aTitre,
                                                           const QString &aTexte, const QString &aCaptionBouton,
                                                           std::function<void(int)> aSurClicBouton, bool aDefautNon,
                                                           QWidget *aParent = nullptr);
std::unique_ptr<TDialogueTache> creeDialogueTache(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                                                  const QString &aCaptionBouton1, const QString &aCaptionBouton2,
                                                  std::function<void(int)> aSurClicBouton, QMessageBox::Icon aIcone,
                                                  QWidget *aParent = nullptr);
// Shown modally; true when closed with "Oui".
bool demandeConfirmationAvecCaseACocher(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                                        const QString &aTexteCaseACocher, std::function<void(bool)> aSurClicCase,
                                        bool aDefautNon);
bool demandeConfirmationAvecBouton(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                                   const QString &aCaptionBouton, std::function<void(int)> aSurClicBouton,
                                   bool aDefautNon);
// Shown modally; returns the modal result of the closing button.
int afficheDialogueTache(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                         const QString &aCaptionBouton1, const QString &aCaptionBouton2,
                         std::function<void(int)> aSurClicBouton, QMessageBox::Icon aIcone);

// Half of a work area: the upper or lower half (truncated height), or the left or right one.
QRect moitieHauteOuBasse(const QRect &aZone, bool aBasse);
QRect moitieGaucheOuDroite(const QRect &aZone, bool aDroite);
void placeDansMoitieHauteOuBasse(QWidget *aForm, bool aBasse);
void placeDansMoitieGaucheOuDroite(QWidget *aForm, bool aDroite);

void centreVerticalementDans(QWidget *aControl, const QWidget *aAutre);
void centreVerticalement(QWidget *aControl);
void centreHorizontalementDans(QWidget *aControl, const QWidget *aAutre);
void centreDans(QWidget *aControl, const QWidget *aAutre);
void centre(QWidget *aControl);

void remplitComboHeures(QComboBox *aCombo, int aIndexSelectionne, int aNombreVisibles);
void remplitComboMinutes(QComboBox *aCombo, int aIndexSelectionne, int aNombreVisibles);
// The twelve months from aPremierMois (1..12), wrapping round after "Décembre".
void remplitComboMois(QComboBox *aCombo, int aPremierMois, int aIndexSelectionne, int aNombreVisibles);

} // namespace zk
