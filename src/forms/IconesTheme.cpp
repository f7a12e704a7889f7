/*
 * Turns the program's image names and list numbers into icons of the desktop icon theme. A
 * constant table ties a list, a number in it and an image name to a theme icon name, with a flag
 * for entries drawn faded. Searches by name stop at the first match, while the search by list
 * walks the whole table and fills a vector indexed by number; where an icon is wanted, one helper
 * asks Qt for it and wraps it if it must be faded. The search folders and theme name are shared by
 * the whole process and have to be set before the first icon is asked for.
 */
#include "src/forms/IconesTheme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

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
};
// clang-format on

// Draws another icon with a lower opacity; Qt's rich text has no opacity of its own.
class TMoteurIconeEstompee : public QIconEngine
{
public:
    // The icon must not be null: icone() tests that first, because this class does not report an
    // empty source. Copying it is cheap, as QIcon shares its data.
    explicit TMoteurIconeEstompee(QIcon aIcone) : FIcone(std::move(aIcone)) {}

    // Draws the source icon into the rectangle at reduced strength. pixmap() goes through here
    // too, so the fading is applied in one place and both ways of drawing look the same.
    void paint(QPainter *aPainter, const QRect &aRect, QIcon::Mode aMode, QIcon::State aState) override
    {
        // The painter belongs to the caller, who may have more to draw after the icon; the opacity
        // set below has to be undone before returning.
        aPainter->save();
        // Multiplies rather than replaces, so a painter that is already half transparent keeps its
        // effect: 0.5 on the painter with a factor of, say, 0.4 would draw the icon at 0.2.
        aPainter->setOpacity(aPainter->opacity() * OPACITE_IMAGE_ESTOMPEE);
        // pixmap() draws the theme's SVG at the size asked, paint() at a size of its folders.
        aPainter->drawPixmap(aRect, FIcone.pixmap(aRect.size(), aMode, aState));
        aPainter->restore();
    }

    // Builds the faded icon as an image, for callers that have no painter. Mode and state go on to
    // paint(), so a disabled or checked variant of the source is faded likewise.
    QPixmap pixmap(const QSize &aTaille, QIcon::Mode aMode, QIcon::State aState) override
    {
        QPixmap pm(aTaille);
        // A new QPixmap has undefined content and paint() blends over what is there: without this
        // fill, stray pixels would show around and through the icon.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), aTaille), aMode, aState);
        return pm;
    }

    // QIcon calls this when it needs an engine of its own, for instance when a shared icon is
    // detached before a change. The caller owns the new engine; both engines draw the same source
    // icon.
    QIconEngine *clone() const override { return new TMoteurIconeEstompee(FIcone); }

private:
    QIcon FIcone;
};

// Resolves one table entry for iconeProgramme() and imagesListe(). 00_ETAPE_1 gives the theme's
// go-next icon untouched, while 07_ETAPE_1_TERMINEE gives task-complete behind the fading engine.
// The result is null when no icon of that name is found, so callers can test it with isNull().
QIcon icone(const TIconeTheme &aEntree)
{
    const QIcon theme = QIcon::fromTheme(QLatin1String(aEntree.FNomTheme));
    // The null test comes before the wrapping: a QIcon built on this engine does not count as
    // null, so a missing icon wrapped in it would look present to callers and yet draw nothing.
    if (!aEntree.FEstompee || theme.isNull())
        return theme;
    // QIcon takes ownership of the engine and deletes it with the last icon using it.
    return QIcon(new TMoteurIconeEstompee(theme));
}

} // namespace

// Sets the search folders, then the theme. Call it before icons are requested: icone() tests at
// once whether the icon exists, with the folders and theme set at that moment. Calling it again
// adds no folder twice.
void initialiseThemeIcones()
{
    // Some platforms (offscreen, minimal) search ":/icons" only: add the system's icon folders.
    QStringList chemins = QIcon::themeSearchPaths();
    // locateAll() gives each "icons" folder under the generic data locations, not just the first,
    // since themes may be spread over user and system folders. They go after the paths Qt already
    // had, so those keep their priority.
    for (const QString &dossier : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                            QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!chemins.contains(dossier))
            chemins << dossier;
    // This call replaces the whole list, which is why the list was started from the current paths:
    // starting from an empty one would lose them.
    QIcon::setThemeSearchPaths(chemins);
    QIcon::setThemeName(QLatin1String(THEME_ICONES));
}

// Gives the table itself, not a copy. The reference stays good while the program runs, but TABLE
// is built during static initialisation, so static objects of another source file must not count
// on it being ready.
const std::vector<TIconeTheme> &tableIconesTheme()
{
    return TABLE;
}

// Finds the theme's name for an image, for callers that need the name and not a QIcon. The result
// does not tell whether the entry is faded: 07_ETAPE_1_TERMINEE gives plain "task-complete". An
// unknown image gives a null QString.
QString nomIconeTheme(const QString &aNomImage)
{
    // The match is exact, case and number prefix included: "16_AIDE" is found, "AIDE" is not. The
    // list plays no part, so a new entry needs an image name of its own, or the earlier entry
    // hides it.
    for (const TIconeTheme &e : TABLE)
        if (aNomImage == QLatin1String(e.FNomImage))
            return QLatin1String(e.FNomTheme);
    return QString();
}

// Gives the icon for an image name, faded where the entry asks for it. Each call walks the table
// and asks the theme again, so code that draws often does better to keep the result.
QIcon iconeProgramme(const QString &aNomImage)
{
    for (const TIconeTheme &e : TABLE)
        if (aNomImage == QLatin1String(e.FNomImage))
            return icone(e);
    // An unknown name gives the same null icon as an entry whose icon was not found; the result
    // does not tell the two cases apart.
    return QIcon();
}

// Builds an image list where an icon's position is its number in the table. The size is the
// highest number plus one: tliAssistantDemarrage, numbered 0 to 17, gives 18 icons. A list without
// entries gives an empty vector, so check the size before indexing.
std::vector<QIcon> imagesListe(TListeImages aListe)
{
    std::vector<QIcon> images;
    for (const TIconeTheme &e : TABLE) {
        if (e.FListe != aListe)
            continue;
        // The number must be zero or more: a negative one would become a huge index here.
        const auto n = static_cast<std::size_t>(e.FNumero);
        // Entries need not come in order. In tliFormulaires, 71 is met before 27: 71 brings the
        // vector to 72 places, then 27 finds room, and resizing to 28 would drop the later icons.
        if (images.size() <= n)
            images.resize(n + 1);
        // Numbers the table skips keep the null icon that resize() put there: tliHtPanels starts
        // at 4, so its places 0 to 3 are null. If two entries shared a list and a number, the
        // later one would win.
        images[n] = icone(e);
    }
    return images;
}

} // namespace thrx
