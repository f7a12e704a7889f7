// A user's text, from the keyboard to the screen: what the data file cannot carry is refused
// where it is typed or pasted (and never reaches the model), and what reaches the screen
// is shown as written (no markup rendered, no file loaded, no « & » swallowed).
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"
#include "ui/DialoguesModaux.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/TTheme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationAutres.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/forms/Ecran11CreerModifierPoste.h"
#include "src/forms/Ecran12CreerModifierSurveillant.h"
#include "src/forms/Ecran19AjouterPlanningHebdomadaire.h"
#include "src/forms/Ecran20ModifierPlanningHebdomadaire.h"
#include "src/forms/Ecran27AjouterModifierOuvertureExceptionnelle.h"
#include "src/application/FenetrePrincipale.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/Frame05TableauDeBordPostes.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/interface/DonneesEditionSemainier.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/InfobulleTexte.h"
#include "src/widgets/planner/PlannerGrid.h"
#include "src/widgets/planner/PlannerItem.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TexteEnregistrable.h"
#include "zk/src/gui/FormSaisirUneDonnee.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace thrx;
using namespace testsupport;
namespace af = testsupport::annee_factice;

namespace {

const QString EMOJI = QString::fromUtf8("\xF0\x9F\x98\x80");
const QString ACCEPTE = QString::fromUtf8("Œuvre « cœur » àé");

// ------------------------------------------------------------------ typing

// A key that types aTexte at once, as a keyboard layout or a compose sequence does.
void tape(QWidget *aChamp, const QString &aTexte)
{
    QKeyEvent presse(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, aTexte);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, aTexte);
    QApplication::sendEvent(aChamp, &presse);
    QApplication::sendEvent(aChamp, &relache);
}

// What an input method (an emoji picker) commits.
void valideSaisieMethode(QWidget *aChamp, const QString &aTexte)
{
    QInputMethodEvent evenement;
    evenement.setCommitString(aTexte);
    QApplication::sendEvent(aChamp, &evenement);
}

void colle(QWidget *aChamp, const QString &aTexte)
{
    QApplication::clipboard()->setText(aTexte);
    if (auto *ligne = qobject_cast<QLineEdit *>(aChamp))
        ligne->paste();
    else if (auto *zone = qobject_cast<QPlainTextEdit *>(aChamp))
        zone->paste();
}

QString texteDe(const QWidget *aChamp)
{
    if (const auto *ligne = qobject_cast<const QLineEdit *>(aChamp))
        return ligne->text();
    if (const auto *zone = qobject_cast<const QPlainTextEdit *>(aChamp))
        return zone->toPlainText();
    return QStringLiteral("<pas un champ de texte>");
}

// Each way a refused text may come in is refused with its message, the field unchanged;
// then an accepted text comes in. aTexteInitial is what the field holds before.
void verifieChampProtege(QWidget *aChamp, const char *aNom)
{
    SCOPED_TRACE(aNom);
    ASSERT_NE(aChamp, nullptr);
    const QString avant = texteDe(aChamp);
    const QString messageEmoji = zk::raisonTexteNonEnregistrable(EMOJI);
    const struct
    {
        const char *nom;
        std::function<void()> saisie;
        QString message;
    } voies[] = {
        {"touche", [&] { tape(aChamp, EMOJI); }, messageEmoji},
        {"methode de saisie", [&] { valideSaisieMethode(aChamp, EMOJI); }, messageEmoji},
        {"collage", [&] { colle(aChamp, QStringLiteral("Inès ") + EMOJI); }, messageEmoji},
        {"demi-caractere", [&] { valideSaisieMethode(aChamp, QString(QChar(0xD83D))); },
         zk::raisonTexteNonEnregistrable(QString(QChar(0xD83D)))},
    };
    for (const auto &v : voies) {
        SCOPED_TRACE(v.nom);
        aChamp->setProperty("zkRefusSaisie", QVariant());
        v.saisie();
        EXPECT_EQ(texteDe(aChamp), avant);
        EXPECT_EQ(zk::dernierRefusSaisie(aChamp), v.message);
    }
    aChamp->setProperty("zkRefusSaisie", QVariant());
    colle(aChamp, ACCEPTE);
    EXPECT_TRUE(texteDe(aChamp).contains(ACCEPTE));
    EXPECT_EQ(zk::dernierRefusSaisie(aChamp), QString());
}

template <typename T>
T *champ(QWidget &aForm, const char *aNom)
{
    return aForm.findChild<T *>(QString::fromLatin1(aNom));
}

// The dialog as the user sees it after the refusal: the message drawn under the field, where
// its tooltip shows (the offscreen platform grabs no tooltip window).
void captureMessage(QWidget &aDialogue, QWidget &aChamp, const QString &aMessage, const QString &aFichier)
{
    QApplication::processEvents();
    QPixmap image = aDialogue.grab();
    QLabel bulle(aMessage);
    bulle.setTextFormat(Qt::PlainText);
    bulle.setStyleSheet(QStringLiteral("QLabel { background: #FFFFDC; color: black; border: 1px solid #767676; "
                                       "padding: 3px; }"));
    // A long message on two lines: a widget of its own is never laid out wider than two
    // thirds of the (small) offscreen screen.
    const int largeur = std::min(bulle.sizeHint().width(), 500);
    bulle.setWordWrap(true);
    bulle.setFixedWidth(largeur);
    bulle.adjustSize();
    QPainter peintre(&image);
    peintre.drawPixmap(aChamp.mapTo(&aDialogue, QPoint(0, aChamp.height() + 2)), bulle.grab());
    peintre.end();
    image.save(dossierCaptures() + QStringLiteral("/") + aFichier);
}

void captureRefus(QWidget &aDialogue, QWidget &aChamp, const QString &aMessage)
{
    captureMessage(aDialogue, aChamp, aMessage, QStringLiteral("refus_emoji_diminutif.png"));
}

} // namespace

// ------------------------------------------------------------------ invisible characters

namespace {

// What a paste brings into a one-line field that the field refuses whole.
const std::vector<std::pair<const char *, QString>> &collagesInvisibles()
{
    static const std::vector<std::pair<const char *, QString>> textes = {
        {"NUL", QStringLiteral("Xab") + QChar(0x0000) + QStringLiteral("cd")},
        {"saut de ligne", QStringLiteral("Jean\nPaul")},
        {"tabulation", QStringLiteral("Jean\tPaul")},
        {"U+202E", QStringLiteral("X") + QChar(0x202E) + QStringLiteral("abcd")},
        {"U+2066", QStringLiteral("X") + QChar(0x2066) + QStringLiteral("abcd")},
    };
    return textes;
}

// A one-line field refuses each invisible character with the message naming it, keeps its
// text, and cuts a 60 000-character paste to its length, saying so.
void verifieChampUneLigne(QLineEdit *aChamp, const char *aNom)
{
    SCOPED_TRACE(aNom);
    ASSERT_NE(aChamp, nullptr);
    for (const auto &[nom, texte] : collagesInvisibles()) {
        SCOPED_TRACE(nom);
        aChamp->setText(QStringLiteral("Avant"));
        aChamp->setProperty("zkRefusSaisie", QVariant());
        colle(aChamp, texte);
        EXPECT_EQ(aChamp->text(), QStringLiteral("Avant"));
        EXPECT_EQ(zk::dernierRefusSaisie(aChamp), zk::raisonTexteNonEnregistrable(texte, zk::TLigneUnique::oui));
        EXPECT_TRUE(zk::dernierRefusSaisie(aChamp).startsWith(QString::fromUtf8("Le caractère invisible U+")));
    }
    const int longueur = zk::longueurMaximaleSaisie(aChamp);
    ASSERT_LT(longueur, 60000);
    aChamp->clear();
    aChamp->setProperty("zkRefusSaisie", QVariant());
    colle(aChamp, QString(60000, QLatin1Char('a')));
    EXPECT_EQ(aChamp->text(), QString(longueur, QLatin1Char('a')));
    EXPECT_EQ(zk::dernierRefusSaisie(aChamp), zk::messageTexteCoupe(longueur));
    // A paste in the middle loses its own end, not the text after it.
    aChamp->setText(QStringLiteral("AZ"));
    aChamp->setCursorPosition(1);
    colle(aChamp, QString(60000, QLatin1Char('m')));
    EXPECT_EQ(aChamp->text(), QStringLiteral("A") + QString(longueur - 2, QLatin1Char('m')) + QStringLiteral("Z"));
}

} // namespace

// The guard on bare fields: a field's own validator still applies after it.
TEST(SaisieEnregistrable, LesChampsRefusentCeQueLeFichierNePeutPorter)
{
    QLineEdit ligne;
    zk::protegeSaisie(&ligne);
    verifieChampProtege(&ligne, "ligne");

    QLineEdit chiffres;
    chiffres.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &chiffres));
    zk::protegeSaisie(&chiffres);
    tape(&chiffres, QStringLiteral("12"));
    tape(&chiffres, QStringLiteral("a"));
    tape(&chiffres, EMOJI);
    EXPECT_EQ(chiffres.text(), QStringLiteral("12"));
    EXPECT_EQ(zk::dernierRefusSaisie(&chiffres), zk::raisonTexteNonEnregistrable(EMOJI));

    QPlainTextEdit zone;
    zone.setPlainText(QStringLiteral("Ligne 1\nLigne 2"));
    zk::protegeSaisie(&zone);
    verifieChampProtege(&zone, "zone");

    QInputDialog dialogue;
    zk::protegeSaisie(dialogue);
    verifieChampProtege(dialogue.findChild<QLineEdit *>(), "dialogue de saisie");
}

// Every kind of text field of the real dialogs, as built by their screens; the one-line
// ones (names, titles, post and planning names, the school) also refuse the invisible
// characters and cut a long paste with a word.
TEST(SaisieEnregistrable, ChaqueDialogueProtegeSesChamps)
{
    initialiseApparenceProgramme();
    TCouleursApplication couleurs;
    TTheme theme(couleurs);
    auto identite = af::identite();
    auto assistant = af::assistant(*identite, {.nombreAED = 2, .nombrePostes = 3});
    auto annee = std::make_unique<TAnneeScolaire>(*assistant, zk::TColor{0xC0C0C0});

    TFormPoste poste(nullptr, &theme, {}, nullptr, QStringLiteral("Poste"));
    verifieChampProtege(champ<QLineEdit>(poste, "edtIntitulePoste"), "poste");
    verifieChampUneLigne(champ<QLineEdit>(poste, "edtIntitulePoste"), "intitule d'un poste");

    TFormAjouterPlanningHebdomadaire ajout(nullptr, *annee, theme, {});
    verifieChampProtege(champ<QLineEdit>(ajout, "edtNom"), "titre d'un nouveau planning");
    verifieChampUneLigne(champ<QLineEdit>(ajout, "edtNom"), "titre d'un nouveau planning");
    verifieChampProtege(champ<QLineEdit>(ajout, "edtCommentaire"), "commentaire d'un nouveau planning");
    TFormModifierPlanningHebdomadaire modification(nullptr, theme, {});
    verifieChampProtege(modification.edtNom, "titre d'un planning");
    verifieChampUneLigne(modification.edtNom, "titre d'un planning");
    verifieChampProtege(modification.edtCommentaire, "commentaire d'un planning");

    std::vector<const TSurveillant *> aed;
    TFormOuvertureExceptionnelle evenement(nullptr, theme, aed, nullptr, true, false, 8 * 60,
                                           af::date(2, 9, af::ANNEE));
    verifieChampProtege(evenement.edtDescription, "description d'un evenement");
    verifieChampProtege(evenement.memoNotes, "notes d'un evenement");

    TPanelIdentiteEtablissement panneau(nullptr, [](const TIdentiteEtablissement &) {});
    verifieChampProtege(champ<QLineEdit>(panneau, "edtNom"), "etablissement");
    verifieChampUneLigne(champ<QLineEdit>(panneau, "edtNom"), "etablissement");
    verifieChampProtege(champ<QLineEdit>(panneau, "edtDepartement"), "departement");
    verifieChampProtege(champ<QLineEdit>(panneau, "edtEmail"), "email de l'etablissement");

    zk::TFormSaisirUneDonnee donnee(nullptr, QStringLiteral("Groupe"), QStringLiteral("Nom du groupe"), 50, QString(),
                                    nullptr, QString(), QString(), false);
    verifieChampProtege(champ<QLineEdit>(donnee, "edtDonnees"), "saisie d'une donnee (groupes, postes, calendrier)");
    verifieChampUneLigne(champ<QLineEdit>(donnee, "edtDonnees"), "nom d'un groupe");
}

// The AED dialog end to end: the emoji typed in the name, the diminutive and the remark
// never reaches the AED it makes.
TEST(SaisieEnregistrable, LeDialogueAEDNeLaissePasserLEmoji)
{
    initialiseApparenceProgramme();
    TActionsCollector journal;
    TCouleursApplication couleurs;
    TTheme theme(couleurs);
    auto identite = af::identite();
    auto assistant = af::assistant(*identite, {.nombreAED = 2, .nombrePostes = 3});
    QString refusDiminutif;
    surProchainDialogue([&refusDiminutif](QWidget *w) {
        auto *f = qobject_cast<TFormSurveillant *>(w);
        ASSERT_NE(f, nullptr);
        for (const char *nom : {"edtNom", "edtPrenom", "edtDiminutif"})
            verifieChampProtege(champ<QLineEdit>(*f, nom), nom);
        verifieChampProtege(f->edtRemarque(), "edtRemarque");
        f->edtNom()->setText(QStringLiteral("Martin"));
        f->edtPrenom()->setText(QStringLiteral("Inès"));
        f->edtDiminutif()->setText(QStringLiteral("Inès "));
        tape(f->edtDiminutif(), EMOJI);
        refusDiminutif = zk::dernierRefusSaisie(f->edtDiminutif());
        captureRefus(*f, *f->edtDiminutif(), refusDiminutif);
        f->rbFemme()->setChecked(true);
        ASSERT_TRUE(f->helper()->boutonValider()->isEnabled());
        QTest::mouseClick(f->helper()->boutonValider(), Qt::LeftButton);
    });
    const auto cree =
        afficheEcran12CreerSurveillantAssistant(nullptr, &theme, journal, {}, {}, *assistant, nullptr, nullptr);
    ASSERT_NE(cree, nullptr);
    EXPECT_EQ(refusDiminutif,
              QString::fromUtf8("Le caractère «\u00A0\xF0\x9F\x98\x80\u00A0» (U+1F600) ne peut pas être "
                                "enregistré dans le fichier de données."));
    EXPECT_EQ(cree->diminutif().trimmed(), QStringLiteral("Inès"));
    for (const QString &t : {cree->nom(), cree->prenom(), cree->diminutif(), cree->remarqueEventuelle()})
        EXPECT_TRUE(zk::texteEnregistrable(t)) << t.toStdString();
}

// The names an AED is given in its own dialog: each invisible character refused, the
// 60 000-character paste cut to 40 with a word.
TEST(SaisieEnregistrable, LeDialogueAEDRefuseLesCaracteresInvisibles)
{
    initialiseApparenceProgramme();
    TActionsCollector journal;
    TCouleursApplication couleurs;
    TTheme theme(couleurs);
    auto identite = af::identite();
    auto assistant = af::assistant(*identite, {.nombreAED = 2, .nombrePostes = 3});
    int longueurNom = 0;
    surProchainDialogue([&longueurNom](QWidget *w) {
        auto *f = qobject_cast<TFormSurveillant *>(w);
        ASSERT_NE(f, nullptr);
        for (const char *nom : {"edtNom", "edtPrenom", "edtDiminutif"})
            verifieChampUneLigne(champ<QLineEdit>(*f, nom), nom);
        longueurNom = zk::longueurMaximaleSaisie(f->edtNom());
        f->edtPrenom()->setText(QStringLiteral("Inès"));
        f->edtDiminutif()->setText(QStringLiteral("Inès M."));
        f->edtNom()->clear();
        colle(f->edtNom(), QString(60000, QLatin1Char('a')));
        captureMessage(*f, *f->edtNom(), zk::dernierRefusSaisie(f->edtNom()), QStringLiteral("coupe_nom_aed.png"));
        f->edtNom()->setText(QStringLiteral("Martin"));
        f->edtDiminutif()->setText(QStringLiteral("Xabcd"));
        f->edtDiminutif()->setCursorPosition(1);
        colle(f->edtDiminutif(), QString(QChar(0x202E)));
        captureMessage(*f, *f->edtDiminutif(), zk::dernierRefusSaisie(f->edtDiminutif()),
                       QStringLiteral("refus_bidi_diminutif.png"));
        f->reject();
    });
    afficheEcran12CreerSurveillantAssistant(nullptr, &theme, journal, {}, {}, *assistant, nullptr, nullptr);
    // The AED's name: 40 characters, the paste of 60 000 cut with a word.
    EXPECT_EQ(longueurNom, 40);
}

// A text area (an event's notes) keeps its line breaks and tabs, still refuses NUL and the
// bidirectional controls, and cuts a paste past its length with a word.
TEST(SaisieEnregistrable, LesNotesGardentLeursLignes)
{
    initialiseApparenceProgramme();
    TCouleursApplication couleurs;
    TTheme theme(couleurs);
    std::vector<const TSurveillant *> aed;
    TFormOuvertureExceptionnelle evenement(nullptr, theme, aed, nullptr, true, false, 8 * 60,
                                           af::date(2, 9, af::ANNEE));
    QPlainTextEdit *notes = evenement.memoNotes;
    colle(notes, QStringLiteral("Ligne 1\n\tLigne 2"));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Ligne 1\n\tLigne 2"));
    EXPECT_EQ(zk::dernierRefusSaisie(notes), QString());
    for (const auto &[nom, texte] : collagesInvisibles()) {
        SCOPED_TRACE(nom);
        const QString avant = notes->toPlainText();
        notes->setProperty("zkRefusSaisie", QVariant());
        colle(notes, texte);
        const QString attendu = zk::raisonTexteNonEnregistrable(texte);
        EXPECT_EQ(zk::dernierRefusSaisie(notes), attendu);
        EXPECT_EQ(notes->toPlainText(), attendu.isEmpty() ? avant + texte : avant);
    }
    notes->clear();
    colle(notes, QString(60000, QLatin1Char('n')));
    EXPECT_EQ(notes->toPlainText(), QString(LONGUEUR_MAXI_NOTES, QLatin1Char('n')));
    EXPECT_EQ(zk::dernierRefusSaisie(notes), zk::messageTexteCoupe(LONGUEUR_MAXI_NOTES));
    // The one-line name of the same dialog refuses the line break.
    verifieChampUneLigne(evenement.edtDescription, "nom de l'evenement");
}

// ------------------------------------------------------------------ shown as written

namespace {

const QStringList &textesBalises()
{
    static const QStringList textes{
        QStringLiteral("<b>x</b>"),
        QStringLiteral("<img src=\"file:///dev/zero\">"),
        QStringLiteral("&amp;"),
        QStringLiteral("A & B"),
    };
    return textes;
}

// What a person reads in a label or a tooltip given its text and format.
QString texteLu(const QString &aTexte, Qt::TextFormat aFormat)
{
    const bool riche = aFormat == Qt::RichText || (aFormat == Qt::AutoText && Qt::mightBeRichText(aTexte));
    if (!riche)
        return aTexte;
    QTextDocument document;
    document.setHtml(aTexte);
    return document.toPlainText();
}

// The caption a menu shows: "&&" is one « & », a lone « & » marks the next letter.
QString libelleLu(const QString &aCaption)
{
    QString lu;
    for (qsizetype i = 0; i < aCaption.size(); ++i) {
        if (aCaption[i] == QLatin1Char('&') && i + 1 < aCaption.size())
            ++i;
        lu += aCaption[i];
    }
    return lu;
}

// A markup text never becomes markup that loads something.
void verifieSansBalise(const QString &aAffiche, Qt::TextFormat aFormat)
{
    const bool riche = aFormat == Qt::RichText || (aFormat == Qt::AutoText && Qt::mightBeRichText(aAffiche));
    if (riche) {
        EXPECT_FALSE(aAffiche.contains(QStringLiteral("<img"))) << aAffiche.toStdString();
    }
}

} // namespace

TEST(TexteAfficheTelQuel, InfobullesEtMenus)
{
    for (const QString &texte : textesBalises()) {
        SCOPED_TRACE(texte.toStdString());
        const QString bulle = widgets::infobulleTexteBrut(texte);
        EXPECT_EQ(texteLu(bulle, Qt::AutoText), texte);
        verifieSansBalise(bulle, Qt::AutoText);
        const QString multi = texte + QStringLiteral("\n") + texte;
        EXPECT_EQ(texteLu(widgets::infobulleTexteBrut(multi), Qt::AutoText), multi);

        QAction action(libelleMenu(texte));
        EXPECT_EQ(libelleLu(action.text()), texte);
        EXPECT_TRUE(QKeySequence::mnemonic(action.text()).isEmpty());
    }
}

// The planner grid's hints: items, position and group headers.
TEST(TexteAfficheTelQuel, BullesDeLaGrilleDuPlanner)
{
    using namespace thrx::widgets;
    PlannerGrid grille;
    std::vector<PlannerPosition> positions;
    for (int i = 0; i < 2; ++i)
        positions.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Position %1").arg(i), QColor(), i});
    grille.setPositions(std::move(positions));
    PlannerLayoutOptions options;
    options.unitMinutes = 30;
    options.firstMinute = 7 * 60;
    options.lastMinute = 18 * 60 - 1;
    options.positionSize = 20;
    options.unitSize = 40;
    grille.setLayoutOptions(options);
    grille.resize(1100, 200);
    grille.show();
    PlannerItem *barre =
        grille.addItem(0, PlannerTime::fromDayTime(0, 9 * 60), PlannerTime::fromDayTime(0, 12 * 60), 1);
    QApplication::processEvents();
    for (const QString &texte : textesBalises())
        essaieLigne(texte.toStdString(), [&] {
            barre->setHint(texte);
            const QPoint pt = grille.itemDrawnRect(*barre).center().toPoint();
            QHelpEvent evenement(QEvent::ToolTip, pt, grille.viewport()->mapToGlobal(pt));
            QCoreApplication::sendEvent(grille.viewport(), &evenement);
            ASSERT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(texteLu(QToolTip::text(), Qt::AutoText), texte);
            verifieSansBalise(QToolTip::text(), Qt::AutoText);
            QToolTip::hideText();
        });
}

// The real window on a temporary home whose data hold the markup in the school's name,
// the planning's title and an AED's names: each place that shows them shows them as written,
// and the window shows at all (an <img> of /dev/zero would never let it).
class TexteAfficheTelQuelFenetre : public ::testing::Test
{
protected:
    void SetUp() override { initialiseApparenceProgramme(); }

    QString dossierDonnees() const { return FDossier.racine() + QStringLiteral("/donnees"); }

    void ecritDonnees(const QString &aTexte)
    {
        auto liste = std::make_unique<TListeAnneesScolaires>();
        TOptionsAnneeScolaireFactice options;
        options.nombreAED = 4;
        options.nombrePlannings = 1;
        options.avecSemainier = false;
        options.avecEvenements = false;
        auto annee = anneeScolaireFactice(options);
        annee->renvoiePlanningHebdomadaireActif()->setIntitule(aTexte);
        TSurveillant &aed = *annee->equipe().renvoieObjet(0);
        aed.setNom(aTexte);
        aed.setDiminutif(aTexte);
        liste->ajoute(std::move(annee), true);
        liste->activeAnneeScolaire(af::ANNEE);
        auto identite = af::identite();
        identite->etablissement().setNom(aTexte);
        TDonneesProgramme donnees(45900.5);
        donnees.initialiseAssistantDemarrage(*identite);
        donnees.assistantDemarrage()->setValide(true);
        donnees.assistantDemarrage()->setAfficherMessageInformationsApresValidation(false);
        donnees.installeListeAnneesScolaires(std::move(liste));
        QDir().mkpath(dossierDonnees());
        // This year in place of the row before's.
        QFile::remove(dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
        donnees.sauve(dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"), DECALAGE_FICHIER_DONNEES,
                      TActionQuitterProgramme::sans, TActionSauverDonnees::sans, TFichierBinaireActions::sans,
                      DECALAGE_FICHIER_ACTIONS, TEmplacementsFichiers(dossierDonnees()));
    }

    DossierTemporaire FDossier;
};

TEST_F(TexteAfficheTelQuelFenetre, BarreDeStatutMenusEtSauvegarde)
{
    for (const QString &texte : textesBalises())
        essaieLigne(texte.toStdString(), [&] {
            ecritDonnees(texte);
            auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
            f->setConfirmation([](const QString &) { return false; });
            f->show();
            QApplication::processEvents();
            ASSERT_TRUE(f->isVisible());
            ASSERT_TRUE(f->penseBete().FOngletsAffichables);

            // The status bar: the school, then the planning's title.
            for (int i : {1, 4}) {
                const QLabel *panneau = f->panneauBarreStatut(i);
                EXPECT_TRUE(texteLu(panneau->text(), panneau->textFormat()).startsWith(texte)) << i;
                verifieSansBalise(panneau->text(), panneau->textFormat());
                verifieSansBalise(panneau->toolTip(), Qt::AutoText);
            }

            // The AED dashboard's context menu names the AED.
            QTest::keyClick(f.get(), Qt::Key_3);
            auto *tableau = f->findChild<TFrameTableauDeBordAED *>();
            ASSERT_NE(tableau, nullptr);
            const TSurveillant *aed = nullptr;
            for (int i = 0; i < f->donnees()->anneeScolaire()->equipe().effectif(); ++i)
                if (f->donnees()->anneeScolaire()->equipe().renvoieObjet(i)->nom() == texte)
                    aed = f->donnees()->anneeScolaire()->equipe().renvoieObjet(i);
            ASSERT_NE(aed, nullptr);
            const qint64 idAED = aed->id();
            const QList<QAction *> actions = tableau->construitMenuContextuel(idAED)->actions();
            ASSERT_FALSE(actions.isEmpty());
            EXPECT_TRUE(libelleLu(actions[0]->text()).contains(texte)) << actions[0]->text().toStdString();
            EXPECT_TRUE(QKeySequence::mnemonic(actions[0]->text()).isEmpty());

            // A text the file cannot carry does not enter the data; the save afterwards works.
            TSurveillant &modifie = *f->donnees()->anneeScolaire()->equipe().objetParId(idAED);
            EXPECT_THROW(modifie.setRemarqueEventuelle(QStringLiteral("Inès ") + EMOJI), zk::Exception);
            modifie.setRemarqueEventuelle(ACCEPTE);
            f->donnees()->parametresApplication().autres()->setMessageQuandOnSauveDonnees(false);
            QAction *sauver = f->action(QStringLiteral("menuItemSauverLesDonnees"));
            ASSERT_NE(sauver, nullptr);
            sauver->trigger();
            const QByteArray octets = lireOctets(f->nomFichierDonnees());
            f.reset();
            auto relu = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees()));
            const TSurveillant *apres = relu->donnees()->anneeScolaire()->equipe().objetParId(idAED);
            ASSERT_NE(apres, nullptr);
            EXPECT_EQ(apres->remarqueEventuelle(), ACCEPTE);
            EXPECT_EQ(apres->nom(), texte);
            EXPECT_FALSE(octets.isEmpty());
        });
}
