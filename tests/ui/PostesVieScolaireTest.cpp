// The post-list routines and their picker (screen 34), the post dialog (screen 11) and the
// posts editor of the wizard (screen 9), driven through their real widgets.
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/TTheme.h"
#include "src/classes/modele/TablesDemarrage.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran09CreerPostesVieScolaire.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/forms/Ecran34ContenuDuPressePapiers.h"
#include "src/forms/RoutinesListePostes.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace thrx;
using testsupport::fermeProchainMessage;
using testsupport::surProchainDialogue;

namespace {

// What the routines and forms under test receive by reference. Members are built in declaration
// order and destroyed in reverse, so journal must stay above dispatcher and couleurs above theme:
// each second one is constructed from the one before it. Every test makes its own, so journal
// counts start afresh.
struct Services
{
    TActionsCollector journal;
    TEvenementsDispatcher dispatcher{journal};
    TCouleursApplication couleurs;
    TTheme theme{couleurs};
};

// Casts the dialog the callback received. A function that returns a value can't use ASSERT_*, so a
// wrong dialog is recorded with its class name and null comes back to the caller.
TFormContenuDuPressePapiers *picker(QWidget *w)
{
    auto *f = qobject_cast<TFormContenuDuPressePapiers *>(w);
    EXPECT_NE(f, nullptr) << w->metaObject()->className();
    return f;
}

// Ticks one row per call: the first one with this exact text that is still unchecked. With equal
// rows, a second call therefore ticks the second row, and once all are ticked a call changes
// nothing. The ASSERT leaves this helper only, not the test that called it.
void coche(QListWidget *aListe, const QString &aTexte)
{
    const auto items = aListe->findItems(aTexte, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << aTexte.toStdString();
    for (QListWidgetItem *i : items)
        if (i->checkState() == Qt::Unchecked) {
            i->setCheckState(Qt::Checked);
            return;
        }
}

// Texts in row order, so comparing the result with a list checks the order of the picker as well
// as its contents.
QStringList lignes(const QListWidget *aListe)
{
    QStringList l;
    for (int i = 0; i < aListe->count(); ++i)
        l << aListe->item(i)->text();
    return l;
}

std::unique_ptr<TListePostes> postes(int aNombre)
{
    return testsupport::annee_factice::postes(aNombre);
}

} // namespace

// Post-list routines ---------------------------------------------------------------------

TEST(RoutinesListePostes, DecoupeLesLignesSurCrLfEtCrLf)
{
    // "\r\n" must count as one break: taken as two, the first case would gain an empty line
    // between "a" and "b". An empty line in the middle is kept, while the final "\n" closes "b"
    // without opening another line. An empty text gives no line at all, not one empty line.
    const struct
    {
        QString texte;
        QStringList attendu;
    } cas[] = {
        {QStringLiteral("a\r\nb\rc\nd"), {"a", "b", "c", "d"}},
        {QStringLiteral("a\n\nb\n"), {"a", "", "b"}},
        {QStringLiteral("seul"), {"seul"}},
        {QString(), {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(decoupeLignes(c.texte), c.attendu) << c.texte.toStdString();

    QString beaucoup;
    for (int i = 0; i < 1500; ++i)
        beaucoup += QStringLiteral("ligne %1\n").arg(i);
    const QStringList l = decoupeLignes(beaucoup);
    ASSERT_EQ(l.size(), 1000);
    EXPECT_EQ(l.last(), QStringLiteral("ligne 999"));
}

TEST(RoutinesListePostes, FiltreLesCandidats)
{
    // The titles already in the list. They are written in another case than the pasted "<AUCUN
    // POSTE>" and "portail", so an exact comparison would let both through.
    const QStringList presents{TListePostes::INTITULE_AUCUN_POSTE, QStringLiteral("Portail")};
    // These 29 characters plus the X make 30 once the outer spaces are gone. The cut at 20 leaves
    // "Surveillance du gran"; cutting before trimming would spend two of the 20 on the leading
    // spaces.
    const QString trente = QStringLiteral("Surveillance du grand préau B");
    ASSERT_EQ(trente.size(), 29);
    const QStringList l = filtreCandidats(
        {QStringLiteral("  ") + trente + QStringLiteral("X "), QStringLiteral("<AUCUN POSTE>"),
         QStringLiteral("portail"), QStringLiteral("   "), QStringLiteral(" Cour "), QStringLiteral("Cour"), QString()},
        presents, 20);
    // Cut to 20 after trimming; present titles (any case) and blanks never; equal lines both kept.
    EXPECT_EQ(l, (QStringList{trente.left(20).trimmed(), QStringLiteral("Cour"), QStringLiteral("Cour")}));
    // A pasted line the data file could not carry is never offered, nor one cut inside a pair.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(filtreCandidats({QStringLiteral("Cour ") + emoji, QStringLiteral("123456789") + emoji,
                               QString::fromUtf8("Préau « nord »")},
                              presents, 10),
              QStringList{QString::fromUtf8("Préau « no")});
}

TEST(RoutinesListePostes, CompteurDesLignesCochees)
{
    // « Valider » is active from 1 up to the limit inclusive, hence the 5 of 5 case. Nothing
    // ticked leaves the colour invalid (a default QColor), meaning no colour of its own, whereas
    // going over the limit turns the text red and adds "(c'est trop)".
    const struct
    {
        int coches, limite;
        const char *texte;
        QColor couleur;
        bool valider;
    } cas[] = {
        {0, 1, "Aucune ligne cochée", QColor(), false},
        {1, 1, "Une seule ligne cochée", QColor(0, 0x80, 0), true},
        {2, 1, "2 lignes cochées (c'est trop)", QColor(Qt::red), false},
        {3, 5, "3 lignes cochées", QColor(0, 0x80, 0), true},
        {5, 5, "5 lignes cochées", QColor(0, 0x80, 0), true},
    };
    for (const auto &c : cas) {
        const TEtatCompteurLignes e = etatCompteurLignes(c.coches, c.limite);
        EXPECT_EQ(e.texte, QString::fromUtf8(c.texte));
        EXPECT_EQ(e.couleur, c.couleur) << c.texte;
        EXPECT_EQ(e.validerActive, c.valider) << c.texte;
    }
}

TEST(RoutinesListePostes, CopieLesIntitulesTriesSansRegarderLaCasse)
{
    Services s;
    TListePostes liste;
    liste.ajoutePoste(QStringLiteral("Portail"));
    // Lower case on purpose: by character code "P" (0x50) comes before "c" (0x63), so a
    // case-sensitive sort would put "Portail" first.
    liste.ajoutePoste(QStringLiteral("cour"));
    // The reserved entry is in the list but must not reach the clipboard, where just the two real
    // titles are expected, each ended by "\r\n", the last one included.
    liste.ajouteAucunPoste(0);
    QString message;
    // Has to be armed before the call that shows the message: the box is closed while that call is
    // still running, and message is read right after it returns.
    fermeProchainMessage(message);
    copieListePostesDansPressePapiers(s.journal, liste);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("cour\r\nPortail\r\n"));
    EXPECT_TRUE(message.contains(QStringLiteral("copiée avec succès au format texte dans le presse-papiers")));

    // All years' titles: an empty list leaves the clipboard as it was.
    const QStringList vide;
    fermeProchainMessage(message);
    copieListeTousLesPostesDansPressePapiers(&vide);
    EXPECT_EQ(message, QStringLiteral("Aucun poste \"Vie Scolaire\" à copier dans le presse-papiers"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("cour\r\nPortail\r\n"));
}

TEST(RoutinesListePostes, AvecVingtQuatrePostesUneSeuleLignePeutEtreCochee)
{
    Services s;
    // 24 posts plus the reserved entry, which takes none of the 25 places. One place is left, and
    // that is the limit the picker must apply to the ticked rows.
    auto liste = postes(24);
    liste->ajouteAucunPoste(0);
    // Mixes the three line endings and a blank line, which is dropped. "AUCUN POSTE" without its
    // angle brackets is not the reserved title, so it is offered like another line. The picker
    // shows the rows sorted, not in the order they were pasted.
    QApplication::clipboard()->setText(QStringLiteral("Cour A\r\nCour B\nCDI\r  \nAUCUN POSTE"));
    // Proves that the callback ran. Without this flag, a picker that failed to open would skip all
    // the checks inside the lambda unnoticed.
    bool vu = false;
    surProchainDialogue([&](QWidget *w) {
        TFormContenuDuPressePapiers *f = picker(w);
        vu = true;
        // "CDI" is present: never offered.
        EXPECT_EQ(lignes(f->lstLignes()), (QStringList{"AUCUN POSTE", "Cour A", "Cour B"}));
        EXPECT_TRUE(f->pnlDescription()->toPlainText().contains(QStringLiteral("qu'une seule ligne")));
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        // Two ticks for one free place: the picker lets the user go over the limit, says so in red
        // and greys « Valider », rather than refusing the second tick.
        coche(f->lstLignes(), QStringLiteral("Cour A"));
        coche(f->lstLignes(), QStringLiteral("Cour B"));
        EXPECT_EQ(f->lblNombreLignes()->text(), QStringLiteral("2 lignes cochées (c'est trop)"));
        EXPECT_EQ(f->lblNombreLignes()->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->btnToutDecocher(), Qt::LeftButton);
        EXPECT_EQ(f->lblNombreLignes()->text(), QStringLiteral("Aucune ligne cochée"));
        coche(f->lstLignes(), QStringLiteral("Cour B"));
        // Fatal on purpose: a click on a disabled button does nothing, so the dialog would stay
        // open. The tick on "Cour B" alone must have brought the count back within the limit.
        ASSERT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    int fins = 0;
    // The last argument is called when posts have been added; fins counts those calls. It stays at
    // 1 after the second attempt below, which ends on the message without reaching the callback.
    ajoutePostesDepuisPressePapiers(nullptr, s.dispatcher, s.journal, *liste, [&] { ++fins; });
    EXPECT_TRUE(vu);
    EXPECT_EQ(fins, 1);
    // 24 posts, the reserved entry and "Cour B" make 26, yet pleine() is reached with 25 real
    // posts. A pasted title carries no colour, so the new post is in automatic colour.
    EXPECT_EQ(liste->effectif(), 26);
    ASSERT_NE(liste->renvoiePoste(QStringLiteral("Cour B")), nullptr);
    EXPECT_TRUE(liste->renvoiePoste(QStringLiteral("Cour B"))->couleurAutomatique());
    EXPECT_TRUE(liste->pleine());

    // Full: only the message.
    QString message;
    fermeProchainMessage(message);
    ajoutePostesDepuisPressePapiers(nullptr, s.dispatcher, s.journal, *liste, [&] { ++fins; });
    EXPECT_EQ(message, TListePostes::messageInformationListePleine());
    EXPECT_EQ(fins, 1);
}

TEST(RoutinesListePostes, DeuxLignesEgalesCocheesAjoutentUnSeulPoste)
{
    Services s;
    TListePostes liste;
    // The filter keeps equal lines, so both rows are offered and can be ticked together. The
    // duplicate is sorted out later, when the titles are added: the second "Cantine" finds the
    // first already in the list.
    QApplication::clipboard()->setText(QStringLiteral("Cantine\nCantine\n"));
    surProchainDialogue([&](QWidget *w) {
        TFormContenuDuPressePapiers *f = picker(w);
        EXPECT_EQ(lignes(f->lstLignes()), (QStringList{"Cantine", "Cantine"}));
        QTest::mouseClick(f->btnToutCocher(), Qt::LeftButton);
        EXPECT_EQ(f->lblNombreLignes()->text(), QStringLiteral("2 lignes cochées"));
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    // Read just before the call, so that the difference below covers this one paste and nothing
    // that was logged earlier.
    const int actions = s.journal.effectif();
    ajoutePostesDepuisPressePapiers(nullptr, s.dispatcher, s.journal, liste, nullptr);
    EXPECT_EQ(liste.effectif(), 1);
    // The picker's opening, the paste and one event for the posts added.
    EXPECT_EQ(s.journal.effectif(), actions + 3);
}

TEST(RoutinesListePostes, RienANouveauAfficheLeMessage)
{
    Services s;
    TListePostes liste;
    // Every usual title is put in the list in upper case. Since presence ignores case, no
    // candidate remains and the message comes instead of an empty picker. The final count also
    // shows that the list was not touched.
    for (const QString &i : POSTES_HABITUELS())
        liste.ajoutePoste(i.toUpper());
    QString message;
    fermeProchainMessage(message);
    ajoutePostesHabituels(nullptr, s.dispatcher, s.journal, liste, nullptr);
    EXPECT_EQ(message,
              QStringLiteral("La liste des postes habituels ne contient aucun intitulé de poste qui ne soit pas "
                             "déjà dans votre liste."));
    EXPECT_EQ(liste.effectif(), POSTES_HABITUELS().size());
}

TEST(RoutinesListePostes, UnFichierDonneSesPostesAvecLeursCouleurs)
{
    Services s;
    QTemporaryDir dossier;
    // The characters &, < and > would be altered or swallowed if the name were inserted as is into
    // rich text; the window title and the description must both show them literally.
    const QString fichier = dossier.filePath(QStringLiteral("a&b<c>.hrxpostes"));
    TListePostes source;
    source.ajoutePoste(QStringLiteral("Portail"), 0x123456);
    source.ajoutePoste(QStringLiteral("Self"), 0x654321);
    ASSERT_TRUE(source.sauver(fichier));

    TListePostes liste;
    // Matches the file's "Self" except for the case, so that post is not offered and only
    // "Portail" remains in the picker.
    liste.ajoutePoste(QStringLiteral("self"));
    surProchainDialogue([&](QWidget *w) {
        TFormContenuDuPressePapiers *f = picker(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Contenu du fichier \"a&b<c>.hrxpostes\""));
        // The file name is text, not markup, in the explanation.
        EXPECT_TRUE(f->pnlDescription()->toPlainText().contains(QStringLiteral("\"a&b<c>.hrxpostes\"")));
        EXPECT_EQ(lignes(f->lstLignes()), QStringList{"Portail"});
        QTest::mouseClick(f->btnToutCocher(), Qt::LeftButton);
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    // The last argument supplies the path, so no file dialog has to be driven here. Unlike a
    // pasted title, a post read from a file keeps the colour saved with it, 0x123456, and is
    // therefore not in automatic colour.
    ajoutePostesDepuisFichier(nullptr, s.dispatcher, s.journal, liste, nullptr,
                              [&](QWidget *, const QString &, const QString &) { return fichier; });
    const TPosteVieScolaire *p = liste.renvoiePoste(QStringLiteral("Portail"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->couleur(), 0x123456);
    EXPECT_FALSE(p->couleurAutomatique());

    // An unreadable file: the error box, nothing added.
    QString message;
    // The error is shown before any picker opens, and it names the file without its folder. The
    // list still holds "self" and "Portail", hence the count of 2.
    fermeProchainMessage(message);
    ajoutePostesDepuisFichier(nullptr, s.dispatcher, s.journal, liste, nullptr,
                              [&](QWidget *, const QString &, const QString &) {
                                  return dossier.filePath(QStringLiteral("absent.hrxpostes"));
                              });
    EXPECT_EQ(message, QStringLiteral("Impossible de lire le fichier \"absent.hrxpostes\""));
    EXPECT_EQ(liste.effectif(), 2);
}

TEST(RoutinesListePostes, LaListePleineEnCoursDAjoutRefuseLaSuite)
{
    Services s;
    // Two places are left. "Un" takes the 24th, "accueil" is already there in another case and
    // uses none, "Deux" takes the 25th. "Trois" and "Quatre" are refused with a single message,
    // and the end callback still runs once, since some posts were added.
    auto liste = postes(23);
    QString message;
    fermeProchainMessage(message);
    int fins = 0;
    ajouteIntitulesPostes(s.dispatcher, *liste, {"Un", "accueil", "Deux", "Trois", "Quatre"}, nullptr, [&] { ++fins; });
    EXPECT_EQ(liste->effectif(), 25);
    EXPECT_NE(liste->renvoiePoste(QStringLiteral("Deux")), nullptr);
    EXPECT_EQ(message,
              QStringLiteral("Certains postes n'ont pas pu être ajoutés à votre liste car le nombre maximum de "
                             "postes (25) a été atteint."));
    EXPECT_EQ(fins, 1);
}

TEST(RoutinesListePostes, SauveLaListeDansUnFichier)
{
    Services s;
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("postes.hrxpostes"));
    auto liste = postes(3);
    QString message;
    fermeProchainMessage(message);
    // The path comes from the lambda and the folder is not opened afterwards, so the success
    // message is the only window to close. The return value tells whether the file was written.
    EXPECT_TRUE(sauveListePostesDansFichier(nullptr, s.journal, *liste, TOuvrirDossier::non, TMessageSauvegarde::avec,
                                            [&](QWidget *, const QString &, const QString &) { return fichier; }));
    EXPECT_EQ(message, QStringLiteral("La liste de vos postes \"Vie Scolaire\" a été sauvée avec succès dans le "
                                      "fichier \"postes.hrxpostes\"."));
    // Reading the file back into a new list proves that the content was written, not just that the
    // message was shown. The comparison covers titles and their order, not colours.
    TListePostes relue;
    ASSERT_TRUE(relue.charger(fichier));
    EXPECT_EQ(relue.renvoieListeIntitules(false), liste->renvoieListeIntitules(false));

    // Into a folder that does not exist: the error, no journal entry.
    const int actions = s.journal.effectif();
    fermeProchainMessage(message);
    EXPECT_FALSE(sauveListePostesDansFichier(nullptr, s.journal, *liste, TOuvrirDossier::non, TMessageSauvegarde::avec,
                                             [&](QWidget *, const QString &, const QString &) {
                                                 return dossier.filePath(QStringLiteral("non/postes.hrxpostes"));
                                             }));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Une erreur s'est produite en sauvant")));
    EXPECT_EQ(s.journal.effectif(), actions);
}

// Screen 11 -------------------------------------------------------------------------------

TEST(Ecran11Poste, ValiderSelonLeTitreEtLaCouleur)
{
    // The forbidden titles do not include "Cour", the title of the post being modified. Were it
    // listed, a change of colour alone would be refused as a duplicate.
    const QStringList interdits{TListePostes::INTITULE_AUCUN_POSTE, QStringLiteral("Portail")};
    const TEtatFormPoste creation;
    // The state of the post when the form opened. In modification, « Valider » needs a title that
    // is allowed and a real difference from these values; in creation, the title alone decides.
    const TEtatFormPoste modification{.modification = true,
                                      .titreInitial = QStringLiteral("Cour"),
                                      .automatiqueInitial = true,
                                      .couleurInitiale = 0x111111};
    const struct
    {
        // A reference to creation or modification above, both of which outlive the table.
        const TEtatFormPoste &etat;
        const char *titre;
        bool automatique;
        zk::TColor couleur;
        bool attendu;
    } cas[] = {
        {creation, " Cour ", true, 0, true},
        {creation, "   ", true, 0, false},
        {creation, "<AUCUN POSTE>", true, 0, false},
        {creation, "portail", false, 0, false},
        {modification, "Cour", true, 0x111111, false},
        {modification, "Cour", false, 0x111111, false}, // unchecked, same colour
        {modification, "Cour", false, 0x222222, true},
        {modification, "Cour B", true, 0x111111, true}, // a rename alone
        {modification, "PORTAIL", false, 0x222222, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(validerPostePossible(c.etat, QString::fromUtf8(c.titre), interdits, c.automatique, c.couleur),
                  c.attendu)
            << c.titre << " " << c.automatique;
}

TEST(Ecran11Poste, CreerDonneUnPosteAuTitreNettoye)
{
    Services s;
    const QStringList interdits{TListePostes::INTITULE_AUCUN_POSTE, QStringLiteral("Portail")};
    // The steps below follow one another in the same form: each starts from the text the previous
    // one left, hence the clear() before a new title. The backspace has already emptied the field
    // before the reserved title is typed.
    surProchainDialogue([&](QWidget *w) {
        auto *f = qobject_cast<TFormPoste *>(w);
        ASSERT_NE(f, nullptr);
        // Untouched, the new form scolds nobody: « Valider » greyed, no reason yet.
        QLabel *raison = f->lblRaisonIntitule();
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        EXPECT_FALSE(raison->isVisible());
        // Typed then cleared, the title says why « Valider » stays greyed.
        QTest::keyClicks(f->edtIntitulePoste(), QStringLiteral("C"));
        QTest::keyClick(f->edtIntitulePoste(), Qt::Key_Backspace);
        EXPECT_TRUE(raison->isVisible());
        EXPECT_EQ(raison->text(), QStringLiteral("L'intitulé du poste ne peut pas être vide."));
        QTest::keyClicks(f->edtIntitulePoste(), QStringLiteral("<AUCUN POSTE>"));
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        EXPECT_EQ(raison->text(), QStringLiteral("Cet intitulé est réservé."));
        f->edtIntitulePoste()->clear();
        // The trailing space and the lower case are both ignored when looking for a duplicate, and
        // the reason quotes the title as the list spells it, "Portail", not as it was typed.
        QTest::keyClicks(f->edtIntitulePoste(), QStringLiteral("portail "));
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        EXPECT_TRUE(raison->isVisible());
        EXPECT_EQ(raison->text(), QStringLiteral("Le poste \"Portail\" existe déjà."));
        f->edtIntitulePoste()->clear();
        QTest::keyClicks(f->edtIntitulePoste(), QStringLiteral(" Cour "));
        EXPECT_FALSE(raison->isVisible());
        // The colour field appears once the automatic box is unticked, so the box must be clicked
        // before the field can be.
        EXPECT_FALSE(f->edtCouleur()->isVisible());
        QTest::mouseClick(f->cbCouleurAutomatique(), Qt::LeftButton);
        EXPECT_TRUE(f->edtCouleur()->isVisible());
        // Takes the place of the colour chooser, so the click on the field gets its answer at
        // once. It must be set before that click.
        f->choisitCouleur = [](QWidget *, const QColor &) { return QColor(0x12, 0x34, 0x56); };
        QTest::mouseClick(f->edtCouleur(), Qt::LeftButton);
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    const auto poste = afficheEcran11CreerPoste(nullptr, &s.theme, s.journal, interdits, nullptr);
    ASSERT_NE(poste, nullptr);
    EXPECT_EQ(poste->intitule(), QStringLiteral("Cour"));
    EXPECT_FALSE(poste->couleurAutomatique());
    // A TColor has red in its low byte and blue in its high byte: red 0x12, green 0x34 and blue
    // 0x56 give 0x563412, the reverse of the usual RGB notation.
    EXPECT_EQ(poste->couleur(), 0x563412);
    EXPECT_TRUE(poste->effacable());
}

TEST(Ecran11Poste, UnPosteNonEffacableNeChangeQueDeCouleur)
{
    Services s;
    // A post that can't be deleted can't be renamed either: its title field is disabled, and «
    // Valider » depends on the colour alone.
    TPosteVieScolaire poste(QStringLiteral("Accueil"), TCouleurAutomatique::oui, 0x111111, TEffacable::non);
    const QStringList interdits{TListePostes::INTITULE_AUCUN_POSTE};
    surProchainDialogue([&](QWidget *w) {
        auto *f = qobject_cast<TFormPoste *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->edtIntitulePoste()->isEnabled());
        EXPECT_FALSE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->cbCouleurAutomatique(), Qt::LeftButton);
        // The theme's default colour differs from the post's: a change.
        EXPECT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    // The post is modified in place: the call returns true when the dialog was validated, and the
    // new colour is then read from the same object.
    ASSERT_TRUE(afficheEcran11ModifierPoste(nullptr, &s.theme, s.journal, interdits, nullptr, poste));
    EXPECT_FALSE(poste.couleurAutomatique());
    EXPECT_EQ(poste.couleur(), s.theme.couleurParDefautPosteVieScolaire());
    EXPECT_EQ(poste.intitule(), QStringLiteral("Accueil"));
}

// Screen 9 --------------------------------------------------------------------------------

TEST(Ecran09Postes, ColonnesEtNombre)
{
    // Columns of nine, filled one after the other: the column is the index divided by 9, so 8
    // gives 0, 9 gives 1 and 18 gives 2. Index 25 is needed because the reserved entry can bring a
    // full list to 26 entries.
    const struct
    {
        int indice, colonne;
    } cas[] = {{0, 0}, {8, 0}, {9, 1}, {17, 1}, {18, 2}, {24, 2}, {25, 2}};
    for (const auto &c : cas)
        EXPECT_EQ(colonnePoste(c.indice), c.colonne) << c.indice;
    EXPECT_EQ(texteNombrePostes(0), QStringLiteral("Aucun poste \"Vie Scolaire\""));
    EXPECT_EQ(texteNombrePostes(1), QStringLiteral("Un seul poste \"Vie Scolaire\""));
    EXPECT_EQ(texteNombrePostes(3), QStringLiteral("3 postes \"Vie Scolaire\""));
}

TEST(Ecran09Postes, VingtCinqPostesSurTroisColonnesEtLeVingtSixiemeRefuse)
{
    Services s;
    auto identite = testsupport::annee_factice::identite();
    // Built from identite, which is declared first and so is destroyed after it.
    auto assistant = testsupport::annee_factice::assistant(*identite, {.nombreAED = 2, .nombrePostes = 25});
    TFormPostesVieScolaire f(nullptr, &s.theme, s.dispatcher, s.journal, *assistant, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(f.colonne(0)->count(), 9);
    EXPECT_EQ(f.colonne(1)->count(), 9);
    EXPECT_EQ(f.colonne(2)->count(), 7);
    EXPECT_EQ(f.lblNombre()->text(), QStringLiteral("25 postes \"Vie Scolaire\""));
    // The form is not shown in this test, so isVisible() would be false for every button.
    // isVisibleTo() tells whether the button would appear with the form. It is hidden here because
    // no list of all years' titles was passed.
    EXPECT_FALSE(f.bouton(QStringLiteral("btnListePostesToutesLesAnnees"))->isVisibleTo(&f));
    // Sorted, the palette's colours in that order.
    EXPECT_EQ(f.colonne(0)->item(0)->text(), QStringLiteral("Accueil"));
    EXPECT_EQ(f.listeDesPostes().renvoieObjet(0)->couleur(), PALETTE_POSTES().renvoieCouleur(0));
    EXPECT_FALSE(f.bouton(QStringLiteral("btnModifier"))->isEnabled());
    // Selecting from code is enough to refresh the buttons. The first row of the second column is
    // the tenth post, index 9, so posteSelectionne() has to take account of the column and not
    // just the row.
    f.colonne(1)->item(0)->setSelected(true);
    EXPECT_TRUE(f.bouton(QStringLiteral("btnModifier"))->isEnabled());
    ASSERT_NE(f.posteSelectionne(), nullptr);
    EXPECT_EQ(f.posteSelectionne()->intitule(), f.colonne(1)->item(0)->text());

    QString message;
    // With 25 posts the click on the add button must end in this message, before any title is
    // asked for.
    fermeProchainMessage(message);
    QTest::mouseClick(f.bouton(QStringLiteral("btnAjouter")), Qt::LeftButton);
    EXPECT_EQ(message, QStringLiteral("Le nombre de postes \"Vie Scolaire\" par année scolaire est limité à 25. "
                                      "Impossible d'en ajouter encore."));
    EXPECT_EQ(f.listeDesPostes().effectif(), 25);
}

TEST(Ecran09Postes, AjouterSupprimerEtValiderUneListeVide)
{
    Services s;
    // A blank wizard, so the form starts with an empty list: there is nothing to save to a file,
    // yet « Valider » is already active.
    TAssistantDemarrage assistant;
    TFormPostesVieScolaire f(nullptr, &s.theme, s.dispatcher, s.journal, assistant, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(f.lblNombre()->text(), QStringLiteral("Aucun poste \"Vie Scolaire\""));
    EXPECT_FALSE(f.bouton(QStringLiteral("btnSauver"))->isEnabled());
    EXPECT_TRUE(f.helper()->boutonValider()->isEnabled());

    // The click that follows opens the input dialog and doesn't return until it is closed, so the
    // answer has to be prepared first. The spaces around "Portail" must be gone from the list.
    surProchainDialogue([](QWidget *w) {
        auto *saisie = qobject_cast<zk::TFormSaisirUneDonnee *>(w);
        ASSERT_NE(saisie, nullptr);
        QTest::keyClicks(saisie->edtDonnees(), QStringLiteral("  Portail "));
        QTest::mouseClick(saisie->helper()->boutonValider(), Qt::LeftButton);
    });
    QTest::mouseClick(f.bouton(QStringLiteral("btnAjouter")), Qt::LeftButton);
    EXPECT_EQ(f.lblNombre()->text(), QStringLiteral("Un seul poste \"Vie Scolaire\""));
    // Fatal, because the next line dereferences the first item.
    ASSERT_EQ(f.colonne(0)->count(), 1);
    EXPECT_EQ(f.colonne(0)->item(0)->text(), QStringLiteral("Portail"));
    EXPECT_TRUE(f.bouton(QStringLiteral("btnSauver"))->isEnabled());

    f.colonne(0)->item(0)->setSelected(true);
    // Deleting asks for confirmation. done() closes the box with Yes as its result, without having
    // to find the button. The text has a non-breaking space before the question mark.
    surProchainDialogue([](QWidget *w) {
        auto *m = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->text(), QStringLiteral("Supprimer le poste \"Portail\"\u00A0?"));
        m->done(QMessageBox::Yes);
    });
    QTest::mouseClick(f.bouton(QStringLiteral("btnSupprimer")), Qt::LeftButton);
    EXPECT_EQ(f.listeDesPostes().effectif(), 0);
    EXPECT_EQ(f.colonne(0)->count(), 0);

    // An empty list is a valid step 5.
    surProchainDialogue([](QWidget *w) {
        auto *e = qobject_cast<TFormPostesVieScolaire *>(w);
        ASSERT_NE(e, nullptr);
        QTest::mouseClick(e->helper()->boutonValider(), Qt::LeftButton);
    });
    // Opens a second form on the same wizard; f was not validated. After it, the wizard holds a
    // list with no entries, not a null pointer, and step 5 counts as done.
    ASSERT_TRUE(afficheEcran09CreerPostesVieScolaire(nullptr, &s.theme, s.dispatcher, s.journal, assistant, nullptr,
                                                     nullptr, nullptr, false));
    EXPECT_TRUE(assistant.etape5Validee());
    ASSERT_NE(assistant.listeDesPostes(), nullptr);
    EXPECT_EQ(assistant.listeDesPostes()->effectif(), 0);
}

TEST(Ecran09Postes, UneListeActuelleDeVingtSixEntreesReprendLaPalette)
{
    Services s;
    TAssistantDemarrage assistant;
    // 25 posts and the reserved entry, 26 in all: the third column gets 26 - 18 = 8 rows. The form
    // receives a plain pointer, so this test keeps ownership, and the list is declared before f in
    // order to outlive it.
    auto actuelle = postes(25);
    actuelle->ajouteAucunPoste(0);
    // Passing this list is what makes the button for all years' titles appear, in contrast with
    // the null pointer of the earlier test.
    const QStringList tous{QStringLiteral("Ancien")};
    TFormPostesVieScolaire f(nullptr, &s.theme, s.dispatcher, s.journal, assistant, actuelle.get(), &tous, nullptr,
                             false);
    EXPECT_TRUE(f.bouton(QStringLiteral("btnListePostesToutesLesAnnees"))->isVisibleTo(&f));
    ASSERT_EQ(f.listeDesPostes().effectif(), 26);
    EXPECT_EQ(f.colonne(2)->count(), 8);
    // Index 25 comes back to the first colour of the palette, the one index 0 has in the test with
    // 25 posts, instead of reading past its end.
    EXPECT_EQ(f.listeDesPostes().renvoieObjet(25)->couleur(), PALETTE_POSTES().renvoieCouleur(0));
}
