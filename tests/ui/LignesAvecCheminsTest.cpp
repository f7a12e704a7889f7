// Texts that quote paths: their lines keep a path whole after its opening quote and break it at
// its separators, « _ » and spaces; the boxes that show them keep the sentence as their text
// and leave the clipboard alone.
#include "zk/src/gui/LignesAvecChemins.h"

#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/interface/FichiersExportes.h"
#include "tests/support/Captures.h"
#include "tests/support/TestSupport.h"
#include "zk/src/gui/FormOuvertureRefusee.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TBoiteMessage.h"
#include "zk/src/gui/TDialogueTache.h"
#include "zk/src/gui/TLabelChemins.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const QString CHEMIN = QStringLiteral("/tmp/horaxis-essai_x/sauvegardes automatiques/"
                                      "2024_01_02_08_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
const QString TEXTE = QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: impossible d'écrire le fichier "
                                     "\"%1\"\u00A0: le disque est plein.")
                          .arg(CHEMIN);

// A quoted path of a text: its opening quote, the end of its first name (after its separator),
// its own end (before the space inside the quotes) and its closing quote.
struct TCheminCite
{
    qsizetype guillemet, premierNom, fin, fermant;
};

// The quoted paths of aTexte, in straight quotes or in guillemets.
std::vector<TCheminCite> chemins(const QString &aTexte)
{
    std::vector<TCheminCite> resultat;
    for (qsizetype i = 0; i < aTexte.size(); ++i) {
        const QChar ouvrant = aTexte.at(i);
        if (ouvrant != QLatin1Char('"') && ouvrant != QChar(0x00AB))
            continue;
        const qsizetype fermant = aTexte.indexOf(ouvrant == QLatin1Char('"') ? QChar(u'"') : QChar(0x00BB), i + 1);
        if (fermant < 0)
            break;
        const QString dedans = aTexte.mid(i + 1, fermant - i - 1);
        const QString chemin = dedans.trimmed();
        const qsizetype debut = i + 1 + dedans.indexOf(chemin);
        const qsizetype separateur = chemin.indexOf(QRegularExpression(QStringLiteral("[^/\\\\][/\\\\]")));
        if (separateur >= 0 && !dedans.contains(QLatin1Char('\n'))) {
            resultat.push_back({i, debut + separateur + 2, debut + chemin.size(), fermant});
            i = fermant;
        }
    }
    return resultat;
}

// The rules of aLignes, the lines of aTexte at aLargeur: they make the text and each fits; from
// a width that holds every piece, a line that ends inside a path ends after its first name, on
// a separator, « _ » or a space, never before the closing quote (below that width, a piece is
// cut where the line is full).
void verifieLignes(const QString &aTexte, const QStringList &aLignes, const QFontMetricsF &aMetriques, qreal aLargeur)
{
    QString sansRetours = aTexte;
    sansRetours.remove(QLatin1Char('\n'));
    ASSERT_EQ(aLignes.join(QString()), sansRetours) << aLargeur;
    const auto bornes =
        aLargeur >= zk::largeurInsecable(aTexte, aMetriques) ? chemins(sansRetours) : std::vector<TCheminCite>();
    qsizetype position = 0;
    for (const QString &ligne : aLignes) {
        EXPECT_LE(zk::largeurLigne(ligne, aMetriques), aLargeur) << aLargeur << ": " << ligne.toStdString();
        position += ligne.size();
        for (const TCheminCite &c : bornes) {
            if (position <= c.guillemet || position > c.fermant || position == sansRetours.size())
                continue;
            EXPECT_GE(position, c.premierNom) << aLargeur << ": " << ligne.toStdString();
            EXPECT_LT(position, c.fin) << aLargeur << ": " << ligne.toStdString();
            const QChar fin = sansRetours.at(position - 1);
            EXPECT_TRUE(fin == QLatin1Char('/') || fin == QLatin1Char('\\') || fin == QLatin1Char('_') || fin.isSpace())
                << aLargeur << ": " << ligne.toStdString();
        }
    }
}

// Neither U+2060 nor U+200B in any label of aFenetre.
void sansMarques(const QWidget &aFenetre)
{
    for (const QLabel *label : aFenetre.findChildren<QLabel *>()) {
        EXPECT_FALSE(label->text().contains(QChar(0x2060))) << label->objectName().toStdString();
        EXPECT_FALSE(label->text().contains(QChar(0x200B))) << label->objectName().toStdString();
    }
}

// The label shows aTexte, as a screen reader reads it, in lines that keep the rules.
void verifieLabel(const zk::TLabelChemins &aLabel, const QString &aTexte)
{
    EXPECT_EQ(aLabel.text(), aTexte);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<zk::TLabelChemins *>(&aLabel));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), aTexte);
    const QRect zone = aLabel.contentsRect();
    verifieLignes(aTexte, aLabel.lignes(zone.width()), QFontMetricsF(aLabel.font()), zone.width());
    EXPECT_GE(zone.height(), aLabel.heightForWidth(aLabel.width()) - aLabel.contentsMargins().top() -
                                 aLabel.contentsMargins().bottom());
}

} // namespace

// Each text at every width from 80 to 700 pixels keeps the rules.
TEST(LignesAvecChemins, LesCheminsSeCoupentASeulementSesSeparateursATouteLargeur)
{
    const QFontMetricsF metriques(QApplication::font());
    const QString textes[] = {
        TEXTE,
        QStringLiteral("Impossible d'ouvrir \"C:\\Users\\Élodie\\Documents\\Données de l'établissement\\"
                       "fichier-de-données-2024.hrxdonnees\"\u00A0: accès refusé."),
        QStringLiteral("Le poste \"Cour - Préau\" est copié de \"/home/cpe/.local/share/Horaxis/a.hrx\" vers "
                       "\"/media/cle_usb/sauvegardes_2024/b.hrx\"."),
        QStringLiteral("Première ligne.\n\nLe dossier \"/var/lib/horaxis/partage_equipe/\" est plein."),
        // In guillemets, with a plain, a no-break or a narrow no-break space inside.
        QStringLiteral("Votre fichier de données précédent est gardé dans le fichier « %1 », que « Récupérer un "
                       "fichier de données » (menu Fichier, Outils) peut reprendre.")
            .arg(CHEMIN),
        QStringLiteral("Elles sont gardées dans le fichier «\u00A0/home/cpe/.local/share/Horaxis/"
                       "Horaxis-1000-20240102-080000_NE_SURTOUT_PAS_EFFACER.hrxdonnees\u00A0», où elles restent."),
        QStringLiteral("Il se trouve dans le dossier «\u202F/media/cle_usb/sauvegardes_2024\u202F»."),
    };
    bool coupeAuSouligne = false;
    for (const QString &texte : textes)
        for (int largeur = 80; largeur <= 700; largeur += 7) {
            const QStringList lignes = zk::lignesAvecChemins(texte, metriques, largeur);
            verifieLignes(texte, lignes, metriques, largeur);
            for (const QString &ligne : lignes)
                coupeAuSouligne = coupeAuSouligne || ligne.endsWith(QLatin1Char('_'));
        }
    EXPECT_TRUE(coupeAuSouligne);
}

// The first line at a width that just holds a prefix of the text: where the path may break.
TEST(LignesAvecChemins, PremiereLigneALaLargeurDUnDebut)
{
    const QFontMetricsF metriques(QApplication::font());
    const struct
    {
        const char16_t *texte, *tient, *premiereLigne;
    } cas[] = {
        // Never after the opening quote nor inside the first name.
        {u"Le fichier \"/home/x/autre.hrx\" n'est pas correct", u"Le fichier \"/ho", u"Le fichier "},
        {u"Le fichier \"/home/x/autre.hrx\" n'est pas correct", u"Le fichier \"/home/", u"Le fichier \"/home/"},
        {u"Le fichier \"/home/x/autre.hrx\" n'est pas correct", u"Le fichier \"/home/x/aut", u"Le fichier \"/home/x/"},
        {u"\"C:\\Données\\a.hrx\"", u"\"C:\\Donn", u"\"C:\\"},
        {u"\"relatif/a.hrx\"", u"\"relatif/a.h", u"\"relatif/"},
        // Inside a name, after « _ » or a space; never at a hyphen nor before the closing quote.
        {u"\"/tmp/a_b_c_d.hrx\"", u"\"/tmp/a_b_c", u"\"/tmp/a_b_"},
        {u"\"/tmp/sauvegardes automatiques/x\"", u"\"/tmp/sauvegardes auto", u"\"/tmp/sauvegardes "},
        {u"\"/tmp/un-nom-long.hrx\"", u"\"/tmp/un-nom-lo", u"\"/tmp/"},
        {u"\"/tmp/dossier/\" plein", u"\"/tmp/dossier/", u"\"/tmp/"},
        // A name wider than the line is cut where the line is full.
        {u"\"/abcdefghijkl\"", u"\"/abcd", u"\"/abcd"},
        // A quoted name without a separator is no path.
        {u"Le poste \"Cour-Préau\" est plein", u"Le poste \"Cou", u"Le poste "},
        // In guillemets, the same rules, the space inside them held to the quote.
        {u"Le fichier « /home/x/autre.hrx » n'est pas correct", u"Le fichier « /ho", u"Le fichier "},
        {u"Le fichier «\u00A0/home/x/autre.hrx\u00A0» n'est pas correct", u"Le fichier «\u00A0/home/x/aut",
         u"Le fichier «\u00A0/home/x/"},
        {u"«\u202F/tmp/a_b_c_d.hrx\u202F»", u"«\u202F/tmp/a_b_c", u"«\u202F/tmp/a_b_"},
        {u"« /tmp/NE_SURTOUT_PAS_EFFACER.hrxdonnees »", u"« /tmp/NE_SURTOUT_PAS_EFF", u"« /tmp/NE_SURTOUT_PAS_"},
        {u"« /tmp/Horaxis-1000-abc.hrx »", u"« /tmp/Horaxis-1000-ab", u"« /tmp/"},
        {u"« /tmp/dossier/ » plein", u"« /tmp/dossier/ ", u"« /tmp/"},
        {u"« /tmp/dossier/\u00A0» plein", u"« /tmp/dossier/\u00A0", u"« /tmp/"},
        {u"Le menu « Récupérer un fichier » de", u"Le menu « Récupérer un fi", u"Le menu « Récupérer un "},
    };
    for (const auto &c : cas)
        testsupport::essaieLigne(QString::fromUtf16(c.texte), [&] {
            const QString texte = QString::fromUtf16(c.texte);
            const QStringList lignes =
                zk::lignesAvecChemins(texte, metriques, metriques.horizontalAdvance(QString::fromUtf16(c.tient)));
            ASSERT_FALSE(lignes.isEmpty());
            EXPECT_EQ(lignes.first(), QString::fromUtf16(c.premiereLigne)) << texte.toStdString();
            EXPECT_EQ(lignes.join(QString()), texte);
        });
    // The widest piece that may not break: the quote with the first name and its separator.
    EXPECT_EQ(zk::largeurInsecable(QStringLiteral("\"/abcdefgh/a/b\""), metriques),
              metriques.horizontalAdvance(QStringLiteral("\"/abcdefgh/")));
    EXPECT_EQ(zk::largeurInsecable(QStringLiteral("«\u00A0/abcdefgh/a/b\u00A0»"), metriques),
              metriques.horizontalAdvance(QStringLiteral("«\u00A0/abcdefgh/")));
    // A paragraph is a line of its own, an empty one too.
    EXPECT_EQ(zk::lignesAvecChemins(QStringLiteral("a\n\nb"), metriques, 500),
              QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

// Guillemets hold to the words they quote, in any text: at every width from 60 to 700 pixels that
// holds each piece, no line ends with « nor starts with » (their spaces aside), and the words
// inside still break; the box that says where her year was saved shows it so.
TEST(LignesAvecChemins, LesGuillemetsRestentAvecLeurMot)
{
    const QFontMetricsF metriques(QApplication::font());
    const QString sauveeAilleurs = QStringLiteral(
        "Vos données ont été enregistrées dans le fichier \"/media/cle_usb/NE_SURTOUT_PAS_EFFACER.hrxdonnees\".\n\n"
        "Le prochain démarrage vous proposera de les récupérer (« Récupérer »)\u00A0; le menu « Récupérer un fichier "
        "de données » les reprend aussi.");
    const QString textes[] = {
        sauveeAilleurs,
        QStringLiteral("Ses barrettes, marquées «\u00A0cadeau\u00A0», comptent dans les heures, et « Fichier » > "
                       "« Outils » > « Sauver votre fichier de données dans son emplacement habituel » les sauve."),
        QStringLiteral("Un « mot » puis «\u202Fun autre\u202F» et « un guillemet ouvert seul."),
    };
    bool coupeDedans = false;
    for (const QString &texte : textes)
        for (int largeur = 60; largeur <= 700; largeur += 3) {
            if (largeur < zk::largeurInsecable(texte, metriques))
                continue;
            const QStringList lignes = zk::lignesAvecChemins(texte, metriques, largeur);
            verifieLignes(texte, lignes, metriques, largeur);
            for (const QString &ligne : lignes) {
                const QString vue = ligne.trimmed();
                EXPECT_FALSE(vue.endsWith(QChar(0x00AB))) << largeur << ": « " << ligne.toStdString() << " »";
                EXPECT_FALSE(vue.startsWith(QChar(0x00BB))) << largeur << ": « " << ligne.toStdString() << " »";
                coupeDedans = coupeDedans || (vue.count(QChar(0x00AB)) > vue.count(QChar(0x00BB)));
            }
        }
    EXPECT_TRUE(coupeDedans) << "a long quoted text breaks between its words";

    auto boite = zk::creeMessage(zk::TTypeMessage::tmInformation, sauveeAilleurs);
    boite->show();
    QApplication::processEvents();
    zk::TLabelChemins &label = *boite->labelTexte();
    for (const int largeur : {label.contentsRect().width(), 260, 300, 340}) {
        for (const QString &ligne : label.lignes(largeur)) {
            EXPECT_FALSE(ligne.trimmed().endsWith(QChar(0x00AB))) << largeur << ": " << ligne.toStdString();
            EXPECT_FALSE(ligne.trimmed().startsWith(QChar(0x00BB))) << largeur << ": " << ligne.toStdString();
        }
    }
    enregistre(*boite, QStringLiteral("message_guillemets.png"));
    boite->close();
}

// The box's text is the sentence as QMessageBox, its labels, a screen reader and a copy give it;
// the label of paths shows it in the box's own label's place, within the screen.
TEST(BoitesAvecChemins, UneBoiteGardeSaPhraseEtCoupeLeCheminASesSeparateurs)
{
    auto boite = zk::creeMessage(zk::TTypeMessage::tmErreur, TEXTE);
    EXPECT_EQ(boite->text(), TEXTE);
    auto *interne = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(interne, nullptr);
    EXPECT_EQ(interne->text(), TEXTE);
    enregistre(*boite, QStringLiteral("message_chemin_long.png"));
    sansMarques(*boite);
    EXPECT_FALSE(interne->isVisible());
    ASSERT_TRUE(boite->labelTexte()->isVisible());
    EXPECT_GE(boite->layout()->indexOf(boite->labelTexte()), 0);
    verifieLabel(*boite->labelTexte(), TEXTE);
    // Wrapped to half the screen at most, whole on it.
    const QRect ecran = boite->screen()->availableGeometry();
    EXPECT_LE(boite->width(), std::min(ecran.width() / 2, 500));
    EXPECT_LE(boite->height(), ecran.height());
    EXPECT_GE(boite->labelTexte()->lignes(boite->labelTexte()->contentsRect().width()).size(), 3);

    // Selected with the mouse and copied, the text is as it is: a line, then the whole.
    zk::TLabelChemins *label = boite->labelTexte();
    const QStringList lignes = label->lignes(label->contentsRect().width());
    const int interligne = label->heightForWidth(label->width()) / static_cast<int>(lignes.size());
    const int haut = (label->contentsRect().height() - interligne * static_cast<int>(lignes.size())) / 2;
    const auto glisse = [&](QPoint aDe, QPoint aA) {
        QTest::mousePress(label, Qt::LeftButton, {}, aDe);
        QTest::mouseMove(label, aA);
        QTest::mouseRelease(label, Qt::LeftButton, {}, aA);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    };
    const int y2 = haut + interligne * 3 / 2;
    EXPECT_EQ(glisse(QPoint(1, y2), QPoint(label->width() - 1, y2)), lignes.at(1));
    enregistre(*boite, QStringLiteral("message_chemin_selection.png"));
    EXPECT_EQ(glisse(QPoint(1, 1), QPoint(label->width() - 1, label->height() - 1)), TEXTE);
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(3, haut + interligne / 2));
    EXPECT_EQ(label->texteSelectionne(), QStringLiteral("Vos"));
    boite->close();

    // A short text stays on one line.
    auto courte = zk::creeMessage(zk::TTypeMessage::tmInformation, QStringLiteral("Copie faite dans \"/tmp/a\"."));
    courte->show();
    QApplication::processEvents();
    EXPECT_EQ(courte->labelTexte()->lignes(courte->labelTexte()->contentsRect().width()).size(), 1);
    courte->close();
}

// Laid out again by QMessageBox (details, a check box, new texts), before or while shown, the
// box keeps the labels of paths in place of its own; details in rich text keep the box's label.
TEST(BoitesAvecChemins, UneBoiteRemiseEnPageGardeSesLabelsDeChemins)
{
    zk::TBoiteMessage boite;
    boite.setText(TEXTE);
    boite.setIcon(QMessageBox::Warning);
    const QString details = QStringLiteral("Votre fichier de données \"/home/cpe/.local/share/Horaxis/"
                                           "Horaxis_donnees_2024.hrxdonnees\" est intact.");
    boite.setInformativeText(details);
    boite.show();
    QApplication::processEvents();
    auto *interne = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const auto verifie = [&](const QString &aTexte, const QString &aDetails) {
        EXPECT_EQ(boite.text(), aTexte);
        EXPECT_EQ(boite.informativeText(), aDetails);
        EXPECT_FALSE(interne->isVisible());
        EXPECT_GE(boite.layout()->indexOf(boite.labelTexte()), 0);
        EXPECT_GE(boite.layout()->indexOf(boite.labelDetails()), 0);
        EXPECT_LE(boite.labelTexte()->geometry().bottom(), boite.labelDetails()->geometry().top());
        for (const QLabel *l : boite.findChildren<QLabel *>())
            EXPECT_TRUE(!l->isVisible() || qobject_cast<const zk::TLabelChemins *>(l) || l->text().isEmpty())
                << l->objectName().toStdString();
        verifieLabel(*boite.labelTexte(), aTexte);
        verifieLabel(*boite.labelDetails(), aDetails);
    };
    verifie(TEXTE, details);
    boite.setCheckBox(new QCheckBox(QStringLiteral("Ne plus afficher")));
    QApplication::processEvents();
    verifie(TEXTE, details);
    const QString autre = QStringLiteral("Le dossier \"/media/cle_usb/sauvegardes_2024/\" est plein.");
    boite.setText(autre);
    QApplication::processEvents();
    verifie(autre, details);
    enregistre(boite, QStringLiteral("message_chemin_details.png"));

    // The program's own HTML is the box's to show; no details, no label for them.
    boite.setInformativeText(QStringLiteral("<b>Comparaison</b>"));
    auto *detailsBoite = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    detailsBoite->setTextFormat(Qt::RichText);
    QApplication::processEvents();
    EXPECT_TRUE(detailsBoite->isVisible());
    EXPECT_FALSE(boite.labelDetails()->isVisible());
    EXPECT_GE(boite.layout()->indexOf(detailsBoite), 0);
    boite.setInformativeText(QString());
    QApplication::processEvents();
    EXPECT_FALSE(boite.labelDetails()->isVisible());
    verifieLabel(*boite.labelTexte(), autre);
}

TEST(BoitesAvecChemins, UnDialogueDeTacheGardeSaPhraseEtCoupeLeCheminASesSeparateurs)
{
    auto dialogue = zk::creeDialogueTache(QStringLiteral("Erreur"), QStringLiteral("Enregistrement impossible"), TEXTE,
                                          QString(), QString(), nullptr, QMessageBox::Warning);
    enregistre(*dialogue, QStringLiteral("dialogue_tache_chemin_long.png"));
    auto *label = dialogue->findChild<zk::TLabelChemins *>(QStringLiteral("lblTexte"));
    ASSERT_NE(label, nullptr);
    sansMarques(*dialogue);
    verifieLabel(*label, TEXTE);
    for (int largeur : {380, 520, 700}) {
        dialogue->resize(largeur, dialogue->heightForWidth(largeur));
        QApplication::processEvents();
        verifieLabel(*label, TEXTE);
    }
    dialogue->close();
}

// The boxes that quote a path in guillemets (where the previous data file went, work kept aside
// or not offered, a file no program opens) show it through the label of paths: whole after
// its quote, broken at its separators, « _ » and spaces, never inside a name nor at a hyphen.
TEST(BoitesAvecChemins, LesBoitesQuiCitentUnCheminEntreGuillemetsLeCoupentASesSeparateurs)
{
    const testsupport::DossierTemporaire dossier;
    const QString donnees = dossier.racine() + QStringLiteral("/donnees_de_l_etablissement/Horaxis");
    ASSERT_TRUE(QDir().mkpath(donnees));
    const thrx::TEmplacementsFichiers emplacements(donnees);
    const QString precedent =
        donnees + QLatin1Char('/') + thrx::renvoieNomFichierRemplace(QDateTime(QDate(2024, 1, 2), QTime(8, 0)));
    const QString garde = donnees + QStringLiteral("/Horaxis-1000-20240102-080000_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString raison =
        QStringLiteral("le dossier \"%1/sauvegardes\" peut être modifié par d'autres utilisateurs.").arg(donnees);
    const QString textes[] = {
        QStringLiteral("Vos données ont été restaurées.\n\n") +
            thrx::messageCopieHorsSauvegardes(precedent, emplacements),
        thrx::messageTravailRefuse({garde, raison, thrx::TTravailRefuse::TGenre::fichierTemporaire, false}),
        thrx::messageTravailRefuse({donnees + QStringLiteral("/sauvegardes/secours_2024_01_02_08_00_00.hrxdonnees"),
                                    raison, thrx::TTravailRefuse::TGenre::copieSecours, true}),
    };
    int numero = 0;
    for (const QString &texte : textes)
        testsupport::essaieLigne(texte.toStdString(), [&] {
            ASSERT_TRUE(texte.contains(QChar(0x00AB)));
            auto boite = zk::creeMessage(zk::TTypeMessage::tmInformation, texte);
            enregistre(*boite, QStringLiteral("message_chemin_guillemets_%1.png").arg(++numero));
            ASSERT_TRUE(boite->labelTexte()->isVisible());
            verifieLabel(*boite->labelTexte(), texte);
            // At any width the box may take, the names stay whole.
            const QFontMetricsF metriques(boite->labelTexte()->font());
            for (int largeur = 200; largeur <= 600; largeur += 13)
                verifieLignes(texte, boite->labelTexte()->lignes(largeur), metriques, largeur);
            boite->close();
        });

    const QString exporte = donnees + QStringLiteral("/Planning_hebdomadaire_de_la_vie_scolaire-2024.pdf");
    zk::TFormOuvertureRefusee refus(nullptr, thrx::messageOuvertureImpossible(exporte), exporte,
                                    zk::TGenreAdresse::chemin);
    enregistre(refus, QStringLiteral("ouverture_refusee_chemin_guillemets.png"));
    verifieLabel(*refus.lblMessage(), thrx::messageOuvertureImpossible(exporte));
}

// What another program put on the clipboard, text and HTML, stays as it is while a box is open,
// the marks that once held a path included.
TEST(BoitesAvecChemins, LePressePapiersDUnAutreProgrammeResteIntact)
{
    auto boite = zk::creeMessage(zk::TTypeMessage::tmErreur, TEXTE);
    boite->show();
    QApplication::processEvents();
    const QString texte = QStringLiteral("\"/tmp/a\u2060b/c\"\u00A0: copié");
    const QString html = QStringLiteral("<p><b>\"/tmp/a\u2060b/c\"</b></p>");
    auto *donnees = new QMimeData;
    donnees->setText(texte);
    donnees->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(donnees);
    QApplication::processEvents();
    const QMimeData *lu = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->text(), texte);
    EXPECT_TRUE(lu->hasHtml());
    EXPECT_EQ(lu->html(), html);
    boite->close();
}
