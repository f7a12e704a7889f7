#pragma once
// The pages of the settings dialog (screen 24) are generated: each page is one table of
// control lines over its own copy of a settings page. One binder builds the widgets in
// sections, loads them from the copy and writes each change through the copy's
// change-tracking setter; nothing reaches the live settings before the dialog's Valider.
// What a table cannot say (column lists, the colour preview, buttons that open other
// screens) is code beside the table, put in the table's placeholders.
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TNuancier.h"

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace thrx {

enum class TGenreControleParametre : quint8 {
    CaseACocher,         // a Boolean: checked
    CaseACocherInversee, // a Boolean: not checked
    Compteur,            // an Integer within [minimum, maximum]
    Liste,               // a combo box: item -> value
    Boutons,             // a group of radio buttons: item -> value
    Libelle,             // a text, no value
    Emplacement          // no value: a container that the page's code fills
};

struct TElementControleParametre
{
    QString libelle;
    TValeurParametre valeur;
};

struct TLigneControleParametre
{
    int champ = -1;
    TGenreControleParametre genre = TGenreControleParametre::CaseACocher;
    QString nom; // object name of the control
    QString libelle;
    QString bulle;
    QString section;
    // Enabled while the Boolean champActivation equals valeurActivation (none when -1),
    // and, with siInternat, only when the year has a boarding school.
    int champActivation = -1;
    bool valeurActivation = true;
    bool siInternat = false;
    int minimum = 0;
    int maximum = 0;
    std::vector<TElementControleParametre> elements;
    // Shown when the stored value is none of the items (-1: no selection); the stored
    // value is kept until the user chooses an item.
    int elementSiAbsent = -1;
    QString suffixe;
    // A theme icon beside a check box, showing what the box adds; enabled while checked.
    QString icone;

    bool aUneValeur() const
    {
        return genre != TGenreControleParametre::Libelle && genre != TGenreControleParametre::Emplacement;
    }

    TLigneControleParametre &avecBulle(const QString &aBulle)
    {
        bulle = aBulle;
        return *this;
    }
    template <typename C>
    TLigneControleParametre &activeSi(C aChamp, bool aValeur = true)
    {
        champActivation = static_cast<int>(aChamp);
        valeurActivation = aValeur;
        return *this;
    }
    TLigneControleParametre &seulementAvecInternat(bool aSeulement = true)
    {
        siInternat = aSeulement;
        return *this;
    }
    TLigneControleParametre &siAbsent(int aElement)
    {
        elementSiAbsent = aElement;
        return *this;
    }
    TLigneControleParametre &avecSuffixe(const QString &aSuffixe)
    {
        suffixe = aSuffixe;
        return *this;
    }
    TLigneControleParametre &avecIcone(const QString &aIcone)
    {
        icone = aIcone;
        return *this;
    }
};

// Items whose values are the ordinals 0, 1, ... of an enumeration.
std::vector<TElementControleParametre> elementsOrdinaux(const QStringList &aLibelles);

// A page's table, written section by section.
class TTableControlesParametres
{
public:
    // The lines that follow go into a new section (an empty label: a section without title).
    void section(const QString &aLibelle) { FSection = aLibelle; }

    template <typename C>
    TLigneControleParametre &caseACocher(C aChamp, const QString &aNom, const QString &aLibelle)
    {
        return ajoute(static_cast<int>(aChamp), TGenreControleParametre::CaseACocher, aNom, aLibelle);
    }
    template <typename C>
    TLigneControleParametre &caseACocherInversee(C aChamp, const QString &aNom, const QString &aLibelle)
    {
        return ajoute(static_cast<int>(aChamp), TGenreControleParametre::CaseACocherInversee, aNom, aLibelle);
    }
    template <typename C>
    TLigneControleParametre &compteur(C aChamp, const QString &aNom, const QString &aLibelle, int aMinimum,
                                      int aMaximum)
    {
        TLigneControleParametre &l =
            ajoute(static_cast<int>(aChamp), TGenreControleParametre::Compteur, aNom, aLibelle);
        l.minimum = aMinimum;
        l.maximum = aMaximum;
        return l;
    }
    template <typename C>
    TLigneControleParametre &liste(C aChamp, const QString &aNom, const QString &aLibelle,
                                   std::vector<TElementControleParametre> aElements)
    {
        return avecElements(static_cast<int>(aChamp), TGenreControleParametre::Liste, aNom, aLibelle,
                            std::move(aElements));
    }
    template <typename C>
    TLigneControleParametre &boutons(C aChamp, const QString &aNom, const QString &aLibelle,
                                     std::vector<TElementControleParametre> aElements)
    {
        return avecElements(static_cast<int>(aChamp), TGenreControleParametre::Boutons, aNom, aLibelle,
                            std::move(aElements));
    }
    TLigneControleParametre &libelle(const QString &aNom, const QString &aLibelle)
    {
        return ajoute(-1, TGenreControleParametre::Libelle, aNom, aLibelle);
    }
    TLigneControleParametre &emplacement(const QString &aNom)
    {
        return ajoute(-1, TGenreControleParametre::Emplacement, aNom, QString());
    }

    const std::vector<TLigneControleParametre> &lignes() const { return FLignes; }

private:
    TLigneControleParametre &ajoute(int aChamp, TGenreControleParametre aGenre, const QString &aNom,
                                    const QString &aLibelle);
    TLigneControleParametre &avecElements(int aChamp, TGenreControleParametre aGenre, const QString &aNom,
                                          const QString &aLibelle, std::vector<TElementControleParametre> aElements)
    {
        TLigneControleParametre &l = ajoute(aChamp, aGenre, aNom, aLibelle);
        l.elements = std::move(aElements);
        return l;
    }

    std::vector<TLigneControleParametre> FLignes;
    QString FSection;
};

class TParametresApplication;

// One page of the dialog: the binder of its table over its copy.
class TPageParametres : public QWidget
{
    Q_OBJECT
public:
    ~TPageParametres() override;

    TParametresApplicationClasseDeBase &copie() { return *FCopie; }
    const TParametresApplicationClasseDeBase &copie() const { return *FCopie; }
    const TTableControlesParametres &table() const { return FTable; }
    const QString &titre() const { return FTitre; }

    // The control of line aLigne: QCheckBox, QSpinBox, QComboBox, the radio group's
    // widget, the QLabel or the placeholder.
    QWidget *controle(std::size_t aLigne) const { return FControles.at(aLigne); }
    // The radio button of item aElement of line aLigne.
    QAbstractButton *bouton(std::size_t aLigne, int aElement) const;
    QToolButton *boutonValeursParDefaut() const { return FBoutonValeursParDefaut; }

    // Every control from the copy; nothing is written meanwhile.
    void recharge();
    // Asks, then puts every value of the copy back to its default (those the page does
    // not show too) and reloads.
    void retablitValeursParDefaut();
    // Asks the user; replaceable (tests).
    void setDemandeConfirmation(std::function<bool(const QString &)> aDemande) { FDemande = std::move(aDemande); }

    // Valider: writes the copy into the live page of aParametres; true when a value
    // changed. The week-board page fills aDetail.
    virtual bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) = 0;

    static inline const QString QUESTION_VALEURS_PAR_DEFAUT =
        QStringLiteral("Voulez-vous vraiment revenir aux valeurs par défaut de cette rubrique\u00A0?");

protected:
    // aCopie: the page's own copy. aCouleurPastilles: the dots of the section titles.
    TPageParametres(std::unique_ptr<TParametresApplicationClasseDeBase> aCopie, TTableControlesParametres aTable,
                    const QString &aTitre, bool aInternat, const QColor &aCouleurPastilles, QWidget *aParent);

    // The placeholder's layout, for the page's own controls.
    QVBoxLayout *emplacement(const QString &aNom) const;
    bool initialisationEnCours() const { return FInitialisationEnCours; }
    bool internat() const { return FInternat; }
    // Code-only controls: loaded with the others, and refreshed after every change.
    virtual void chargeParticuliers() {}
    virtual void rafraichitParticuliers() {}
    // The enabled states, then rafraichitParticuliers.
    void rafraichitEtats();

private:
    QWidget *construitLigne(std::size_t aLigne, QWidget *aParent);
    void chargeLigne(std::size_t aLigne);
    void ecrit(std::size_t aLigne, const TValeurParametre &aValeur);
    int elementAffiche(const TLigneControleParametre &aLigne) const;

    std::unique_ptr<TParametresApplicationClasseDeBase> FCopie;
    TTableControlesParametres FTable;
    QString FTitre;
    bool FInternat;
    bool FInitialisationEnCours = false;
    std::vector<QWidget *> FControles;
    // The row holding each line's control, label and icon: what its enabling rule disables.
    std::vector<QWidget *> FRangees;
    std::vector<QButtonGroup *> FGroupes;
    std::vector<QToolButton *> FIcones;
    QToolButton *FBoutonValeursParDefaut = nullptr;
    std::function<bool(const QString &)> FDemande;
};

// A check list of columns with up and down buttons. The lines are the columns in display
// order; moving a line swaps the two columns' positions in the copy.
struct TColonnesParametres
{
    // The columns' ordinals in display order.
    std::function<std::vector<int>()> ordre;
    std::function<QString(int)> titre;
    std::function<bool(int)> visible;
    std::function<void(int, bool)> fixeVisible;
    std::function<void(int, int)> permute;
    // The last checked line cannot be unchecked.
    bool auMoinsUneVisible = false;
};

// The ordinals aPremier..aDernier ordered by their positions (ties keep ordinal order).
std::vector<int> ordinauxParPosition(int aPremier, int aDernier, const std::function<int(int)> &aPosition);

class TListeColonnesParametres : public QWidget
{
    Q_OBJECT
public:
    TListeColonnesParametres(TColonnesParametres aColonnes, QWidget *aParent);

    // Rebuilds the lines from the copy.
    void charge();
    QListWidget *liste() const { return FListe; }
    QToolButton *boutonVersLeHaut() const { return FHaut; }
    QToolButton *boutonVersLeBas() const { return FBas; }
    void deplace(int aDecalage);

private:
    void surCoche(int aLigne);
    void rafraichitBoutons();

    TColonnesParametres FColonnes;
    QListWidget *FListe;
    QToolButton *FHaut;
    QToolButton *FBas;
    bool FChargement = false;
};

// Six random light colours of one lightness class side by side, drawn again when the
// class changes, never by a mere repaint.
class TApercuClarteCouleurs : public QWidget
{
    Q_OBJECT
public:
    explicit TApercuClarteCouleurs(QWidget *aParent);

    // Draws new colours when the class differs from the one shown (or none was drawn);
    // -1: nothing to show.
    void fixeClarte(int aClarte);
    const std::vector<zk::TColor> &couleurs() const { return FCouleurs; }

    // Rectangle k spans k * (w / 6) - k to (k + 1) * (w / 6) - k: neighbours share their
    // outline.
    static std::array<QRect, 6> rectangles(int aLargeur, int aHauteur);

protected:
    void paintEvent(QPaintEvent *aEvenement) override;

private:
    int FClarte = -1;
    std::vector<zk::TColor> FCouleurs;
};

// The icon of the theme by its name.
QIcon iconeEcran24(const char *aNom);

} // namespace thrx
