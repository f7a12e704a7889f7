// The settings dialog, driven as a user would: which sections it lists, what Valider and
// Annuler write and announce, and each page's rules. The page tables are checked all
// together: each line edits exactly the value it names.
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/modele/FacteurZoom.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Frame16ParametresSemainier.h"
#include "src/forms/Frame17ParametresTableauDeBordAED.h"
#include "src/forms/Frame18ParametresTableauDeBordPostes.h"
#include "src/forms/Frame20ParametresAutres.h"

#include "tests/support/TestSupport.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/gui/TFormHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace thrx;

namespace {

using Detail = TSetDetailChangementParametresApplication;
using Cat = TCategoriesParametresApplication;

// Stands in for a window listening to the settings. It keeps each announcement by value and in
// arrival order, so a test can still read it once the dialog has closed. The size of the list
// matters as much as its content: one entry per Valider that changed something, none otherwise.
class EspionParametres : public IParametresApplication
{
public:
    struct Appel
    {
        TSetParametresApplication categories;
        Detail detail;
    };
    std::vector<Appel> appels;
    void I_miseAJourParametres(TSetParametresApplication aCategories, Detail aDetail) override
    {
        appels.push_back({aCategories, aDetail});
    }
};

// What a test varies when opening the dialog. The defaults describe the fullest case, so {.tag =
// rpAutres} leaves the three booleans true. Designated initialisers must follow the order of the
// fields, so moving a field can stop the tests below from compiling.
struct Options
{
    bool annee = true;
    bool internat = true;
    bool semainier = true;
    int tag = rpDemarrage;
};

// The live settings, the journal, a dispatcher with a spy, the year's posts (not in
// title order), and the dialog over them, shown offscreen.
class Ecran24 : public ::testing::Test
{
protected:
    TParametresApplication parametres;
    TActionsCollector journal;
    // Built from the journal, which must stay declared above it: members are initialised in
    // declaration order and destroyed in reverse.
    TEvenementsDispatcher dispatcher{journal};
    EspionParametres espion;
    TListePostes postes;
    // The confirmation texts asked by the pages, in order, filled by the handler that ouvre
    // installs. Opening a second dialog does not clear it.
    QStringList questions;
    std::unique_ptr<TFormParametresApplication> form;

    void SetUp() override
    {
        // As the program sets it at start; the offscreen platform names no icon folder.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
        QIcon::setThemeName(QStringLiteral("breeze"));
        // Registered before a dialog is opened, so an announcement made by Valider reaches the
        // spy.
        dispatcher.referenceObject(&espion);
        // Added out of title order on purpose: a page that sorts by title shows Accueil, Grille,
        // Self, which cannot be mistaken for this order.
        postes.ajoutePoste(QStringLiteral("Self"));
        postes.ajoutePoste(QStringLiteral("Accueil"));
        postes.ajoutePoste(QStringLiteral("Grille"));
        // The default zoom factors live outside the fixture, so a value left by one test would be
        // seen by the next. They are put to 1 here and again in TearDown.
        fixeFacteurZoomParDefaut(true, 1.0f);
        fixeFacteurZoomParDefaut(false, 1.0f);
    }
    void TearDown() override
    {
        // The dialog goes first, while the settings, the dispatcher and the posts its context
        // points to still exist, and before the factors are put back.
        form.reset();
        fixeFacteurZoomParDefaut(true, 1.0f);
        fixeFacteurZoomParDefaut(false, 1.0f);
    }

    // The context points at the fixture's own members, so what the dialog writes on Valider is
    // what the tests read in parametres. The callbacks that open other windows are left unset; a
    // test that needs them fills them in afterwards.
    TContexteEcran24ParametresApplication contexte(const Options &o)
    {
        TContexteEcran24ParametresApplication c;
        c.parametres = &parametres;
        c.dispatcher = &dispatcher;
        // A null post list is how a context without a year is expressed.
        c.listePostes = o.annee ? &postes : nullptr;
        c.internat = o.internat;
        c.semainierCree = o.semainier;
        return c;
    }

    // Opens a dialog and leaves it in form, replacing the one of an earlier call. When aContexte
    // is given it takes the place of the context built from o, and then only o.tag still counts.
    // The dialog is shown without a modal loop, so the test goes on and drives it.
    TFormParametresApplication &ouvre(const Options &o = {}, TContexteEcran24ParametresApplication *aContexte = nullptr)
    {
        // The previous dialog is destroyed by this assignment, once the new one is built. Pages
        // and controls fetched from it are dangling from here on and must be looked up again.
        form = std::make_unique<TFormParametresApplication>(nullptr, aContexte ? *aContexte : contexte(o), o.tag,
                                                            QStringLiteral("Configuration du programme"));
        // The section tags follow one another from rpDemarrage to rpAutres. page returns null for
        // a section that the context does not offer, hence the test before the handler is set. The
        // handler notes the question and answers yes, so no message box waits for a user.
        for (int tag = rpDemarrage; tag <= rpAutres; ++tag)
            if (TPageParametres *p = form->page(tag))
                p->setDemandeConfirmation([this](const QString &q) {
                    questions << q;
                    return true;
                });
        form->show();
        // Lets the pending show and layout events run, since the clicks below depend on the
        // controls' final geometry.
        QApplication::processEvents();
        return *form;
    }

    // Selects a section as the list would and checks that its page is the one displayed. The tag
    // must be a section the dialog was opened with: a failed EXPECT does not stop the function,
    // and the page is dereferenced at the end.
    TPageParametres &montre(int aTag)
    {
        form->selectionneRubrique(aTag);
        QApplication::processEvents();
        TPageParametres *p = form->page(aTag);
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(form->pageAffichee(), p);
        return *p;
    }

    // Finds a control by object name and type inside one page. The search is limited to the page
    // because several names, such as cbAfficherLit, exist on both planner pages. A control of the
    // right name but another type than W is not found; the default QWidget accepts any widget.
    template <typename W = QWidget>
    W *controle(int aTag, const char *aNom)
    {
        W *w = form->page(aTag)->findChild<W *>(QString::fromLatin1(aNom));
        EXPECT_NE(w, nullptr) << aNom;
        return w;
    }

    // Sends a real mouse click near the left edge, at mid-height: (8, 10) for a button 20 pixels
    // high. A check box reacts on its indicator and label, not over its whole width, so a click in
    // the middle of a wide one could miss. The style is applied first because it decides that
    // area.
    void clique(QAbstractButton *aBouton)
    {
        aBouton->ensurePolished();
        QTest::mouseClick(aBouton, Qt::LeftButton, Qt::NoModifier, QPoint(8, aBouton->height() / 2));
        QApplication::processEvents();
    }

    // Both go through the dialog's own buttons. The dialog object stays in form afterwards, so its
    // result and its pages can still be read.
    void valide() { clique(form->helper()->boutonValider()); }
    void annule() { clique(form->helper()->boutonAnnuler()); }

    // The section titles in the order the list shows them.
    QStringList rubriques() const
    {
        QStringList l;
        for (int i = 0; i < form->lstRubriques()->count(); ++i)
            l << form->lstRubriques()->item(i)->text();
        return l;
    }
};

// A snapshot of the values by index. Position k is the value of description k, the same numbering
// as the champ of a control line, which is why a difference between two snapshots can be compared
// directly with l.champ.
std::vector<TValeurParametre> valeurs(const TParametresApplicationClasseDeBase &aPage)
{
    std::vector<TValeurParametre> v;
    for (std::size_t i = 0; i < aPage.descriptions().size(); ++i)
        v.push_back(aPage.valeur(static_cast<int>(i)));
    return v;
}

// The indices whose values differ.
std::set<int> differences(const std::vector<TValeurParametre> &a, const std::vector<TValeurParametre> &b)
{
    // Both snapshots must come from the same class of settings, as the loop takes its length from
    // the first one only. For example 1, 5, 9 against 1, 6, 9 gives the set {1}.
    std::set<int> d;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            d.insert(static_cast<int>(i));
    return d;
}

// Tells whether a control can hold a kind of value. Check boxes take Booleans and counters take
// Entier only; lists and button groups take several kinds because each of their items carries its
// own value. Another kind of control is refused, so a line that has a value but no suitable
// control fails the table test.
bool genreAccepte(TGenreControleParametre aControle, const TDescriptionParametre &d)
{
    switch (aControle) {
    case TGenreControleParametre::CaseACocher:
    case TGenreControleParametre::CaseACocherInversee:
        return d.genre == TGenreParametre::Booleen;
    case TGenreControleParametre::Compteur:
        return d.genre == TGenreParametre::Entier;
    case TGenreControleParametre::Liste:
    case TGenreControleParametre::Boutons:
        return d.genre == TGenreParametre::Booleen || d.genre == TGenreParametre::Entier ||
               d.genre == TGenreParametre::Entier64 || d.genre == TGenreParametre::Reel ||
               d.genre == TGenreParametre::Enumeration;
    default:
        return false;
    }
}

// The value a line's control shows; none when it shows no item.
std::optional<TValeurParametre> valeurAffichee(const TLigneControleParametre &l, QWidget *aControle,
                                               QButtonGroup *aGroupe)
{
    switch (l.genre) {
    case TGenreControleParametre::CaseACocher:
    case TGenreControleParametre::CaseACocherInversee:
        // The comparison flips the state for an inverted box. Ticked and inverted gives true !=
        // true, so the value is false; ticked and plain gives true != false, so it is true.
        return TValeurParametre(static_cast<QCheckBox *>(aControle)->isChecked() !=
                                (l.genre == TGenreControleParametre::CaseACocherInversee));
    case TGenreControleParametre::Compteur:
        // Widened to qint64 because values are compared by stored type as well as by content; a
        // plain int would not name the type integers are held in.
        return TValeurParametre(static_cast<qint64>(static_cast<QSpinBox *>(aControle)->value()));
    case TGenreControleParametre::Liste:
    case TGenreControleParametre::Boutons: {
        // A button's id in its group is its position in l.elements, as an index is for a list.
        // Both report -1 when nothing is chosen, which happens when the stored value matches no
        // item.
        const int i = l.genre == TGenreControleParametre::Liste ? static_cast<QComboBox *>(aControle)->currentIndex()
                                                                : aGroupe->checkedId();
        if (i < 0)
            return std::nullopt;
        return l.elements.at(static_cast<std::size_t>(i)).valeur;
    }
    default:
        return std::nullopt;
    }
}

// Puts the line's control on another value (aVersAutre) or back on the one it showed.
struct Bascule
{
    QWidget *controle;
    QButtonGroup *groupe;
    // The number or index shown before the switch. A check box leaves it at -1, since toggling it
    // a second time is enough to come back.
    int avant = -1;

    // Uses the setters instead of clicks, so that a line whose control is disabled is exercised
    // too. The setters still emit the change signals, through which the page updates its copy.
    void versAutre()
    {
        if (auto *c = qobject_cast<QCheckBox *>(controle)) {
            c->setChecked(!c->isChecked());
        } else if (auto *s = qobject_cast<QSpinBox *>(controle)) {
            avant = s->value();
            // Steps up by one, or down when already at the top: 30 becomes 31, and 1440 with a
            // maximum of 1440 becomes 1439. This gives another value as long as the minimum is
            // below the maximum.
            s->setValue(avant < s->maximum() ? avant + 1 : avant - 1);
        } else if (auto *l = qobject_cast<QComboBox *>(controle)) {
            avant = l->currentIndex();
            // Wraps round, so the last of five items (index 4) goes to 0, and so does a list
            // showing nothing (-1). The list needs at least two items for the value to change.
            l->setCurrentIndex((avant + 1) % l->count());
        } else {
            avant = groupe->checkedId();
            // The same wrap over the buttons, whose ids must run from 0 without a gap.
            groupe->button((avant + 1) % static_cast<int>(groupe->buttons().size()))->setChecked(true);
        }
    }
    // To be called after versAutre, which notes the position to return to. For a button group, one
    // button must have been checked at the start, since id -1 gives no button to check again.
    void retour()
    {
        if (auto *c = qobject_cast<QCheckBox *>(controle))
            c->setChecked(!c->isChecked());
        else if (auto *s = qobject_cast<QSpinBox *>(controle))
            s->setValue(avant);
        else if (auto *l = qobject_cast<QComboBox *>(controle))
            l->setCurrentIndex(avant);
        else
            groupe->button(avant)->setChecked(true);
    }
};

} // namespace

// ---- Every page table ----

TEST_F(Ecran24, ChaqueLigneEditeExactementSaValeur)
{
    // Both cases are needed because a boarding school enables more controls and changes some
    // labels. Nothing is validated, so the second case starts from the same settings as the first.
    for (bool internat : {false, true})
        testsupport::essaieLigne(internat ? "with a boarding school" : "without", [&] {
            ouvre({.internat = internat});
            for (int tag = rpDemarrage; tag <= rpAutres; ++tag) {
                TPageParametres &page = montre(tag);
                const TDescriptionsParametres &descriptions = page.copie().descriptions();
                const auto &lignes = page.table().lignes();
                // A failed ASSERT returns from this lambda only: it leaves out the rest of the
                // case, not the code after the loop.
                ASSERT_FALSE(lignes.empty());
                // The values already edited on this page. Inserting one a second time fails, which
                // would mean that two controls fight over the same value.
                std::set<int> champsVus;
                for (std::size_t i = 0; i < lignes.size(); ++i) {
                    const TLigneControleParametre &l = lignes[i];
                    const std::string ou = QStringLiteral("rubrique %1, %2").arg(tag).arg(l.nom).toStdString();
                    ASSERT_NE(page.controle(i), nullptr) << ou;
                    EXPECT_EQ(page.controle(i)->objectName(), l.nom) << ou;
                    // A negative index means that no value governs whether the line is enabled.
                    // Otherwise it is an index into the same descriptions as champ and must name a
                    // Boolean, the only kind that can say yes or no.
                    if (l.champActivation >= 0) {
                        EXPECT_EQ(descriptions.at(static_cast<std::size_t>(l.champActivation)).genre,
                                  TGenreParametre::Booleen)
                            << ou;
                    }
                    // A line without a value has had its control and name checked above; there is
                    // nothing in the copy to compare it with.
                    if (!l.aUneValeur())
                        continue;

                    // The line names a value of the page, of a kind its control can hold.
                    ASSERT_GE(l.champ, 0) << ou;
                    // An ASSERT, not an EXPECT, because the index is used just below without a
                    // bounds check.
                    ASSERT_LT(l.champ, static_cast<int>(descriptions.size())) << ou;
                    EXPECT_TRUE(champsVus.insert(l.champ).second) << ou << ": value edited twice";
                    const TDescriptionParametre &d = descriptions[static_cast<std::size_t>(l.champ)];
                    EXPECT_TRUE(genreAccepte(l.genre, d)) << ou;
                    EXPECT_EQ(d.options & (OPT_RETIRE | OPT_SANS_SUIVI), 0u) << ou;
                    if (l.genre == TGenreControleParametre::Compteur) {
                        EXPECT_LT(l.minimum, l.maximum) << ou;
                    }
                    // Two items with the same label could not be told apart by the user, nor by
                    // the tests that choose an item by its text.
                    std::set<QString> libellesVus;
                    for (const TElementControleParametre &e : l.elements) {
                        // Compares which type is stored, not the value. An item holding another
                        // type than the default would never equal the page's value, even with the
                        // same number, and the control would show no selection.
                        EXPECT_EQ(e.valeur.index(), d.defaut.index()) << ou << " " << e.libelle.toStdString();
                        if (d.genre == TGenreParametre::Enumeration) {
                            // An enumeration is held as its ordinal. With three values, 0, 1 and 2
                            // pass and 3 fails.
                            const qint64 o = std::get<qint64>(e.valeur);
                            EXPECT_TRUE(o >= 0 && o < d.nombreValeurs) << ou;
                        }
                        EXPECT_TRUE(libellesVus.insert(e.libelle).second) << ou;
                    }

                    // Changing the control changes exactly that value of the copy, to what
                    // the control shows; changing it back leaves nothing to inject.
                    const std::vector<TValeurParametre> avant = valeurs(page.copie());
                    QButtonGroup *groupe = nullptr;
                    // The group is reached through the line's first button. It stays null for the
                    // other kinds, where neither valeurAffichee nor Bascule uses it.
                    if (l.genre == TGenreControleParametre::Boutons)
                        groupe = page.bouton(i, 0)->group();
                    // Loaded: the control shows the copy's value.
                    EXPECT_EQ(valeurAffichee(l, page.controle(i), groupe), page.copie().valeur(l.champ)) << ou;
                    Bascule b{page.controle(i), groupe};
                    b.versAutre();
                    EXPECT_EQ(differences(avant, valeurs(page.copie())), std::set<int>{l.champ}) << ou;
                    EXPECT_EQ(valeurAffichee(l, page.controle(i), groupe), page.copie().valeur(l.champ)) << ou;
                    b.retour();
                    EXPECT_TRUE(differences(avant, valeurs(page.copie())).empty()) << ou;
                    Detail detail;
                    // Called directly, without Valider, and with the live settings as target. It
                    // must return false because the control is back on the value those settings
                    // already hold.
                    EXPECT_FALSE(page.injecte(parametres, detail)) << ou;
                }
            }
            annule();
        });
    // Neither the direct calls to injecte nor the two cancelled dialogs may have announced
    // anything.
    EXPECT_TRUE(espion.appels.empty());
}

// ---- The dialog ----

TEST_F(Ecran24, SansAnneeSeulementTroisRubriques)
{
    // Asks to open on a section that needs a year. The dialog must cope with a starting tag absent
    // from its list, and shows no page until a section is chosen.
    ouvre({.annee = false, .tag = rpPlanningHebdomadaire});
    EXPECT_EQ(rubriques(),
              QStringList({"Au démarrage du programme", "Quand on quitte le programme", "Autres paramètres"}));
    for (int tag : {rpPlanningHebdomadaire, rpSemainier, rpTableauDeBordAED, rpTableauDeBordPostes})
        EXPECT_EQ(form->page(tag), nullptr) << tag;
    EXPECT_EQ(form->pageAffichee(), nullptr);

    // Only the start-up, exit and other categories can be announced.
    montre(rpDemarrage);
    // One change is enough. The spy's set is compared whole, so an extra category would fail as
    // well as a missing one.
    clique(controle<QCheckBox>(rpDemarrage, "cbDemanderMotDePasse"));
    valide();
    ASSERT_EQ(espion.appels.size(), 1u);
    EXPECT_EQ(espion.appels[0].categories, TSetParametresApplication{Cat::tcpDemarrage});
}

TEST_F(Ecran24, SurLeSemainierSansSemainierAucunePage)
{
    // The year is there but the week view is not, so only its own section is left out. The
    // starting tag names that very section, hence no selection and no page.
    ouvre({.semainier = false, .tag = rpSemainier});
    EXPECT_EQ(rubriques(), QStringList({"Au démarrage du programme", "Les plannings hebdomadaires",
                                        "Le tableau de bord des AED", "Le tableau de bord des postes \"Vie Scolaire\"",
                                        "Quand on quitte le programme", "Autres paramètres"}));
    EXPECT_TRUE(form->lstRubriques()->selectedItems().isEmpty());
    EXPECT_EQ(form->pageAffichee(), nullptr);
    // A click on a section shows its page.
    QListWidget *liste = form->lstRubriques();
    // Row 1 is the weekly plannings. The rectangle is in viewport coordinates, so the click has to
    // be sent to the viewport and not to the list itself.
    const QRect r = liste->visualItemRect(liste->item(1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(form->pageAffichee(), form->page(rpPlanningHebdomadaire));
    EXPECT_EQ(form->page(rpPlanningHebdomadaire)->titre(), "Les plannings hebdomadaires");
}

TEST_F(Ecran24, ValiderAnnonceUneFoisLesRubriquesModifiees)
{
    // Two pages are changed in the same dialog to show that Valider gathers them into one
    // announcement carrying both categories, instead of making one call per page.
    ouvre();
    montre(rpDemarrage);
    clique(controle<QCheckBox>(rpDemarrage, "cbAfficherConseils"));
    montre(rpAutres);
    clique(controle<QCheckBox>(rpAutres, "cbAfficherTexteOnglet"));
    // Nothing reaches the live settings before Valider.
    EXPECT_TRUE(parametres.demarrage()->afficherConseils());
    EXPECT_TRUE(parametres.autres()->afficherTexteOnglets());
    valide();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_EQ(espion.appels.size(), 1u);
    // 1 + 64.
    EXPECT_EQ(espion.appels[0].categories, (TSetParametresApplication{Cat::tcpDemarrage, Cat::tcpAutres}));
    // Neither of these two changes gives a detail, unlike cbAfficherDiminutifs on the week view's
    // page.
    EXPECT_TRUE(espion.appels[0].detail.estVide());
    EXPECT_FALSE(parametres.demarrage()->afficherConseils());
    EXPECT_FALSE(parametres.autres()->afficherTexteOnglets());
}

TEST_F(Ecran24, LeSemainierDonneLeDetailDeSesChangements)
{
    ouvre({.tag = rpSemainier});
    clique(controle<QCheckBox>(rpSemainier, "cbAfficherDiminutifs"));
    valide();
    ASSERT_EQ(espion.appels.size(), 1u);
    EXPECT_EQ(espion.appels[0].categories, TSetParametresApplication{Cat::tcpSemainier});
    EXPECT_EQ(espion.appels[0].detail, Detail{TDetailChangementParametresApplication::tdcDiminutifs});
    // The weekly plannings keep their own copy of the shared value.
    EXPECT_TRUE(parametres.semainier()->afficherDiminutifs());
    EXPECT_FALSE(parametres.planningHebdomadaire()->afficherDiminutifs());
}

TEST_F(Ecran24, ChangerPuisRevenirNAnnonceRien)
{
    ouvre();
    // One box on each of four pages, so that the comparison with the live settings is tried on
    // several classes of settings.
    for (auto [tag, nom] : {std::pair{rpDemarrage, "cbVerifierNouvelleVersion"},
                            {rpSortie, "cbDoubleConfirmation"},
                            {rpPlanningHebdomadaire, "cbEncadrerBarrettes"},
                            {rpTableauDeBordAED, "cbBarreOutils"}}) {
        montre(tag);
        QCheckBox *c = controle<QCheckBox>(tag, nom);
        // A disabled box ignores clicks, so two of them would prove nothing; it is passed over.
        if (!c->isEnabled())
            continue;
        clique(c);
        clique(c);
    }
    valide();
    EXPECT_TRUE(espion.appels.empty());
    // The live settings must not be left marked as modified either, even though Valider went
    // through them.
    EXPECT_FALSE(parametres.demarrage()->auMoinsUneModification());
}

TEST_F(Ecran24, ValeursParDefautPuisAnnulerNeChangeRien)
{
    // Each page gets a value away from its default before the dialog opens, for example 10 minutes
    // where the default is 30. Without this the defaults button would have nothing to change and
    // the test would pass whatever it did.
    parametres.sortie()->setDoubleConfirmationQuandSortieSansSauvegarde(true);
    parametres.autres()->setFrequenceSauvegardeAutomatiqueEnMinutes(10);
    parametres.tableauDeBordAED()->setAfficherDiminutifs(true);
    const auto sortie = valeurs(*parametres.sortie());
    const auto autres = valeurs(*parametres.autres());
    const auto aed = valeurs(*parametres.tableauDeBordAED());
    ouvre();
    for (int tag : {rpSortie, rpAutres, rpTableauDeBordAED}) {
        TPageParametres &page = montre(tag);
        clique(page.boutonValeursParDefaut());
        // The handler installed by ouvre noted the question. A no-break space comes before the
        // question mark, so an ordinary space in the text would fail here.
        EXPECT_EQ(questions.last(), "Voulez-vous vraiment revenir aux valeurs par défaut de cette rubrique\u00A0?");
    }
    // The copies are at their defaults and the controls show them.
    EXPECT_FALSE(controle<QCheckBox>(rpSortie, "cbDoubleConfirmation")->isChecked());
    EXPECT_EQ(controle<QSpinBox>(rpAutres, "edtMinutes")->value(), 30);
    annule();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    // Compares every described value and not just the controls looked at above, so a value without
    // a control is covered too.
    EXPECT_EQ(valeurs(*parametres.sortie()), sortie);
    EXPECT_EQ(valeurs(*parametres.autres()), autres);
    EXPECT_EQ(valeurs(*parametres.tableauDeBordAED()), aed);
    EXPECT_TRUE(espion.appels.empty());
}

TEST_F(Ecran24, ValeursParDefautRefuseesNeChangentRien)
{
    parametres.sortie()->setDoubleConfirmationQuandSortieSansSauvegarde(true);
    ouvre({.tag = rpSortie});
    // Replaces the handler that ouvre installed, which answers yes, so this has to come after the
    // opening.
    form->page(rpSortie)->setDemandeConfirmation([](const QString &) { return false; });
    clique(form->page(rpSortie)->boutonValeursParDefaut());
    EXPECT_TRUE(controle<QCheckBox>(rpSortie, "cbDoubleConfirmation")->isChecked());
    // Valider and not Annuler: if the refusal had still reset the copy, the change would be
    // written and announced here.
    valide();
    EXPECT_TRUE(espion.appels.empty());
}

// ---- Start-up, exit, other ----

TEST_F(Ecran24, BoutonsDuDemarrageSelonLesEcransDonnes)
{
    ouvre();
    // isHidden reads the button's own state and does not depend on whether its parents are
    // visible. Without a callback to open the window, the button is not offered.
    EXPECT_TRUE(controle<QToolButton>(rpDemarrage, "btnMotDePasse")->isHidden());
    EXPECT_TRUE(controle<QToolButton>(rpDemarrage, "btnConseils")->isHidden());

    int motsDePasse = 0;
    TParametresApplicationDemarrage *copieVue = nullptr;
    TContexteEcran24ParametresApplication c = contexte({});
    // The lambdas refer to locals of this test while the dialog lives on until TearDown, so they
    // may only be called before the test returns.
    c.ouvreMotDePasse = [&](QWidget *) { ++motsDePasse; };
    c.ouvreConseils = [&](QWidget *, TParametresApplicationDemarrage &aCopie) { copieVue = &aCopie; };
    ouvre({}, &c);
    auto *page = static_cast<TFrameParametresDemarrage *>(form->page(rpDemarrage));
    EXPECT_FALSE(page->btnMotDePasse()->isHidden());
    EXPECT_EQ(page->btnMotDePasse()->toolTip(), "Créer/modifier le mot de passe");
    clique(page->btnMotDePasse());
    EXPECT_EQ(motsDePasse, 1);
    clique(page->btnConseils());
    // The tips window gets the page's copy, not the live settings.
    EXPECT_EQ(copieVue, &page->parametres());
}

TEST_F(Ecran24, SauvegardeAutomatique)
{
    ouvre({.tag = rpAutres});
    auto *minutes = controle<QSpinBox>(rpAutres, "edtMinutes");
    // A reference to the page's copy, so it follows each change of a control without being fetched
    // again.
    auto &copie = static_cast<TFrameParametresAutres *>(form->page(rpAutres))->parametres();
    EXPECT_EQ(minutes->minimum(), 1);
    EXPECT_EQ(minutes->maximum(), 1440);
    // One minute has a wording of its own, so both forms of the tooltip are checked.
    minutes->setValue(1);
    EXPECT_EQ(minutes->toolTip(), "Sauvegarder automatiquement les données chaque minute");
    minutes->setValue(5);
    EXPECT_EQ(minutes->toolTip(), "Sauvegarder automatiquement les données toutes les 5 minutes");
    EXPECT_EQ(copie.frequenceSauvegardeAutomatiqueEnMinutes(), 5);
    // Typed values stay within the bounds.
    minutes->setFocus();
    minutes->selectAll();
    // The selected text is replaced by the typed digits. The counter refuses a digit that would
    // take it past 1440, so the number reached depends on where it stops; only the upper bound is
    // checked.
    QTest::keyClicks(minutes, QStringLiteral("99999"));
    EXPECT_LE(copie.frequenceSauvegardeAutomatiqueEnMinutes(), 1440);
    // Zero is below the minimum, so the counter brings it to 1 and the copy receives 1.
    minutes->setValue(0);
    EXPECT_EQ(copie.frequenceSauvegardeAutomatiqueEnMinutes(), 1);
    // Without automatic saving the period is disabled and kept.
    clique(controle<QCheckBox>(rpAutres, "cbActiverSauvegardeAutomatique"));
    EXPECT_FALSE(minutes->isEnabled());
    EXPECT_EQ(copie.frequenceSauvegardeAutomatiqueEnMinutes(), 1);
}

TEST_F(Ecran24, DoubleConfirmationDesactiveeSansEtreChangee)
{
    parametres.sortie()->setDoubleConfirmationQuandSortieSansSauvegarde(true);
    ouvre({.tag = rpSortie});
    auto *double_ = controle<QCheckBox>(rpSortie, "cbDoubleConfirmation");
    EXPECT_TRUE(double_->isEnabled());
    // The second box depends on this one. Clearing it disables the second without unticking it, so
    // the user finds the same choice on ticking the first again, and Valider keeps that choice
    // too.
    clique(controle<QCheckBox>(rpSortie, "cbConfirmerSortieQuandAucuneSauvegardeAutomatique"));
    EXPECT_FALSE(double_->isEnabled());
    EXPECT_TRUE(double_->isChecked());
    valide();
    EXPECT_FALSE(parametres.sortie()->confirmerSortieQuandAucuneSauvegarde());
    EXPECT_TRUE(parametres.sortie()->doubleConfirmationQuandSortieSansSauvegarde());
}

TEST_F(Ecran24, PositionDesOngletsInconnueGardee)
{
    // An alignment for which the page has no button.
    parametres.autres()->setPositionOnglets(TAlign::alClient);
    ouvre({.tag = rpAutres});
    TPageParametres &page = *form->page(rpAutres);
    QButtonGroup *groupe = nullptr;
    // The group is found through the table line that bears its name, since its buttons are what
    // the page gives access to.
    for (std::size_t i = 0; i < page.table().lignes().size(); ++i)
        if (page.table().lignes()[i].nom == "rgPosition")
            groupe = page.bouton(i, 0)->group();
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->checkedId(), -1);
    // Changes something else on the page so that Valider does have settings to write. The unknown
    // alignment must survive that write and not be replaced by a side the user never chose.
    clique(controle<QCheckBox>(rpAutres, "cbAfficherTexteOnglet"));
    valide();
    EXPECT_EQ(parametres.autres()->positionOnglets(), TAlign::alClient);
    EXPECT_FALSE(parametres.autres()->afficherTexteOnglets());

    // Choosing a side stores its alignment.
    ouvre({.tag = rpAutres});
    // The first dialog is gone, so page and groupe must not be used here. The live value is still
    // alClient, which makes the choice of a side a real change.
    for (QAbstractButton *b : form->page(rpAutres)->findChildren<QAbstractButton *>())
        if (b->text() == "À gauche")
            clique(b);
    valide();
    EXPECT_EQ(parametres.autres()->positionOnglets(), TAlign::alLeft);
}

TEST_F(Ecran24, ValeursParDefautDesAutresParametresMemeInvisibles)
{
    // Three values moved away from their defaults directly in the settings, without using a
    // control. The defaults button must reset the page's whole copy, not just the values its table
    // lists.
    parametres.autres()->setCollecterActions(false);
    parametres.autres()->setConfigurerExplicitementPileSSL(false);
    parametres.autres()->setRepertoireDestinationCopie(QStringLiteral("/tmp/ailleurs/"));
    ouvre({.tag = rpAutres});
    clique(form->page(rpAutres)->boutonValeursParDefaut());
    valide();
    EXPECT_TRUE(parametres.autres()->collecterActions());
    EXPECT_TRUE(parametres.autres()->configurerExplicitementPileSSL());
    // The expected folder is asked of the system and not written out, as it depends on the user
    // and the machine.
    EXPECT_EQ(parametres.autres()->repertoireDestinationCopie(), zk::renvoieDossierBureau());
    ASSERT_EQ(espion.appels.size(), 1u);
    EXPECT_EQ(espion.appels[0].categories, TSetParametresApplication{Cat::tcpAutres});
}

// ---- The two planner pages ----

TEST_F(Ecran24, InternatActiveLesNuitsEtNommeLesBarrettes)
{
    // siInternat marks the controls enabled only with a boarding school. The rule belongs to the
    // page and not to the name: cbAfficherBulleJourOuDate needs one on the weekly plannings but
    // not on the week view.
    const struct
    {
        int tag;
        const char *nom;
        bool siInternat;
    } lignes[] = {
        {rpPlanningHebdomadaire, "cbAfficherBulleBarretteNuit", true},
        {rpPlanningHebdomadaire, "cbAfficherLit", true},
        {rpPlanningHebdomadaire, "cbAfficherNombreNuits", true},
        {rpPlanningHebdomadaire, "cbAfficherBulleJourOuDate", true},
        {rpPlanningHebdomadaire, "cbAfficherNuits", true},
        {rpPlanningHebdomadaire, "cbAfficherBulleBarretteJour", false},
        {rpSemainier, "cbAfficherBulleBarretteNuit", true},
        {rpSemainier, "cbAfficherLit", true},
        {rpSemainier, "cbAfficherNombreNuits", true},
        {rpSemainier, "cbAfficherBulleJourOuDate", false},
    };
    for (bool internat : {false, true}) {
        ouvre({.internat = internat});
        for (const auto &l : lignes) {
            montre(l.tag);
            // With a boarding school all of them are expected enabled. Without one, the
            // expectation is true only for the lines where siInternat is false.
            EXPECT_EQ(controle(l.tag, l.nom)->isEnabled(), internat || !l.siInternat) << l.nom << internat;
        }
        for (int tag : {rpPlanningHebdomadaire, rpSemainier}) {
            EXPECT_EQ(controle<QCheckBox>(tag, "cbAfficherBulleBarretteJour")->text(),
                      internat ? "Celle des barrettes d'externat" : "Celle des barrettes");
            EXPECT_EQ(controle<QCheckBox>(tag, "cbEncadrerBarrettes")->text(),
                      internat ? "Afficher un cadre noir autour des barrettes d'externat pour mieux les voir"
                               : "Afficher un cadre noir autour des barrettes pour mieux les voir");
        }
    }
}

TEST_F(Ecran24, DureeEpaisseurEtPosteDeNouvellesBarrettes)
{
    // Neither number can be shown as it is: 7 matches no thickness on offer, and 999 is the id of
    // none of the posts. Both are set before the opening, when the controls load.
    parametres.planningHebdomadaire()->setEpaisseurTraitSeparationEntreJours(7);
    parametres.planningHebdomadaire()->setIdPosteParDefaut(999);
    // Taken before the page exists, so that a page sorting the year's own list in place would be
    // noticed.
    const QStringList ordreAnnee = postes.renvoieListeIntitules(false);
    ouvre({.tag = rpPlanningHebdomadaire});
    auto &copie = static_cast<TFrameParametresPlanningHebdomadaire *>(form->page(rpPlanningHebdomadaire))->parametres();
    auto *duree = controle<QComboBox>(rpPlanningHebdomadaire, "cbbDureeBarrette");
    duree->setCurrentIndex(duree->findText(QStringLiteral("25 mn")));
    EXPECT_EQ(copie.dureeNouvelleBarrette(), 25);
    // The first item is no length in minutes; it is stored as -1.
    duree->setCurrentIndex(0);
    EXPECT_EQ(duree->currentText(), "Le temps libre disponible dans la cellule cliquée");
    EXPECT_EQ(copie.dureeNouvelleBarrette(), -1);

    // A thickness none of the items shows no selection and is kept.
    EXPECT_EQ(controle<QComboBox>(rpPlanningHebdomadaire, "cbbEpaisseurs")->currentIndex(), -1);

    // The posts by title, "<Aucun poste>" first; the year's own order is left alone; an
    // unknown post shows the first item.
    auto *liste = controle<QComboBox>(rpPlanningHebdomadaire, "cbbPostes");
    QStringList items;
    for (int i = 0; i < liste->count(); ++i)
        items << liste->itemText(i);
    EXPECT_EQ(items, QStringList({"<Aucun poste>", "Accueil", "Grille", "Self"}));
    EXPECT_EQ(postes.renvoieListeIntitules(false), ordreAnnee);
    EXPECT_EQ(liste->currentIndex(), 0);
    // Showing the first item must not write it: the copy keeps 999 until the user chooses.
    EXPECT_EQ(copie.idPosteParDefaut(), 999);
    // Index 2 tells a sorted list from an unsorted one. By title it is Grille; in the order SetUp
    // adds the posts it would be Accueil. The stored id must therefore follow the sorted item and
    // not the position in the year's list.
    liste->setCurrentIndex(2);
    EXPECT_EQ(copie.idPosteParDefaut(), postes.renvoiePoste(QStringLiteral("Grille"))->id());
    valide();
    // The thickness was shown as no selection, yet Valider writes this page for the new post. The
    // 7 must come through unchanged.
    EXPECT_EQ(parametres.planningHebdomadaire()->epaisseurTraitSeparationEntreJours(), 7);
    EXPECT_EQ(parametres.planningHebdomadaire()->idPosteParDefaut(),
              postes.renvoiePoste(QStringLiteral("Grille"))->id());
}

TEST_F(Ecran24, UneColonneCalculeeResteAffichee)
{
    ouvre({.tag = rpSemainier});
    auto *page = static_cast<TTFrameParametresSemainier *>(form->page(rpSemainier));
    QListWidget *liste = page->listeColonnes()->liste();
    ASSERT_EQ(liste->count(), 6);
    EXPECT_EQ(liste->item(0)->text(), "Cagnotte horaire disponible");
    // Hides five of the six columns and leaves the last as the only one visible.
    for (int i = 0; i < 5; ++i)
        liste->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(page->parametres().renvoieNombreColonnesCalculeesVisibles(), 1);
    // Hiding the last visible column is refused. The tick is back as soon as setCheckState
    // returns, as no event is processed between this line and the check.
    liste->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(liste->item(5)->checkState(), Qt::Checked);
    EXPECT_TRUE(page->parametres().afficherColonneHoraireEffectueCetteSemaine());

    // The weekly plannings' three columns in their stored order.
    auto *ph = static_cast<TFrameParametresPlanningHebdomadaire *>(form->page(rpPlanningHebdomadaire));
    // The page is read without being displayed: page gives access to a section's page whether or
    // not it is the selected one.
    QStringList titres;
    for (int i = 0; i < ph->listeColonnes()->liste()->count(); ++i)
        titres << ph->listeColonnes()->liste()->item(i)->text();
    EXPECT_EQ(titres, QStringList({"Encore à attribuer", "Horaire attribué", "% d'occupation"}));
}

TEST_F(Ecran24, Zoom)
{
    // Set before the opening, and not one of the factors on offer, so the week view's list has to
    // show a near one without storing it.
    parametres.semainier()->setFacteurZoomParDefaut(1.1f);
    ouvre({.tag = rpPlanningHebdomadaire});
    auto &copie = static_cast<TFrameParametresPlanningHebdomadaire *>(form->page(rpPlanningHebdomadaire))->parametres();
    auto *zoom = controle<QComboBox>(rpPlanningHebdomadaire, "cbbZoomParDefaut");
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("150 %")));
    EXPECT_FLOAT_EQ(copie.facteurZoomParDefaut(), 1.5f);
    // A stored 1.1 shows "100 %" and stays until a factor is chosen.
    EXPECT_EQ(controle<QComboBox>(rpSemainier, "cbbZoomParDefaut")->currentText(), "100 %");
    // Changed then cancelled: the views' factor never moved.
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(true), 1.0f);
    annule();
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(true), 1.0f);
    EXPECT_FLOAT_EQ(parametres.planningHebdomadaire()->facteurZoomParDefaut(), 1.0f);

    ouvre({.tag = rpPlanningHebdomadaire});
    // The earlier list belonged to the dialog just replaced, so it is looked up again.
    zoom = controle<QComboBox>(rpPlanningHebdomadaire, "cbbZoomParDefaut");
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("150 %")));
    valide();
    // Only Valider passes the factor on to the views. Argument true is the one that follows the
    // weekly plannings' page here.
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(true), 1.5f);
    // The week view's page was open in the same dialog and displayed "100 %", yet its 1.1 was not
    // rounded by a Valider that concerned the other page.
    EXPECT_FLOAT_EQ(parametres.semainier()->facteurZoomParDefaut(), 1.1f);

    // Choosing the "100 %" shown for 1.1 stores 1.
    ouvre({.tag = rpSemainier});
    zoom = controle<QComboBox>(rpSemainier, "cbbZoomParDefaut");
    ASSERT_EQ(zoom->currentIndex(), 0);
    // The user picks the item already shown from the popup.
    emit zoom->activated(0);
    EXPECT_FLOAT_EQ(
        static_cast<TTFrameParametresSemainier *>(form->page(rpSemainier))->parametres().facteurZoomParDefaut(), 1.0f);
}

TEST_F(Ecran24, AEDQuiTravaillentDesactiveLeSousMenu)
{
    ouvre({.tag = rpSemainier});
    auto *justeAED = controle<QCheckBox>(rpSemainier, "cbAfficherJusteAEDQuiTravaillent");
    auto *sousMenu = controle<QCheckBox>(rpSemainier, "cbAfficherSousMenuQuelAEDAfficher");
    ASSERT_TRUE(justeAED->isChecked());
    EXPECT_FALSE(sousMenu->isEnabled());
    // The order is needed: the submenu box can only be ticked once this one is cleared. Ticking
    // this one again then both disables and unticks the submenu box, unlike the double
    // confirmation on the exit page, which keeps its tick.
    clique(justeAED);
    EXPECT_TRUE(sousMenu->isEnabled());
    clique(sousMenu);
    clique(justeAED);
    EXPECT_FALSE(sousMenu->isEnabled());
    EXPECT_FALSE(sousMenu->isChecked());
    auto &copie = static_cast<TTFrameParametresSemainier *>(form->page(rpSemainier))->parametres();
    EXPECT_FALSE(copie.afficherSousMenuQuelAEDAfficher());
    // On the weekly plannings' page the box is always enabled.
    montre(rpPlanningHebdomadaire);
    EXPECT_TRUE(controle(rpPlanningHebdomadaire, "cbAfficherSousMenuQuelAEDAfficher")->isEnabled());
}

// ---- The two dashboards ----

TEST(Ecran24Apercu, RectanglesDesCouleurs)
{
    const auto r = TApercuClarteCouleurs::rectangles(600, 20);
    // Start and end of the six rectangles. Each is 100 wide, a sixth of 600, but starts 99 after
    // the one before, so neighbours share one pixel column. The last goes from 5 x 99 = 495 to
    // 595, within the 600 available.
    const int attendu[6][2] = {{0, 100}, {99, 199}, {198, 298}, {297, 397}, {396, 496}, {495, 595}};
    for (std::size_t k = 0; k < r.size(); ++k) {
        EXPECT_EQ(r[k].left(), attendu[k][0]) << k;
        EXPECT_EQ(r[k].left() + r[k].width(), attendu[k][1]) << k;
        EXPECT_EQ(r[k].height(), 20);
    }
}

TEST_F(Ecran24, EmailAuDessusDuPortable)
{
    using T = TTypeColonneTableauDeBordAED;
    // The cancelled case must come first. Validating writes the new order to the live settings,
    // and the next dialog would then open with Email already above Portable, against the first
    // check.
    for (bool valider : {false, true})
        testsupport::essaieLigne(valider ? "validated" : "cancelled", [&] {
            ouvre({.tag = rpTableauDeBordAED});
            auto *page = static_cast<TFrameParametresTableauDeBordAED *>(form->page(rpTableauDeBordAED));
            QListWidget *liste = page->listeColonnes()->liste();
            ASSERT_EQ(liste->count(), 15);
            // Looks the row up by title at each call, because moving a line changes the row
            // numbers.
            const auto ligne = [&](const char *aTitre) {
                return liste->row(liste->findItems(QString::fromUtf8(aTitre), Qt::MatchExactly).value(0));
            };
            EXPECT_EQ(ligne("Email"), ligne("Portable") + 1);
            EXPECT_FALSE(page->listeColonnes()->boutonVersLeHaut()->isEnabled());
            liste->setCurrentRow(ligne("Email"));
            EXPECT_TRUE(page->listeColonnes()->boutonVersLeHaut()->isEnabled());
            clique(page->listeColonnes()->boutonVersLeHaut());
            EXPECT_EQ(ligne("Email"), ligne("Portable") - 1);
            // The selection follows the moved line, so a second press would move the same column
            // again.
            EXPECT_EQ(liste->currentRow(), ligne("Email"));
            // The move reaches the page's copy at once; the live settings are compared further
            // down, after the button is pressed.
            EXPECT_LT(page->parametres().renvoieIndice(T::tctEmail),
                      page->parametres().renvoieIndice(T::tctNumeroPortable));
            if (valider)
                valide();
            else
                annule();
            // The comparison must equal valider: Email comes before Portable in the live settings
            // only if the change was validated.
            EXPECT_EQ(parametres.tableauDeBordAED()->renvoieIndice(T::tctEmail) <
                          parametres.tableauDeBordAED()->renvoieIndice(T::tctNumeroPortable),
                      valider);
        });
    // The last line cannot go down, the first one cannot go up.
    auto *page = static_cast<TFrameParametresTableauDeBordAED *>(form->page(rpTableauDeBordAED));
    // Row 14 is the last of the 15 lines. The dialog has been closed but still exists, and its
    // list and buttons still respond.
    page->listeColonnes()->liste()->setCurrentRow(14);
    EXPECT_FALSE(page->listeColonnes()->boutonVersLeBas()->isEnabled());
    page->listeColonnes()->liste()->setCurrentRow(0);
    EXPECT_FALSE(page->listeColonnes()->boutonVersLeHaut()->isEnabled());
}

TEST_F(Ecran24, ToutesLesColonnesDuTableauDeBordPeuventEtreMasquees)
{
    using T = TTypeColonneTableauDeBordAED;
    ouvre({.tag = rpTableauDeBordAED});
    auto *page = static_cast<TFrameParametresTableauDeBordAED *>(form->page(rpTableauDeBordAED));
    QListWidget *liste = page->listeColonnes()->liste();
    // No column is protected here, unlike on the week view's page, where the last visible one gets
    // its tick back.
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(Qt::Unchecked);
    valide();
    // The ordinals 2 to 16 are the 15 columns of the list.
    for (int o = 2; o <= 16; ++o)
        EXPECT_FALSE(parametres.tableauDeBordAED()->estAffichee(static_cast<T>(o))) << o;
    ASSERT_EQ(espion.appels.size(), 1u);
    EXPECT_EQ(espion.appels[0].categories, TSetParametresApplication{Cat::tcpTableauDeBordAED});
}

TEST_F(Ecran24, ApercuDesCouleursTireSeulementAuChangementDeClarte)
{
    // A fixed seed makes the draws the same from one run to the next, so the comparisons between
    // colours below cannot fail by chance now and then.
    zk::TAleatoire::fixeGraine(7);
    ouvre({.tag = rpTableauDeBordPostes});
    for (int tag : {rpTableauDeBordAED, rpTableauDeBordPostes})
        testsupport::essaieLigne(tag, [&] {
            montre(tag);
            TApercuClarteCouleurs *apercu = form->page(tag)->findChild<TApercuClarteCouleurs *>();
            ASSERT_NE(apercu, nullptr);
            const std::vector<zk::TColor> premieres = apercu->couleurs();
            ASSERT_EQ(premieres.size(), 6u);
            // A set drops duplicates, so a size of 6 means that the six colours are all different.
            EXPECT_EQ(std::set<zk::TColor>(premieres.begin(), premieres.end()).size(), 6u);
            // Painting must reuse the colours already drawn. If it drew new ones, the preview
            // would change each time the window was uncovered.
            apercu->repaint();
            QApplication::processEvents();
            EXPECT_EQ(apercu->couleurs(), premieres);
            auto *clarte = controle<QComboBox>(tag, "cbbClarteCouleurs");
            EXPECT_EQ(clarte->currentText(), "Très claires");
            // Has an effect only because index 0 is another brightness than the one shown: setting
            // the current index again emits nothing, and no new colours would be drawn.
            clarte->setCurrentIndex(0);
            EXPECT_NE(apercu->couleurs(), premieres);
            EXPECT_EQ(apercu->couleurs().size(), 6u);
        });
}

// ---- The opener ----

TEST_F(Ecran24, OuvreurNoteLOuvertureEtRendLeChoix)
{
    // The offscreen screen is small: the dialog is scaled down, without the message.
    parametres.autres()->setAfficherMessageAvantOuvrirEcranMisAEchelle(false);
    // Cancelled first, while the live value is still true; validating then turns it to false. The
    // other way round, the cancelled turn would find it already changed.
    for (bool valider : {false, true}) {
        // Read again on each turn, so that each opening is counted on its own.
        const int avant = journal.effectif();
        // The opener does not return until its modal dialog closes, so the actions must be queued
        // beforehand; they run once the modal loop turns. The captures by reference hold because
        // the opener is called, and returns, within the same turn.
        QTimer::singleShot(0, [&] {
            QWidget *modale = QApplication::activeModalWidget();
            auto *d = qobject_cast<TFormParametresApplication *>(modale);
            if (!d) {
                ADD_FAILURE() << "the settings dialog is not the modal window";
                // Closes whatever window is modal instead, otherwise the opener would never return
                // and the test would hang.
                if (modale)
                    modale->close();
                return;
            }
            EXPECT_EQ(d->windowTitle(), "Configuration du programme");
            EXPECT_EQ(d->pageAffichee(), d->page(rpAutres));
            if (valider)
                d->findChild<QCheckBox *>(QStringLiteral("cbAfficherTexteOnglet"))->setChecked(false);
            (valider ? d->helper()->boutonValider() : d->helper()->boutonAnnuler())->click();
        });
        EXPECT_EQ(afficheEcran24ParametresApplication(nullptr, contexte({}), &journal, nullptr, rpAutres), valider);
        // The opening, then with Valider the settings' change.
        EXPECT_EQ(journal.effectif(), avant + (valider ? 2 : 1));
        EXPECT_EQ(parametres.autres()->afficherTexteOnglets(), !valider);
    }
    // Counted over both turns: the cancelled one adds nothing.
    ASSERT_EQ(espion.appels.size(), 1u);
}
