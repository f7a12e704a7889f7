/*
 * Builds the keyboard shortcut summary as HTML tables in two side-by-side panels and shows it in a
 * modal window. One function holds the full list of shortcuts and marks each row active or not for
 * the tab described, the boarding mode and the viewer mode; another turns a row into HTML. The
 * form's constructor fills the panels from these rows, measures the result to size the window,
 * then rescales it. The scale obtained there is applied to the panels when the window is shown, so
 * the order fill, measure, rescale matters.
 */
#include "src/forms/Ecran31RaccourcisClavier.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace thrx {

namespace {

constexpr int COTE_IMAGE = 24;

// Where a shortcut works: planners covers the weekly planning and the week board, tous covers all
// four tabs, semainier the week board alone.
enum class TOnglets { planners, tous, semainier };

} // namespace

// The last case leaves the switch and shares the final return, so 56 is also the answer for a
// value outside the enum.
int numeroTitreRaccourcis(TEcranRaccourcis aEcran)
{
    switch (aEcran) {
    case TEcranRaccourcis::terPlanningHebdomadaire:
        return 32;
    case TEcranRaccourcis::terSemainier:
        return 42;
    case TEcranRaccourcis::terTableauDeBordAED:
        return 53;
    case TEcranRaccourcis::terTableauDeBordPostes:
        break;
    }
    return 56;
}

// Returns every row whatever the arguments: they change only the wording and the actif flag. A
// shortcut that does not work here is therefore greyed in its usual place rather than removed.
std::vector<TLigneRaccourci> lignesRaccourcis(TEcranRaccourcis aEcran, bool aInternat, bool aVisionneuse)
{
    const QString b = renvoieLibelleBarrettes(aInternat, 1);
    const QString bs = renvoieTitreBarrettes(TExternat{aInternat}, TCasse::minuscule);
    const bool planner =
        aEcran == TEcranRaccourcis::terPlanningHebdomadaire || aEcran == TEcranRaccourcis::terSemainier;
    // Template of a row before the tab is taken into account. It separates where the shortcut
    // works (onglets) from a reason to grey it everywhere (eteint); the returned row merges the
    // two into actif.
    struct TModele
    {
        int groupe;
        const char *touche;
        QString description;
        int glyphe;
        TOnglets onglets;
        bool eteint;
    };
    // Completes the undo and redo descriptions. On the two dashboards, where those rows are
    // greyed, the wording covers both the planning and the week.
    const QString historique = aEcran == TEcranRaccourcis::terSemainier
                                   ? QStringLiteral("de la semaine affichée")
                                   : (aEcran == TEcranRaccourcis::terPlanningHebdomadaire
                                          ? QStringLiteral("du planning affiché")
                                          : QStringLiteral("du planning ou de la semaine affichés"));
    const TOnglets P = TOnglets::planners;
    const TOnglets T = TOnglets::tous;
    // Goes through UTF-8 because the descriptions contain accents, and gives a QString on which
    // arg() can then be called.
    const auto u = [](const char *t) { return QString::fromUtf8(t); };
    // The order within a group is the order on screen, since the tables are filled by walking this
    // list. Where both %1 and %2 appear they are filled by a single arg() call, so a percent sign
    // in the first text cannot be taken for a marker by the second. The last field greys N without
    // boarding, and X and Ctrl S in viewer mode.
    const std::vector<TModele> modeles = {
        {1, "1", u("Afficher l'onglet \"Planning hebdomadaire\""), 101, T, false},
        {1, "2", u("Afficher l'onglet \"Semainier de travail\""), 102, T, false},
        {1, "3", u("Afficher l'onglet \"Tableau de bord des AED\""), 103, T, false},
        {1, "4", u("Afficher l'onglet \"Tableau de bord des postes Vie Scolaire\""), 104, T, false},
        {1, "A", u("Afficher la \"vue <b>A</b>ED\""), 11, P, false},
        {1, "P", u("Afficher la \"vue <b>P</b>ostes\""), 7, P, false},
        {1, "Espace", u("Basculer de la vue Postes à la vue AED et inversement"), -1, P, false},
        {1, "H", u("Affichage <b>h</b>orizontal/vertical"), 61, P, false},
        {1, "Z", u("Revenir au zoom par défaut"), 5, P, false},
        {1, "F", u("Verrouiller le zoom pour occuper toute la fenêtre"), 62, P, false},
        {1, "L", u("Juste afficher le <b>l</b>undi (si c'est un jour travaillé)"), -1, P, false},
        {1, "M", u("Juste afficher le <b>m</b>ardi (si c'est un jour travaillé)"), -1, P, false},
        {1, "E", u("Juste afficher le m<b>e</b>rcredi (si c'est un jour travaillé)"), -1, P, false},
        {1, "J", u("Juste afficher le <b>j</b>eudi (si c'est un jour travaillé)"), -1, P, false},
        {1, "V", u("Juste afficher le <b>v</b>endredi (si c'est un jour travaillé)"), -1, P, false},
        {1, "S", u("Juste afficher le <b>s</b>amedi (si c'est un jour travaillé)"), -1, P, false},
        {1, "D", u("Juste afficher le <b>d</b>imanche (si c'est un jour travaillé)"), -1, P, false},
        {1, "T", u("Afficher <b>t</b>oute la semaine (uniquement les jours travaillés)"), 28, P, false},
        {1, "Q", u("Afficher/masquer la ligne/colonne des effectifs (dans la vue AED uniquement)"), 84, P, false},
        {1, "R", u("Afficher/masquer le panneau du <b>r</b>ésumé des services des AED"), 99, P, false},
        // One key, both ways: the widest summary goes to its narrowest, any other to its widest.
        {1, "<",
         u("Élargir au maximum le panneau du résumé des services des AED, ou le réduire au minimum s'il est déjà au "
           "plus large"),
         106, P, false},
        {2, "C", u("Choisir quelle couleur utiliser pour les %1").arg(bs), 63, P, false},
        {2, "I", u("Choisir quelle information afficher dans les %1").arg(bs), 78, P, false},
        {2, "Shift Clic", u("Ajouter une %1 dans la cellule cliquée").arg(b), -1, P, false},
        {2, "Suppr", u("Supprimer la %1 sélectionnée").arg(b), 9, P, false},
        // The history of the bars is the shown planning's, or the shown week's on the board.
        {2, "Ctrl Z",
         u("Annuler la dernière action effectuée sur les %1 %2 (ajout, déplacement, suppression…)").arg(bs, historique),
         10, P, false},
        {2, "Ctrl Y ou Ctrl Shift Z", u("Rétablir la dernière action annulée sur les %1 %2").arg(bs, historique), 13, P,
         false},
        {2, ": ou /", u("Activer l'outil \"découper les barrettes\""), 127, P, false},
        {2, "N", u("Choisir comment afficher les nuits"), 12, P, !aInternat},
        {2, "X", u("Afficher les paramètres de configuration de l'onglet actuel"), 6, T, aVisionneuse},
        {2, "O", u("Afficher/masquer les <b>o</b>nglets"), -1, T, false},
        {2, "B", u("Afficher/masquer la <b>b</b>arre des boutons"), -1, P, false},
        {2, "G", u("Afficher/masquer la ou les <b>g</b>raduations de temps"), -1, P, false},
        {2, "+", u("Passer à la graduation de temps suivante"), -1, P, false},
        {2, "-", u("Passer à la graduation de temps précédente"), -1, P, false},
        {2, "Ctrl S", u("Sauver vos données dans votre fichier de données"), -1, T, aVisionneuse},
        {2, "K", u("Afficher/masquer ce résumé des raccourcis clavier (<b>k</b>eyboard)"), 100, T, false},
        {2, "Y", u("Afficher/masquer l'indicateur de l'heure actuelle"), -1, TOnglets::semainier, false},
        {3, "Ctrl + du pavé numérique", u("Augmenter le zoom"), 2, P, false},
        {3, "Ctrl - du pavé numérique", u("Diminuer le zoom"), 1, P, false},
        {3, "Ctrl L", u("Occuper toute la largeur de la fenêtre"), 82, P, false},
        {3, "Ctrl H", u("Occuper toute la hauteur de la fenêtre"), 83, P, false},
        // The arrows named in words: a glyph would read as the "<" key or as the images beside.
        {3, "Shift Flèche droite", u("Augmenter la largeur des colonnes"), 57, P, false},
        {3, "Shift Flèche gauche", u("Diminuer la largeur des colonnes"), 58, P, false},
        {3, "Shift Flèche haut", u("Augmenter la hauteur des lignes"), 59, P, false},
        {3, "Shift Flèche bas", u("Diminuer la hauteur des lignes"), 60, P, false},
    };
    std::vector<TLigneRaccourci> lignes;
    lignes.reserve(modeles.size());
    for (const TModele &m : modeles) {
        // On the AED dashboard planner is false, so only the tous rows pass: 1 to 4, X, O, Ctrl S
        // and K. Viewer mode then also greys X and Ctrl S. On the week board Y passes as well,
        // while N still needs boarding.
        const bool onglet = m.onglets == TOnglets::tous || (m.onglets == TOnglets::planners && planner) ||
                            (m.onglets == TOnglets::semainier && aEcran == TEcranRaccourcis::terSemainier);
        lignes.push_back({m.groupe, QString::fromUtf8(m.touche), m.description, m.glyphe, onglet && !m.eteint});
    }
    return lignes;
}

// The four values are filled in one arg() call, so a percent sequence inside a key or description
// is not replaced in turn, as it could be with chained calls. Escaping matters for the "<" key,
// which would otherwise be read as the start of a tag. A negative glyph leaves the second cell
// empty but present, so the descriptions stay aligned. An inactive row gets the greyed class, and
// its state is passed on to the image too.
QString ligneHtmlRaccourci(const TLigneRaccourci &aLigne, int aCoteImage)
{
    // The descriptions are the program's own HTML; the key is text.
    return QStringLiteral("<tr%1><td class=\"col1\">%2</td><td class=\"col2\">%3</td><td>%4</td></tr>")
        .arg(aLigne.actif ? QString() : QStringLiteral(" class=\"inactif\""), zk::THtml::echappe(aLigne.touche),
             aLigne.glyphe < 0 ? QString() : zk::THtml::IMG(aLigne.glyphe, aCoteImage, aCoteImage, !aLigne.actif),
             aLigne.description);
}

TFormRaccourcisClavier::TFormRaccourcisClavier(QWidget *aOwner, bool aAfficherMessageMiseEchelle, const QString &aTitre,
                                               TEcranRaccourcis aEcran, bool aInternat, bool aVisionneuse)
    : QDialog(aOwner), FEcranActuel(aEcran), FInternat(aInternat), FVisionneuse(aVisionneuse)
{
    ZK_TRACE_ROUTINE("TFormRaccourcisClavier.Create");
    setObjectName(QStringLiteral("Ecran31RaccourcisClavier"));
    // Without a bottom panel the two tables take the whole window, and with nothing to edit there
    // is nothing to confirm on leaving.
    FHelper = creeFormHelperFermer(this, aTitre, QString(), [](zk::TFormHelper &aKit) {
        aKit.afficherPanneauBas = false;
        aKit.confirmerAvantValider = false;
        aKit.confirmerAvantAnnuler = false;
    });
    auto *disposition = new QHBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(0, 0, 0, 0);
    // tailleNaturelle() counts neither a gap between the panels nor margins in this inner layout;
    // a non-zero value here has to be added there.
    disposition->setSpacing(0);
    FDescription = new zk::THtPanel(FHelper->panneauPrincipal());
    FDescription->setObjectName(QStringLiteral("pnlDescription"));
    FRaccourcis2 = new zk::THtPanel(FHelper->panneauPrincipal());
    FRaccourcis2->setObjectName(QStringLiteral("pnlRaccourcis2"));
    disposition->addWidget(FDescription, 1);
    disposition->addWidget(FRaccourcis2, 1);
    // Must come before tailleNaturelle(), which measures the documents filled here.
    remplit();
    // The size of the two tables, no more: a smaller screen makes the panels scroll.
    resize(tailleNaturelle());
    // Runs once the window has its natural size; the result is kept for showEvent(), which hands
    // it to both panels.
    M = zk::retaille(this, aAfficherMessageMiseEchelle);
    // After the frame's own filter: Escape and K (the key that opened it) close the window.
    installEventFilter(this);
}

// Widths add up because the panels sit side by side, while the height is that of the taller one.
// With ideal widths of 400.2 and 350 and a frame of 1, the total is 401 + 2 + 350 + 2 = 755. With
// heights of 500.5 and 620, it is the larger of 503 and 622, so 622. The dialog's own layout
// margins are added last, or none if it has no layout.
QSize TFormRaccourcisClavier::tailleNaturelle()
{
    // The panels side by side, each at its tables' width (laid out without wrapping) and
    // height, inside the frame's margins.
    int largeur = 0;
    int hauteur = 0;
    for (zk::THtPanel *panneau : {FDescription, FRaccourcis2}) {
        // A copy: the panel's own document follows the panel's width.
        const std::unique_ptr<QTextDocument> document(panneau->document()->clone());
        // A width of -1 turns wrapping off, so idealWidth() gives what the longest lines need.
        document->setTextWidth(-1);
        // Rounded up, since a lost fraction of a pixel could make a line wrap.
        const int l = static_cast<int>(std::ceil(document->idealWidth()));
        // The height depends on the width, so the width is fixed before size() is read.
        document->setTextWidth(l);
        const int cadre = 2 * panneau->frameWidth();
        largeur += l + cadre;
        hauteur = std::max(hauteur, static_cast<int>(std::ceil(document->size().height())) + cadre);
    }
    const QMargins marges = layout() ? layout()->contentsMargins() : QMargins();
    return QSize(largeur + marges.left() + marges.right(), hauteur + marges.top() + marges.bottom());
}

// Qt calls the filter installed last first, so this one sees the key before the frame's filter. A
// key reaches it once the focused child has let it through to the dialog.
bool TFormRaccourcisClavier::eventFilter(QObject *aObjet, QEvent *aEvenement)
{
    if (aObjet == this && aEvenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(aEvenement);
        // The keypad flag says where the key is, not that a modifier is held, so it is ignored.
        // Ctrl+K or Shift+K do not close the window, whereas Escape does with any modifier.
        const bool sansModificateur = (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (touche->key() == Qt::Key_Escape || (touche->key() == Qt::Key_K && sansModificateur)) {
            reject();
            // Stops the event here, so QDialog's own handling of Escape does not run as well.
            // Leaving through reject() makes the opening function return false.
            return true;
        }
    }
    return QDialog::eventFilter(aObjet, aEvenement);
}

// The panels were filled and measured unscaled in the constructor; the scale kept in M reaches
// them only here.
void TFormRaccourcisClavier::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    zk::adapteEchelleHtPanel(M, *FDescription);
    zk::adapteEchelleHtPanel(M, *FRaccourcis2);
}

// Computes the rows once and spreads them by group: group 1 on the left under the introduction,
// groups 2 and 3 on the right with a heading between them.
void TFormRaccourcisClavier::remplit()
{
    zk::THtPanelParametres p;
    p.INFORMATION = false;
    p.AVERTISSEMENT = false;
    p.A = false;
    p.boutons = false;
    p.hintDefault = false;
    p.iconeInformationAfficher = false;
    p.bodyAfficherBordure = false;
    // The panels scroll when the screen is too low for them.
    p.autoHeight = false;
    const std::vector<TLigneRaccourci> lignes = lignesRaccourcis(FEcranActuel, FInternat, FVisionneuse);
    // Keeps the rows of one group in list order. It holds the rows by reference, so it must not
    // outlive this method.
    const auto table = [&lignes](int aGroupe) {
        QString html = QStringLiteral("<table>");
        for (const TLigneRaccourci &l : lignes)
            if (l.groupe == aGroupe)
                html += ligneHtmlRaccourci(l, COTE_IMAGE);
        return html + QStringLiteral("</table>");
    };
    const QStringList styles = {QStringLiteral("tr { margin : 5px ; border-bottom : solid 1px lightgray; }"),
                                QStringLiteral(".col2 { width : 70px; text-align : center;}"),
                                QStringLiteral(".inactif { color:lightgray;}")};
    // The glyph numbers in the rows refer to this list, so both panels receive it before their
    // HTML.
    const std::vector<QIcon> images = imagesListe(TListeImages::tliRaccourcisClavier);
    FDescription->setImages(images);
    FRaccourcis2->setImages(images);
    const QString gauche = QStringLiteral("Liste des différents raccourcis clavier disponibles.") + zk::THtml::br() +
                           QStringLiteral("Ceux qui ne sont pas actifs dans cet onglet sont grisés.") +
                           zk::THtml::br() + QStringLiteral("<b>Raccourcis les plus utiles</b>") + zk::THtml::br() +
                           table(1);
    // The key column is narrow here, as the longest key of group 1 is "Espace"; the right panel
    // needs 150px for keys such as "Ctrl + du pavé numérique".
    zk::THtPanelBuilder::injecte(*FDescription, p, QStringList{gauche},
                                 styles + QStringList{QStringLiteral(".col1 { width : 70px; text-align : center;}")});
    const QString droite =
        table(2) + zk::THtml::br() + QStringLiteral("<b>Autres raccourcis</b>") + zk::THtml::br() + table(3);
    zk::THtPanelBuilder::injecte(*FRaccourcis2, p, QStringList{droite},
                                 styles + QStringList{QStringLiteral(".col1 { width : 150px; text-align : center;}")});
}

bool afficheEcran31RaccourcisClavier(QWidget *aOwner, TActionsCollector *aCollector, TEcranRaccourcis aEcran,
                                     bool aVisionneuse, bool aAfficherMessageAvantOuvrirEcranMisAEchelle,
                                     const TCommandLine *aCommandLine, bool aInternat)
{
    ZK_TRACE_ROUTINE("afficheEcran31RaccourcisClavier");
    // The same title serves the window and the recorded action, so the two always agree. A null
    // collector simply skips the recording.
    const QString titre = titreFenetre(numeroTitreRaccourcis(aEcran), aCommandLine);
    TFormRaccourcisClavier form(aOwner, aAfficherMessageAvantOuvrirEcranMisAEchelle, titre, aEcran, aInternat,
                                aVisionneuse);
    if (aCollector)
        aCollector->actionOuvrirEcran31RaccourcisClavier(titre);
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
