/*
 * Turns texts, hints and image indexes into HTML fragments, and a set of display options into
 * style sheets, then hands both to a THtPanel. Fragments travel from the static builders to the
 * caller as strings or lists, and from there, with a THtPanelParametres, to injecte. A button also
 * needs a second path: the routine name given to its markup has to be registered in the panel, and
 * ajouteBouton does both in one call. The builder class holds no state of its own, so what must
 * outlast a call, such as the callbacks, lives in the panel.
 */
#pragma once
// HTML fragments and style sheets of the library's HTML panels. Every generator is a pure
// string function. Plain text (texts, hints, captions, addresses) is HTML-escaped here, so
// that what comes from the data, the user, an exception or the network never becomes markup;
// the "aContenu" arguments are fragments already built by these routines and go in as they are.
#include "zk/src/Configuration.h"

#include <QString>
#include <QStringList>

namespace zk {

// A forward declaration is enough for the signatures below, which take the panel by reference. The
// two button templates call its members, so the full header is included after the namespace closes
// and before their bodies.
class THtPanel;

enum class TAlertes { taPrimary, taSecondary, taSuccess, taDanger, taWarning, taInfo };
enum class TIconeHtPanel {
    tiaInformation,
    tiaPouce,
    tiaAvertissement,
    tiaCadenasOuvert,
    tiaAmpoule,
    tiaTelecharger,
    fiaCalculatrice
};
enum class TPositionsHint { tphTop, tphBottom, tphTopRight, tphTopLeft, tphLeft, tphRight };
enum class TVariantesHint { tvhDefault, tvhInfo, tvhError, tvhWarning, tvhSuccess };
// Two-way options of the builder's calls, "false" value first (zk/src/Types.h).
enum class TCoinsAlerte : bool { carres, arrondis };
// Being separate scoped types, these options convert neither from bool nor into each other. Two of
// them swapped in a call therefore fail to compile, where plain bools would pass unnoticed.
enum class TCentrageAlerte : bool { nonCentree, centree };
enum class TCentrageTexte : bool { nonCentre, centre };
enum class TConteneurBoutons : bool { sans, avec };
enum class THtmlPrecedent : bool { conserve, efface };
enum class TBaliseBody : bool { sans, avec };
enum class TCSSAvertissement : bool { sans, avec };
enum class TCSSInformation : bool { sans, avec };
enum class TCSSLiens : bool { sans, avec };

QString nomClasseAlerte(TAlertes a);
QString couleurFondAlerte(TAlertes a);
QString nomIcone(TIconeHtPanel i);
QString suffixePositionHint(TPositionsHint p);
QString nomClasseHint(TVariantesHint v);
QString suffixeVarianteHint(TVariantesHint v);
QString couleurFondHint(TVariantesHint v);
QString couleurTexteHint(TVariantesHint v);

class THtml
{
public:
    // The text with <, >, &, " and ' replaced by their entities.
    static QString echappe(const QString &aTexte);
    static QString A(const QString &aURL, const QString &aText, const QString &aHint = QString());
    static QString IMG(int aIndexImage, int aImageWidth = 0, int aImageHeight = 0, bool aGriserImage = false);
    static QString br(int n = 1);
    static QString space(int n = 1);
    static QString hr();
};

// Plain options with public fields: callers change what they need, then pass the object to injecte
// or injecteParametres, which take it by const reference and so leave it reusable for another
// panel.
class THtPanelParametres
{
public:
    // Several int fields, such as bodyPadding, imgMarging and iconeInformationTaille, have no
    // initializer in their declaration. They hold no defined value until this constructor sets
    // them, so a new field of that kind must be set there as well.
    THtPanelParametres();

    QStringList CSS() const;
    QStringList HTML() const;

    bool allowScaling = false;
    bool autoHeight = true;
    TColor couleurFond;
    bool A = true;
    bool IMG = true;
    bool AVERTISSEMENT = true;
    bool INFORMATION = true;
    TIconeHtPanel iconeInformation = TIconeHtPanel::tiaInformation;
    bool iconeInformationAfficher = true;
    QString iconeInformationCouleur;
    int iconeInformationTaille;
    int iconeInformationTopPosition;
    int iconeInformationLeftRightPosition;
    bool iconeInformationADroite = true;
    QString iconeInformationHint;
    TPositionsHint iconeInformationPosition = TPositionsHint::tphBottom;
    TVariantesHint iconeInformationVariante = TVariantesHint::tvhDefault;
    bool boutons = true;
    QString couleurFondBoutonHover;
    int largeurBoutons = 300;
    bool bodyAfficherBordure = true;
    int bodyLargeurBordure = 1;
    QString bodyCouleurBordure;
    int bodyPadding;
    int bodyMarging;
    int imgMarging;
    int imgPadding;
    int epaisseurBordureAlertesArrondies;
    int epaisseurBordureGaucheAlertesPasArrondies;
    int pourcentageLargeurAlertes;
    // One flag for each value of TAlertes, all off at the start. ALERTE receives no
    // THtPanelParametres, so asking it for a kind of alert does not switch on the matching flag;
    // that is left to the caller.
    bool alertePrimary = false;
    bool alerteSecondary = false;
    bool alerteSuccess = false;
    bool alerteDanger = false;
    bool alerteWarning = false;
    bool alerteInfo = false;
    // The only hint flag that starts on, matching tvhDefault, which the aVarianteHint arguments
    // below take when omitted. A caller that passes another variant has to set that variant's flag
    // itself.
    bool hintDefault = true;
    bool hintInfo = false;
    bool hintError = false;
    bool hintWarning = false;
    bool hintSuccess = false;
};

class THtPanelBuilder
{
public:
    static QString ENCADRE_AVEC_HINT(const QString &aContenu, const QString &aHint,
                                     TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                     TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString ENCADRE_DIV(const QString &aContenu, const QString &aCSSClass = QString());
    static QString ENCADRE_CENTER(const QString &aContenu);
    // Closes what DEBUT_DIV_CONTAINER_BOUTONS opens. They are separate so that several buttons can
    // go between them; a caller using them directly must emit both.
    static QString FIN_DIV();
    static QString DEBUT_DIV_CONTAINER_BOUTONS();
    // Arguments are positional, so giving a hint means spelling out the corners and both centrings
    // first. Those three have distinct types, which lets the compiler catch a wrong order.
    static QString ALERTE(const QString &aChaine, TAlertes aTypeAlerte,
                          TCoinsAlerte aAlerteArrondie = TCoinsAlerte::arrondis,
                          TCentrageAlerte aAlerteCentree = TCentrageAlerte::nonCentree,
                          TCentrageTexte aTexteCentre = TCentrageTexte::nonCentre, const QString &aHint = QString(),
                          TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                          TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString AVERTISSEMENT(const QString &aChaine, const QString &aHint = QString(), bool aGras = false,
                                 TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                 TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString INFORMATION(const QString &aChaine, const QString &aHint = QString(), bool aGras = false,
                               TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                               TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString DIV_AVERTISSEMENT(const QString &aChaine, bool aGras = false);
    static QString ICONE(TIconeHtPanel aTypeIcone, const QString &aHint = QString(),
                         TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                         TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    // The id comes before the routine name here, whereas htmlBoutonCliquable takes the routine
    // name second and the id fifth. All are QString, so the compiler accepts a call written in the
    // other function's order.
    static QString htmlBoutonCliquableEx(int aIndexImage, const QString &aIdCssBouton, const QString &aNomRoutineScript,
                                         const QString &aTextBouton, const QString &aHintBouton,
                                         const QString &aClassCSSBouton,
                                         TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                         TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString htmlBoutonCliquable(int aIndexImage, const QString &aNomRoutineScript, const QString &aTextBouton,
                                       const QString &aHintBouton, const QString &aIdCssBouton, bool aDesactiverBouton,
                                       TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                       TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    // Takes neither an id nor a routine name, so a caller has nothing to register in the panel for
    // it and no id of its own with which to enable it later.
    static QString ajouteBoutonToujoursDesactive(int aIndexImage, const QString &aTextBouton,
                                                 const QString &aHintBouton,
                                                 TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                                 TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    // The two above with a caption that is a fragment already built (bold, line breaks), not
    // plain text: only program texts and escaped values go in.
    static QString htmlBoutonCliquableExContenu(int aIndexImage, const QString &aIdCssBouton,
                                                const QString &aNomRoutineScript, const QString &aContenuBouton,
                                                const QString &aHintBouton, const QString &aClassCSSBouton,
                                                TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                                TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString ajouteBoutonToujoursDesactiveContenu(int aIndexImage, const QString &aContenuBouton,
                                                        const QString &aHintBouton,
                                                        TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                                        TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static QString CSS_NOM_CLASSE_BOUTON_DESACTIVE();
    static QString COULEUR_BODY();

    // Panel operations. A button calls a routine of the panel: its callback is registered in
    // the panel's table under aNomRoutineScriptAppelCallback and runs on a left click while
    // the button is enabled.
    template <typename F>
    static QStringList ajouteBouton(THtPanel &aHtPanel, const QString &aIdCSSBouton, int aIndexImage,
                                    const QString &aTextBouton, const QString &aHintBouton,
                                    const QString &aNomRoutineScriptAppelCallback, F &&aCallback,
                                    TConteneurBoutons aAjouterDivContainerBoutons, bool aDesactiverBouton,
                                    TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                    TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    // The same, and two routines of the panel that enable and disable the button.
    template <typename F>
    static QStringList ajouteBoutonDesactivable(THtPanel &aHtPanel, const QString &aIdCSSBouton, int aIndexImage,
                                                const QString &aTextBouton, const QString &aHintBouton,
                                                const QString &aNomRoutineScriptActiver,
                                                const QString &aNomRoutineScriptDesactiver,
                                                const QString &aNomRoutineScriptAppelCallback, F &&aCallback,
                                                TConteneurBoutons aAjouterDivContainerBoutons, bool aDesactiverBouton,
                                                TPositionsHint aPositionHint = TPositionsHint::tphBottom,
                                                TVariantesHint aVarianteHint = TVariantesHint::tvhDefault);
    static void appelleRoutineScript(THtPanel &aHtPanel, const QString &aNomRoutineScript);
    static void injecteParametres(THtPanel &aHtPanel, const THtPanelParametres &aParametres);
    // Unlike injecte, this has no default arguments: each caller states whether earlier HTML is
    // kept and whether a body tag is added.
    static void injecteHTML(THtPanel &aHtPanel, const QStringList &aHTML, THtmlPrecedent aClearHTML,
                            TBaliseBody aAddBodyTag);
    static void injecte(THtPanel &aHtPanel, const THtPanelParametres &aParametres, const QStringList &aHTML,
                        THtmlPrecedent aClearHTML = THtmlPrecedent::conserve,
                        TBaliseBody aAddBodyTag = TBaliseBody::avec);
    static void injecte(THtPanel &aHtPanel, const THtPanelParametres &aParametres, const QString &aHTML,
                        THtmlPrecedent aClearHTML = THtmlPrecedent::conserve,
                        TBaliseBody aAddBodyTag = TBaliseBody::avec);
    // The type of the fourth argument tells this overload from the first one. aCSSSupplementaire
    // must stay without a default value, otherwise a call with only a panel, options and a list
    // would match both and become ambiguous.
    static void injecte(THtPanel &aHtPanel, const THtPanelParametres &aParametres, const QStringList &aHTML,
                        const QStringList &aCSSSupplementaire, THtmlPrecedent aClearHTML = THtmlPrecedent::conserve,
                        TBaliseBody aAddBodyTag = TBaliseBody::avec);
    // aMessage is HTML built with the routines above.
    static void parametrePanneauToutSimpleAvecMessage(THtPanel &aHtPanel, const QString &aMessage,
                                                      const QString &aBodyCouleurBorder,
                                                      TCSSAvertissement aAddCSSAvertissement,
                                                      TCSSInformation aAddCSSInformation, TCSSLiens aAddCSSA);
    static void refresh(THtPanel &aHtPanel);
};

// Scales the panel's text down when the dialog was scaled (percentage from retaille).
void adapteEchelleHtPanel(int aPourcentage, THtPanel &aHtPanel);

// Border of an alert: its background darkened by 20 points of HSL lightness, "#RRGGBB".
QString couleurBordureAlerte(const QString &aCouleurFond);

} // namespace zk

#include "zk/src/gui/THtPanel.h"

// Registers the callback, then returns the button's markup without putting it in the panel: the
// caller still has to inject the lines. The callback is registered even when aDesactiverBouton is
// true, so enabling the button later needs no further registration.
template <typename F>
QStringList zk::THtPanelBuilder::ajouteBouton(THtPanel &aHtPanel, const QString &aIdCSSBouton, int aIndexImage,
                                              const QString &aTextBouton, const QString &aHintBouton,
                                              const QString &aNomRoutineScriptAppelCallback, F &&aCallback,
                                              TConteneurBoutons aAjouterDivContainerBoutons, bool aDesactiverBouton,
                                              TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    // Decided once and tested twice, so that the opening and closing lines stay paired.
    const bool conteneur = aAjouterDivContainerBoutons == TConteneurBoutons::avec;
    // The same name goes to the panel here and into the markup below; if they differed, a click
    // would not find this callback. The callback is forwarded, possibly moved from, so it must not
    // be used again afterwards.
    aHtPanel.ajouteRoutine(aNomRoutineScriptAppelCallback, std::forward<F>(aCallback));
    QStringList lignes;
    if (conteneur)
        lignes << DEBUT_DIV_CONTAINER_BOUTONS();
    lignes << htmlBoutonCliquable(aIndexImage, aNomRoutineScriptAppelCallback, aTextBouton, aHintBouton, aIdCSSBouton,
                                  aDesactiverBouton, aPositionHint, aVarianteHint);
    if (conteneur)
        lignes << FIN_DIV();
    // With TConteneurBoutons::avec the list has three entries (opening, button, closing); with
    // sans it has just the button. Callers should not count on a fixed size.
    return lignes;
}

// Adds two routines that switch the button by its id, then leaves the click callback and the
// markup to ajouteBouton. Three names are thus registered in the same panel, and the returned
// lines still have to be injected.
template <typename F>
QStringList zk::THtPanelBuilder::ajouteBoutonDesactivable(
    THtPanel &aHtPanel, const QString &aIdCSSBouton, int aIndexImage, const QString &aTextBouton,
    const QString &aHintBouton, const QString &aNomRoutineScriptActiver, const QString &aNomRoutineScriptDesactiver,
    const QString &aNomRoutineScriptAppelCallback, F &&aCallback, TConteneurBoutons aAjouterDivContainerBoutons,
    bool aDesactiverBouton, TPositionsHint aPositionHint, TVariantesHint aVarianteHint)
{
    // The lambdas keep this bare pointer and own nothing, so they are valid only while the panel
    // exists. Capturing the reference's target through a pointer also avoids copying the panel.
    THtPanel *panneau = &aHtPanel;
    // A trimmed copy, captured by value, because the lambdas run long after the aIdCSSBouton
    // reference may have gone. An id passed as " b1 " is looked up as "b1".
    const QString id = aIdCSSBouton.trimmed();
    // Registering runs neither lambda. The button's initial state comes from aDesactiverBouton,
    // through the markup built below, and changes only when one of these routines is called.
    aHtPanel.ajouteRoutine(aNomRoutineScriptActiver, [panneau, id] { panneau->setBoutonActive(id, true); });
    aHtPanel.ajouteRoutine(aNomRoutineScriptDesactiver, [panneau, id] { panneau->setBoutonActive(id, false); });
    // The click callback is forwarded a single time, on this last call, so a move-only or
    // temporary callable reaches ajouteBouton without a copy here.
    return ajouteBouton(aHtPanel, aIdCSSBouton, aIndexImage, aTextBouton, aHintBouton, aNomRoutineScriptAppelCallback,
                        std::forward<F>(aCallback), aAjouterDivContainerBoutons, aDesactiverBouton, aPositionHint,
                        aVarianteHint);
}
