#pragma once
// The helpers that several units of the main window use; included only by them.

#include "src/application/FenetrePrincipale.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran09CreerPostesVieScolaire.h"
#include "src/forms/Ecran10CreerEquipe.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "src/forms/Ecran14CopierFichierDeDonnees.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Ecran43InformationsTechniques.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame13Progression.h"
#include "src/interface/IconesTheme.h"
#include "src/planner/ClavierPlanner.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/BuildInfo.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace thrx {

namespace {

const char *const CAPTIONS_ONGLETS[NOMBRE_ONGLETS] = {"Planning hebdomadaire [1]", "Semainier de travail [2]",
                                                      "Tableau de bord des AED [3]",
                                                      "Tableau de bord des postes Vie Scolaire [4]"};
const char *const IMAGES_ONGLETS[NOMBRE_ONGLETS] = {"01_PLANNING_HEBDOMADAIRE", "02_SEMAINIER_DE_TRAVAIL",
                                                    "03_TABLEAU_DE_BORD_AED", "04_TABLEAU_DE_BORD_POSTES"};
const char *const NOMS_ECRANS[NOMBRE_ONGLETS] = {"Planning hebdomadaire", "Semainier de travail",
                                                 "Tableau de bord des AED", "Tableau de bord des postes Vie Scolaire"};

// A panel that may be running the routine that got here goes once that has returned.
void libereDiffere(QWidget *aPanneau)
{
    if (aPanneau) {
        aPanneau->hide();
        aPanneau->deleteLater();
    }
}

// A box of the window: its name (tests find it by it), its texts as plain text (they may
// quote a path or a user's text) unless the details are the program's own HTML. Not every
// unit of a unity batch uses it.
[[maybe_unused]] void prepareBoite(QMessageBox &aBoite, const QString &aNom, const QString &aDetails,
                                   Qt::TextFormat aFormatDetails = Qt::PlainText)
{
    aBoite.setObjectName(aNom);
    aBoite.setTextFormat(Qt::PlainText);
    aBoite.setInformativeText(aDetails);
    if (auto *details = aBoite.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        details->setTextFormat(aFormatDetails);
}

} // namespace

} // namespace thrx
