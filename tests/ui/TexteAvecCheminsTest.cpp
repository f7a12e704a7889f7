// A box's text that quotes a path: at every width its label wraps the path at its separators
// only, never after the opening quote; what the user copies from the box is the path as it is.
#include "zk/src/gui/TexteAvecChemins.h"

#include "tests/support/Captures.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TDialogueTache.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString CHEMIN = QStringLiteral("/tmp/horaxis-essai_x/sauvegardes automatiques/"
                                      "2024_01_02_08_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
const QString TEXTE = QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: impossible d'écrire le fichier "
                                     "\"%1\"\u00A0: le disque est plein.")
                          .arg(CHEMIN);

// The lines of aTexte laid out as aLabel wraps them at aLargeur pixels, as read (without joiners);
// aPlusLarge gets the widest line's width.
QStringList lignes(const QLabel &aLabel, const QString &aTexte, int aLargeur, qreal &aPlusLarge)
{
    aPlusLarge = 0;
    QTextLayout disposition(aTexte, aLabel.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    disposition.setTextOption(option);
    disposition.beginLayout();
    QStringList resultat;
    for (QTextLine ligne = disposition.createLine(); ligne.isValid(); ligne = disposition.createLine()) {
        ligne.setLineWidth(aLargeur);
        resultat << zk::sansJointures(aTexte.mid(ligne.textStart(), ligne.textLength()));
        aPlusLarge = std::max(aPlusLarge, ligne.naturalTextWidth());
    }
    disposition.endLayout();
    return resultat;
}

// At every width, a line that ends inside the path ends on a separator after its first name, or
// on « _ » or a space of a later name; from a width that holds its longest name, no line
// is wider than the label.
void verifieCoupures(const QLabel &aLabel)
{
    const QString affiche = aLabel.text();
    EXPECT_EQ(zk::sansJointures(affiche), TEXTE);
    const qsizetype debut = TEXTE.indexOf(QLatin1Char('"'));
    const qsizetype fin = TEXTE.indexOf(QLatin1Char('"'), debut + 1);
    for (int largeur = 60; largeur <= 700; largeur += 9) {
        qreal plusLarge = 0;
        const QStringList l = lignes(aLabel, affiche, largeur, plusLarge);
        ASSERT_EQ(l.join(QString()), TEXTE) << largeur;
        if (largeur >= 300)
            EXPECT_LE(plusLarge, largeur) << largeur;
        qsizetype position = 0;
        for (qsizetype i = 0; i + 1 < l.size(); ++i) {
            position += l.at(i).size();
            if (position <= debut || position > fin)
                continue;
            const QString &ligne = l.at(i);
            EXPECT_TRUE(ligne.endsWith(QLatin1Char('/')) || ligne.endsWith(QLatin1Char(' ')) ||
                        ligne.endsWith(QLatin1Char('_')))
                << largeur << ": " << ligne.toStdString();
            // The line of the opening quote holds the first name and its separator.
            const qsizetype guillemet = ligne.indexOf(QLatin1Char('"'));
            if (guillemet >= 0)
                EXPECT_GT(ligne.indexOf(QLatin1Char('/'), guillemet + 2), guillemet)
                << largeur << ": " << ligne.toStdString();
        }
    }
}

} // namespace

TEST(TexteAvecChemins, UneBoiteCoupeLeCheminASesSeparateursEtCopieLeCheminTelQuel)
{
    auto boite = zk::creeMessage(zk::TTypeMessage::tmErreur, TEXTE);
    auto *label = boite->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    verifieCoupures(*label);
    enregistre(*boite, QStringLiteral("message_chemin_long.png"));

    // Its text selected and copied gives the path as it is.
    QGuiApplication::clipboard()->clear();
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
    label->setSelection(0, static_cast<int>(label->text().size()));
    ASSERT_TRUE(label->selectedText().contains(QChar(0x2060)));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    const QString copie = QGuiApplication::clipboard()->text();
    // (the label's copy turns its no-break spaces into spaces)
    EXPECT_TRUE(copie.contains(QStringLiteral("\"%1\"").arg(CHEMIN))) << copie.toStdString();
    EXPECT_FALSE(copie.contains(QChar(0x2060))) << copie.toStdString();
    boite->close();
}

TEST(TexteAvecChemins, UnDialogueDeTacheCoupeLeCheminASesSeparateurs)
{
    auto dialogue = zk::creeDialogueTache(QStringLiteral("Erreur"), QStringLiteral("Enregistrement impossible"), TEXTE,
                                          QString(), QString(), nullptr, QMessageBox::Warning);
    auto *label = dialogue->findChild<QLabel *>(QStringLiteral("lblTexte"));
    ASSERT_NE(label, nullptr);
    verifieCoupures(*label);
    enregistre(*dialogue, QStringLiteral("dialogue_tache_chemin_long.png"));
    dialogue->close();
}
