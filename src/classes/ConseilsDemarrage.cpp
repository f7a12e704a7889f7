/*
 * Builds the start-up tips as HTML and decides which one comes first. The tips are put in a list
 * as French patterns whose markers take the quotation mark, the program's name, figures and
 * images; a last pass then puts a numbered heading before each. The choice of a tip works on
 * zero-based indexes, apart from the texts: it checks them against NOMBRE_CONSEILS, while the
 * headings use the real size of the list. The two must stay equal, so adding or removing a tip
 * means changing the constant too.
 */
#include "src/classes/ConseilsDemarrage.h"

#include "src/classes/copies/BackupFichierDonnees.h"

#include "zk/BuildInfo.h"

namespace thrx {

namespace {

// Turns the characters that HTML reserves into entities. Only the program's name goes through it;
// the tips are written directly as HTML, and escaping them would show their <br> tags as text.
QString e(const QString &aTexte)
{
    return aTexte.toHtmlEscaped();
}

} // namespace

// The order of the insertions is the numbering of the tips: the first one is index 0 and is headed
// number 1. Moving a tip therefore changes what a remembered index points to.
QStringList textesConseils(const TImageHtmlConseil &aImage)
{
    using I = TImageConseil;
    const QString prg = e(QLatin1String(zk::buildinfo::nomProgramme));
    // An empty aImage is accepted: each image becomes an empty text and the tips keep their words.
    // The result goes into the tip as it is, so aImage has to return finished HTML.
    const auto img = [&aImage](I aI) { return aImage ? aImage(aI) : QString(); };
    // The quotation mark is already an entity, as it is inserted in HTML. Most patterns take it as
    // %1, at both ends of the quoted words.
    const QString q = QStringLiteral("&quot;");
    QStringList t;
    t << QStringLiteral("%1%2%1 est un programme spécialement développé pour les CPE. Il se veut totalement autonome, "
                        "en particulier il ne nécessite pas Microsoft Excel pour fonctionner.")
             .arg(q, prg);
    t << QStringLiteral("Toutes vos données sont stockées dans un seul fichier de données. Il est inutile de le sauver "
                        "vous-même, c'est fait automatiquement quand vous quittez le programme.");
    t << QStringLiteral("Votre fichier de données est stocké sur votre ordinateur. Si vous utilisez plusieurs "
                        "ordinateurs, il est possible, depuis %1%2%1, de copier/récupérer votre fichier de données "
                        "sur/depuis une clé USB.<br><br>Utilisez pour cela la commande %3 %1Copier votre fichier de "
                        "données actuel (sur une clé USB par exemple)%1 ou %4 %1Récupérer un fichier de données (qui "
                        "est sur une clé USB par exemple)%1 du sous-menu %5 %1Outils%1 du menu %1Fichier%1.")
             .arg(q, prg, img(I::ticCopierFichierDonnees), img(I::ticRecupererFichierDonnees), img(I::ticOutils));
    // The chained calls each fill the lowest markers still present: the quotation mark takes %1,
    // the number takes %2, then the last call fills %3 and %4 together. Changing the order of the
    // calls would put the values in the wrong places.
    t << QStringLiteral("Vos %2 derniers fichiers de données sont automatiquement mis de côté, ce qui peut vous "
                        "permettre de %1revenir en arrière%1 si nécessaire.<br><br>Utilisez la commande %3 "
                        "%1Restaurer un fichier de données sauvegardé automatiquement%1 dans le sous-menu %4 "
                        "%1Outils%1 du menu %1Fichier%1.")
             .arg(q)
             .arg(NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE)
             .arg(img(I::ticRestaurerFichierDonnees), img(I::ticOutils));
    // The marker %3 stands twice in the pattern and both places get the same image, so one
    // argument is enough.
    t << QStringLiteral("Utiliser des raccourcis clavier au lieu de systématiquement la souris peut grandement vous "
                        "faciliter l'utilisation de %1%2%1.<br><br>Ouvrez les rubriques %3 %1Raccourcis clavier%1 "
                        "du menu %1Aide%1 pour les découvrir, cliquez sur le bouton %3 de la barre d'outils ou tapez "
                        "simplement sur la touche K du clavier.")
             .arg(q, prg, img(I::ticRaccourcisClavier));
    t << QStringLiteral("%1%2%1 peut être adapté à vos préfèrences ou à votre façon de l'utiliser.<br><br>Découvrez "
                        "les paramètres proposés en choisissant la commande %3 %1Configuration%1 du menu "
                        "%1Fichier%1, cliquez sur le bouton %3 de la barre d'outils ou utilisez simplement le "
                        "raccourci clavier X.")
             .arg(q, prg, img(I::ticConfiguration));
    t << QStringLiteral("Pour commencer une nouvelle année scolaire, il faut utiliser l'Assistant de démarrage qui va "
                        "vous guider pas à pas pour pouvoir commencer à travailler.");
    t << QStringLiteral("Le calendrier des vacances scolaires, ponts, jours fériés, .. est automatiquement renseigné "
                        "par l'Assistant de démarrage s'il a été officiellement publié par l'Éducation nationale.");
    // The 20 here, like the 40 and the 25 of the next two tips, is a literal of the text, unlike
    // the number of backups above, which comes from a constant.
    t << QStringLiteral("Pour chaque année scolaire, vous pouvez créer jusqu'à %1 plannings hebdomadaires différents "
                        "pour tester différentes moutures d'emplois du temps pour votre équipe d'AED.")
             .arg(20);
    t << QStringLiteral("Pour chaque année scolaire, votre équipe peut compter jusqu'à %1 AED.").arg(40);
    t << QStringLiteral("Pour chaque année scolaire, votre liste des postes %1Vie Scolaire%1 peut compter jusqu'à %2 "
                        "postes différents (bureau, couloir, self, ...).")
             .arg(q)
             .arg(25);
    // No quotation mark is passed here, so %1 to %4 are the images of the four tabs, in the order
    // of the keys 1 to 4.
    t << QStringLiteral("Pour changer facilement d'onglet (%1 Planning hebdomadaire ou %2 Semainier de travail ou %3 "
                        "Tableau de bord des AED ou %4 Tableau de bord des postes Vie Scolaire), tapez simplement 1, "
                        "2, 3 ou 4 avec le clavier.")
             .arg(img(I::ticPlanningHebdomadaire), img(I::ticSemainier), img(I::ticTableauDeBordAED),
                  img(I::ticTableauDeBordPostes));
    t << QStringLiteral("Dans un planning hebdomadaire ou le semainier de travail, pour passer de la %1Vue AED%1 à "
                        "la %1Vue Postes%1 et inversement, cliquez sur le bouton %2 ou %3 de la barre d'outils ou "
                        "utilisez simplement la touche %1Espace%1 de votre clavier.")
             .arg(q, img(I::ticVueAED), img(I::ticVuePostes));
    t << QStringLiteral("Quand vous élaborez les emplois du temps des AED de votre équipe dans un planning "
                        "hebdomadaire, vous pouvez voir automatiquement l'horaire restant à attribuer en fonction des "
                        "contrats de vos AED.");
    t << QStringLiteral("Que ce soit dans un planning hebdomadaire ou le semainier de travail ou le tableau de bord "
                        "des AED ou le tableau de bord des postes Vie Scolaire, utiliser le bouton droit de la souris "
                        "permet souvent de découvrir les actions disponibles en fonction de l'endroit où vous "
                        "cliquez.");
    t << QStringLiteral("Dans un planning hebdomadaire ou le semainier de travail, vous pouvez afficher les barrettes "
                        "en utilisant plusieurs %1modes couleurs%1.<br><br>Cliquez sur le bouton %2 de la barre "
                        "d'outils ou utilisez le raccourci clavier C par passer au %1mode couleur%1 suivant "
                        "rapidement.")
             .arg(q, img(I::ticModeCouleur));
    t << QStringLiteral("Dans un planning hebdomadaire ou le semainier de travail, vous pouvez choisir quelle(s) "
                        "information(s) afficher dans les barrettes en utilisant plusieurs %1modes informations%1."
                        "<br><br>Cliquez sur le bouton %2 de la barre d'outils ou utilisez le raccourci clavier I par "
                        "passer au %1mode information%1 suivant rapidement.")
             .arg(q, img(I::ticModeInformation));
    t << QStringLiteral("Le semainier de travail permet de suivre les horaires réellement effectués par chaque AED de "
                        "votre équipe tout au long de l'année.");
    t << QStringLiteral("Les différentes absences (récupérables ou pas) de chaque AED de votre équipe peuvent être "
                        "facilement intégrées à votre semainier de travail.");
    t << QStringLiteral("À tout moment de l'année scolaire, votre semainier de travail vous indique pour chaque AED de "
                        "votre équipe le nombre d'heures en plus ou en moins par rapport à l'horaire de travail dû.");
    t << QStringLiteral("Dans le semainier de travail, vous pouvez facilement modifier l'emploi du temps d'un ou "
                        "plusieurs AED de votre équipe pour vous adapter à tous les changements possibles.");
    // Here too %1 is an image and not the quotation mark.
    t << QStringLiteral("Pour modifier ponctuellement votre organisation, vous pouvez importer dans votre semainier "
                        "de travail un planning hebdomadaire de votre choix.<br><br>Cliquez sur le bouton %1 de la "
                        "barre d'outils.")
             .arg(img(I::ticImporterBarrettes));
    // Each tip is replaced in place, so the size stays the same during the loop: with 22 tips,
    // index 0 gets "n°1 sur 22" and index 21 "n°22 sur 22". The tip's text is inserted last, so
    // that a percent sign followed by a digit in it could not be taken for a marker of the
    // heading.
    for (int i = 0; i < t.size(); ++i)
        t[i] = QStringLiteral("<br>Conseil ou astuce n°%1 sur %2<br><br><br><br>%3").arg(i + 1).arg(t.size()).arg(t[i]);
    return t;
}

// Valid indexes go from 0 to NOMBRE_CONSEILS - 1: 21 is kept, while 22 and -1 both give 0.
int conseilValide(int aNumero)
{
    return aNumero < 0 || aNumero >= NOMBRE_CONSEILS ? 0 : aNumero;
}

// Advancing past the end comes back to the start through conseilValide: after 21 the next is 22,
// which gives 0. A last index of -1 also leads to the first tip, whether advancing or not.
int premierConseilAffiche(int aNumeroDernierConseilAffiche, bool aAvancer)
{
    return conseilValide(aAvancer ? aNumeroDernierConseilAffiche + 1 : aNumeroDernierConseilAffiche);
}

} // namespace thrx
