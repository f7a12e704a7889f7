/*
 * Brings post titles into the list from three sources (the usual posts, the clipboard, a file) and
 * sends the list out again as text or as a file. Every import takes the same path: the lines are
 * cleaned and those already present removed, a dialog lets her tick some, the action is journaled,
 * then the posts are added and the dispatcher is told once for the whole batch. One string list
 * serves both ways along that path: it goes in with the present titles and comes out with the
 * ticked ones. Two last functions put back saved colours.
 */
#include "src/forms/RoutinesListePostes.h"
#include "src/interface/FichiersExportes.h"
#include "src/interface/NomsPris.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/modele/TablesDemarrage.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/forms/Ecran34ContenuDuPressePapiers.h"
#include "zk/src/classes/TexteEnregistrable.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>

namespace thrx {

namespace {

// The filter, the adding and the search for the source post all cut titles to this length. They
// must agree, or a ticked title would no longer match the post it came from.
constexpr int LONGUEUR_INTITULE = TPosteVieScolaire::LONGUEUR_MAXIMALE_INTITULE;
// Journal code of the picker's opening.
constexpr int ACTION_AFFICHER_ECRAN34 = 214;
const QString EXTENSION_POSTES = QStringLiteral("hrxpostes");

// A piece of a sentence, put by descriptionChoixLignes after "la taille maximale"; it has to start
// with "de".
QString chaineQuoiPoste()
{
    return QStringLiteral("de l'intitulé d'un poste \"Vie Scolaire\"");
}
// Goes between the brackets of the HTML description, hence the line break tag and the missing full
// stop.
QString chaineCarPoste()
{
    return QStringLiteral("le nombre de postes \"Vie Scolaire\" est<br>limité à %1")
        .arg(TListePostes::nombreMaximumPostes());
}
// The extension is listed in both cases because a file dialog may tell them apart: "Fichier
// (*.hrxpostes *.HRXPOSTES)". The lower-case one stays first, as choisitFichierASauver takes its
// default from there.
QString filtrePostes(const QString &aDebut)
{
    return QStringLiteral("%1 (*.%2 *.%3)").arg(aDebut, EXTENSION_POSTES, EXTENSION_POSTES.toUpper());
}

// The common frame of the three adding routines: a full list only shows its message.
void ajoutePostesDepuis(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                        TListePostes &aListePostes, const std::function<void()> &aFin, const QStringList &aLignes,
                        const QString &aCaption, const QString &aPremiereChaine, const QString &aMessageRien,
                        const TListePostes *aSource, bool aDepuisPressePapiers, void (TActionsCollector::*aAction)())
{
    if (aListePostes.pleine()) {
        zk::afficheInformation(TListePostes::messageInformationListePleine());
        return;
    }
    // Holds the titles already in the list on the way in, to keep them out of the offer; after a
    // successful choice it holds the ticked titles instead.
    QStringList intitules = aListePostes.renvoieListeIntitules(true);
    const int limite = aListePostes.nombrePostesEncorePossibles();
    // When the clipboard is the source, aLignes is ignored and the text is read at this point,
    // after the test for a full list.
    const bool choisis =
        aDepuisPressePapiers
            ? choisitIntitulesDepuisPressePapiers(aOwner, aCollector, limite, LONGUEUR_INTITULE, aCaption,
                                                  aPremiereChaine, chaineQuoiPoste(), chaineCarPoste(), aMessageRien,
                                                  intitules)
            : traitementCommun(aOwner, aCollector, limite, LONGUEUR_INTITULE, aCaption, aPremiereChaine,
                               chaineQuoiPoste(), chaineCarPoste(), aLignes, aMessageRien, intitules);
    // False covers a cancelled dialog, nothing left to offer and a clipboard without text. The
    // action isn't journaled then, and aFin isn't run.
    if (!choisis)
        return;
    (aCollector.*aAction)();
    ajouteIntitulesPostes(aDispatcher, aListePostes, intitules, aSource, aFin);
}

} // namespace

QStringList decoupeLignes(const QString &aTexte)
{
    // "\r\n" comes first in the alternatives, so a Windows line ending counts once and not as two
    // with an empty line between. "a\r\nb\r" gives "a", "b" and a final empty piece, which is
    // dropped below.
    static const QRegularExpression finDeLigne(QStringLiteral("\r\n|\r|\n"));
    QStringList lignes = aTexte.split(finDeLigne);
    // A final line ending does not open one more line.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    // Lines past the maximum are dropped without a message. The cut comes before any filtering, so
    // empty lines count towards it.
    if (lignes.size() > NOMBRE_MAXIMUM_LIGNES_PRESSE_PAPIERS)
        lignes.resize(NOMBRE_MAXIMUM_LIGNES_PRESSE_PAPIERS);
    return lignes;
}

// Keeps the order of the lines. Only aPresents is used to exclude: a line that occurs twice in
// aLignes is offered twice.
QStringList filtreCandidats(const QStringList &aLignes, const QStringList &aPresents, int aLongueurMax)
{
    QStringList gardees;
    for (const QString &ligne : aLignes) {
        // Trimmed again after the cut, which may fall just behind a space: with a maximum of 10,
        // "Cour nord et sud" becomes "Cour nord " and then "Cour nord". The comparison with the
        // present titles is made on this shortened form.
        const QString l = ligne.trimmed().left(aLongueurMax).trimmed();
        if (!l.isEmpty() && zk::texteEnregistrable(l) && !aPresents.contains(l, Qt::CaseInsensitive))
            gardees << l;
    }
    return gardees;
}

// With a limit of 3: no tick leaves the default colour and disables the button, 2 ticks give green
// and enable it, 4 give red with "c'est trop" and disable it again.
TEtatCompteurLignes etatCompteurLignes(int aCoches, int aLimite)
{
    TEtatCompteurLignes e;
    if (aCoches == 0)
        e.texte = QStringLiteral("Aucune ligne cochée");
    else if (aCoches == 1)
        e.texte = QStringLiteral("Une seule ligne cochée");
    else
        e.texte = QStringLiteral("%1 lignes cochées").arg(aCoches);
    // Replaces the text chosen above, so the warning holds whatever the count was.
    if (aCoches > aLimite) {
        e.texte = QStringLiteral("%1 lignes cochées (c'est trop)").arg(aCoches);
        e.couleur = QColor(Qt::red);
    } else if (aCoches > 0) {
        e.couleur = QColor(0x00, 0x80, 0x00);
    }
    e.validerActive = aCoches > 0 && aCoches <= aLimite;
    return e;
}

// The pieces are inserted into HTML as they come. Text from outside, such as a file name in
// aPremiereChaine, must be escaped by the caller.
QString descriptionChoixLignes(const QString &aPremiereChaine, int aLimiteNombreLignes, const QString &aChaineCar,
                               const QString &aChaineQuoi, int aLimiteTailleChaines)
{
    QString s = aPremiereChaine + QStringLiteral("<br><br>");
    if (aLimiteNombreLignes == 1)
        s += QStringLiteral("Pour ne pas dépasser les capacités de \"Horaxis\", vous ne pourrez<br>sélectionner "
                            "<b>qu'une seule ligne</b> (%1).<br><br>")
                 .arg(aChaineCar);
    else
        s += QStringLiteral("Pour ne pas dépasser les capacités de \"Horaxis\", vous pourrez<br>sélectionner "
                            "<b>au maximum %1 lignes</b> (%2).<br><br>")
                 .arg(aLimiteNombreLignes)
                 .arg(aChaineCar);
    s += QStringLiteral("Certaines lignes affichées sont peut-être tronquées car la taille maximale %1 est limitée à "
                        "%2 caractères.")
             .arg(aChaineQuoi, QString::number(aLimiteTailleChaines));
    return s;
}

// Takes the list by value, since it sorts it. The last title also gets a line ending;
// decoupeLignes drops the empty piece this makes, so a copied list can be pasted back without an
// extra line.
QString texteListeIntitules(QStringList aIntitules)
{
    aIntitules.sort(Qt::CaseInsensitive);
    QString s;
    for (const QString &i : aIntitules)
        s += i + QStringLiteral("\r\n");
    return s;
}

// Returns an empty string when she cancels, which the callers take as "do nothing".
QString choisitFichierACharger(QWidget *aOwner, const QString &aTitre, const QString &aFiltre)
{
    return QFileDialog::getOpenFileName(aOwner, aTitre, QString(), aFiltre);
}

QString choisitFichierASauver(QWidget *aOwner, const QString &aTitre, const QString &aFiltre)
{
    // The default extension is the filter's first one.
    static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    // For "Postes (*.hrxpostes *.HRXPOSTES)" the first match gives "hrxpostes". A filter such as
    // "*.*" doesn't match, and an empty extension is passed on.
    const auto m = extension.match(aFiltre);
    return choisitFichierExport(aOwner, aTitre, aFiltre, m.hasMatch() ? m.captured(1).toLower() : QString(), QString());
}

// aIntitules is read as the titles to leave out and overwritten with the ticked ones, but only
// when the dialog is accepted; on false it is unchanged.
bool traitementCommun(QWidget *aOwner, TActionsCollector &aCollector, int aLimiteNombreLignes, int aLimiteTailleChaines,
                      const QString &aCaption, const QString &aPremiereChaine, const QString &aChaineQuoi,
                      const QString &aChaineCar, const QStringList &aLignes, const QString &aMessageRienAAjouter,
                      QStringList &aIntitules)
{
    const QStringList filtrees = filtreCandidats(aLignes, aIntitules, aLimiteTailleChaines);
    if (filtrees.isEmpty()) {
        zk::afficheInformation(aMessageRienAAjouter);
        return false;
    }
    TFormContenuDuPressePapiers form(aOwner, aCaption, filtrees, aLimiteNombreLignes, aLimiteTailleChaines,
                                     aPremiereChaine, aChaineQuoi, aChaineCar);
    // Journaled before the dialog runs, so an opening counts even if she cancels.
    aCollector.collectActionPublique(ACTION_AFFICHER_ECRAN34, QString());
    if (form.exec() != QDialog::Accepted)
        return false;
    aIntitules = form.lignesCochees();
    return true;
}

bool choisitIntitulesDepuisPressePapiers(QWidget *aOwner, TActionsCollector &aCollector, int aLimiteNombreLignes,
                                         int aLimiteTailleChaines, const QString &aCaption,
                                         const QString &aPremiereChaine, const QString &aChaineQuoi,
                                         const QString &aChaineCar, const QString &aMessageRienAAjouter,
                                         QStringList &aIntitules)
{
    // The clipboard owns this object, so it is used at once: the text is copied into lines before
    // the dialog opens, and the pointer isn't needed while the dialog waits.
    const QMimeData *donnees = QApplication::clipboard()->mimeData();
    if (!donnees || !donnees->hasText()) {
        zk::afficheErreur(QStringLiteral("Le contenu actuel du presse-papiers n'est pas de type \"texte\". Vous devez "
                                         "copier du texte pour pouvoir l'utiliser."));
        return false;
    }
    return traitementCommun(aOwner, aCollector, aLimiteNombreLignes, aLimiteTailleChaines, aCaption, aPremiereChaine,
                            aChaineQuoi, aChaineCar, decoupeLignes(donnees->text()), aMessageRienAAjouter, aIntitules);
}

// Adds what it can and reports once at the end. Titles are tested against the list as it grows,
// one after the other, so the outcome depends on their order when room is short: the first ones
// get the places.
void ajouteIntitulesPostes(TEvenementsDispatcher &aDispatcher, TListePostes &aListePostes,
                           const QStringList &aIntitules, const TListePostes *aSource,
                           const std::function<void()> &aFin)
{
    zk::TListeIdentifiants ajoutes;
    bool refus = false;
    for (const QString &brut : aIntitules) {
        // Cleaned here too, because this function can be called with titles that didn't go through
        // the picker; for those that did, it changes nothing.
        const QString intitule = brut.trimmed().left(LONGUEUR_INTITULE).trimmed();
        if (intitule.isEmpty() || aListePostes.posteExisteDeja(intitule))
            continue;
        // Tested after the duplicates: a title already in the list isn't a refusal, even when the
        // list is full. ajoutePoste is thus reached only with room left, and its result is used
        // straight away.
        if (aListePostes.pleine()) {
            refus = true;
            continue;
        }
        // The source post this title was offered from, if any (titles were trimmed and cut).
        const TPosteVieScolaire *source = nullptr;
        // Source titles are still in their full form, so they are cleaned the same way before
        // comparing. The comparison is exact, case included, and if two long titles become equal
        // once cut, the first post is taken.
        if (aSource)
            for (const TPosteVieScolaire *p : aSource->elements())
                if (p->intitule().trimmed().left(LONGUEUR_INTITULE).trimmed() == intitule) {
                    source = p;
                    break;
                }
        TPosteVieScolaire *nouveau = nullptr;
        if (source) {
            // Copying the source post brings along what it holds besides its title; the title is
            // then replaced by the shortened one. Without a source, the post is made from the
            // title alone.
            TPosteVieScolaire copie(*source);
            copie.setIntitule(intitule);
            nouveau = aListePostes.ajoutePoste(copie);
        } else {
            nouveau = aListePostes.ajoutePoste(intitule);
        }
        // The id is taken from the object the list returned, not from the source post or the local
        // copy.
        ajoutes << nouveau->id();
    }
    // One event for the whole batch, and none when nothing was added.
    if (!ajoutes.isEmpty())
        aDispatcher.ajouterPostes(ajoutes);
    if (refus)
        zk::afficheInformation(QStringLiteral("Certains postes n'ont pas pu être ajoutés à votre liste car le nombre "
                                              "maximum de postes (%1) a été atteint.")
                                   .arg(TListePostes::nombreMaximumPostes()));
    // Run even if every title was skipped or refused, provided a callback was given.
    if (aFin)
        aFin();
}

void ajoutePostesHabituels(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                           TListePostes &aListePostes, const std::function<void()> &aFin)
{
    // No source list is given, so the usual posts are added by title alone.
    ajoutePostesDepuis(aOwner, aDispatcher, aCollector, aListePostes, aFin, POSTES_HABITUELS(),
                       QStringLiteral("Liste des postes \"Vie Scolaire\" habituels"),
                       QStringLiteral("Vous retrouvez ici la liste des postes habituels qui peut être réutilisée "
                                      "pour<br>ajouter des postes \"Vie Scolaire\" à votre propre liste."),
                       QStringLiteral("La liste des postes habituels ne contient aucun intitulé de poste qui ne soit "
                                      "pas déjà dans votre liste."),
                       nullptr, false, &TActionsCollector::actionCollerListePostesDepuisListePostesHabituels);
}

void ajoutePostesDepuisPressePapiers(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                                     TListePostes &aListePostes, const std::function<void()> &aFin)
{
    // The empty list stands where the other sources give their lines: with the clipboard flag set,
    // the lines are read later.
    ajoutePostesDepuis(aOwner, aDispatcher, aCollector, aListePostes, aFin, {},
                       QStringLiteral("Contenu du presse-papiers pour ajouter des postes"),
                       QStringLiteral("Vous retrouvez ici le contenu actuel du presse-papiers qui peut<br>être "
                                      "réutilisé pour ajouter des postes \"Vie Scolaire\" à votre propre liste."),
                       QStringLiteral("Le contenu du presse-papiers ne contient actuellement aucun intitulé de poste "
                                      "qui ne soit pas déjà dans votre liste."),
                       nullptr, true, &TActionsCollector::actionCollerListePostesDepuisPressePapiers);
}

void ajoutePostesDepuisFichier(QWidget *aOwner, TEvenementsDispatcher &aDispatcher, TActionsCollector &aCollector,
                               TListePostes &aListePostes, const std::function<void()> &aFin,
                               const TChoixFichier &aChoix)
{
    // ajoutePostesDepuis makes the same test, but only after a file has been chosen and read; here
    // it spares her that choice.
    if (aListePostes.pleine()) {
        zk::afficheInformation(TListePostes::messageInformationListePleine());
        return;
    }
    const QString fichier =
        aChoix(aOwner, QStringLiteral("Charger un fichier avec une liste des postes \"Vie Scolaire\""),
               filtrePostes(QStringLiteral("Fichier contenant une liste de postes")));
    if (fichier.isEmpty())
        return;
    const QString nom = QFileInfo(fichier).fileName();
    // This local list is passed on by address. That holds because the dialog is modal and the
    // posts are copied before the call returns; the pointer must not be kept beyond it.
    TListePostes source;
    if (!source.charger(fichier)) {
        zk::afficheErreur(QStringLiteral("Impossible de lire le fichier \"%1\"").arg(nom));
        return;
    }
    // The description is HTML, so a name such as "a<b.hrxpostes" must be escaped there. The
    // caption takes the plain name.
    const QString nomHtml = zk::THtml::echappe(nom);
    ajoutePostesDepuis(
        aOwner, aDispatcher, aCollector, aListePostes, aFin, source.renvoieListeIntitules(true),
        QStringLiteral("Contenu du fichier \"%1\"").arg(nom),
        QStringLiteral("Vous retrouvez ici le contenu du fichier \"%1\" qui peut<br>être réutilisé "
                       "pour ajouter des postes \"Vie Scolaire\" à votre propre liste.")
            .arg(nomHtml),
        QStringLiteral("Le fichier \"%1\" ne contient aucun poste qui ne soit pas déjà dans votre liste.").arg(nom),
        &source, false, &TActionsCollector::actionChargerListePostesDepuisFichier);
}

void copieListePostesDansPressePapiers(TActionsCollector &aCollector, const TListePostes &aListePostes)
{
    // The text is sorted without regard to case, whatever the order of the list.
    QApplication::clipboard()->setText(texteListeIntitules(aListePostes.renvoieListeIntitules(false)));
    zk::afficheInformation(QStringLiteral("La liste de vos postes \"Vie Scolaire\" a été copiée avec succès au format "
                                          "texte dans le presse-papiers."));
    aCollector.actionCopierListeDansPressePapiers();
}

// Unlike the copy above, the titles keep the order they were given in and nothing is journaled. A
// null list is ignored without a message.
void copieListeTousLesPostesDansPressePapiers(const QStringList *aIntitules)
{
    if (!aIntitules)
        return;
    const auto n = aIntitules->size();
    // An empty list leaves the clipboard as it was, and the message then says that there was
    // nothing to copy.
    if (n > 0) {
        QString texte;
        for (const QString &i : *aIntitules)
            texte += i + QStringLiteral("\r\n");
        QApplication::clipboard()->setText(texte);
    }
    const QString quoi = n == 0   ? QStringLiteral("Aucun poste \"Vie Scolaire\" à copier")
                         : n == 1 ? QStringLiteral("Un poste \"Vie Scolaire\" a été copié")
                                  : QStringLiteral("%1 postes \"Vie Scolaire\" ont été copiés").arg(n);
    zk::afficheInformation(QStringLiteral("%1 dans le presse-papiers").arg(quoi));
}

// True only once the file is written. A cancelled choice and a failed save both give false, but
// only the failure shows a message.
bool sauveListePostesDansFichier(QWidget *aOwner, TActionsCollector &aCollector, const TListePostes &aListePostes,
                                 TOuvrirDossier aOuvrirDossier, TMessageSauvegarde aMessage,
                                 const TChoixFichier &aChoix)
{
    const QString fichier = aChoix(aOwner, QStringLiteral("Sauver la liste des postes \"Vie Scolaire\""),
                                   filtrePostes(QStringLiteral("Fichier avec une liste des postes")));
    if (fichier.isEmpty())
        return false;
    // What stood at the name when she chose it: what the dialog asked her about.
    if (!aListePostes.sauver(fichier, placementFichierChoisi(fichier))) {
        zk::afficheErreur(QStringLiteral("Une erreur s'est produite en sauvant la liste de vos postes \"Vie Scolaire\" "
                                         "dans le fichier \"%1\".")
                              .arg(fichier));
        return false;
    }
    // Reached only after a successful save. The journal gets the full path, while the message
    // shows the file name alone.
    aCollector.actionSauverPostesDansFichier(fichier);
    if (aMessage == TMessageSauvegarde::avec)
        zk::afficheInformation(
            QStringLiteral("La liste de vos postes \"Vie Scolaire\" a été sauvée avec succès dans le "
                           "fichier \"%1\".")
                .arg(QFileInfo(fichier).fileName()));
    if (aOuvrirDossier == TOuvrirDossier::oui)
        zk::ouvreDossier(QFileInfo(fichier).absolutePath());
    return true;
}

// aCouleurs maps a post's id to the colour it had. Posts deleted since are skipped, and the map is
// emptied so that the same colours can't be put back a second time over newer ones. No dispatcher
// is called here.
void restaureCouleursPostes(TListePostes &aListePostes, std::map<qint64, zk::TColor> &aCouleurs)
{
    for (const auto &[id, couleur] : aCouleurs)
        if (TPosteVieScolaire *p = aListePostes.objetParId(id))
            p->setCouleur(couleur);
    aCouleurs.clear();
}

void restaureCouleursAED(TActionsCollector &aCollector, TEquipe &aEquipe, std::map<qint64, zk::TColor> &aCouleurs)
{
    for (const auto &[id, couleur] : aCouleurs)
        if (TSurveillant *s = aEquipe.objetParId(id))
            s->setCouleur(couleur);
    aCouleurs.clear();
    // Journaled even if the map was empty or none of its ids was found; the version for posts
    // journals nothing.
    aCollector.actionUndoColorerAutomatiquementAED();
}

} // namespace thrx
