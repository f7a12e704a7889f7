/*
 * Turns a compile-time table of numbered actions into a catalogue searched by number. The first
 * call of instance() runs the constructor, which passes the rows one by one to ajoute(); that
 * fills the vector FActions in table order and the hash FIndices, from number to position in the
 * vector. Lookups then go from number to FIndices to FActions, so the two containers must grow
 * together and no entry may move. A number without a row is an ordinary case: it gets the neutral
 * category and a text that says so.
 */
#include "src/classes/modele/TListeNouvellesActionsDisponibles.h"

#include "zk/src/Exception.h"

namespace thrx {

namespace {

// Short aliases keep the table rows compact. The category is set row by row and cannot be deduced
// from the text: keyboard shortcut A (-121) is G, while shortcut B (-122) is N.
constexpr TCategoriesActions N = TCategoriesActions::tcaNeutre;
// Used for changes of what the screen shows, such as the tab (-26), the summary panel (-37 to -43)
// or the zoom (-159 to -168).
constexpr TCategoriesActions G = TCategoriesActions::tcaGUI;
// Carried for example by the rows that add or delete a post or an AED, and also by the moves from
// week to week (-207 to -212), though their texts only speak of display.
constexpr TCategoriesActions D = TCategoriesActions::tcaDonnees;

// A row holds only an integer, an enumeration value and a pointer, so the whole table can be
// constexpr. Rows are initialised by position: reordering these fields means rewriting every row.
struct TLigneCatalogue
{
    // Must be negative and unique, which ajoute() checks when the row is copied, not the compiler.
    // Gaps are allowed: no row has -4 to -7, so those numbers are unknown to the catalogue.
    int numero;
    TCategoriesActions categorie;
    // Points to a UTF-16 literal that lives as long as the program, so the row owns nothing. The
    // literal's closing zero is what lets QString::fromUtf16() find the length.
    const char16_t *description;
};

// One row per action, in the order of the catalogue (-176 comes before -175). The
// descriptions are the journal's texts: stored journals show them as they are.
constexpr TLigneCatalogue CATALOGUE[] = {
    {-1, N, u"Démarrage du programme"},
    {-2, N, u"Quitter le programme"},
    {-3, D, u"Mise à jour du programme vers une nouvelle version"},
    {-8, D, u"Modification des paramètres du programme"},
    {-9, D, u"Création du fichier de données"},
    {-10, N, u"Chargement des données"},
    {-11, N, u"Sauvegarde des données"},
    {-12, N, u"Sauvegarde automatique des données"},
    {-13, N, u"Restaurer un fichier sauvegardé"},
    {-14, N, u"Copie du fichier de données actuel"},
    {-15, N, u"Récupération d'n fichier de données"},
    {-16, N, u"Requête pour savoir si une nouvelle version est disponible"},
    {-20, N, u"Voir la vidéo de présentation"},
    {-21, N, u"Voir l'aide en ligne"},
    {-22, N, u"Voir la page d'aide sur la version bêta"},
    {-23, N, u"Voir la page d'aide sur la version portable"},
    {-24, N, u"Voir les tutoriels vidéos"},
    {-25, N, u"Voir les Conditions Générales d'Utilisation"},
    {-26, G, u"Changement d'onglet"},
    {-27, G, u"Changement de granularité"},
    {-28, G, u"Changement de mode d'affichage horizontal/vertical"},
    {-29, G, u"Mise à jour de la liste des AED affichés"},
    {-30, G, u"Mise à jour de la liste des postes affichés"},
    {-31, G, u"Changement du mode de coloration des barrettes"},
    {-32, G, u"Changement du mode d'affichage des informations des barrettes"},
    {-33, G, u"Changement du mode d'affichage du panneau du résumé des services"},
    {-34, G, u"Changement dans la liste des jours affichés"},
    {-35, G, u"Changement mode AED / mode postes"},
    {-36, G, u"Changement dans l'affichage de la ligne des effectifs"},
    {-37, G, u"Minimiser le panneau du résumé des services"},
    {-38, G, u"Maximiser le panneau du résumé des services"},
    {-39, G, u"Retailler le panneau du résumé des services"},
    {-40, G, u"Afficher/masquer le panneau du résumé des services"},
    {-41, G, u"Changement de l'arrondi dans le panneau du résumé des services"},
    {-42, G, u"Changement de l'ordre des colonnes dans le panneau du résumé des services"},
    {-43, G, u"Changement de visibilité des colonnes du panneau du résumé des services"},
    {-44, D, u"Étape 1 de l'Assistant de démarrage validée"},
    {-45, D, u"Étape 2 de l'Assistant de démarrage validée"},
    {-46, D, u"Étape 3 de l'Assistant de démarrage validée"},
    {-47, D, u"Étape 4 de l'Assistant de démarrage validée"},
    {-48, D, u"Étape 5 de l'Assistant de démarrage validée"},
    {-49, D, u"Étape 6 de l'Assistant de démarrage validée"},
    {-50, D, u"Assistant de démarrage validé"},
    {-51, D, u"Masquage du message d'information d'après \"Assistant de démarrage\""},
    {-52, D, u"Assistant de démarrage réinitialisé"},
    {-53, D, u"Ajouter un groupe d'affichage d'AED"},
    {-54, D, u"Modifier le nom d'un groupe d'affichage d'AED"},
    {-55, D, u"Modifier la composition d'un groupe d'affichage d'AED"},
    {-56, D, u"Supprimer un groupe d'affichage d'AED"},
    {-57, D, u"Supprimer tous les groupes d'affichage d'AED"},
    {-58, D, u"Ajouter un planning hebdomadaire"},
    {-59, D, u"Supprimer un planning hebdomadaire"},
    {-60, D, u"Modifier le nom d'un planning hebdomadaire"},
    {-61, D, u"Modifier le commentaire d'un planning hebdomadaire"},
    {-62, D, u"Verrouiller/déverrouiller un planning hebdomadaire"},
    {-63, D, u"Changer de planning hebdomadaire actif"},
    {-64, N, u"Afficher le planning hebdomadaire actif dans une fenêtre détachée"},
    {-65, N, u"Fermer la fenêtre d'un planning hebdomadaire détaché"},
    {-66, N, u"Exporter une fiche de postes"},
    {-67, D, u"Modifier l'en-tête ou le pied de page de la fiche de postes"},
    {-68, N, u"Exporter le bilan de l'internat"},
    {-69, D, u"Modifier l'en-tête ou le pied de page du bilan de l'internat"},
    {-70, N, u"Exporter un planning hebdomadaire en PDF"},
    {-71, D, u"Modifier l'en-tête ou le pied de page de l'exportation d'un planning"},
    {-72, N, u"Affichage de la fenêtre principale"},
    {-75, N, u"Affichage de la boîte de dialogue \"Restaurer un fichier de données\""},
    {-76, N, u"Affichage de la boîte de dialogue \"Choisir une année scolaire\""},
    {-77, N, u"Affichage de la boîte de dialogue \"Créer les plages horaires quotidiennes\""},
    {-78, N, u"Affichage de la boîte de dialogue \"Paramètres métier\""},
    {-79, N, u"Affichage de la boîte de dialogue \"Créer le calendrier scolaire\""},
    {-80, N, u"Affichage de la boîte de dialogue \"Créer les postes Vie Scolaire\""},
    {-81, N, u"Affichage de la boîte de dialogue \"Créer l'équipe des AED\""},
    {-82, N, u"Affichage de la boîte de dialogue \"Créer un poste Vie Scolaire\""},
    {-83, N, u"Affichage de la boîte de dialogue \"Modifier un poste Vie Scolaire\""},
    {-84, N, u"Affichage de la boîte de dialogue \"Créer un AED\""},
    {-85, N, u"Affichage de la boîte de dialogue \"Modifier un AED\""},
    {-86, N, u"Affichage de la boîte de dialogue \"Historique des actions\""},
    {-87, N,
     u"Affichage de la boîte de dialogue \"Copier votre fichier de données actuel (sur une clé USB par exemple)\""},
    {-88, N, u"Affichage de la boîte de dialogue \"Détail de l'activité d'un AED\""},
    {-89, N, u"Affichage de la boîte de dialogue \"Exportation d'un planning hebdomadaire en PDF\""},
    {-90, N, u"Affichage de la boîte de dialogue \"Créer plusieurs AED\""},
    {-91, N, u"Affichage de la boîte de dialogue \"Voir l'organisation annuelle actuelle\""},
    {-92, N, u"Affichage de la boîte de dialogue \"Ajouter un planning hebdomadaire\""},
    {-93, N, u"Affichage de la boîte de dialogue \"Modifier un planning hebdomadaire\""},
    {-94, N, u"Affichage de la boîte de dialogue \"Récupérer un fichier de données\""},
    {-95, N, u"Affichage de la boîte de dialogue \"Afficher un planning hebdomadaire détaché\""},
    {-96, N, u"Affichage de la boîte de dialogue \"Ajouter un ou plusieurs barrettes au planning hebdomadaire"},
    {-97, N, u"Affichage de la boîte de dialogue \"Configuration du programme\""},
    {-98, N, u"Affichage de la boîte de dialogue \"Importer des barrettes dans le semainier\""},
    {-99, N, u"Affichage de la boîte de dialogue \"Saisie du mot de passe au démarrage\""},
    {-100, N,
     u"Affichage de la boîte de dialogue \"Ajouter/modifier un/une événement/ouverture exceptionnel/exceptionnelle\""},
    {-102, N, u"Affichage de la boîte de dialogue \"Information de démarrage de la version bêta\""},
    {-103, N, u"Affichage de la boîte de dialogue \"Conseils de démarrage\""},
    {-104, N, u"Affichage de la boîte de dialogue \"Raccourcis clavier\""},
    {-105, N, u"Affichage de la boîte de dialogue \"Modifier le mot de passe de démarrage\""},
    {-107, N, u"Affichage de la boîte de dialogue \"Contenu du Presse-papiers\""},
    {-108, N, u"Affichage de la boîte de dialogue \"Informations de développement\""},
    {-109, N, u"Affichage de la boîte de dialogue \"À propos de\""},
    {-110, N, u"Affichage de la boîte de dialogue \"Exporter la liste des postes\""},
    {-111, N, u"Affichage de la boîte de dialogue \"Simulateur d'horaire hebdomadaire théorique\""},
    {-112, N, u"Affichage de la boîte de dialogue \"Voir le calendrier scolaire actuel\""},
    {-113, N, u"Affichage de la boîte de dialogue \"Calculateur de réserve horaire\""},
    {-114, N, u"Affichage de la boîte de dialogue \"Créer le semainier de travail\""},
    {-115, N, u"Affichage de la boîte de dialogue \"Choisir une durée\""},
    {-116, N, u"Affichage de la boîte de dialogue \"Informations techniques\""},
    {-118, N, u"Affichage de la boîte de dialogue \"Créer les fiches de postes\""},
    {-119, N, u"Affichage de la boîte de dialogue \"Créer le bilan de l'internat\""},
    {-120, N, u"Affichage de la boîte de dialogue \"Créer un rapport d'activité\""},
    {-121, G, u"Raccourci clavier A"},
    {-122, N, u"Raccourci clavier B"},
    {-123, G, u"Raccourci clavier C"},
    {-124, G, u"Raccourci clavier D"},
    {-125, G, u"Raccourci clavier E"},
    {-126, G, u"Raccourci clavier F"},
    {-127, N, u"Raccourci clavier G"},
    {-128, G, u"Raccourci clavier H"},
    {-129, G, u"Raccourci clavier I"},
    {-130, G, u"Raccourci clavier J"},
    {-131, N, u"Raccourci clavier K"},
    {-132, G, u"Raccourci clavier L"},
    {-133, G, u"Raccourci clavier M"},
    {-134, G, u"Raccourci clavier N"},
    {-135, G, u"Raccourci clavier O"},
    {-136, G, u"Raccourci clavier P"},
    {-137, G, u"Raccourci clavier Q"},
    {-138, G, u"Raccourci clavier R"},
    {-139, G, u"Raccourci clavier S"},
    {-140, G, u"Raccourci clavier T"},
    {-141, G, u"Raccourci clavier V"},
    {-142, N, u"Raccourci clavier X"},
    {-143, G, u"Raccourci clavier Y"},
    {-144, G, u"Raccourci clavier Z"},
    {-145, N, u"Raccourci clavier : ou /"},
    {-146, G, u"Raccourci clavier ESPACE"},
    {-147, N, u"Raccourci clavier <"},
    {-148, G, u"Raccourci clavier +"},
    {-149, G, u"Raccourci clavier -"},
    {-150, G, u"Raccourci clavier Ctrl H"},
    {-151, G, u"Raccourci clavier Ctrl L"},
    {-152, G, u"Raccourci clavier Ctrl Z"},
    {-153, G, u"Raccourci clavier Ctrl +"},
    {-154, G, u"Raccourci clavier Ctrl -"},
    {-155, G, u"Raccourci clavier Shift Flèche Gauche"},
    {-156, G, u"Raccourci clavier Shift Flèche Droite"},
    {-157, G, u"Raccourci clavier Shift Flèche Haut"},
    {-158, G, u"Raccourci clavier Shift Flèche Bas"},
    {-159, G, u"Zoom par défaut"},
    {-160, G, u"Zoom plus"},
    {-161, G, u"Zoom moins"},
    {-162, G, u"Zoom pour occuper toute la largeur"},
    {-163, G, u"Zoom pour occuper toute la hauteur"},
    {-164, G, u"Zoom pour agrandir la largeur des colonnes"},
    {-165, G, u"Zoom pour diminuer la largeur des colonnes"},
    {-166, G, u"Zoom pour agrandir la largeur des lignes"},
    {-167, G, u"Zoom pour diminuer la largeur des lignes"},
    {-168, G, u"Verrouiller/déverrouiller le zoom"},
    {-169, D, u"Ajout d'un événement exceptionnel"},
    {-170, D, u"Modification d'un événement exceptionnel"},
    {-171, D, u"Suppression d'un événement exceptionnel"},
    {-172, D, u"Ajout d'une ouverture exceptionnelle"},
    {-173, D, u"Modification d'une ouverture exceptionnelle"},
    {-174, D, u"Suppression d'une ouverture exceptionnelle"},
    {-176, N, u"Charger l'organisation hebdomadaire depuis un fichier"},
    {-175, N, u"Sauver l'organisation hebdomadaire dans un fichier"},
    {-177, D, u"Modifier l'organisation hebdomadaire actuelle"},
    {-178, D, u"Ajouter une année scolaire"},
    {-179, D, u"Supprimer une année scolaire"},
    {-180, D, u"Activer une année scolaire"},
    {-181, D, u"Ajouter un poste \"Vie Scolaire\""},
    {-182, D, u"Modifier un poste \"Vie Scolaire\""},
    {-183, D, u"Supprimer un poste \"Vie Scolaire\""},
    {-184, D, u"Ajouter au moins 2 postes \"Vie Scolaire\""},
    {-185, D, u"Supprimer la liste des postes \"Vie Scolaire\""},
    {-186, D, u"Colorer automatiquement les postes \"Vie Scolaire\""},
    {-187, D, u"Annuler la coloration automatique des postes \"Vie Scolaire\""},
    {-188, N, u"Sauver la liste des postes dans un fichier"},
    {-189, N, u"Copier la liste des postes dans le Presse-Papiers"},
    {-190, N, u"Charger la liste des postes \"Vie Scolaire\" depuis un fichier"},
    {-191, N, u"Coller la liste des postes \"Vie Scolaire\" depuis la liste des postes habituels"},
    {-192, N, u"Coller la liste des postes \"Vie Scolaire\" depuis le Presse-Papiers"},
    {-193, D, u"Ajouter un AED"},
    {-194, D, u"Ajouter plusieurs AED"},
    {-195, D, u"Dupliquer un AED"},
    {-196, D, u"Supprimer un AED"},
    {-197, D, u"Désactiver un AED"},
    {-198, D, u"Réactiver un AED"},
    {-199, D, u"Modifier un AED"},
    {-200, D, u"Modifier la couleur personnalisée d'un AED"},
    {-201, D, u"Supprimer la liste des AED"},
    {-202, D, u"Colorer automatiquement les AED"},
    {-203, D, u"Annuler la coloration automatique des AED"},
    {-204, N, u"Sauver la liste des AED dans un fichier"},
    {-205, D, u"Création du semainier de travail"},
    {-206, D, u"Suppression du semainier de travail"},
    {-207, D, u"Afficher la semaine suivante"},
    {-208, D, u"Afficher la semaine précédente"},
    {-209, D, u"Afficher la semaine courante"},
    {-210, D, u"Afficher la première semaine"},
    {-211, D, u"Afficher la dernière semaine"},
    {-212, D, u"Choisir la semaine affichée"},
    {-213, N, u"Exporter un rapport d'activité"},
    {-214, D, u"Modifier l'en-tête ou le pied de page du rapport d'activité"},
    {-215, D, u"Étape 1 de l'Assistant \"Nouvelle année scolaire\" validée"},
    {-216, D, u"Étape 2 de l'Assistant \"Nouvelle année scolaire\" validée"},
    {-217, D, u"Étape 3 de l'Assistant \"Nouvelle année scolaire\" validée"},
    {-218, D, u"Étape 4 de l'Assistant \"Nouvelle année scolaire\" validée"},
    {-219, D, u"Étape 5 de l'Assistant \"Nouvelle année scolaire\" validée"},
    {-220, D, u"Étape 6 de l'Assistant \"Nouvelle année scolaire\" validée"},
    {-221, D, u"Assistant \"Nouvelle année scolaire\" abandonné"},
};

} // namespace

const TListeActionsDisponibles &TListeActionsDisponibles::instance()
{
    // Constructed when control first reaches this line. A second thread arriving meanwhile waits
    // until the constructor has finished, so no caller sees a half-filled catalogue.
    static const TListeActionsDisponibles catalogue;
    return catalogue;
}

// Copies the static table into the searchable containers. The order of the rows becomes the order
// of actions(), so -176 stands just before -175 there too; lookups by number do not depend on it.
TListeActionsDisponibles::TListeActionsDisponibles()
{
    // One allocation is enough, since the final size is known from the array. The vector's size
    // stays 0 after it, which ajoute() relies on for its first position.
    FActions.reserve(std::size(CATALOGUE));
    // The text is converted here, once per row, so that later calls hand out ready QStrings.
    // Reading UTF-16 keeps accents such as the É of "Étape" independent of the system's 8-bit
    // encoding.
    for (const TLigneCatalogue &ligne : CATALOGUE)
        ajoute(ligne.numero, ligne.categorie, QString::fromUtf16(ligne.description));
}

// Adds one action to both containers and keeps their invariant: the value stored in FIndices for a
// number is the position of that action in FActions. Only the constructor calls it.
void TListeActionsDisponibles::ajoute(int aNumeroUnique, TCategoriesActions aCategorieAction,
                                      const QString &aDescription)
{
    // Runs before either container is touched. A duplicate must be caught here because
    // QHash::insert() replaces the value of an existing key: the number would then lead to the
    // later row while the earlier one stayed in FActions. Zero and positive numbers fail the first
    // test, without a lookup.
    zk::Assert(aNumeroUnique < 0 && !FIndices.contains(aNumeroUnique),
               QStringLiteral("Numéro d'action %1 invalide dans le catalogue").arg(aNumeroUnique));
    // effectif() is read before the push_back(), so it is the position the new entry is about to
    // take. For -1 it is 0; -8 is the fourth row, after -1, -2 and -3, and gets 3. Swapping the
    // two lines would shift every index by one.
    FIndices.insert(aNumeroUnique, effectif());
    // Appending leaves the positions already stored in FIndices valid; inserting in the middle or
    // sorting FActions would break them.
    FActions.push_back({aNumeroUnique, aCategorieAction, aDescription});
}

// Finds the category through the hash, without walking the vector. For -9 the hash gives 4, and
// FActions[4] carries tcaDonnees; for -4 there is no entry and the answer is tcaNeutre. Rows
// marked N give that same answer, so existe() is needed to tell the two cases apart.
TCategoriesActions TListeActionsDisponibles::renvoieCategorie(int aNumeroUnique) const
{
    // QHash::value() would give 0 for a missing number, and 0 is also the valid position of -1;
    // the iterator keeps the two apart.
    const auto indice = FIndices.constFind(aNumeroUnique);
    // The end test comes first because the iterator may only be dereferenced when something was
    // found. The cast loses nothing: positions come from effectif() and are never negative.
    return indice == FIndices.cend() ? TCategoriesActions::tcaNeutre
                                     : FActions[static_cast<std::size_t>(*indice)].FCategorieAction;
}

// Follows the same path as renvoieCategorie(), for the text. -10 leads to position 5 and
// "Chargement des données"; -4 has no position and gives "L'action numéro -4 n'existe pas". The
// result is never empty, so a caller cannot detect an unknown number by testing for an empty text.
QString TListeActionsDisponibles::renvoieDescription(int aNumeroUnique) const
{
    const auto indice = FIndices.constFind(aNumeroUnique);
    return indice == FIndices.cend() ? descriptionActionInconnue(aNumeroUnique)
                                     : FActions[static_cast<std::size_t>(*indice)].FDescription;
}

// Static, because it needs nothing from the catalogue. It does not look the number up either:
// given -1 it would also say that the action does not exist, so the test belongs to the caller.
QString TListeActionsDisponibles::descriptionActionInconnue(int aNumeroUnique)
{
    // A plain %1 ignores the system's language, so the number is written with its sign and without
    // group separators.
    return QStringLiteral("L'action numéro %1 n'existe pas").arg(aNumeroUnique);
}

} // namespace thrx
