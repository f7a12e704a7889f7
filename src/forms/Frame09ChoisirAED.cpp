/*
 * Lets the user tick the AED to show in a planner, by hand, by sex, by quotité or through named
 * groups, and writes the choice into the caller's list. The constructor fills FListeAED,
 * FListeIdentifiants and the visible rows in the same order, and the selection code then works by
 * row number. The ticks are the shared state: after each change miseAJourInformations derives the
 * count and the enabled buttons from them and from the chosen group. Group buttons change the
 * team's group list at once, refresh the frame and then tell the collector if there is one.
 * Validation alone rewrites the caller's list, then runs the callback.
 */
#include "src/forms/Frame09ChoisirAED.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/FiltreEquipe.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeGroupesAED.h"
#include "src/forms/RoutinesChoixPlanner.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TListeIdentifiantsAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

namespace {

constexpr int LARGEUR = 739;
constexpr int HAUTEUR = 361;
constexpr int COTE_BOUTONS = 46;

// An AED without a current contract counts as 0, so it is listed with "(0 %)" and gets a 0 % entry
// in the filter.
int quotite(const TSurveillant &aAED)
{
    const TContrat *contrat = aAED.contratActuel();
    return contrat ? contrat->quotite() : 0;
}

QString hintLongueur()
{
    return QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXIMUM_NOM_GROUPE_AED);
}

// The sorted identifiers are turned into pointers, leaving out those the team cannot find. The
// pointers are borrowed from the team, not owned.
std::vector<const TSurveillant *> equipeTriee(const TEquipe &aEquipe, bool aDiminutifs)
{
    std::vector<const TSurveillant *> liste;
    for (const qint64 id : aEquipe.renvoieListeIdentifiantsTriee(TTriAED{aDiminutifs}, TSelectionAED::tous))
        if (const TSurveillant *aed = aEquipe.objetParId(id))
            liste.push_back(aed);
    return liste;
}

} // namespace

QString texteInformationsAED(int aCoches, int aTotal)
{
    if (aCoches == 0)
        return QStringLiteral("Aucun AED sélectionné sur un total de %1").arg(aTotal);
    if (aCoches == 1)
        return QStringLiteral("1 seul AED sélectionné sur un total de %1").arg(aTotal);
    return QStringLiteral("%1 AED sélectionnés sur un total de %2").arg(aCoches).arg(aTotal);
}

// Full time goes without mention; other values are written out, so 50 gives "Nom (50 %)". The
// number is made into text first so that a single arg call fills both markers and a "%2" inside
// the name is not replaced.
QString libelleAEDQuotite(const QString &aNom, int aQuotite)
{
    if (aQuotite == 100)
        return aNom;
    return QStringLiteral("%1 (%2 %)").arg(aNom, QString::number(aQuotite));
}

// Builds the filter's values: 100, 50, 100, 0 become 0, 50, 100 after sorting and removing
// doubles, then -1, 0, 50, 100. The -1 put in front stands for no filter and cannot be confused
// with a quotité of 0.
QList<int> entreesFiltreQuotite(const QList<int> &aQuotites)
{
    QList<int> entrees = aQuotites;
    // std::unique removes equal neighbours only, so the sort has to come first.
    std::sort(entrees.begin(), entrees.end());
    entrees.erase(std::unique(entrees.begin(), entrees.end()), entrees.end());
    entrees.prepend(-1);
    return entrees;
}

// Zero is a real quotité and reads "0 %"; negative entries get the text for no filter.
QString libelleFiltreQuotite(int aEntree)
{
    return aEntree < 0 ? QStringLiteral("Toutes les quotités") : QStringLiteral("%1 %").arg(aEntree);
}

QString messageLimiteGroupesAED()
{
    return QStringLiteral(
               "Le nombre de groupes d'affichage d'AED est limité à %1. Impossible d'en ajouter encore un nouveau.")
        .arg(NOMBRE_MAXIMUM_GROUPES_AED);
}

// Holds the rules for enabling the buttons apart from the widgets: it depends on its arguments
// alone. With 3 ticks, groups on, 2 groups and none chosen, one can validate, add a group, delete
// all groups and open the list of names, but not rename, update or delete one.
TEtatChoixAED etatChoixAED(int aCoches, bool aGroupesActives, int aNombreGroupes, bool aGroupeChoisi,
                           bool aGroupeTrouve, bool aMemesMembres)
{
    TEtatChoixAED e;
    e.valider = aCoches > 0;
    // Without groups only valider is set and the other fields keep their initial values.
    if (!aGroupesActives)
        return e;
    e.ajouterGroupe = aCoches > 0;
    e.modifierNomGroupe = aGroupeChoisi;
    e.supprimerGroupe = aGroupeChoisi;
    e.supprimerTousLesGroupes = aNombreGroupes > 0;
    // Updating makes sense only if the chosen name leads to an existing group and the ticks differ
    // from its members.
    e.mettreAJourGroupe = aGroupeChoisi && aGroupeTrouve && !aMemesMembres;
    e.nomsGroupes = aNombreGroupes > 0;
    return e;
}

// Takes the whole team, sorted, along with its list of groups, which turns the group functions on.
// The group list is changed in place, so the team has to outlive the frame.
TFrameChoisirAED::TFrameChoisirAED(QWidget *aForm, const TTheme &aTheme, TEquipe &aEquipe, bool aAfficherDiminutifs,
                                   TCallback aCallbackValider, TCallback aCallbackAnnuler,
                                   zk::TListeIdentifiantsAssistant &aListeIdAEDAffiches, TActionsCollector *aCollector)
    : TFrameChoisirAED(aForm, aTheme, equipeTriee(aEquipe, aAfficherDiminutifs), &aEquipe, &aEquipe.listeGroupesAED(),
                       aAfficherDiminutifs, std::move(aCallbackValider), std::move(aCallbackAnnuler),
                       aListeIdAEDAffiches, aCollector)
{
}

// Takes the AED already filtered and in their given order. The null group list turns groups off:
// their widgets are hidden and the group methods return early.
TFrameChoisirAED::TFrameChoisirAED(QWidget *aForm, const TTheme &aTheme, const TFiltreEquipe &aListeFiltreeAED,
                                   bool aAfficherDiminutifs, TCallback aCallbackValider, TCallback aCallbackAnnuler,
                                   zk::TListeIdentifiantsAssistant &aListeIdAEDAffiches, TActionsCollector *aCollector)
    : TFrameChoisirAED(aForm, aTheme, aListeFiltreeAED.liste(), nullptr, nullptr, aAfficherDiminutifs,
                       std::move(aCallbackValider), std::move(aCallbackAnnuler), aListeIdAEDAffiches, aCollector)
{
}

// FListeAED holds borrowed pointers that the buttons for sex and quotité follow long after
// construction, so the AED must live as long as the frame. The same goes for the caller's list,
// kept by reference, and for the groups, the team and the collector, the last three of which may
// be null.
TFrameChoisirAED::TFrameChoisirAED(QWidget *aForm, const TTheme &aTheme, std::vector<const TSurveillant *> aListeAED,
                                   const TEquipe *aEquipe, TListeGroupesAED *aGroupes, bool aAfficherDiminutifs,
                                   TCallback aCallbackValider, TCallback aCallbackAnnuler,
                                   zk::TListeIdentifiantsAssistant &aListeIdAEDAffiches, TActionsCollector *aCollector)
    : QWidget(aForm), FListeAED(std::move(aListeAED)), FListeIdAEDAffiches(aListeIdAEDAffiches), FEquipe(aEquipe),
      FListeGroupesAED(aGroupes), FGroupesActives(aGroupes != nullptr), FCollector(aCollector),
      FCallbackValider(std::move(aCallbackValider)), FCallbackAnnuler(std::move(aCallbackAnnuler))
{
    ZK_TRACE_ROUTINE("TFrameChoisirAED.Create");
    setObjectName(QStringLiteral("FrameChoisirAED"));
    resize(LARGEUR, HAUTEUR);
    const TPanneauxChoix panneaux = creePanneauxChoix(*this, aTheme, LARGEUR, 52);
    QWidget *haut = panneaux.haut;
    QHBoxLayout *rangeeHaut = panneaux.rangeeHaut;
    FTous = creeBoutonGlyphe(haut, QStringLiteral("btnTous"), QStringLiteral("edit-select-all"),
                             QStringLiteral("Sélectionner tous les AED de la liste"), COTE_BOUTONS);
    FAucun = creeBoutonGlyphe(haut, QStringLiteral("btnAucun"), QStringLiteral("edit-select-none"),
                              QStringLiteral("Désélectionner tous les AED de la liste"), COTE_BOUTONS);
    FInverser = creeBoutonGlyphe(haut, QStringLiteral("btnInverserSelection"), QStringLiteral("edit-select-invert"),
                                 QStringLiteral("Inverser la sélection des AED actuellement cochés"), COTE_BOUTONS);
    // The icon theme has no sign for either sex: the two symbols stand in.
    FFemmes = creeBoutonGlyphe(haut, QStringLiteral("btnFemmes"), QString(),
                               QStringLiteral("Sélectionner uniquement les femmes de l'équipe"), COTE_BOUTONS);
    FHommes = creeBoutonGlyphe(haut, QStringLiteral("btnHommes"), QString(),
                               QStringLiteral("Sélectionner uniquement les hommes de l'équipe"), COTE_BOUTONS);
    for (auto [bouton, signe] : {std::pair{FFemmes, u'\u2640'}, std::pair{FHommes, u'\u2642'}}) {
        bouton->setText(QString(QChar(signe)));
        QFont police = bouton->font();
        police.setPointSizeF(police.pointSizeF() * 1.8);
        bouton->setFont(police);
    }
    FFiltreQuotite = new QComboBox(haut);
    FFiltreQuotite->setObjectName(QStringLiteral("cbbFiltreQuotite"));
    FFiltreQuotite->setToolTip(
        QStringLiteral("Sélectionner les AED de l'équipe en fonction de leur quotité de service"));
    FFiltreQuotite->setMinimumWidth(150);
    FInformations = new QLabel(haut);
    FInformations->setObjectName(QStringLiteral("lblInformations"));
    FInformations->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rangeeHaut->addWidget(FTous);
    rangeeHaut->addWidget(FAucun);
    rangeeHaut->addWidget(FInverser);
    rangeeHaut->addSpacing(6);
    rangeeHaut->addWidget(FFemmes);
    rangeeHaut->addWidget(FHommes);
    rangeeHaut->addWidget(FFiltreQuotite);
    rangeeHaut->addWidget(FInformations, 1);
    FListe = panneaux.liste;
    QWidget *bas = panneaux.bas;
    QHBoxLayout *rangeeBas = panneaux.rangeeBas;
    FAjouterGroupe = creeBoutonGlyphe(
        bas, QStringLiteral("btnAjouterGroupe"), QStringLiteral("list-add-user"),
        QStringLiteral("Créer un nouveau groupe d'affichage d'AED avec les AED sélectionnés"), COTE_BOUTONS);
    FModifierNomGroupe = creeBoutonGlyphe(
        bas, QStringLiteral("btnModifierNomGroupe"), QStringLiteral("edit-rename"),
        QStringLiteral("Modifier le nom du groupe d'affichage d'AED sélectionné dans la liste des groupes"),
        COTE_BOUTONS);
    FMettreAJourGroupe = creeBoutonGlyphe(
        bas, QStringLiteral("btnMettreAJourGroupe"), QStringLiteral("view-refresh"),
        QStringLiteral("Mettre à jour le groupe d'affichage d'AED sélectionné avec les AED actuellement cochés"),
        COTE_BOUTONS);
    FSupprimerGroupe = creeBoutonGlyphe(bas, QStringLiteral("btnSupprimerGroupe"), QStringLiteral("list-remove-user"),
                                        QStringLiteral("Supprimer le groupe d'affichage d'AED sélectionné dans la "
                                                       "liste des groupes (confirmation demandée)"),
                                        COTE_BOUTONS);
    FSupprimerTousLesGroupes = creeBoutonGlyphe(
        bas, QStringLiteral("btnSupprimerTousLesGroupes"), QStringLiteral("edit-delete"),
        QStringLiteral("Supprimer tous les groupes d'affichage d'AED (confirmation demandée)"), COTE_BOUTONS);
    FNomsGroupes = new QComboBox(bas);
    FNomsGroupes->setObjectName(QStringLiteral("cbbNomsGroupes"));
    FNomsGroupes->setFixedWidth(150);
    FNomsGroupes->setToolTip(QStringLiteral("Vos groupes d'affichage d'AED"));
    FValider = creeBoutonValiderAnnuler(bas, true);
    FAnnuler = creeBoutonValiderAnnuler(bas, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FAjouterGroupe, FModifierNomGroupe, FMettreAJourGroupe,
                                                       FSupprimerGroupe, FSupprimerTousLesGroupes, FNomsGroupes}) {
        rangeeBas->addWidget(w);
        // The group widgets are created even when groups are off and merely hidden, so
        // miseAJourInformations and selectionne can use them without testing for null.
        w->setVisible(FGroupesActives);
    }
    rangeeBas->addStretch(1);
    rangeeBas->addWidget(FValider);
    rangeeBas->addWidget(FAnnuler);

    QList<int> quotites;
    for (const TSurveillant *aed : FListeAED) {
        // Identifier and visible row are added in the same pass over FListeAED, so row i means the
        // same AED in all three.
        FListeIdentifiants.append(aed->id());
        quotites.append(quotite(*aed));
        ajouteElementACocher(*FListe, libelleAEDQuotite(aed->renvoieNomAAfficher(aAfficherDiminutifs), quotite(*aed)),
                             FListeIdAEDAffiches.idExiste(aed->id()));
    }
    ajusteHauteurListe(*FListe, *this, LARGEUR, HAUTEUR);
    // The combo box gets its entries in the order of FListeQuotites, so the index of an entry is
    // also its position in that list.
    FListeQuotites = entreesFiltreQuotite(quotites);
    {
        const QSignalBlocker bloque(FFiltreQuotite);
        for (const int q : std::as_const(FListeQuotites))
            FFiltreQuotite->addItem(libelleFiltreQuotite(q));
        FFiltreQuotite->setCurrentIndex(0);
    }
    if (FGroupesActives)
        rafraichitGroupes(QString());

    // These selection buttons, like the quotité filter, replace the ticks of the whole list:
    // "femmes" clears the men as well as ticking the women.
    connect(FTous, &QToolButton::clicked, this, [this] { selectionne([](int) { return true; }); });
    connect(FAucun, &QToolButton::clicked, this, [this] { selectionne([](int) { return false; }); });
    // The new state of a row is the opposite of its present one, so the row must be asked before
    // it is changed.
    connect(FInverser, &QToolButton::clicked, this,
            [this] { selectionne([this](int i) { return !estCoche(*FListe, i); }); });
    connect(FFemmes, &QToolButton::clicked, this,
            [this] { selectionne([this](int i) { return FListeAED[std::size_t(i)]->femme(); }); });
    connect(FHommes, &QToolButton::clicked, this,
            [this] { selectionne([this](int i) { return !FListeAED[std::size_t(i)]->femme(); }); });
    // Qt sends activated for a choice made by the user, even when the same entry is picked again,
    // so a filter can be applied afresh after ticks were changed by hand. With entries -1, 50,
    // 100, index 2 gives q = 100 and ticks the AED at 100; index 0 gives -1 and ticks them all.
    connect(FFiltreQuotite, &QComboBox::activated, this, [this](int aIndex) {
        if (aIndex < 0 || aIndex >= FListeQuotites.size())
            return;
        const int q = FListeQuotites[aIndex];
        selectionne([this, q](int i) { return q < 0 || quotite(*FListeAED[std::size_t(i)]) == q; });
    });
    // A tick changed by hand keeps the chosen group, unlike selectionne. That is how a group is
    // edited: choose it, change some ticks, and the update button comes on.
    connect(FListe, &QListWidget::itemChanged, this, [this] { miseAJourInformations(); });
    connect(FNomsGroupes, &QComboBox::activated, this,
            [this] { executeAvecGarde("TFrameChoisirAED.cbbNomsGroupesChange", [this] { choixGroupe(); }); });
    // The group buttons open boxes (a name, a question, a limit, an error): the chooser stays
    // open over them.
    const auto boutonGroupe = [this](QToolButton *aBouton, const char *aNom, void (TFrameChoisirAED::*aClic)()) {
        connect(aBouton, &QToolButton::clicked, this, [this, aNom, aClic] {
            const TPopupGardeOuvert garde(this);
            executeAvecGarde(aNom, [this, aClic] { (this->*aClic)(); });
        });
    };
    boutonGroupe(FAjouterGroupe, "TFrameChoisirAED.btnAjouterGroupeClick", &TFrameChoisirAED::btnAjouterGroupeClick);
    boutonGroupe(FModifierNomGroupe, "TFrameChoisirAED.btnModifierNomGroupeClick",
                 &TFrameChoisirAED::btnModifierNomGroupeClick);
    boutonGroupe(FMettreAJourGroupe, "TFrameChoisirAED.btnMettreAJourGroupeClick",
                 &TFrameChoisirAED::btnMettreAJourGroupeClick);
    boutonGroupe(FSupprimerGroupe, "TFrameChoisirAED.btnSupprimerGroupeClick",
                 &TFrameChoisirAED::btnSupprimerGroupeClick);
    boutonGroupe(FSupprimerTousLesGroupes, "TFrameChoisirAED.btnSupprimerTousLesGroupesClick",
                 &TFrameChoisirAED::btnSupprimerTousLesGroupesClick);
    connect(FValider, &QPushButton::clicked, this,
            [this] { executeAvecGarde("TFrameChoisirAED.btnValiderClick", [this] { valider(); }); });
    connect(FAnnuler, &QPushButton::clicked, this, [this] {
        executeAvecGarde("TFrameChoisirAED.btnAnnulerClick", [this] {
            if (FCallbackAnnuler)
                FCallbackAnnuler(*this);
        });
    });
    // Sets the first count and button states; without groups nothing above has done so yet.
    miseAJourInformations();
}

// Replaces the ticks and drops the chosen group, since the new selection does not come from it.
// Renaming, updating and deleting are then off until a group is chosen again.
void TFrameChoisirAED::selectionne(const std::function<bool(int)> &aCocher)
{
    cocheSelon(*FListe, aCocher);
    FNomsGroupes->setCurrentIndex(-1);
    miseAJourInformations();
}

// Returns the identifiers in row order; each is found through its row number, so FListe must not
// be sorted or filtered on its own.
zk::TListeIdentifiants TFrameChoisirAED::identifiantsCoches() const
{
    zk::TListeIdentifiants ids;
    for (int i = 0; i < FListe->count(); ++i)
        if (estCoche(*FListe, i))
            ids.append(FListeIdentifiants[i]);
    return ids;
}

// Keeps the members the team still knows. If a group holds 3, 7 and 9 and 9 has left the team, the
// result is 3 and 7, so ticking those two counts as the same membership. Without a team the result
// is empty.
zk::TListeIdentifiants TFrameChoisirAED::membresConnus(const TGroupeAED &aGroupe) const
{
    zk::TListeIdentifiants ids;
    for (const qint64 id : aGroupe.listeIdentifiants())
        if (FEquipe != nullptr && FEquipe->objetParId(id) != nullptr)
            ids.append(id);
    return ids;
}

// Finds the group by the name shown in the combo box. The result is null when groups are off, when
// nothing is chosen or when the lookup finds no such name, so callers test it. The first test also
// protects the null group list.
TGroupeAED *TFrameChoisirAED::groupeChoisi() const
{
    if (!FGroupesActives || FNomsGroupes->currentIndex() < 0)
        return nullptr;
    return FListeGroupesAED->renvoieGroupe(FNomsGroupes->currentText());
}

void TFrameChoisirAED::miseAJourInformations()
{
    const zk::TListeIdentifiants coches = identifiantsCoches();
    const int k = static_cast<int>(coches.size());
    FInformations->setText(texteInformationsAED(k, FListe->count()));
    const TGroupeAED *groupe = groupeChoisi();
    bool memes = false;
    if (groupe != nullptr) {
        const zk::TListeIdentifiants membres = membresConnus(*groupe);
        // Compares without regard to order: equal sizes and each member among the ticks. Members
        // 3, 7 match ticks 7, 3, but not 3, 7, 8, where the sizes differ, nor 3, 8, where 7 is
        // missing.
        memes = membres.size() == coches.size() &&
                std::all_of(membres.begin(), membres.end(), [&](qint64 id) { return coches.contains(id); });
    }
    // A name being chosen and its group being found are passed separately. The group count is read
    // only when groups are on, because the list is null otherwise.
    const TEtatChoixAED e =
        etatChoixAED(k, FGroupesActives, FGroupesActives ? FListeGroupesAED->effectif() : 0,
                     FGroupesActives && FNomsGroupes->currentIndex() >= 0, groupe != nullptr, memes);
    FValider->setEnabled(e.valider);
    FAjouterGroupe->setEnabled(e.ajouterGroupe);
    FModifierNomGroupe->setEnabled(e.modifierNomGroupe);
    FSupprimerGroupe->setEnabled(e.supprimerGroupe);
    FSupprimerTousLesGroupes->setEnabled(e.supprimerTousLesGroupes);
    FMettreAJourGroupe->setEnabled(e.mettreAJourGroupe);
    FNomsGroupes->setEnabled(e.nomsGroupes);
}

// To be called whenever a group is added, renamed or removed, because the combo box holds a copy
// of the names. Signals are blocked while it is refilled, and the buttons are refreshed once at
// the end. An empty name leaves no group chosen.
void TFrameChoisirAED::rafraichitGroupes(const QString &aNomASelectionner)
{
    {
        const QSignalBlocker bloque(FNomsGroupes);
        FNomsGroupes->clear();
        FNomsGroupes->addItems(FListeGroupesAED->nomsExistants(QString()));
        // The explicit -1 matters because a combo box selects its first entry by itself when
        // filled from empty. findText also gives -1 for a name that is not there.
        FNomsGroupes->setCurrentIndex(aNomASelectionner.isEmpty() ? -1 : FNomsGroupes->findText(aNomASelectionner));
    }
    miseAJourInformations();
}

void TFrameChoisirAED::choixGroupe()
{
    const TGroupeAED *groupe = groupeChoisi();
    if (groupe == nullptr)
        return;
    // Members not listed here (another week, a deleted AED) are left aside.
    const zk::TListeIdentifiants membres = groupe->listeIdentifiants();
    // Calls cocheSelon directly instead of going through selectionne, which would clear the group
    // that was just chosen.
    cocheSelon(*FListe, [&](int i) { return membres.contains(FListeIdentifiants[i]); });
    miseAJourInformations();
}

// Creates a group from the present ticks. Adding the members before the refresh matters: the new
// group is then chosen with the same members as the ticks, so its update button stays off.
void TFrameChoisirAED::btnAjouterGroupeClick()
{
    if (!FGroupesActives)
        return;
    // Tested before the name is asked for, so the user does not type one for nothing.
    if (FListeGroupesAED->effectif() >= NOMBRE_MAXIMUM_GROUPES_AED) {
        zk::afficheInformation(messageLimiteGroupesAED());
        return;
    }
    const QStringList interdits = FListeGroupesAED->nomsExistants(QString());
    QString nom;
    if (!zk::saisirUneDonnee(nom, this, QStringLiteral("Créer un nouveau groupe d'AED"),
                             QStringLiteral("Nom du groupe d'AED"), LONGUEUR_MAXIMUM_NOM_GROUPE_AED, hintLongueur(),
                             &interdits, QString(), QString(), false))
        return;
    // The name is checked again after the box because trimming changes it: spaces alone become
    // empty, and " Matin " becomes "Matin", which may already exist.
    nom = nom.trimmed();
    if (nom.isEmpty() || !FListeGroupesAED->nomGroupeDisponible(nom))
        return;
    TGroupeAED *groupe = FListeGroupesAED->ajouteGroupeStatique(nom);
    for (const qint64 id : identifiantsCoches())
        groupe->ajouteAED(id);
    rafraichitGroupes(nom);
    if (FCollector)
        FCollector->actionAjouterGroupeAED(*groupe);
}

// Renames the chosen group. The old name is copied before the change, as it is needed for the
// title of the box, the second lookup and the collector.
void TFrameChoisirAED::btnModifierNomGroupeClick()
{
    TGroupeAED *groupe = groupeChoisi();
    if (groupe == nullptr)
        return;
    const QString ancien = groupe->nom();
    const QStringList interdits = FListeGroupesAED->nomsExistants(ancien);
    QString nom;
    if (!zk::saisirUneDonnee(nom, this, QStringLiteral("Modifier le nom du groupe d'AED \"%1\"").arg(ancien),
                             QStringLiteral("Nouveau nom de ce groupe d'AED"), LONGUEUR_MAXIMUM_NOM_GROUPE_AED,
                             hintLongueur(), &interdits, QString(), ancien, false))
        return;
    nom = nom.trimmed();
    // Case is ignored, so "matin" is refused when the forbidden names hold "Matin".
    if (nom.isEmpty() || interdits.contains(nom, Qt::CaseInsensitive))
        return;
    // The group is looked up again by its old name instead of trusting the pointer taken before
    // the box was opened; if it is gone, nothing is changed.
    groupe = FListeGroupesAED->renvoieGroupe(ancien);
    if (groupe == nullptr)
        return;
    groupe->setNom(nom);
    // The combo box still shows the old name at this point, and groupeChoisi searches by that
    // text, so the list has to be rebuilt with the new name selected.
    rafraichitGroupes(nom);
    if (FCollector)
        FCollector->actionModifierNomGroupeAED(ancien, nom);
}

// Replaces the members with the ticked AED, without a question. The names do not change, so
// refreshing the buttons is enough, and the update button goes off because members and ticks now
// agree.
void TFrameChoisirAED::btnMettreAJourGroupeClick()
{
    TGroupeAED *groupe = groupeChoisi();
    if (groupe == nullptr)
        return;
    // Counted before the group is emptied, since the collector receives the former size along with
    // the new membership: going from 3 to 5 members passes 3.
    const int ancienNombre = static_cast<int>(groupe->listeIdentifiants().size());
    // Emptying first is what removes the members no longer ticked; adding alone could only make
    // the group grow.
    groupe->plusAucunParticipants();
    for (const qint64 id : identifiantsCoches())
        groupe->ajouteAED(id);
    miseAJourInformations();
    if (FCollector)
        FCollector->actionModifierCompositionGroupeAED(*groupe, ancienNombre);
}

void TFrameChoisirAED::btnSupprimerGroupeClick()
{
    const TGroupeAED *groupe = groupeChoisi();
    if (groupe == nullptr)
        return;
    // A copy of the name, because it is still needed for the collector after the group has been
    // removed.
    const QString nom = groupe->nom();
    if (!zk::demandeConfirmation(QStringLiteral("Voulez-vous vraiment supprimer le groupe \"%1\"\u00A0?").arg(nom)))
        return;
    FListeGroupesAED->supprimeGroupe(nom);
    // Leaves no group chosen; the ticks are not touched, so the selection survives the deletion of
    // its group.
    rafraichitGroupes(QString());
    if (FCollector)
        FCollector->actionSupprimerGroupeAED(nom);
}

void TFrameChoisirAED::btnSupprimerTousLesGroupesClick()
{
    if (!FGroupesActives || FListeGroupesAED->effectif() == 0)
        return;
    if (!zk::demandeConfirmation(
            QStringLiteral("Voulez-vous vraiment supprimer tous les groupes d'affichage des AED\u00A0? ")))
        return;
    // Read before the list is emptied, otherwise the collector would be told 0.
    const int nombre = FListeGroupesAED->effectif();
    FListeGroupesAED->vider();
    rafraichitGroupes(QString());
    if (FCollector)
        FCollector->actionSupprimerTousLesGroupesAED(nombre);
}

// The ticks are read once, and the same list serves for the empty test and for the result.
void TFrameChoisirAED::valider()
{
    const zk::TListeIdentifiants coches = identifiantsCoches();
    // The button is disabled with nothing checked; a call that comes anyway keeps the list.
    if (coches.isEmpty())
        return;
    // Written before the callback so that the caller sees the new selection; the chosen group
    // plays no part here, only the ticks do.
    FListeIdAEDAffiches.videEtAjoute(coches);
    if (FCallbackValider)
        FCallbackValider(*this);
}

} // namespace thrx
