#pragma once
// The restore screen's preview as she sees it on the screen the test runs on: a backup of the
// fixture year, the screen fitted to the screen as its opener fits it, the backup selected; its
// preview reached without scrolling sideways, several rows in view.
//
// Header-only: include it from any test of the interface.
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/widgets/DelegueTexteCoupe.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/TailleMinimale.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Whether a value too wide for its column may end in « … » (whole in its tooltip).
enum class TValeurCoupee : bool { refusee, admise };

// A backup of the fixture year in aEmplacements' backups folder, for the restore screen to list.
inline void ecritSauvegardeFactice(const thrx::TEmplacementsFichiers &aEmplacements)
{
    const QString sauvegardes = thrx::renvoieRepertoireSauvegarde(aEmplacements);
    ASSERT_TRUE(QDir().mkpath(sauvegardes));
    ecrireOctets(sauvegardes + thrx::renvoieNomFichierBackup(QDateTime(QDate(2025, 11, 3), QTime(17, 30))),
                 fichierDonneesAnneeFactice({.nombreAED = 12, .nombrePlannings = 3}));
}

// The preview of aForm, shown with its backup selected, reached as she would reach it: never by
// scrolling sideways (no area of the window scrolls across), and then several of its rows in
// view at once.
inline void apercuAtteintSansDefilerDeCote(thrx::TFormRestaurerFichierDonneesSauvegarde &aForm)
{
    for (const QScrollArea *zone : aForm.findChildren<QScrollArea *>())
        EXPECT_FALSE(zone->horizontalScrollBar()->isVisible())
            << zone->objectName().toStdString() << " défile de côté dans une fenêtre de " << aForm.width() << " x "
            << aForm.height();
    QTableWidget &apercu = *aForm.grilleActions();
    constexpr int LIGNES = 5;
    ASSERT_GT(apercu.rowCount(), LIGNES);
    QRect lignes;
    for (int r = 0; r < LIGNES; ++r)
        for (const int colonne : {1, 3})
            lignes |= apercu.visualRect(apercu.model()->index(r, colonne));
    const QRect vues = partieSeLaisseAtteindre(aForm, aForm.rect(), *apercu.viewport(), lignes);
    EXPECT_FALSE(vues.isEmpty()) << "les " << LIGNES << " premières lignes de l'aperçu hors de vue ensemble, dans "
                                 << apercu.viewport()->height() << " pixels de haut";
}

// Each label and value of the preview lies within the grid's sight (never scrolled past its
// right edge) and shows whole, wrapped over lines where it needs; a value too wide for its column
// may end in « … » only where aCoupee admits it, and then shows whole in its tooltip. The screen's
// picture goes to aCapture.
inline void apercuRestaurationEnVue(QScreen *aEcran, TValeurCoupee aCoupee, const QString &aCapture)
{
    DossierTemporaire dossier;
    const thrx::TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")));
    ASSERT_NO_FATAL_FAILURE(ecritSauvegardeFactice(emplacements));
    thrx::TFormRestaurerFichierDonneesSauvegarde form(nullptr, emplacements, nullptr);
    zk::retaille(&form, true, aEcran);
    form.show();
    QApplication::processEvents();
    form.grille()->setCurrentCell(0, 1);
    QApplication::processEvents();
    QTableWidget &apercu = *form.grilleActions();
    ASSERT_GT(apercu.rowCount(), 10);
    // Where the dialog scrolls, brought into its view as she would.
    for (QWidget *w = apercu.parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto *zone = qobject_cast<QScrollArea *>(w))
            zone->ensureWidgetVisible(&apercu, 0, 0);
    QApplication::processEvents();
    // A value no wider than a date and time shows whole at any size.
    const int courte = apercu.fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 à 00:00:00"));
    auto *delegue = qobject_cast<thrx::widgets::TDelegueTexteCoupe *>(apercu.itemDelegate());
    ASSERT_NE(delegue, nullptr);
    // The room the style leaves the text, as the delegate measures it.
    const int marge = 2 * (apercu.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &apercu) + 1);
    int valeurs = 0;
    for (int ligne = 0; ligne < apercu.rowCount(); ++ligne) {
        if (apercu.columnSpan(ligne, 2) > 1)
            continue;
        for (const int colonne : {2, 3}) {
            const QTableWidgetItem *item = apercu.item(ligne, colonne);
            if (!item || item->text().isEmpty())
                continue;
            valeurs += colonne == 3 ? 1 : 0;
            const std::string nom = "ligne " + std::to_string(ligne) + " « " + item->text().toStdString() + " »";
            const QRect cellule = apercu.visualItemRect(item);
            EXPECT_GE(cellule.left(), 0) << nom;
            EXPECT_LE(cellule.right(), apercu.viewport()->width()) << nom << " hors de vue";
            const QRect texte = apercu.fontMetrics().boundingRect(QRect(0, 0, cellule.width() - marge, 100000),
                                                                  Qt::TextWordWrap, item->text());
            if (texte.width() <= cellule.width() - marge && texte.height() <= cellule.height())
                continue;
            EXPECT_EQ(colonne, 3) << nom << " : un libellé coupé dans " << cellule.width() << " x " << cellule.height();
            EXPECT_TRUE(aCoupee == TValeurCoupee::admise &&
                        apercu.fontMetrics().horizontalAdvance(item->text()) > courte)
                << nom << " coupée dans " << cellule.width() << " x " << cellule.height();
            QStyleOptionViewItem option;
            option.initFrom(apercu.viewport());
            option.widget = &apercu;
            option.rect = cellule;
            EXPECT_EQ(delegue->infobulle(option, apercu.indexFromItem(item)), item->text()) << nom;
        }
    }
    EXPECT_GT(valeurs, 10);
    apercuAtteintSansDefilerDeCote(form);
    enregistre(form, aCapture);
}

} // namespace testsupport
