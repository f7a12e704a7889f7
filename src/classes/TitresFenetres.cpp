/*
 * Builds a window title from its screen number. The number is looked up in a constant table, whose
 * entry gives the text and says what goes into its "%s": nothing, one to three texts from the
 * caller, or a fixed text. The filling is done by one helper that copies the format piece by
 * piece, and the screen number is added last if the options ask for it. Nothing is stored between
 * calls, so a title must be asked for again when its texts change.
 */
#include "src/classes/TitresFenetres.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace thrx {

namespace {

// What fills the "%s" of a title: the first texts given by the screen, or a fixed text.
enum TRemplissage : int {
    // The values 0 to 3 equal the number of caller texts used, though titreFenetre goes by the
    // names and not by the values.
    AUCUN = 0,
    UN = 1,
    DEUX = 2,
    TROIS = 3,
    // From here on the value is no longer a count: NOM_PRODUIT is 4 but fills a single "%s", with
    // a text the caller does not give.
    NOM_PRODUIT,      // "Horaxis"
    EXTENSION_POSTES, // the posts file's extension
};

// One row of the table. The number of "%s" in titre should agree with remplissage: a "%s" beyond
// the texts supplied stays visible in the title, and a text beyond the last "%s" is dropped.
struct TTitre
{
    int numero;
    const char16_t *titre;
    int remplissage;
};

// The numbers have gaps (10 is followed by 13), so a row is found by its numero and not by its
// position. Rows may be added anywhere, but each numero must stay unique, since the search stops
// at the first match.
constexpr TTitre TITRES[] = {
    {5, u"Assistant de démarrage - Étape n°1\u00A0: choisir l'année scolaire", AUCUN},
    {6, u"Assistant de démarrage - Étape n°2\u00A0: définir vos plages horaires quotidiennes pour l'année scolaire %s", UN},
    {7,
     u"Assistant de démarrage - Étape n°3\u00A0: vérifier les paramètres de base et fixer vos critères de calcul des "
     u"horaires",
     AUCUN},
    {8, u"Assistant de démarrage - Étape n°4\u00A0: calendrier scolaire pour l'année scolaire %s", UN},
    {9, u"Assistant de démarrage - Étape n°5\u00A0: créer votre liste des postes \"Vie Scolaire\"", AUCUN},
    {10, u"Assistant de démarrage - Étape n°6\u00A0: créer votre équipe d'AED", AUCUN},
    {13, u"Créer un poste \"Vie Scolaire\"", AUCUN},
    {14, u"Modifier un poste \"Vie Scolaire\"", AUCUN},
    {15, u"Liste des postes \"Vie Scolaire\" habituels", AUCUN},
    {16, u"Contenu du fichier \"%s\"", UN},
    {17, u"Contenu du Presse-papiers pour ajouter des postes", AUCUN},
    {19, u"Créer un nouvel AED pour l'année scolaire %s", UN},
    {20, u"Modifier les informations d'un AED de l'année scolaire %s", UN},
    {21, u"Créer plusieurs AED", AUCUN},
    {22, u"Simulateur d'horaire hebdomadaire théorique", AUCUN},
    {23, u"Calculateur de \"réserve horaire\"", AUCUN},
    {26, u"Restaurer un fichier de données sauvegardé", AUCUN},
    {27, u"Votre organisation hebdomadaire pour %s", UN},
    {29, u"Ajouter un nouveau planning hebdomadaire", AUCUN},
    {30, u"Modifier les informations du planning hebdomadaire", AUCUN},
    {32, u"Raccourcis clavier des plannings hebdomadaires", AUCUN},
    {33, u"Ajouter des %s au planning hebdomadaire \"%s\"", DEUX},
    {34, u"Planning hebdomadaire \"%s\"", UN},
    {36, u"Service hebdomadaire prévu pour \"%s\" dans le planning \"%s\"", DEUX},
    {42, u"Raccourcis clavier du semainier de travail", AUCUN},
    {44, u"Synthèse du temps de travail de \"%s\"", UN},
    {46, u"Importer des barrettes dans le semainier depuis un planning hebdomadaire", AUCUN},
    {47, u"Ajouter une ouverture exceptionnelle le %s %s", DEUX},
    {48, u"Modifier l'ouverture exceptionnelle du %s %s", DEUX},
    {49, u"Ajouter un événement exceptionnel le %s %s %s", TROIS},
    {50, u"Modifier l'événement exceptionnel du %s %s %s", TROIS},
    {53, u"Raccourcis clavier du tableau de bord des AED", AUCUN},
    {54, u"Paramètres de base et critères de calcul des horaires", AUCUN},
    {56, u"Raccourcis clavier du tableau de bord des postes \"Vie Scolaire\"", AUCUN},
    {64, u"Saisie du mot de passe de démarrage", AUCUN},
    {65, u"Conseils et astuces d'utilisation", AUCUN},
    {66, u"Modifier le mot de passe de démarrage", AUCUN},
    {68, u"Assistant de création d'une nouvelle année scolaire - Étape n°1\u00A0: choisir l'année scolaire", AUCUN},
    {69,
     u"Assistant de création d'une nouvelle année scolaire - Étape n°2\u00A0: définir vos plages horaires quotidiennes pour "
     u"l'année scolaire %s",
     UN},
    {70,
     u"Assistant de création d'une nouvelle année scolaire - Étape n°3\u00A0: vérifier les paramètres de base et fixer vos "
     u"critères de calcul des horaires",
     AUCUN},
    {71,
     u"Assistant de création d'une nouvelle année scolaire - Étape n°4\u00A0: calendrier scolaire pour l'année scolaire %s",
     UN},
    {72,
     u"Assistant de création d'une nouvelle année scolaire - Étape n°5\u00A0: créer votre liste des postes \"Vie Scolaire\"",
     AUCUN},
    {73, u"Assistant de création d'une nouvelle année scolaire - Étape n°6\u00A0: créer votre équipe d'AED", AUCUN},
    {76, u"À propos de \"%s\"", NOM_PRODUIT},
    {78, u"Informations sur votre ordinateur et le fonctionnement de \"%s\"", NOM_PRODUIT},
    {80, u"Horaxis", AUCUN},
    {81, u"Informations de développement", AUCUN},
    {82, u"Historique des actions", AUCUN},
    {83, u"Configuration du programme", AUCUN},
    {92, u"Créer un poste \"Vie Scolaire\" depuis l'Assistant de démarrage", AUCUN},
    {93, u"Modifier un poste \"Vie Scolaire\" depuis l'Assistant de démarrage", AUCUN},
    {95, u"Créer la fiche de poste des AED pour le planning hebdomadaire \"%s\" au format Excel", AUCUN},
    {96, u"Créer la fiche de poste des AED pour le planning hebdomadaire \"%s\" au format PDF", AUCUN},
    {97, u"Exporter la liste des postes \"Vie Scolaire\" au format texte", AUCUN},
    {98, u"Exporter la liste des postes \"Vie Scolaire\" au format Excel", AUCUN},
    {99, u"Exporter la liste des postes \"Vie Scolaire\" au format PDF", AUCUN},
    {100, u"Exporter la liste des postes \"Vie Scolaire\" au format \"Horaxis\" .%s", EXTENSION_POSTES},
    {101, u"Exporter le bilan de l'internat au format Excel", AUCUN},
    {102, u"Exporter le bilan de l'internat au format PDF", AUCUN},
    {103, u"Exporter un planning hebdomadaire au format PDF", AUCUN},
    {104, u"Exporter un planning hebdomadaire au format Excel", AUCUN},
    {105, u"Exporter un rapport d'activité au format PDF", AUCUN},
    {106, u"Exporter un rapport d'activité au format Excel", AUCUN},
    {107, u"Copier votre fichier de données", AUCUN},
    {108, u"Récupérer un fichier de données", AUCUN},
};

// Each "%s" in turn replaced by the next text; the texts are not scanned again, so a
// "%s" inside one stays as it is.
QString remplit(const QString &aFormat, std::initializer_list<QString> aTextes)
{
    QString resultat;
    // Only a first estimate: the string still grows when the texts are longer than the "%s" they
    // replace.
    resultat.reserve(aFormat.size());
    auto texte = aTextes.begin();
    qsizetype debut = 0;
    // Ends when the texts run out or, by the break, when no "%s" is left. For "Planning
    // hebdomadaire \"%s\"" the marker is at 23: the 23 characters before it are copied, then the
    // text, and debut becomes 25, where the closing quote waits.
    while (texte != aTextes.end()) {
        const qsizetype position = aFormat.indexOf(QLatin1String("%s"), debut);
        if (position < 0)
            break;
        resultat += QStringView(aFormat).mid(debut, position - debut);
        resultat += *texte++;
        // Skips the two characters of "%s". The search goes on in aFormat and not in resultat,
        // which is what keeps inserted texts from being scanned.
        debut = position + 2;
    }
    // The tail after the last marker filled; with no marker at all, debut is still 0 and this
    // copies the whole format.
    resultat += QStringView(aFormat).mid(debut);
    return resultat;
}

} // namespace

QString titreFenetre(int aNumero, const TCommandLine *aOptions, const QString &aPremier, const QString &aDeuxieme,
                     const QString &aTroisieme)
{
    const auto trouve =
        std::find_if(std::begin(TITRES), std::end(TITRES), [aNumero](const TTitre &t) { return t.numero == aNumero; });
    // Leaves before the number is added, so an unknown screen gives a really empty text that the
    // caller can test.
    if (trouve == std::end(TITRES))
        return QString();
    const QString format = QString::fromUtf16(trouve->titre);
    QString titre;
    switch (trouve->remplissage) {
    // Texts given beyond those the row asks for are not passed on, so a screen may hand over more
    // than its title uses.
    case UN:
        titre = remplit(format, {aPremier});
        break;
    case DEUX:
        titre = remplit(format, {aPremier, aDeuxieme});
        break;
    case TROIS:
        titre = remplit(format, {aPremier, aDeuxieme, aTroisieme});
        break;
    case NOM_PRODUIT:
        titre = remplit(format, {QStringLiteral("Horaxis")});
        break;
    case EXTENSION_POSTES:
        titre = remplit(format, {QStringLiteral("hrxpostes")});
        break;
    // AUCUN comes here and the format is copied without a search, so a "%s" in such a row survives
    // for a later replacement.
    default:
        titre = format;
        break;
    }
    // Capture wins over Numeros. The suffix is added after the filling, so it cannot disturb the
    // markers: screen 65 ends in " [#65]".
    if (aOptions && aOptions->Numeros && !aOptions->Capture)
        return titre + QStringLiteral(" [#") + QString::number(aNumero) + QLatin1Char(']');
    return titre;
}

} // namespace thrx
