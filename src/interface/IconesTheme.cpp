/*
 * Maps the program's image names and image-list numbers to icons of the current icon theme, and
 * sets up that theme. One constant table, TABLE, drives the look-ups: nomIconeTheme and
 * iconeProgramme search it by image name, imagesListe gathers the entries of one list by number.
 * Those that yield icons go through icone, which wraps the entries marked as dimmed in
 * TMoteurIconeEstompee. iconeDuTheme skips the table and takes a theme name directly. The theme is
 * application-wide state set by initialiseThemeIcones, so that call belongs before the look-ups
 * that yield icons; only iconeDuTheme makes it by itself when no theme is set.
 */
#include "src/interface/IconesTheme.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

// The resource lives in a static library: register it before the first use.
static void initialiseRessourcesHoraxis()
{
    // A local static is initialised once, even with several threads, so later calls go straight
    // past the registration. The lambda only serves to turn the macro, which is a statement, into
    // a value the static can hold. The function stays outside the thrx namespace because
    // Q_INIT_RESOURCE declares a function that has to be found in the global one.
    static const bool faite = [] {
        // The name given here must match the base name of the .qrc file. This reference also keeps
        // the linker from dropping the resource's object file out of the static library; without
        // it ":/horaxis/icone.svg" would not be found and the windows would have no icon.
        Q_INIT_RESOURCE(horaxis);
        return true;
    }();
    (void)faite;
}

namespace thrx {

namespace {

using L = TListeImages;

// clang-format off
const std::vector<TIconeTheme> TABLE = {
    {L::tliAssistantDemarrage,  0, "00_ETAPE_1",                          "go-next",         false},
    {L::tliAssistantDemarrage,  1, "01_ETAPE_2",                          "go-next",         false},
    {L::tliAssistantDemarrage,  2, "02_ETAPE_3",                          "go-next",         false},
    {L::tliAssistantDemarrage,  3, "03_ETAPE_4",                          "go-next",         false},
    {L::tliAssistantDemarrage,  4, "04_ETAPE_5",                          "go-next",         false},
    {L::tliAssistantDemarrage,  5, "05_ETAPE_6",                          "go-next",         false},
    {L::tliAssistantDemarrage,  6, "06_ETAPE_7",                          "go-next",         false},
    {L::tliAssistantDemarrage,  7, "07_ETAPE_1_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage,  8, "08_ETAPE_2_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage,  9, "09_ETAPE_3_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage, 10, "10_ETAPE_4_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage, 11, "11_ETAPE_5_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage, 12, "12_ETAPE_6_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage, 13, "13_ETAPE_7_TERMINEE",                 "task-complete",   true},
    {L::tliAssistantDemarrage, 14, "14_VALIDER_ASSISTANT_DE_DEMARRAGE",   "dialog-ok-apply", false},
    {L::tliAssistantDemarrage, 15, "15_REINITIALISER_ASSISTANT_DE_DEMARRAGE", "draw-eraser", false},
    {L::tliAssistantDemarrage, 16, "16_AIDE",                             "help-contents",   false},
    {L::tliAssistantDemarrage, 17, "17_ANNULER",                          "dialog-cancel",   false},
    {L::tliHtPanels,            4, "04_MASQUER_MESSAGE",                  "view-hidden",     false},
    {L::tliHtPanels,            5, "05_INITIALISER_CALENDRIER_SCOLAIRE",  "view-calendar",   false},
    {L::tliHtPanels,            6, "06_TELECHARGER_CALENDRIER_SCOLAIRE",  "download",        false},
    {L::tliHtPanels,            7, "07_RESTAURER_FICHIER_DE_DONNEES",     "document-revert", false},
    {L::tliHtPanels,            8, "08_EFFACER_FICHIER_DE_DONNEES",       "edit-delete",     false},
    {L::tliHtPanels,            9, "09_CREER_SEMAINIER",                  "view-calendar-week", false},
    {L::tliHtPanels,           14, "14_QUITTER_PROGRAMME",                "application-exit", false},
    {L::tliHtPanels,           15, "15_NOUVEAU_FICHIER_DE_DONNEES",       "document-new",    false},
    // The main window's tabs.
    {L::tliHtPanels,           10, "01_PLANNING_HEBDOMADAIRE",            "view-calendar-day", false},
    {L::tliHtPanels,           11, "02_SEMAINIER_DE_TRAVAIL",             "view-calendar-week", false},
    {L::tliHtPanels,           12, "03_TABLEAU_DE_BORD_AED",              "system-users",    false},
    {L::tliHtPanels,           13, "04_TABLEAU_DE_BORD_POSTES",           "view-list-details", false},
    {L::tliFormulaires,         0, "HORLOGE",                             "clock",           false},
    {L::tliFormulaires,         1, "RECOPIER_PLAGE_PARTOUT",              "edit-copy",       false},
    {L::tliFormulaires,         2, "RECOPIER_PLAGE_AVANT",                "go-up",           false},
    {L::tliFormulaires,         3, "RECOPIER_PLAGE_APRES",                "go-down",         false},
    {L::tliFormulaires,         4, "CHARGER_FICHIER",                     "document-open",   false},
    {L::tliFormulaires,         5, "SAUVER_FICHIER",                      "document-save",   false},
    {L::tliPlanner,             0, "00_TAILLES_AUTOMATIQUES",             "zoom-fit-best",   false},
    {L::tliPlanner,             1, "01_CADEAU",                           "emblem-favorite", false},
    {L::tliPlanner,             4, "04_EFFECTIF",                         "system-users",    false},
    {L::tliPlanner,             6, "06_MALADIE",                          "face-sick",       false},
    {L::tliPlanner,             7, "07_FORMATION",                        "view-certificate", false},
    {L::tliPlanner,             8, "08_EXAMEN",                           "document-edit",   false},
    {L::tliPlanner,             9, "09_GARDE_ENFANT_MALADE",              "resource-calendar-child", false},
    {L::tliPlanner,            10, "10_GREVE",                            "process-stop",    false},
    {L::tliPlanner,            11, "11_AUTRE_MOTIF",                      "help-about",      false},
    {L::tliPlanner,            12, "12_RATTRAPABLE",                      "edit-undo",       false},
    {L::tliPlanner,            13, "13_NON_RATTRAPABLE",                  "emblem-unavailable", false},
    {L::tliPlanner,            14, "14_LIT",                              "face-sleeping",   false},
    {L::tliPlanner,            15, "15_HORS_CONTRAT",                     "emblem-important", false},
    {L::tliPlanner,            16, "16_LIT_HORS_CONTRAT",                 "weather-clear-night", false},
    {L::tliPlanner,            17, "17_OUVERTURE_EXCEPTIONNELLE",         "view-calendar-upcoming-events", false},
    {L::tliPlanner,            18, "18_VERROU",                           "object-locked",   false},
    // Exceptional events of a day, drawn on its header.
    {L::tliPlanner,            19, "19_EVENEMENT_AVANT_OUVERTURE",        "go-first",        false},
    {L::tliPlanner,            20, "20_EVENEMENTS_AVANT_ET_APRES",        "go-jump",         false},
    {L::tliPlanner,            22, "22_EVENEMENT_APRES_FERMETURE",        "go-last",         false},
    {L::tliPlanner,            21, "21_DETAIL_AED",                       "document-preview", false},
    // The service summary's buttons and menu.
    {L::tliPlanner,            33, "33_TOUTES_COLONNES",                  "measure",         false},
    {L::tliPlanner,            37, "37_MASQUER_RESUME",                   "view-right-close", false},
    {L::tliPlanner,            38, "38_LARGEUR_MINIMALE",                 "zoom-out",        false},
    {L::tliPlanner,            39, "39_LARGEUR_MAXIMALE",                 "zoom-fit-width",  false},
    {L::tliPlanner,            62, "62_FICHE_AED",                        "document-preview", false},
    {L::tliPlanner,            63, "63_EN_PREMIER",                       "go-first",        false},
    {L::tliPlanner,            64, "64_COLONNES_CALCULEES",               "view-file-columns", false},
    // The report dialogs.
    {L::tliFormulaires,        60, "12_RECOPIER_LISTE",                   "document-edit",   false},
    {L::tliFormulaires,        61, "17_ZOOM_IN",                          "zoom-in",         false},
    {L::tliFormulaires,        62, "18_ZOOM_OUT",                         "zoom-out",        false},
    {L::tliFormulaires,        63, "19_ZOOM_RESET",                       "zoom-original",   false},
    {L::tliFormulaires,        64, "20_ZOOM_LARGEUR",                     "zoom-fit-width",  false},
    {L::tliFormulaires,        65, "21_ZOOM_HAUTEUR",                     "zoom-fit-height", false},
    {L::tliFormulaires,        66, "22_VOIR_PREVIEW_EN_GRAND",            "document-preview", false},
    {L::tliFormulaires,        67, "23_FICHIERS_PDF",                     "application-pdf", false},
    {L::tliFormulaires,        68, "24_FICHIERS_XLS",                     "x-office-spreadsheet", false},
    {L::tliFormulaires,        69, "TOUS_LES_AED",                        "edit-select-all", false},
    {L::tliFormulaires,        70, "AUCUN_AED",                           "edit-select-none", false},
    {L::tliFormulaires,        71, "INVERSER_SELECTION_AED",              "edit-select-invert", false},
    {L::tliFormulaires,        27, "27_CADENAS",                          "object-locked",   false},
    {L::tliFormulaires,        72, "LOGO_PROGRAMME",                      "office-calendar", false},
    {L::tliCalendrierScolaire,  0, "00_AJOUTER_JOUR_FERIE",               "list-add",        false},
    {L::tliCalendrierScolaire,  1, "01_SUPPRIMER_JOUR_FERIE",             "edit-delete",     false},
    {L::tliCalendrierScolaire,  2, "02_RENOMMER_JOUR_FERIE",              "edit-rename",     false},
    {L::tliCalendrierScolaire,  3, "03_AJOUTER_VACANCES",                 "list-add",        false},
    {L::tliCalendrierScolaire,  4, "04_SUPPRIMER_VACANCES",               "edit-delete",     false},
    {L::tliCalendrierScolaire,  5, "05_RENOMMER_VACANCES",                "edit-rename",     false},
    {L::tliCalendrierScolaire,  6, "06_SUPPRIMER_JOURS_FERIES",           "edit-delete",     false},
    {L::tliCalendrierScolaire,  7, "07_SUPPRIMER_TOUTES_LES_VACANCES",    "edit-delete",     false},
    {L::tliCalendrierScolaire,  8, "08_AJOUTER_JOURS_FERIES_DATE_FIXE",   "view-calendar-day", false},
    {L::tliCalendrierScolaire,  9, "09_OPTIONS_AFFICHAGE",                "configure",       false},
    // The button bars of the planner tabs.
    {L::tliBarreOutils,         0, "00_RACCOURCIS_CLAVIER",                 "input-keyboard",      false},
    {L::tliBarreOutils,         1, "01_CONFIGURATION",                      "configure",           false},
    {L::tliBarreOutils,         2, "02_AIDE",                               "help-contents",       false},
    {L::tliBarreOutils,        30, "30_VUE_AED",                            "im-user",             false},
    {L::tliBarreOutils,        31, "31_VUE_POSTES",                         "view-list-details",   false},
    {L::tliBarreOutils,        32, "32_HORIZONTAL_VERTICAL",                "object-rotate-right", false},
    {L::tliBarreOutils,        33, "33_GRADUATION",                         "measure",             false},
    {L::tliBarreOutils,        34, "34_QUELS_JOURS",                        "view-calendar-workweek", false},
    {L::tliBarreOutils,        35, "35_QUELS_AED",                          "system-users",        false},
    {L::tliBarreOutils,        36, "36_QUELS_POSTES",                       "view-list-tree",      false},
    {L::tliBarreOutils,        37, "37_LIGNE_EFFECTIFS",                    "view-statistics",     false},
    {L::tliBarreOutils,        38, "38_NUITS_ENTIERES",                     "weather-clear-night", false},
    {L::tliBarreOutils,        39, "39_SOIREES",                            "weather-few-clouds-night", false},
    {L::tliBarreOutils,        40, "40_SANS_NUITS",                         "weather-clear",       false},
    {L::tliBarreOutils,        41, "41_ZOOM_PLUS",                          "zoom-in",             false},
    {L::tliBarreOutils,        42, "42_ZOOM_MOINS",                         "zoom-out",            false},
    {L::tliBarreOutils,        43, "43_OCCUPER_LARGEUR",                    "zoom-fit-width",      false},
    {L::tliBarreOutils,        44, "44_OCCUPER_HAUTEUR",                    "zoom-fit-height",     false},
    {L::tliBarreOutils,        45, "45_COLONNES_PLUS",                      "arrow-right-double",  false},
    {L::tliBarreOutils,        46, "46_COLONNES_MOINS",                     "arrow-left-double",   false},
    {L::tliBarreOutils,        47, "47_LIGNES_PLUS",                        "arrow-down-double",   false},
    {L::tliBarreOutils,        48, "48_LIGNES_MOINS",                       "arrow-up-double",     false},
    {L::tliBarreOutils,        49, "49_ZOOM_DEFAUT",                        "zoom-original",       false},
    {L::tliBarreOutils,        50, "50_VERROUILLER_ZOOM",                   "zoom-fit-best",       false},
    {L::tliBarreOutils,        51, "51_COULEUR_BARRETTES",                  "color-management",    false},
    {L::tliBarreOutils,        52, "52_INFOS_BARRETTES",                    "documentinfo",        false},
    {L::tliBarreOutils,        53, "53_SUPPRIMER_BARRETTE",                 "edit-delete",         false},
    {L::tliBarreOutils,        54, "54_UNDO",                               "edit-undo",           false},
    {L::tliBarreOutils,        55, "55_REDO",                               "edit-redo",           false},
    {L::tliBarreOutils,        56, "56_ACTIVER_DECOUPE",                    "edit-cut",            false},
    {L::tliBarreOutils,        57, "57_DESACTIVER_DECOUPE",                 "process-stop",        false},
    {L::tliBarreOutils,        58, "58_ACTIVER_TAMPON",                     "draw-brush",          false},
    {L::tliBarreOutils,        59, "59_DESACTIVER_TAMPON",                  "draw-eraser",         false},
    {L::tliBarreOutils,        60, "60_RESUME_SERVICES",                    "view-split-left-right", false},
    {L::tliBarreOutils,        61, "61_IMPORTER_BARRETTES",                 "document-import",     false},
    {L::tliBarreOutils,        62, "62_CHOISIR_SEMAINE",                    "view-calendar",       false},
    {L::tliBarreOutils,        63, "63_PREMIERE_SEMAINE",                   "go-first",            false},
    {L::tliBarreOutils,        64, "64_SEMAINE_PRECEDENTE",                 "go-previous",         false},
    {L::tliBarreOutils,        65, "65_SEMAINE_COURANTE",                   "go-jump-today",       false},
    {L::tliBarreOutils,        66, "66_SEMAINE_SUIVANTE",                   "go-next",             false},
    {L::tliBarreOutils,        67, "67_DERNIERE_SEMAINE",                   "go-last",             false},
    {L::tliBarreOutils,        68, "68_SUPPRIMER_SEMAINIER",                "edit-delete-remove",  false},
    {L::tliBarreOutils,        69, "69_TOUTE_LA_SEMAINE",                   "view-calendar-week",  false},
    {L::tliBarreOutils,        70, "70_QUEL_JOUR",                          "view-calendar-day",   false},
    {L::tliBarreOutils,        71, "71_AJOUTER_BARRETTES",                  "list-add",            false},
    {L::tliBarreOutils,        72, "72_BARRETTES_ALEATOIRES",               "roll",                false},
    {L::tliBarreOutils,        73, "73_AJOUTER_PLANNING",                   "document-new",        false},
    {L::tliBarreOutils,        74, "74_MODIFIER_PLANNING",                  "document-edit",       false},
    {L::tliBarreOutils,        75, "75_VERROUILLER_PLANNING",               "object-unlocked",     false},
    {L::tliBarreOutils,        76, "76_DEVERROUILLER_PLANNING",             "object-locked",       false},
    {L::tliBarreOutils,        77, "77_SUPPRIMER_PLANNING",                 "edit-delete",         false},
    {L::tliBarreOutils,        78, "78_QUEL_PLANNING",                      "view-list-icons",     false},
    {L::tliBarreOutils,        79, "79_EXPORTER_PLANNING_PDF",              "application-pdf",     false},
    {L::tliBarreOutils,        80, "80_PLANNING_DETACHE",                   "window-new",          false},
    {L::tliBarreOutils,        81, "81_REPARTITION_HORIZONTALE",            "view-split-top-bottom", false},
    {L::tliBarreOutils,        82, "82_REPARTITION_VERTICALE",              "view-split-left-right", false},
    {L::tliBarreOutils,        92, "92_FICHE_POSTE_PDF",                    "document-export",     false},
    {L::tliBarreOutils,        94, "94_BILAN_INTERNAT_PDF",                 "document-export",     false},
    {L::tliBarreOutils,        96, "96_RAPPORT_ACTIVITE_PDF",               "document-export",     false},
    {L::tliConseils,            0, "CONSEIL_RACCOURCIS_CLAVIER",          "input-keyboard",  false},
    {L::tliConseils,            1, "CONSEIL_CONFIGURATION",               "configure",       false},
    {L::tliConseils,            2, "CONSEIL_IMPORTER_BARRETTES",          "document-import", false},
    {L::tliConseils,            3, "CONSEIL_MODE_COULEUR",                "color-management", false},
    {L::tliConseils,            4, "CONSEIL_MODE_INFORMATION",            "documentinfo",    false},
    {L::tliConseils,            5, "CONSEIL_COPIER_FICHIER_DONNEES",      "edit-copy",       false},
    {L::tliConseils,            6, "CONSEIL_RECUPERER_FICHIER_DONNEES",   "document-open",   false},
    {L::tliConseils,            7, "CONSEIL_RESTAURER_FICHIER_DONNEES",   "document-revert", false},
    {L::tliConseils,            8, "CONSEIL_VUE_AED",                     "user-identity",   false},
    {L::tliConseils,            9, "CONSEIL_VUE_POSTES",                  "view-list-details", false},
    {L::tliConseils,           10, "CONSEIL_OUTILS",                      "applications-utilities", false},
    {L::tliConseils,           11, "CONSEIL_PLANNING_HEBDOMADAIRE",       "view-calendar-week", false},
    {L::tliConseils,           12, "CONSEIL_SEMAINIER",                   "view-calendar-workweek", false},
    {L::tliConseils,           13, "CONSEIL_TABLEAU_DE_BORD_AED",         "view-statistics", false},
    {L::tliConseils,           14, "CONSEIL_TABLEAU_DE_BORD_POSTES",      "view-list-tree",  false},
    // The keyboard-shortcuts window.
    {L::tliRaccourcisClavier,   1, "01_ZOOM_MOINS", "zoom-out", false},
    {L::tliRaccourcisClavier,   2, "02_ZOOM_PLUS", "zoom-in", false},
    {L::tliRaccourcisClavier,   5, "05_ZOOM_DEFAUT", "zoom-original", false},
    {L::tliRaccourcisClavier,   6, "06_PARAMETRES", "configure", false},
    {L::tliRaccourcisClavier,   7, "07_VUE_POSTES", "view-list-details", false},
    {L::tliRaccourcisClavier,   9, "09_SUPPRIMER_BARRETTE", "edit-delete", false},
    {L::tliRaccourcisClavier,  10, "10_ANNULER_SUPPRESSION", "edit-undo", false},
    {L::tliRaccourcisClavier,  11, "11_VUE_AED", "system-users", false},
    {L::tliRaccourcisClavier,  12, "12_NUITS", "weather-clear-night", false},
    {L::tliRaccourcisClavier,  13, "13_RETABLIR", "edit-redo", false},
    {L::tliRaccourcisClavier,  28, "28_TOUTE_LA_SEMAINE", "view-calendar-week", false},
    {L::tliRaccourcisClavier,  57, "57_LARGEUR_PLUS", "go-next", false},
    {L::tliRaccourcisClavier,  58, "58_LARGEUR_MOINS", "go-previous", false},
    {L::tliRaccourcisClavier,  59, "59_HAUTEUR_PLUS", "go-up", false},
    {L::tliRaccourcisClavier,  60, "60_HAUTEUR_MOINS", "go-down", false},
    {L::tliRaccourcisClavier,  61, "61_HORIZONTAL_VERTICAL", "object-rotate-right", false},
    {L::tliRaccourcisClavier,  62, "62_VERROUILLER_ZOOM", "zoom-fit-best", false},
    {L::tliRaccourcisClavier,  63, "63_COULEUR_BARRETTES", "color-management", false},
    {L::tliRaccourcisClavier,  78, "78_INFORMATION_BARRETTES", "documentinfo", false},
    {L::tliRaccourcisClavier,  82, "82_OCCUPER_LARGEUR", "zoom-fit-width", false},
    {L::tliRaccourcisClavier,  83, "83_OCCUPER_HAUTEUR", "zoom-fit-height", false},
    {L::tliRaccourcisClavier,  84, "84_LIGNE_EFFECTIFS", "view-statistics", false},
    {L::tliRaccourcisClavier,  99, "99_RESUME_SERVICES", "view-split-left-right", false},
    {L::tliRaccourcisClavier, 100, "100_RACCOURCIS_CLAVIER", "input-keyboard", false},
    {L::tliRaccourcisClavier, 101, "101_ONGLET_PLANNING", "view-calendar-list", false},
    {L::tliRaccourcisClavier, 102, "102_ONGLET_SEMAINIER", "view-calendar-week", false},
    {L::tliRaccourcisClavier, 103, "103_ONGLET_AED", "user-identity", false},
    {L::tliRaccourcisClavier, 104, "104_ONGLET_POSTES", "view-list-icons", false},
    {L::tliRaccourcisClavier, 105, "105_RESUME_MINIMUM", "arrow-right-double", false},
    {L::tliRaccourcisClavier, 106, "106_RESUME_MAXIMUM", "arrow-left-double", false},
    {L::tliRaccourcisClavier, 127, "127_DECOUPER_BARRETTES", "edit-cut", false},
    // The dashboards.
    {L::tliTableauxDeBord,       0, "00_RACCOURCIS_CLAVIER_TABLEAU_DE_BORD", "input-keyboard", false},
    {L::tliTableauxDeBord,       1, "01_CONFIGURATION_TABLEAU_DE_BORD",     "configure",      false},
    {L::tliTableauxDeBord,       2, "02_AIDE_TABLEAU_DE_BORD",              "help-contents",  false},
    {L::tliTableauxDeBord,       3, "03_COULEURS_ALEATOIRES",               "randomize",      false},
    {L::tliTableauxDeBord,       4, "04_TOUS_EN_COULEUR_PERSONNALISEE",     "color-management", false},
    {L::tliTableauxDeBord,       5, "05_TOUS_EN_COULEUR_AUTOMATIQUE",       "format-fill-color", false},
    {L::tliTableauxDeBord,       6, "06_ANNULER_COULEURS_ALEATOIRES",       "edit-undo",      false},
    {L::tliTableauxDeBord,      11, "11_SUPPRIMER_AED",                     "edit-delete",    false},
    {L::tliTableauxDeBord,      12, "12_MODIFIER_AED",                      "document-edit",  false},
    {L::tliTableauxDeBord,      16, "16_MODIFIER_COULEUR_AED",              "color-picker",   false},
    {L::tliTableauxDeBord,      17, "17_AJOUTER_PLUSIEURS_AED",             "user-group-new", false},
    {L::tliTableauxDeBord,      18, "18_AJOUTER_AED",                       "list-add-user",  false},
    {L::tliTableauxDeBord,      19, "19_SUPPRIMER_AED_SELECTIONNE",         "list-remove-user", false},
    {L::tliTableauxDeBord,      20, "20_MODIFIER_AED_SELECTIONNE",          "user-properties", false},
    {L::tliTableauxDeBord,      21, "21_COULEUR_AED_SELECTIONNE",           "color-picker",   false},
    {L::tliTableauxDeBord,      24, "24_DUPLIQUER_AED",                     "edit-copy",      false},
    {L::tliTableauxDeBord,      25, "25_COPIER_NOMS_AED",                   "edit-copy-path", false},
    {L::tliTableauxDeBord,      26, "26_NOMS_EN_MAJUSCULES",                "format-text-uppercase", false},
    {L::tliTableauxDeBord,      27, "27_PARAMETRES_METIER",                 "view-list-details", false},
    {L::tliTableauxDeBord,      28, "28_SIMULATEUR_SERVICE",                "office-chart-line", false},
    {L::tliTableauxDeBord,      29, "29_CALCULATEUR_RESERVE",               "accessories-calculator", false},
    {L::tliTableauxDeBord,      35, "35_BASCULER_COULEUR_AUTOMATIQUE",      "format-fill-color", false},
    {L::tliTableauxDeBord,      36, "36_BASCULER_COULEUR_PERSONNALISEE",    "color-management", false},
    {L::tliTableauxDeBord,      40, "40_AJOUTER_POSTE",                     "list-add",       false},
    {L::tliTableauxDeBord,      41, "41_POSTES_HABITUELS",                  "view-list-details", false},
    {L::tliTableauxDeBord,      42, "42_POSTES_PRESSE_PAPIERS",             "edit-paste",     false},
    {L::tliTableauxDeBord,      43, "43_POSTES_FICHIER",                    "document-open",  false},
    {L::tliTableauxDeBord,      44, "44_MODIFIER_POSTE",                    "document-edit",  false},
    {L::tliTableauxDeBord,      45, "45_SUPPRIMER_POSTE",                   "edit-delete",    false},
    {L::tliTableauxDeBord,      46, "46_SUPPRIMER_POSTES_INUTILISES",       "edit-clear-all", false},
    {L::tliTableauxDeBord,      47, "47_COPIER_POSTES",                     "edit-copy",      false},
    {L::tliTableauxDeBord,      48, "48_COPIER_POSTES_TOUTES_ANNEES",       "edit-copy-path", false},
    {L::tliTableauxDeBord,      49, "49_EXPORTER_POSTES_TEXTE",             "text-x-generic", false},
    {L::tliTableauxDeBord,      50, "50_EXPORTER_POSTES_PDF",               "application-pdf", false},
    {L::tliTableauxDeBord,      51, "51_ENREGISTRER_POSTES",                "document-save",  false},
    {L::tliTableauxDeBord,      65, "65_COLONNES_AFFICHEES",                "object-columns", false},
    {L::tliTableauxDeBord,     100, "TDB_COULEUR_PERSONNALISEE",            "color-management", false},
    {L::tliTableauxDeBord,     101, "TDB_COCHE",                            "checkmark",      false},
    // The context menus of the planner views.
    {L::tliMenusPlanner,     0, "MENU_000_QUEL_ZOOM",                         "zoom-select",                 false},
    {L::tliMenusPlanner,     1, "MENU_001_DIMINUER_CELLULES",                 "zoom-out",                    false},
    {L::tliMenusPlanner,     2, "MENU_002_AGRANDIR_CELLULES",                 "zoom-in",                     false},
    {L::tliMenusPlanner,     3, "MENU_003_COLONNES",                          "object-columns",              false},
    {L::tliMenusPlanner,     4, "MENU_004_LIGNES",                            "object-rows",                 false},
    {L::tliMenusPlanner,     5, "MENU_005_ZOOM_DEFAUT",                       "zoom-original",               false},
    {L::tliMenusPlanner,     6, "MENU_006_PARAMETRES_AFFICHAGE",              "configure",                   false},
    {L::tliMenusPlanner,     7, "MENU_007_POSTE",                             "view-list-details",           false},
    {L::tliMenusPlanner,     8, "MENU_008_AJOUTER_BARRETTE",                  "list-add",                    false},
    {L::tliMenusPlanner,     9, "MENU_009_SUPPRIMER_BARRETTE",                "edit-delete",                 false},
    {L::tliMenusPlanner,    10, "MENU_010_ANNULER",                           "edit-undo",                   false},
    {L::tliMenusPlanner,    11, "MENU_011_VUE_AED",                           "im-user",                     false},
    {L::tliMenusPlanner,    12, "MENU_012_NUITS",                             "weather-clear-night",         false},
    {L::tliMenusPlanner,    13, "MENU_013_QUELS_AED_POSTES",                  "view-visible",                false},
    {L::tliMenusPlanner,    14, "MENU_014_GRADUATION",                        "measure",                     false},
    {L::tliMenusPlanner,    15, "MENU_015_POSITIONNER_TOUTES_NUITS",          "edit-select-all",             false},
    {L::tliMenusPlanner,    16, "MENU_016_SUPPRIMER_NUITS",                   "edit-delete",                 false},
    {L::tliMenusPlanner,    17, "MENU_017_ETENDRE_HORIZONTAL",                "zoom-fit-width",              false},
    {L::tliMenusPlanner,    18, "MENU_018_COMMANDES_SUPPRESSION",             "edit-delete-shred",           false},
    {L::tliMenusPlanner,    19, "MENU_019_PERMUTER_NUITS",                    "document-swap",               false},
    {L::tliMenusPlanner,    20, "MENU_020_APRES_HORIZONTAL",                  "go-next",                     false},
    {L::tliMenusPlanner,    21, "MENU_021_AVANT_HORIZONTAL",                  "go-previous",                 false},
    {L::tliMenusPlanner,    22, "MENU_022_AVANT_APRES_HORIZONTAL",            "distribute-horizontal-center", false},
    {L::tliMenusPlanner,    23, "MENU_023_DEPLACER_HORIZONTAL",               "transform-move-horizontal",   false},
    {L::tliMenusPlanner,    24, "MENU_024_FICHE_POSTE",                       "document-preview",            false},
    {L::tliMenusPlanner,    25, "MENU_025_COEFFICIENT",                       "format-number-percent",       false},
    {L::tliMenusPlanner,    26, "MENU_026_PERMUTER_SERVICE",                  "system-switch-user",          false},
    {L::tliMenusPlanner,    27, "MENU_027_JOUR",                              "view-calendar-day",           false},
    {L::tliMenusPlanner,    28, "MENU_028_TOUS_LES_JOURS",                    "view-calendar-week",          false},
    {L::tliMenusPlanner,    29, "MENU_029_FUSIONNER",                         "merge",                       false},
    {L::tliMenusPlanner,    30, "MENU_030_AUCUN_POSTE",                       "edit-clear",                  false},
    {L::tliMenusPlanner,    31, "MENU_031_TOUS_LES_AED",                      "system-users",                false},
    {L::tliMenusPlanner,    32, "MENU_032_UNIQUEMENT_AED",                    "im-user",                     false},
    {L::tliMenusPlanner,    33, "MENU_033_CERTAINS_AED",                      "view-group",                  false},
    {L::tliMenusPlanner,    34, "MENU_034_APRES_VERTICAL",                    "go-down",                     false},
    {L::tliMenusPlanner,    35, "MENU_035_AVANT_VERTICAL",                    "go-up",                       false},
    {L::tliMenusPlanner,    36, "MENU_036_AVANT_APRES_VERTICAL",              "distribute-vertical-center",  false},
    {L::tliMenusPlanner,    37, "MENU_037_DEPLACER_VERTICAL",                 "transform-move-vertical",     false},
    {L::tliMenusPlanner,    38, "MENU_038_ETENDRE_VERTICAL",                  "zoom-fit-height",             false},
    {L::tliMenusPlanner,    39, "MENU_039_SUPPRIMER_BARRETTES_AED",           "list-remove-user",            false},
    {L::tliMenusPlanner,    40, "MENU_040_SUPPRIMER_TOUTES_BARRETTES",        "edit-clear-list",             false},
    {L::tliMenusPlanner,    41, "MENU_041_QUELLE_VUE",                        "view-choose",                 false},
    {L::tliMenusPlanner,    42, "MENU_042_FUSION_DERRIERE_HORIZONTAL",        "go-next",                     false},
    {L::tliMenusPlanner,    43, "MENU_043_FUSION_DEVANT_HORIZONTAL",          "go-previous",                 false},
    {L::tliMenusPlanner,    44, "MENU_044_FUSION_DERRIERE_VERTICAL",          "go-down",                     false},
    {L::tliMenusPlanner,    45, "MENU_045_FUSION_DEVANT_VERTICAL",            "go-up",                       false},
    {L::tliMenusPlanner,    46, "MENU_046_COPIER_BARRETTE_VERS",              "edit-copy",                   false},
    {L::tliMenusPlanner,    47, "MENU_047_DUREE",                             "clock",                       false},
    {L::tliMenusPlanner,    48, "MENU_048_TOUT_LE_TEMPS_HORIZONTAL",          "zoom-fit-width",              false},
    {L::tliMenusPlanner,    49, "MENU_049_JUSTE_APRES_HORIZONTAL",            "go-next",                     false},
    {L::tliMenusPlanner,    50, "MENU_050_JUSTE_AVANT_HORIZONTAL",            "go-previous",                 false},
    {L::tliMenusPlanner,    51, "MENU_051_JUSTE_APRES_VERTICAL",              "go-down",                     false},
    {L::tliMenusPlanner,    52, "MENU_052_JUSTE_AVANT_VERTICAL",              "go-up",                       false},
    {L::tliMenusPlanner,    53, "MENU_053_TOUT_LE_TEMPS_VERTICAL",            "zoom-fit-height",             false},
    {L::tliMenusPlanner,    54, "MENU_054_COPIER_BARRETTES_JOUR",             "edit-copy",                   false},
    {L::tliMenusPlanner,    55, "MENU_055_PERMUTER_BARRETTE",                 "object-flip-horizontal",      false},
    {L::tliMenusPlanner,    56, "MENU_056_COPIER_SERVICE",                    "edit-copy",                   false},
    {L::tliMenusPlanner,    57, "MENU_057_LARGEUR_PLUS",                      "arrow-right",                 false},
    {L::tliMenusPlanner,    58, "MENU_058_LARGEUR_MOINS",                     "arrow-left",                  false},
    {L::tliMenusPlanner,    59, "MENU_059_HAUTEUR_PLUS",                      "arrow-up",                    false},
    {L::tliMenusPlanner,    60, "MENU_060_HAUTEUR_MOINS",                     "arrow-down",                  false},
    {L::tliMenusPlanner,    62, "MENU_062_TOUT_AFFICHER",                     "zoom-fit-best",               false},
    {L::tliMenusPlanner,    64, "MENU_064_NUITS_EQUIPE",                      "system-users",                false},
    {L::tliMenusPlanner,    65, "MENU_065_NUITS_INTERNAT",                    "weather-clear-night",         false},
    {L::tliMenusPlanner,    66, "MENU_066_SUPPRIMER_AED_NUIT",                "list-remove-user",            false},
    {L::tliMenusPlanner,    67, "MENU_067_AUCUNE_NUIT",                       "weather-clear",               false},
    {L::tliMenusPlanner,    68, "MENU_068_1_NUIT",                            "weather-clear-night",         false},
    {L::tliMenusPlanner,    69, "MENU_069_2_NUITS",                           "weather-clear-night",         false},
    {L::tliMenusPlanner,    70, "MENU_070_3_NUITS",                           "weather-clear-night",         false},
    {L::tliMenusPlanner,    71, "MENU_071_4_NUITS",                           "weather-clear-night",         false},
    {L::tliMenusPlanner,    72, "MENU_072_5_NUITS",                           "weather-clear-night",         false},
    {L::tliMenusPlanner,    73, "MENU_073_6_NUITS",                           "weather-clear-night",         false},
    {L::tliMenusPlanner,    74, "MENU_074_7_NUITS",                           "weather-clear-night",         false},
    {L::tliMenusPlanner,    75, "MENU_075_TOUS_LES_POSTES",                   "view-list-details",           false},
    {L::tliMenusPlanner,    76, "MENU_076_UNIQUEMENT_POSTE",                  "view-list-text",              false},
    {L::tliMenusPlanner,    77, "MENU_077_CERTAINS_POSTES",                   "view-list-tree",              false},
    {L::tliMenusPlanner,    79, "MENU_079_TOUTE_LA_SEMAINE",                  "view-calendar-week",          false},
    {L::tliMenusPlanner,    80, "MENU_080_JOURS_TRAVAILLES",                  "view-calendar-workweek",      false},
    {L::tliMenusPlanner,    81, "MENU_081_CHOISIR_JOURS",                     "view-calendar-list",          false},
    {L::tliMenusPlanner,    82, "MENU_082_OCCUPER_LARGEUR",                   "zoom-fit-width",              false},
    {L::tliMenusPlanner,    83, "MENU_083_OCCUPER_HAUTEUR",                   "zoom-fit-height",             false},
    {L::tliMenusPlanner,    85, "MENU_085_AFFICHER_AUSSI",                    "view-visible",                false},
    {L::tliMenusPlanner,    86, "MENU_086_DUPLIQUER",                         "document-duplicate",          false},
    {L::tliMenusPlanner,    87, "MENU_087_DESACTIVER_TAMPON",                 "draw-eraser",                 false},
    {L::tliMenusPlanner,    88, "MENU_088_SAUF_UNE_NUIT",                     "edit-clear-all",              false},
    {L::tliMenusPlanner,    89, "MENU_089_MOTIF_ABSENCE",                     "user-away",                   false},
    {L::tliMenusPlanner,    90, "MENU_090_MALADIE",                           "face-sick",                   false},
    {L::tliMenusPlanner,    91, "MENU_091_FORMATION",                         "view-certificate",            false},
    {L::tliMenusPlanner,    92, "MENU_092_EXAMEN",                            "document-edit",               false},
    {L::tliMenusPlanner,    93, "MENU_093_GARDE_ENFANT_MALADE",               "resource-calendar-child",     false},
    {L::tliMenusPlanner,    94, "MENU_094_AUTRE_MOTIF",                       "help-about",                  false},
    {L::tliMenusPlanner,    95, "MENU_095_ANNULER_ABSENCE",                   "edit-undo",                   false},
    {L::tliMenusPlanner,    96, "MENU_096_COPIER_PRESSE_PAPIERS",             "edit-copy",                   false},
    {L::tliMenusPlanner,    97, "MENU_097_COLLER",                            "edit-paste",                  false},
    {L::tliMenusPlanner,    98, "MENU_098_CLONER_SERVICE",                    "document-duplicate",          false},
    {L::tliMenusPlanner,   107, "MENU_107_SAUF_UN_AED",                       "edit-clear-all",              false},
    {L::tliMenusPlanner,   108, "MENU_108_NOUVEAU_POSTE",                     "list-add",                    false},
    {L::tliMenusPlanner,   109, "MENU_109_AGRANDIR_HORIZONTAL",               "zoom-in",                     false},
    {L::tliMenusPlanner,   110, "MENU_110_REDUIRE_HORIZONTAL",                "zoom-out",                    false},
    {L::tliMenusPlanner,   111, "MENU_111_AGRANDIR_VERTICAL",                 "zoom-in",                     false},
    {L::tliMenusPlanner,   112, "MENU_112_REDUIRE_VERTICAL",                  "zoom-out",                    false},
    {L::tliMenusPlanner,   113, "MENU_113_AGRANDIR_REDUIRE",                  "transform-scale",             false},
    {L::tliMenusPlanner,   114, "MENU_114_AUTRES_DUREES",                     "clock",                       false},
    {L::tliMenusPlanner,   115, "MENU_115_AUTRE_DUREE",                       "clock",                       false},
    {L::tliMenusPlanner,   116, "MENU_116_GREVE",                             "process-stop",                false},
    {L::tliMenusPlanner,   117, "MENU_117_LIGNE_EFFECTIFS",                   "view-statistics",             false},
    {L::tliMenusPlanner,   118, "MENU_118_SAUF_UN_JOUR",                      "edit-clear-history",          false},
    {L::tliMenusPlanner,   119, "MENU_119_REMPLACER_SERVICE",                 "edit-find-replace",           false},
    {L::tliMenusPlanner,   120, "MENU_120_ACTIONS_COMPLEMENTAIRES",           "preferences-other",           false},
    {L::tliMenusPlanner,   121, "MENU_121_ACTIONS_SERVICE",                   "im-user",                     false},
    {L::tliMenusPlanner,   122, "MENU_122_ACTIONS_JOUR",                      "view-calendar-day",           false},
    {L::tliMenusPlanner,   123, "MENU_123_HORS_CONTRAT",                      "emblem-important",            false},
    {L::tliMenusPlanner,   124, "MENU_124_RATTRAPABLE_OU_PAS",                "help-contextual",             false},
    {L::tliMenusPlanner,   125, "MENU_125_NON_RATTRAPABLE",                   "emblem-unavailable",          false},
    {L::tliMenusPlanner,   126, "MENU_126_RATTRAPABLE",                       "edit-undo",                   false},
    {L::tliMenusPlanner,   128, "MENU_128_AJOUTER_OUVERTURE",                 "list-add",                    false},
    {L::tliMenusPlanner,   129, "MENU_129_MODIFIER_OUVERTURE",                "document-edit",               false},
    {L::tliMenusPlanner,   130, "MENU_130_SUPPRIMER_OUVERTURE",               "edit-delete",                 false},
    {L::tliMenusPlanner,   131, "MENU_131_REMARQUES",                         "edit-comment",                false},
    {L::tliMenusPlanner,   132, "MENU_132_AJOUTER_REMARQUE",                  "list-add",                    false},
    {L::tliMenusPlanner,   133, "MENU_133_MODIFIER_REMARQUE",                 "document-edit",               false},
    {L::tliMenusPlanner,   134, "MENU_134_SUPPRIMER_REMARQUE",                "edit-delete",                 false},
    {L::tliMenusPlanner,   135, "MENU_135_AJOUTER_EVENEMENT",                 "list-add",                    false},
    {L::tliMenusPlanner,   136, "MENU_136_MODIFIER_EVENEMENT",                "document-edit",               false},
    {L::tliMenusPlanner,   137, "MENU_137_SUPPRIMER_EVENEMENT",               "edit-delete",                 false},
    {L::tliMenusPlanner,   138, "MENU_138_GROUPES_AED",                       "user-group-properties",       false},
};
// clang-format on

// Draws another icon with a lower opacity; Qt's rich text has no opacity of its own.
class TMoteurIconeEstompee : public QIconEngine
{
public:
    // The engine keeps a QIcon of its own, taken by value and moved in. QIcon data is implicitly
    // shared, so this holds on to the theme icon without copying its images. The icon given must
    // be the one at full strength: the engine dims at each drawing, so an icon already dimmed
    // would have the opacity applied twice.
    explicit TMoteurIconeEstompee(QIcon aIcone) : FIcone(std::move(aIcone)) {}

    // Draws the wrapped icon into aRect at reduced opacity. Mode and state are handed on
    // unchanged, so a disabled button still gets the disabled look of the icon, only fainter. The
    // pixmap is asked for at the size of aRect, and drawPixmap scales it to fill aRect should
    // another size come back: a 22 x 22 pixmap in a 32 x 32 rectangle is stretched to 32 x 32.
    // pixmap() below draws through this method too, so a change made here shows in both.
    void paint(QPainter *aPainter, const QRect &aRect, QIcon::Mode aMode, QIcon::State aState) override
    {
        // The painter belongs to the caller, who may be in the middle of a larger drawing. This
        // save() pairs with the restore() below, and no return may come between them: the caller's
        // later drawing would stay faint and the painter's stack of states would be left
        // unbalanced.
        aPainter->save();
        // The factor multiplies the opacity already in force instead of replacing it: a painter at
        // 0.5 draws the icon at half of OPACITE_IMAGE_ESTOMPEE, so an icon inside an item that is
        // itself faint fades along with it. Setting the constant alone would make the icon stand
        // out from such an item.
        aPainter->setOpacity(aPainter->opacity() * OPACITE_IMAGE_ESTOMPEE);
        // pixmap() draws the theme's SVG at the size asked, paint() at a size of its folders.
        aPainter->drawPixmap(aRect, FIcone.pixmap(aRect.size(), aMode, aState));
        // Puts back the caller's opacity, whatever it was, with the rest of the saved state.
        // Setting it to 1.0 here instead would lose a fainter value chosen by the caller.
        aPainter->restore();
    }

    // Renders the dimmed icon into a new pixmap, for callers that need an image rather than a
    // drawing on their painter. It goes through paint() because FIcone.pixmap() by itself would
    // give the icon at full strength. As for any QPixmap, a QGuiApplication must exist. Nothing is
    // kept between calls: each one creates and paints a pixmap again.
    QPixmap pixmap(const QSize &aTaille, QIcon::Mode aMode, QIcon::State aState) override
    {
        // aTaille is taken as a number of real pixels and no device pixel ratio is set on the
        // result: a request for 32 x 32 gives a pixmap of 32 x 32 pixels with a ratio of 1.
        QPixmap pm(aTaille);
        // A new QPixmap holds uninitialised pixels. The transparent fill clears them and gives the
        // pixmap an alpha channel; without it the faint icon would be blended over leftover
        // content, and whatever lies under the pixmap could not show through around the drawing.
        pm.fill(Qt::transparent);
        // A new painter starts with an opacity of 1.0, so the product computed in paint() is
        // OPACITE_IMAGE_ESTOMPEE itself here, with no fading inherited from a caller.
        QPainter p(&pm);
        // The rectangle covers the whole pixmap from its top left corner: for a size of 24 x 24 it
        // is (0, 0, 24, 24), and paint() then asks the wrapped icon for a 24 x 24 image, which
        // needs no scaling when the theme can supply that size.
        paint(&p, QRect(QPoint(0, 0), aTaille), aMode, aState);
        return pm;
    }

    // QIcon asks for a clone when an icon that shares its data has to be detached before a change;
    // the new engine belongs to whoever asked. It is built from FIcone, the undimmed icon, so a
    // copy is no fainter than its source, and neither is a copy of a copy. A field added to this
    // class has to be passed on here as well, or detached icons would lose it.
    QIconEngine *clone() const override { return new TMoteurIconeEstompee(FIcone); }

private:
    // The icon at full strength, set by the constructor and left alone afterwards; the dimming
    // exists only while drawing. icone() checks that it is not null before it builds an engine
    // around it.
    QIcon FIcone;
};

// Turns one table entry into a QIcon of the current theme. Entries with FEstompee set, which are
// numbers 7 to 13 of tliAssistantDemarrage, come back wrapped in the dimming engine; the others
// are the theme's icon as it is. So "07_ETAPE_1_TERMINEE" gives a faint "task-complete", and
// "17_ANNULER" a normal "dialog-cancel". iconeProgramme and imagesListe both come through here, so
// an image looks the same whether it is fetched by name or by number.
QIcon icone(const TIconeTheme &aEntree)
{
    // The look-up uses the theme set at the moment of the call, and gives a null icon for a name
    // the theme and its fallbacks do not have. QLatin1String reads the table's characters as
    // Latin-1, so theme names have to stay within that set; an accent typed in a UTF-8 source
    // would be read as two characters.
    const QIcon theme = QIcon::fromTheme(QLatin1String(aEntree.FNomTheme));
    // The null test matters for the dimmed entries. TMoteurIconeEstompee does not override the way
    // QIconEngine reports being null, so an icon built on it counts as present even when it wraps
    // nothing. Wrapping a missing icon would therefore keep callers from seeing, through isNull(),
    // that the theme has none.
    if (!aEntree.FEstompee || theme.isNull())
        return theme;
    // The QIcon takes ownership of the engine and deletes it with the last icon that shares it, so
    // this new has no matching delete. The engine must not be kept or given to a second QIcon.
    return QIcon(new TMoteurIconeEstompee(theme));
}

} // namespace

// Sets the icon theme, the default window icon and the desktop file name, all of them for the
// whole application. It replaces the theme name the platform had chosen. It can run more than
// once, since iconeDuTheme also calls it: the folders already listed are not added again and the
// other settings are simply given the same values. Run it before iconeProgramme and imagesListe,
// which take their icons from whatever theme is set and do not check it.
void initialiseThemeIcones()
{
    // Some platforms (offscreen, minimal) search ":/icons" only: add the system's icon folders.
    QStringList chemins = QIcon::themeSearchPaths();
    // Gathers all the existing "icons" folders found under the shared data folders, for instance
    // /usr/share/icons on Linux, and not just the first. Those not yet listed go at the end, so
    // the paths Qt already had keep their place ahead of them. The test is made against the
    // growing list and compares exact strings; it removes repeats within the result of locateAll
    // and leaves the list unchanged when the function runs again.
    for (const QString &dossier : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                            QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!chemins.contains(dossier))
            chemins << dossier;
    // This call replaces the whole list, which is why the current paths were read first and then
    // extended. Passing the system's folders alone would drop the others, such as ":/icons", where
    // Qt looks for themes embedded in a program.
    QIcon::setThemeSearchPaths(chemins);
    // From here on the theme names of TABLE are looked up in THEME_ICONES and no longer in the
    // theme chosen by the desktop. A name added to the table has to exist in that theme or in one
    // it falls back on; otherwise its image comes out as a null icon. Changing the theme therefore
    // means checking the names of the whole table against the new one.
    QIcon::setThemeName(QLatin1String(THEME_ICONES));
    // The program's own icon for its windows: the SVG installed with it.
    initialiseRessourcesHoraxis();
    // The resource has to be registered first, by the call just above, for the path to lead
    // anywhere. The icon becomes the default of the windows that set none of their own. A wrong
    // path raises no error: the windows are merely left without an icon, so a renamed resource is
    // noticed only by looking. Reading the SVG also relies on Qt's SVG support being installed
    // with the program.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/horaxis/icone.svg")));
    // The desktop entry installed beside the program: its name and icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.horaxis.Horaxis"));
}

// Gives an icon by its name in the theme, such as "zoom-in", without going through TABLE; the
// program's image names, such as "17_ZOOM_IN", are for iconeProgramme. It sets up the theme itself
// when none is there, so it can be used before the start-up code has called initialiseThemeIcones.
// The icon is at full strength, since dimming is a property of table entries and a bare theme name
// carries none.
QIcon iconeDuTheme(const QString &aNom)
{
    // An empty name means that no theme is set. "hicolor" is the common fallback theme, meant for
    // the icons that applications install and not for a full set of general ones. In both cases
    // the complete set-up runs, with its effects on the window icon and the desktop file name. A
    // theme already set under another name is left in place, and the icon then comes from that
    // theme, even if it is not THEME_ICONES.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        initialiseThemeIcones();
    // The name is passed on as it is, and one the theme does not have gives a null icon, with no
    // message. A caller that needs something visible has to test isNull().
    return QIcon::fromTheme(aNom);
}

// Gives read access to the whole table, by reference and without a copy, to code that has to go
// through its entries. The reference stays valid for the whole run, since TABLE is constant. TABLE
// is filled while the program's global variables are being initialised, so neither this function
// nor the look-ups below may serve to initialise a global of another source file, which could be
// built before it.
const std::vector<TIconeTheme> &tableIconesTheme()
{
    // The entries come in the order they are written, which is not the order of their numbers: in
    // tliPlanner 22 stands before 21, and in tliFormulaires 27 stands after 71. Code that reads
    // the table should go by FListe and FNumero and draw nothing from an entry's position.
    return TABLE;
}

// Gives the theme's name for one of the program's images, where a name is wanted and not a QIcon:
// "TDB_COCHE" gives "checkmark". The dimming is not part of the answer: "07_ETAPE_1_TERMINEE"
// gives plain "task-complete", and an icon made from that name is at full strength, unlike the one
// iconeProgramme returns. Only the table is read, so this works with no theme set.
QString nomIconeTheme(const QString &aNomImage)
{
    // The search runs from the top and stops at the first match, so a name repeated further down
    // would not be reached, even in another list. The comparison is exact, with case and leading
    // number included: "ZOOM_IN" does not find "17_ZOOM_IN".
    for (const TIconeTheme &e : TABLE)
        if (aNomImage == QLatin1String(e.FNomImage))
            return QLatin1String(e.FNomTheme);
    // An unknown name is answered with a null, and so empty, string. No entry of the table has an
    // empty theme name, so isEmpty() on the result is enough to tell that the image is not in the
    // table.
    return QString();
}

// Gives the icon of one of the program's images by its name, dimmed when its entry says so. It
// uses the theme currently set and, unlike iconeDuTheme, does not set one up. Several images may
// share one theme icon: "41_ZOOM_PLUS", "17_ZOOM_IN" and "02_ZOOM_PLUS" all give "zoom-in", so
// changing the theme name of one entry leaves the others as they were.
QIcon iconeProgramme(const QString &aNomImage)
{
    // The same search as in nomIconeTheme, first match included, so both functions settle on the
    // same entry for a given name; a change to one loop belongs in the other too. The theme is
    // asked for the matching entry only, and a search that fails does not touch it.
    for (const TIconeTheme &e : TABLE)
        if (aNomImage == QLatin1String(e.FNomImage))
            return icone(e);
    // A null icon is the answer to an unknown name, and also what icone() returns for an image the
    // theme lacks. A caller that must tell the two apart can ask nomIconeTheme, whose result is
    // empty only in the first case.
    return QIcon();
}

// Builds the icons of one image list so that an icon's index in the vector is its FNumero. Numbers
// with no entry leave null icons, which keeps the other indexes right. The size is therefore the
// highest number plus one and not the count of entries: tliHtPanels has 12 entries numbered 4 to
// 15 and gives 16 icons, of which 0 to 3 are null. Callers have to check an index against the size
// before using it.
std::vector<QIcon> imagesListe(TListeImages aListe)
{
    // Returned as it stands when no entry belongs to aListe, so a list without images gives an
    // empty vector and no error. The vector is the caller's own and is built anew at each call,
    // with a theme look-up for each entry of the list; code that draws often does better to keep
    // the result than to ask again.
    std::vector<QIcon> images;
    // The loop reads the table to its end and does not stop when the list changes, because a list
    // may be written in several blocks: tliFormulaires has entries both before and after those of
    // tliPlanner. Stopping at the first block would leave out its numbers from 60 on.
    for (const TIconeTheme &e : TABLE) {
        if (e.FListe != aListe)
            continue;
        // The slot comes from FNumero, whatever number the image name begins with:
        // "01_PLANNING_HEBDOMADAIRE" has number 10 and goes to slot 10. Numbers in the table have
        // to be zero or more, because the conversion to an unsigned type turns -1 into the largest
        // std::size_t, far outside the vector.
        const auto n = static_cast<std::size_t>(e.FNumero);
        // Grows the vector only when slot n is not there yet, since numbers do not come in rising
        // order. In tliHtPanels 15 comes before 10: at 15 the size becomes 16, then at 10 the test
        // 16 <= 10 fails and the size is kept. Resizing without the test would cut the vector back
        // to 11 and lose icons 14 and 15. The slots added on the way to n are default-made, hence
        // null, icons.
        if (images.size() <= n)
            images.resize(n + 1);
        // The test above ensures that slot n exists. Two entries with the same list and number
        // would both land here and the later one would replace the earlier, while a search by name
        // would still find each of them. A new entry therefore needs a number that is free in its
        // list.
        images[n] = icone(e);
    }
    // Some slots may still hold null icons at this point: for tliMenusPlanner the highest number
    // is 138, so 139 slots are returned, and 61, 63 and 78 are among those left null. They are not
    // removed, because that would shift the icons after them to other numbers.
    return images;
}

} // namespace thrx
