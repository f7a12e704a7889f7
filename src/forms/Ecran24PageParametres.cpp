/*
 * Builds settings pages from a table, where each line describes one control and the field it
 * edits. The page works on its own copy of the settings: a user's change goes through ecrit into
 * FCopie, and recharge takes the values back from FCopie to the controls, with a flag that stops
 * this loading from being written back. The constructor only creates the controls, so recharge has
 * to run before the page shows stored values. After a change or a loading, rafraichitEtats decides
 * which rows are enabled. Two further widgets serve such pages: a list of columns to tick and
 * reorder, and a strip of sample colours.
 */
#include "src/forms/Ecran24PageParametres.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

namespace {

// Saturation of the preview's colours, as the dashboards draw theirs.
constexpr std::uint8_t SATURATION_MIN_APERCU = 70;
constexpr std::uint8_t SATURATION_MAX_APERCU = 90;
// Must stay equal to the size of the array returned by rectangles(), which is filled up to this
// count.
constexpr int NOMBRE_COULEURS_APERCU = 6;
// Left margin of a list or a counter without caption, under the box it belongs to.
constexpr int RETRAIT_SANS_LIBELLE = 24;
constexpr int LARGEUR_MAX_LISTE_COLONNES = 400;

// The text is escaped because the label is rich text: a title holding < or & shows as written.
// Both values go into one arg() call, so a %1 inside the title is not taken for a place to fill.
QLabel *libelleSection(const QString &aTexte, const QColor &aCouleur, QWidget *aParent)
{
    auto *l = new QLabel(aParent);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setText(QStringLiteral("<span style=\"color:%1\">&#9679;</span>&nbsp;<b>%2</b>")
                   .arg(aCouleur.name(), aTexte.toHtmlEscaped()));
    return l;
}

// Plain text is forced because a label left to itself guesses the format, and a caption that looks
// like markup would be rendered as such.
QLabel *libelleSimple(const QString &aTexte, QWidget *aParent)
{
    auto *l = new QLabel(aTexte, aParent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The row of a control under its caption (when it has one).
QVBoxLayout *colonneAvecLibelle(QWidget *aRangee, const QString &aLibelle)
{
    auto *v = new QVBoxLayout(aRangee);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    if (!aLibelle.isEmpty())
        v->addWidget(libelleSimple(aLibelle, aRangee));
    return v;
}

} // namespace

// When the icon theme lacks the name the icon is empty, which is why the buttons using it also
// carry a text or a tooltip.
QIcon iconeEcran24(const char *aNom)
{
    return QIcon::fromTheme(QString::fromLatin1(aNom));
}

// The position of a label becomes its stored value: the first is 0, the second 1. Inserting a
// label in the middle would change the meaning of values already stored. The qint64 type matters
// too, since elementAffiche compares whole variants and a value held under another type is not
// equal.
std::vector<TElementControleParametre> elementsOrdinaux(const QStringList &aLibelles)
{
    std::vector<TElementControleParametre> elements;
    for (qsizetype i = 0; i < aLibelles.size(); ++i)
        elements.push_back({aLibelles[i], TValeurParametre(static_cast<qint64>(i))});
    return elements;
}

// Adds a line under the current section and returns it, so that the caller can complete the
// optional fields (range, elements, activation). The reference holds only until the next call,
// which may move the lines in memory.
TLigneControleParametre &TTableControlesParametres::ajoute(int aChamp, TGenreControleParametre aGenre,
                                                           const QString &aNom, const QString &aLibelle)
{
    TLigneControleParametre l;
    l.champ = aChamp;
    l.genre = aGenre;
    l.nom = aNom;
    l.libelle = aLibelle;
    l.section = FSection;
    FLignes.push_back(std::move(l));
    return FLignes.back();
}

// ---- The binder ----

TPageParametres::TPageParametres(std::unique_ptr<TParametresApplicationClasseDeBase> aCopie,
                                 TTableControlesParametres aTable, const QString &aTitre, bool aInternat,
                                 const QColor &aCouleurPastilles, QWidget *aParent)
    : QWidget(aParent), FCopie(std::move(aCopie)), FTable(std::move(aTable)), FTitre(aTitre), FInternat(aInternat),
      FDemande([](const QString &q) { return zk::demandeConfirmation(q); })
{
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(4);

    auto *entete = new QHBoxLayout;
    entete->setContentsMargins(8, 6, 20, 0);
    auto *titre = new QLabel(this);
    titre->setObjectName(QStringLiteral("lblTitre"));
    titre->setTextFormat(Qt::PlainText);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSizeF(police.pointSizeF() * 1.2);
    titre->setFont(police);
    titre->setText(aTitre);
    entete->addWidget(titre, 1);
    FBoutonValeursParDefaut = new QToolButton(this);
    FBoutonValeursParDefaut->setObjectName(QStringLiteral("btnValeursParDefaut"));
    FBoutonValeursParDefaut->setAutoRaise(true);
    FBoutonValeursParDefaut->setIcon(iconeEcran24("edit-undo"));
    FBoutonValeursParDefaut->setText(QStringLiteral("Valeurs par défaut"));
    FBoutonValeursParDefaut->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FBoutonValeursParDefaut->setToolTip(QStringLiteral("Rétablir les valeurs par défaut de cette rubrique"));
    connect(FBoutonValeursParDefaut, &QToolButton::clicked, this, [this] {
        executeAvecGarde("TPageParametres.btnValeursParDefautClick", [this] { retablitValeursParDefaut(); });
    });
    entete->addWidget(FBoutonValeursParDefaut);
    disposition->addLayout(entete);

    auto *defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("scrollBox"));
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    auto *contenu = new QWidget(defilement);
    contenu->setObjectName(QStringLiteral("pnlContenu"));
    auto *colonne = new QVBoxLayout(contenu);
    colonne->setContentsMargins(8, 4, 12, 8);
    colonne->setSpacing(8);

    const std::vector<TLigneControleParametre> &lignes = FTable.lignes();
    // Four lists parallel to the table, sized before the loop because construitLigne writes into
    // them by line number. FGroupes stays null except for radio buttons, and FIcones except for
    // check boxes with an icon.
    FControles.assign(lignes.size(), nullptr);
    FRangees.assign(lignes.size(), nullptr);
    FGroupes.assign(lignes.size(), nullptr);
    FIcones.assign(lignes.size(), nullptr);
    QGroupBox *groupe = nullptr;
    QVBoxLayout *dansGroupe = nullptr;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // A group box opens whenever the section differs from that of the previous line: sections
        // A, A, B, A give three boxes, so the lines of a section must follow each other in the
        // table. The test on groupe comes first and keeps lignes[i - 1] from being read at i = 0.
        if (!groupe || lignes[i].section != lignes[i - 1].section) {
            groupe = new QGroupBox(contenu);
            dansGroupe = new QVBoxLayout(groupe);
            dansGroupe->setSpacing(4);
            if (!lignes[i].section.isEmpty())
                dansGroupe->addWidget(libelleSection(lignes[i].section, aCouleurPastilles, groupe));
            colonne->addWidget(groupe);
        }
        dansGroupe->addWidget(construitLigne(i, groupe));
    }
    // Takes up the spare height, so that a short page keeps its groups at the top instead of
    // spreading them.
    colonne->addStretch(1);
    defilement->setWidget(contenu);
    disposition->addWidget(defilement, 1);
}

TPageParametres::~TPageParametres() = default;

// Creates the row of one table line and connects its control to ecrit. The row is the unit that
// rafraichitEtats enables or disables, so the caption, suffix and icon follow the control. The
// widget type chosen here for each genre is the one chargeLigne casts to: both switches must
// change together.
QWidget *TPageParametres::construitLigne(std::size_t aLigne, QWidget *aParent)
{
    const TLigneControleParametre &l = FTable.lignes()[aLigne];
    auto *rangee = new QWidget(aParent);
    FRangees[aLigne] = rangee;
    QWidget *controle = nullptr;
    // The controls that hold a value report through this lambda. It keeps the line number rather
    // than the control, so the table's order must not change once the page is built.
    const auto surChangement = [this, aLigne](const TValeurParametre &v) {
        executeAvecGarde("TPageParametres.majGUI", [&] { ecrit(aLigne, v); });
    };

    switch (l.genre) {
    case TGenreControleParametre::CaseACocher:
    case TGenreControleParametre::CaseACocherInversee: {
        auto *h = new QHBoxLayout(rangee);
        h->setContentsMargins(0, 0, 0, 0);
        auto *c = new QCheckBox(l.libelle, rangee);
        const bool inversee = l.genre == TGenreControleParametre::CaseACocherInversee;
        // Comparing with inversee flips the value for an inverted box only: ticked, it stores
        // false, and unticked, true. chargeLigne applies the same test the other way.
        connect(c, &QCheckBox::toggled, this,
                [surChangement, inversee](bool coche) { surChangement(TValeurParametre(coche != inversee)); });
        h->addWidget(c);
        if (!l.icone.isEmpty()) {
            auto *icone = new QToolButton(rangee);
            icone->setObjectName(l.nom + QStringLiteral("Icone"));
            icone->setAutoRaise(true);
            icone->setIcon(iconeEcran24(l.icone.toLatin1().constData()));
            icone->setToolTip(l.libelle);
            // The icon only illustrates the box, so the Tab key goes past it.
            icone->setFocusPolicy(Qt::NoFocus);
            FIcones[aLigne] = icone;
            h->addWidget(icone);
        }
        h->addStretch(1);
        controle = c;
        break;
    }
    case TGenreControleParametre::Compteur:
    case TGenreControleParametre::Liste: {
        QVBoxLayout *v = colonneAvecLibelle(rangee, l.libelle);
        auto *h = new QHBoxLayout;
        h->setContentsMargins(l.libelle.isEmpty() ? RETRAIT_SANS_LIBELLE : 0, 0, 0, 0);
        if (l.genre == TGenreControleParametre::Compteur) {
            auto *s = new QSpinBox(rangee);
            // The range is set before the signal is connected: with a minimum of 5 the counter
            // jumps from 0 to 5, and that jump must not be written as if the user had made it.
            s->setRange(l.minimum, l.maximum);
            connect(s, &QSpinBox::valueChanged, this,
                    [surChangement](int valeur) { surChangement(TValeurParametre(static_cast<qint64>(valeur))); });
            controle = s;
        } else {
            auto *c = new QComboBox(rangee);
            // Filled before the signals are connected, because adding the first item moves the
            // index from -1 to 0 and would write that item's value into the settings.
            for (const TElementControleParametre &e : l.elements)
                c->addItem(e.libelle);
            // l is captured by reference and read long after this method returns. This works
            // because it designates a line of FTable, which must therefore not grow or be replaced
            // during the page's life. An index of -1, sent when the selection is cleared, is
            // ignored.
            const auto choisi = [surChangement, &l](int index) {
                if (index >= 0 && index < static_cast<int>(l.elements.size()))
                    surChangement(l.elements[static_cast<std::size_t>(index)].valeur);
            };
            // A choice that changes the item sends both signals, so its value is written twice:
            // writing the same value again must stay harmless.
            connect(c, &QComboBox::currentIndexChanged, this, choisi);
            // The item shown for a stored value that is none of them is stored when chosen.
            connect(c, &QComboBox::activated, this, choisi);
            controle = c;
        }
        h->addWidget(controle);
        if (!l.suffixe.isEmpty()) {
            auto *suffixe = libelleSimple(l.suffixe, rangee);
            suffixe->setObjectName(l.nom + QStringLiteral("Suffixe"));
            suffixe->setWordWrap(false);
            h->addWidget(suffixe);
        }
        h->addStretch(1);
        v->addLayout(h);
        break;
    }
    case TGenreControleParametre::Boutons: {
        QVBoxLayout *v = colonneAvecLibelle(rangee, l.libelle);
        auto *boutons = new QWidget(rangee);
        auto *h = new QHBoxLayout(boutons);
        h->setContentsMargins(0, 0, 0, 0);
        auto *groupe = new QButtonGroup(boutons);
        for (std::size_t k = 0; k < l.elements.size(); ++k) {
            auto *b = new QRadioButton(l.elements[k].libelle, boutons);
            // The button's id is its position in the elements. The handler below, chargeLigne and
            // bouton() all rely on this.
            groupe->addButton(b, static_cast<int>(k));
            h->addWidget(b);
        }
        h->addStretch(1);
        // A change of choice sends two signals, one for the button released and one for the button
        // taken; only the second carries the value to store.
        connect(groupe, &QButtonGroup::idToggled, this, [surChangement, &l](int id, bool coche) {
            if (coche)
                surChangement(l.elements[static_cast<std::size_t>(id)].valeur);
        });
        FGroupes[aLigne] = groupe;
        v->addWidget(boutons);
        controle = boutons;
        break;
    }
    case TGenreControleParametre::Libelle: {
        auto *v = new QVBoxLayout(rangee);
        v->setContentsMargins(0, 4, 0, 0);
        controle = libelleSimple(l.libelle, rangee);
        v->addWidget(controle);
        break;
    }
    // An empty row with a layout, to be filled by the page's own code through emplacement(). It
    // has no link with the settings copy, so its widgets need their own loading and writing.
    case TGenreControleParametre::Emplacement: {
        auto *v = new QVBoxLayout(rangee);
        v->setContentsMargins(0, 0, 0, 0);
        controle = rangee;
        break;
    }
    }
    controle->setObjectName(l.nom);
    if (!l.bulle.isEmpty())
        controle->setToolTip(l.bulle);
    FControles[aLigne] = controle;
    return rangee;
}

// Null when the line is not a set of radio buttons or has no such element; a line number outside
// the table throws, by at().
QAbstractButton *TPageParametres::bouton(std::size_t aLigne, int aElement) const
{
    QButtonGroup *groupe = FGroupes.at(aLigne);
    return groupe ? groupe->button(aElement) : nullptr;
}

// Searches the table rather than the widgets' names and takes the first slot with this name; a
// line of another genre that bears the same name is passed over. Null when there is none.
QVBoxLayout *TPageParametres::emplacement(const QString &aNom) const
{
    for (std::size_t i = 0; i < FControles.size(); ++i)
        if (FTable.lignes()[i].genre == TGenreControleParametre::Emplacement && FTable.lignes()[i].nom == aNom)
            return qobject_cast<QVBoxLayout *>(FControles[i]->layout());
    return nullptr;
}

// Position of the first element equal to the stored value. A value matching none gives the line's
// elementSiAbsent: with elements 0, 1 and 2 and a stored 7, an elementSiAbsent of -1 leaves the
// list without a selection. The stored value itself is not touched.
int TPageParametres::elementAffiche(const TLigneControleParametre &aLigne) const
{
    const TValeurParametre &valeur = FCopie->valeur(aLigne.champ);
    for (std::size_t k = 0; k < aLigne.elements.size(); ++k)
        if (aLigne.elements[k].valeur == valeur)
            return static_cast<int>(k);
    return aLigne.elementSiAbsent;
}

// Must run under FInitialisationEnCours, as recharge does: the setters below send the same signals
// as the user, and without the flag each of them would be written back. The field's type has to
// suit the genre, bool for a box and qint64 for a counter, or std::get throws.
void TPageParametres::chargeLigne(std::size_t aLigne)
{
    const TLigneControleParametre &l = FTable.lignes()[aLigne];
    switch (l.genre) {
    case TGenreControleParametre::CaseACocher:
    case TGenreControleParametre::CaseACocherInversee:
        static_cast<QCheckBox *>(FControles[aLigne])
            ->setChecked(std::get<bool>(FCopie->valeur(l.champ)) !=
                         (l.genre == TGenreControleParametre::CaseACocherInversee));
        return;
    case TGenreControleParametre::Compteur:
        // The counter brings a value outside its range back to the nearest bound, but only on
        // screen: the copy keeps the stored one until the user changes the counter.
        static_cast<QSpinBox *>(FControles[aLigne])
            ->setValue(static_cast<int>(std::get<qint64>(FCopie->valeur(l.champ))));
        return;
    case TGenreControleParametre::Liste:
        static_cast<QComboBox *>(FControles[aLigne])->setCurrentIndex(elementAffiche(l));
        return;
    case TGenreControleParametre::Boutons: {
        QButtonGroup *groupe = FGroupes[aLigne];
        const int element = elementAffiche(l);
        if (element >= 0) {
            groupe->button(element)->setChecked(true);
        } else {
            // An exclusive group cannot have every button unchecked.
            groupe->setExclusive(false);
            for (QAbstractButton *b : groupe->buttons())
                b->setChecked(false);
            groupe->setExclusive(true);
        }
        return;
    }
    case TGenreControleParametre::Libelle:
    case TGenreControleParametre::Emplacement:
        return;
    }
}

// Brings the controls in line with the copy. The rows' states are refreshed once at the end, since
// ecrit, which normally does it, returns early while the flag is up.
void TPageParametres::recharge()
{
    FInitialisationEnCours = true;
    try {
        for (std::size_t i = 0; i < FControles.size(); ++i)
            chargeLigne(i);
        chargeParticuliers();
    } catch (...) {
        // Left up after a failure, the flag would make ecrit drop whatever the user changes
        // afterwards.
        FInitialisationEnCours = false;
        throw;
    }
    FInitialisationEnCours = false;
    rafraichitEtats();
}

// Entry point for a user's change. The whole page is refreshed, not just this line, because the
// activation of other rows may depend on the field written.
void TPageParametres::ecrit(std::size_t aLigne, const TValeurParametre &aValeur)
{
    if (FInitialisationEnCours)
        return;
    FCopie->fixeValeur(FTable.lignes()[aLigne].champ, aValeur);
    rafraichitEtats();
}

void TPageParametres::rafraichitEtats()
{
    const std::vector<TLigneControleParametre> &lignes = FTable.lignes();
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const TLigneControleParametre &l = lignes[i];
        // A line marked siInternat is live only when the page was built with FInternat; other
        // lines start as active.
        bool actif = !l.siInternat || FInternat;
        // A negative champActivation means no condition. Otherwise the field must be a bool,
        // compared with valeurActivation: when that is false, the row is live while the field
        // holds false. A disabled row keeps its stored value.
        if (l.champActivation >= 0)
            actif = actif && std::get<bool>(FCopie->valeur(l.champActivation)) == l.valeurActivation;
        FRangees[i]->setEnabled(actif);
        // The icon follows the tick on screen, not the stored value, which differs for an inverted
        // box. The cast holds because construitLigne sets FIcones for check boxes only.
        if (FIcones[i])
            FIcones[i]->setEnabled(static_cast<QCheckBox *>(FControles[i])->isChecked());
    }
    rafraichitParticuliers();
}

void TPageParametres::retablitValeursParDefaut()
{
    if (FDemande && !FDemande(QUESTION_VALEURS_PAR_DEFAUT))
        return;
    // Only the copy is reset; recharge then shows the new values without writing them back one by
    // one. A refused question leaves everything as it was, and an empty FDemande means no question
    // at all.
    FCopie->valeursParDefaut();
    recharge();
}

// ---- Column lists ----

std::vector<int> ordinauxParPosition(int aPremier, int aDernier, const std::function<int(int)> &aPosition)
{
    std::vector<int> ordre;
    for (int o = aPremier; o <= aDernier; ++o)
        ordre.push_back(o);
    // The stable sort keeps equal positions in ordinal order, so the result does not vary:
    // ordinals 0, 1, 2 at positions 2, 0, 2 give 1, 0, 2. When aPremier is above aDernier the list
    // is empty.
    std::stable_sort(ordre.begin(), ordre.end(), [&aPosition](int a, int b) { return aPosition(a) < aPosition(b); });
    return ordre;
}

// The list reaches the settings only through the functions held in aColonnes, so it serves any set
// of columns. It stays empty until charge() is called; after that, ticks and moves are passed on
// at once.
TListeColonnesParametres::TListeColonnesParametres(TColonnesParametres aColonnes, QWidget *aParent)
    : QWidget(aParent), FColonnes(std::move(aColonnes))
{
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    FListe = new QListWidget(this);
    FListe->setObjectName(QStringLiteral("lbColonnes"));
    FListe->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column titles are short: the buttons stay beside them.
    FListe->setMaximumWidth(LARGEUR_MAX_LISTE_COLONNES);
    h->addWidget(FListe, 1);
    auto *boutons = new QVBoxLayout;
    FHaut = new QToolButton(this);
    FHaut->setObjectName(QStringLiteral("btnVersLeHaut"));
    FHaut->setIcon(iconeEcran24("go-up"));
    FHaut->setToolTip(QStringLiteral("Déplacer la ligne sélectionnée vers le haut"));
    FBas = new QToolButton(this);
    FBas->setObjectName(QStringLiteral("btnVersLeBas"));
    FBas->setIcon(iconeEcran24("go-down"));
    FBas->setToolTip(QStringLiteral("Déplacer la ligne sélectionnée vers le bas"));
    boutons->addWidget(FHaut);
    boutons->addWidget(FBas);
    boutons->addStretch(1);
    h->addLayout(boutons);
    h->addStretch(1);

    // itemChanged is also sent when the code itself sets an item's data or tick, which is why the
    // methods below raise FChargement around their own changes.
    connect(FListe, &QListWidget::itemChanged, this, [this](QListWidgetItem *aItem) {
        executeAvecGarde("TListeColonnesParametres.lbColonnesClickCheck", [&] { surCoche(FListe->row(aItem)); });
    });
    connect(FListe, &QListWidget::currentRowChanged, this, [this] { rafraichitBoutons(); });
    connect(FHaut, &QToolButton::clicked, this,
            [this] { executeAvecGarde("TListeColonnesParametres.btnVersLeHautClick", [this] { deplace(-1); }); });
    connect(FBas, &QToolButton::clicked, this,
            [this] { executeAvecGarde("TListeColonnesParametres.btnVersLeBasClick", [this] { deplace(1); }); });
}

void TListeColonnesParametres::charge()
{
    FChargement = true;
    // The list is rebuilt from nothing, so the selected row is noted first and restored by number,
    // if the new list is long enough.
    const int ligne = FListe->currentRow();
    FListe->clear();
    for (int colonne : FColonnes.ordre()) {
        auto *item = new QListWidgetItem(FColonnes.titre(colonne), FListe);
        // The column's ordinal travels with its item, so it stays right after deplace has changed
        // the rows.
        item->setData(Qt::UserRole, colonne);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(FColonnes.visible(colonne) ? Qt::Checked : Qt::Unchecked);
    }
    FListe->setCurrentRow(ligne < FListe->count() ? ligne : -1);
    // A list as high as its lines, so that the page scrolls rather than the list.
    FListe->setFixedHeight(std::max(FListe->sizeHintForRow(0), 0) * std::max(FListe->count(), 1) +
                           2 * FListe->frameWidth() + 2);
    FChargement = false;
    rafraichitBoutons();
}

// Passes a tick made by the user to the settings. When auMoinsUneVisible is set, it first looks
// for another ticked line, since the state already includes the change just made.
void TListeColonnesParametres::surCoche(int aLigne)
{
    if (FChargement || aLigne < 0)
        return;
    QListWidgetItem *item = FListe->item(aLigne);
    const bool coche = item->checkState() == Qt::Checked;
    if (!coche && FColonnes.auMoinsUneVisible) {
        bool autreCochee = false;
        for (int i = 0; i < FListe->count(); ++i)
            autreCochee = autreCochee || (i != aLigne && FListe->item(i)->checkState() == Qt::Checked);
        if (!autreCochee) {
            // At least one computed column always stays shown.
            FChargement = true;
            // Putting the tick back sends itemChanged again; the flag stops that second pass. The
            // settings were not told of the unticking, so they still hold the column as visible.
            item->setCheckState(Qt::Checked);
            FChargement = false;
            return;
        }
    }
    FColonnes.fixeVisible(item->data(Qt::UserRole).toInt(), coche);
}

// Swaps the current line with its neighbour, -1 for up and 1 for down, in the settings first and
// then on screen. With lines A, B, C and C selected, -1 swaps C with B, shows A, C, B and leaves C
// selected at row 1.
void TListeColonnesParametres::deplace(int aDecalage)
{
    const int ligne = FListe->currentRow();
    const int cible = ligne + aDecalage;
    // Covers the absence of a selection as well as a move past either end.
    if (ligne < 0 || cible < 0 || cible >= FListe->count())
        return;
    // Has to come before the list is touched, while both ordinals can still be read at their old
    // rows.
    FColonnes.permute(FListe->item(ligne)->data(Qt::UserRole).toInt(), FListe->item(cible)->data(Qt::UserRole).toInt());
    FChargement = true;
    // takeItem hands the item over and insertItem gives it back to the list, so the same object
    // keeps its title, tick and ordinal, and nothing has to be deleted here.
    QListWidgetItem *item = FListe->takeItem(ligne);
    FListe->insertItem(cible, item);
    FChargement = false;
    // The selection follows the moved line, so repeated clicks carry it further.
    FListe->setCurrentRow(cible);
    // Called directly because setCurrentRow sends nothing when the row is already the current one,
    // which taking the item out may have caused.
    rafraichitBoutons();
}

void TListeColonnesParametres::rafraichitBoutons()
{
    const int ligne = FListe->currentRow();
    // Without a selection the row is -1 and both buttons are disabled, as they are with a single
    // line.
    FHaut->setEnabled(ligne > 0);
    FBas->setEnabled(ligne >= 0 && ligne < FListe->count() - 1);
}

// ---- Colour preview ----

TApercuClarteCouleurs::TApercuClarteCouleurs(QWidget *aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("pbCouleurs"));
    setMinimumHeight(24);
    setMaximumHeight(24);
}

// The samples are drawn at random once per level and kept, so that repainting the widget shows the
// same colours.
void TApercuClarteCouleurs::fixeClarte(int aClarte)
{
    // The test on FCouleurs lets the first call through even when the level asked for equals the
    // initial value of FClarte.
    if (aClarte == FClarte && !FCouleurs.empty())
        return;
    FClarte = aClarte;
    FCouleurs.clear();
    // Only levels 0 to 2 are converted to the enumeration. Any other value, such as -1, leaves no
    // colours, and paintEvent then draws nothing.
    if (aClarte >= 0 && aClarte < 3) {
        const auto liste = zk::TNuancier::couleursAleatoiresClaires(NOMBRE_COULEURS_APERCU,
                                                                    static_cast<zk::TypeClarteCouleurs>(aClarte),
                                                                    SATURATION_MIN_APERCU, SATURATION_MAX_APERCU);
        FCouleurs = liste->couleurs();
    }
    update();
}

// Each rectangle is moved left by its rank, so it starts on the last pixel column of the one
// before and their borders overlap. For a width of 240 the step is 40 and the rectangles start at
// 0, 39, 78, 117, 156 and 195.
std::array<QRect, 6> TApercuClarteCouleurs::rectangles(int aLargeur, int aHauteur)
{
    std::array<QRect, 6> r;
    // Whole division: the remainder, together with the five pixels gained by the overlaps, stays
    // blank on the right.
    const int pas = aLargeur / NOMBRE_COULEURS_APERCU;
    for (int k = 0; k < NOMBRE_COULEURS_APERCU; ++k)
        r[static_cast<std::size_t>(k)] = QRect(k * pas - k, 0, pas, aHauteur);
    return r;
}

void TApercuClarteCouleurs::paintEvent(QPaintEvent *)
{
    // Also keeps the loop below from reading past the colours available.
    if (FCouleurs.size() < NOMBRE_COULEURS_APERCU)
        return;
    QPainter p(this);
    p.setPen(Qt::black);
    // The pen draws the bottom border one pixel below the rectangle: with a height of 24 the
    // rectangle gets 23, and its border falls on row 23, the last one visible.
    const std::array<QRect, 6> r = rectangles(width(), height() - 1);
    for (std::size_t k = 0; k < r.size(); ++k) {
        p.setBrush(zk::versQColor(FCouleurs[k]));
        p.drawRect(r[k]);
    }
}

} // namespace thrx
