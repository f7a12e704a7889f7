// Users and their start-up passwords, the catalogue of actions, former action numbers
// and the journal's entries.
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/modele/EmpreinteMotDePasse.h"
#include "src/classes/modele/TListeNouvellesActionsDisponibles.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "src/classes/readWrite/DroitsUtilisateur.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"

#include "EnregistrementsTexte.h"

#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <optional>

using namespace thrx;
using namespace testmodele;

namespace {

using C = TCategoriesActions;

// Index of the password in a user's record: signature, version, tag, id, name, password.
constexpr int INDICE_MOT_DE_PASSE = 5;

// Returns the text of the zk::Exception thrown by aAction, or an empty string when nothing is
// thrown, so a non-empty result also proves the refusal. Exceptions of other types are not caught
// here and make the calling test fail.
QString messageDe(const std::function<void()> &aAction)
{
    try {
        aAction();
    } catch (const zk::Exception &e) {
        return e.message();
    }
    return QString();
}

// A user's record whose password field holds aMotDePasse as it stands (an older file,
// or a damaged one).
QByteArray utilisateurAvecChampMotDePasse(const QString &aNom, const QString &aChamp)
{
    // The object is built with an empty password, so neither the length check nor the hashing
    // touches the value under test. That value is put into the record afterwards, as text.
    TUtilisateur modele(aNom, QString(), false);
    // The old-file test below checks that this identifier 7 comes back, which shows that the
    // neighbouring fields are still read in their places.
    modele.setId(7);
    QStringList champs = enregistrements(modele);
    champs[INDICE_MOT_DE_PASSE] = aChamp;
    return fluxDeTextes(champs);
}

} // namespace

TEST(CatalogueActions, TailleCategoriesEtDescriptions)
{
    const TListeActionsDisponibles &catalogue = TListeActionsDisponibles::instance();
    // An ASSERT rather than an EXPECT: the direct indexing at positions 162 and 163 further down
    // would run past the end of a much shorter catalogue.
    ASSERT_EQ(catalogue.effectif(), 209);

    // A set drops duplicates, so finding 209 numbers in it for 209 actions proves that no number
    // is used twice.
    QSet<int> numeros;
    // One counter per category, indexed by its ordinal. A fifth category would need a larger array
    // here, or the increment in the loop would write outside it.
    int parCategorie[4] = {};
    for (const TNouvelleActionProgramme &a : catalogue.actions()) {
        // The sign tells the two numberings apart: catalogue numbers are below zero, while the
        // former numbers converted further down start at 0.
        EXPECT_LT(a.FNumeroUnique, 0);
        numeros.insert(a.FNumeroUnique);
        ++parCategorie[ordinal(a.FCategorieAction)];
    }
    EXPECT_EQ(numeros.size(), 209);
    // No action carries tcaToutes. It exists as a choice of its own, named "[Toutes]", and is also
    // the result for a category name that is not recognised.
    EXPECT_EQ(parCategorie[ordinal(C::tcaToutes)], 0);
    EXPECT_EQ(parCategorie[ordinal(C::tcaNeutre)], 79);
    EXPECT_EQ(parCategorie[ordinal(C::tcaGUI)], 60);
    // The counts add up to the whole catalogue: 0 + 79 + 60 + 70 = 209. Adding an action means
    // changing its category's count and both totals of 209.
    EXPECT_EQ(parCategorie[ordinal(C::tcaDonnees)], 70);
    // -176 is added just before -175.
    EXPECT_EQ(catalogue.actions()[162].FNumeroUnique, -176);
    // Positions follow the order in which actions are added, not their numbers, so sorting the
    // catalogue would break this pair of checks.
    EXPECT_EQ(catalogue.actions()[163].FNumeroUnique, -175);

    struct Cas
    {
        int numero;
        C categorie;
        const char *description;
    };
    // Descriptions are compared character for character, so any change of wording in the catalogue
    // has to be repeated here.
    const Cas cas[] = {
        {-1, C::tcaNeutre, "Démarrage du programme"},
        {-3, C::tcaDonnees, "Mise à jour du programme vers une nouvelle version"},
        {-15, C::tcaNeutre, "Récupération d'n fichier de données"},
        {-26, C::tcaGUI, "Changement d'onglet"},
        {-43, C::tcaGUI, "Changement de visibilité des colonnes du panneau du résumé des services"},
        {-51, C::tcaDonnees, "Masquage du message d'information d'après \"Assistant de démarrage\""},
        {-72, C::tcaNeutre, "Affichage de la fenêtre principale"},
        {-96, C::tcaNeutre,
         "Affichage de la boîte de dialogue \"Ajouter un ou plusieurs barrettes au planning hebdomadaire"},
        {-100, C::tcaNeutre,
         "Affichage de la boîte de dialogue \"Ajouter/modifier un/une événement/ouverture "
         "exceptionnel/exceptionnelle\""},
        {-121, C::tcaGUI, "Raccourci clavier A"},
        {-122, C::tcaNeutre, "Raccourci clavier B"},
        {-145, C::tcaNeutre, "Raccourci clavier : ou /"},
        {-147, C::tcaNeutre, "Raccourci clavier <"},
        {-168, C::tcaGUI, "Verrouiller/déverrouiller le zoom"},
        {-169, C::tcaDonnees, "Ajout d'un événement exceptionnel"},
        {-175, C::tcaNeutre, "Sauver l'organisation hebdomadaire dans un fichier"},
        {-176, C::tcaNeutre, "Charger l'organisation hebdomadaire depuis un fichier"},
        {-204, C::tcaNeutre, "Sauver la liste des AED dans un fichier"},
        {-213, C::tcaNeutre, "Exporter un rapport d'activité"},
        {-221, C::tcaDonnees, "Assistant \"Nouvelle année scolaire\" abandonné"},
    };
    for (const Cas &k : cas) {
        // Adds the action number to a failure report; without it, a failing comparison in the loop
        // would not say which entry is concerned.
        SCOPED_TRACE(k.numero);
        EXPECT_EQ(TActionAssistant::renvoieCategorieAction(k.numero), k.categorie);
        EXPECT_EQ(TActionAssistant::renvoieDescription(k.numero), QString::fromUtf8(k.description));
    }
}

TEST(CatalogueActions, NumeroAbsentNeutreEtDecrit)
{
    // Mixes gaps inside the numbering, such as -4 between -3 and later numbers, with -222, just
    // past the -221 of the table above, and a value far outside.
    for (const int numero : {-4, -7, -17, -73, -101, -106, -117, -222, -100000}) {
        SCOPED_TRACE(numero);
        EXPECT_FALSE(TListeActionsDisponibles::instance().existe(numero));
        // An unknown number is not an error for the lookups: they fall back to the neutral
        // category and a sentence quoting the number, for -4 "L'action numéro -4 n'existe pas".
        // Callers that need to know must ask existe().
        EXPECT_EQ(TActionAssistant::renvoieCategorieAction(numero), C::tcaNeutre);
        EXPECT_EQ(TActionAssistant::renvoieDescription(numero),
                  QStringLiteral("L'action numéro %1 n'existe pas").arg(numero));
    }
}

TEST(AnciensNumeros, ConversionDescriptionsEtCategories)
{
    struct Cas
    {
        int ancien;
        int nouveau;
    };
    // The correspondence is no simple offset: 0 gives -40, 1 gives -38 and 3 gives -41. Numbers
    // without a counterpart come back as they are, and so do the current numbers -5 and -1, which
    // can therefore be passed through again without harm.
    const Cas conversions[] = {
        {0, -40},
        {1, -38},
        {2, -37},
        {3, -41},
        {4, -42},
        {5, -53},
        {9, -57},
        {10, -169},
        {15, -174},
        {16, -159},
        {25, -168},
        {26, -16},
        {29, -10},
        {30, -11},
        {31, -9},
        {34, -13},
        {38, -20},
        {39, -12},
        {41, -14},
        {42, -15},
        {43, -26},
        {46, -8},
        {47, -1},
        {48, -2},
        {49, -3},
        {50, -178},
        {52, -180},
        {58, -175},
        {59, -176},
        {60, -181},
        {61, -184},
        {62, -183},
        {63, -182},
        {64, -185},
        {78, -199},
        {79, -201},
        {82, -204},
        {83, -44},
        {90, -51},
        {91, -215},
        {96, -220},
        {115, -205},
        {119, -209},
        {120, -212},
        {143, -58},
        {145, -60},
        {146, -63},
        {150, -67},
        {151, -214},
        {152, -68},
        {153, -69},
        {154, -71},
        {155, -70},
        {180, -72},
        {183, -75},
        {194, -86},
        {196, -88},
        {205, -97},
        {210, -103},
        {211, -104},
        {215, -108},
        {216, -109},
        {217, -111},
        {219, -113},
        {221, -116},
        {223, -118},
        {225, -120},
        {230, -39},
        {231, -43},
        {232, -121},
        {269, -158},
        // unchanged
        {27, 27},
        {35, 35},
        {36, 36},
        {103, 103},
        {195, 195},
        {229, 229},
        {270, 270},
        {-5, -5},
        {-1, -1},
    };
    for (const Cas &k : conversions) {
        SCOPED_TRACE(k.ancien);
        EXPECT_EQ(TActionAssistant::conversion(k.ancien), k.nouveau);
    }

    // Every converted former number lands on a distinct action of the catalogue.
    QSet<int> cibles;
    int converties = 0;
    // Covers 0 to 269, the last former number with a counterpart (-158). 270, checked above, is
    // already left unchanged.
    for (int ancien = 0; ancien < 270; ++ancien) {
        const int nouveau = TActionAssistant::conversion(ancien);
        // An unchanged result is how conversion() signals that there is no counterpart; such
        // numbers are left out of the count and of the set of targets.
        if (nouveau == ancien)
            continue;
        ++converties;
        EXPECT_TRUE(TListeActionsDisponibles::instance().existe(nouveau)) << ancien;
        cibles.insert(nouveau);
    }
    // Of the 270 numbers tried, 175 are converted and 95 stay as they are. The total catches an
    // entry lost or added even when it is not in the table above.
    EXPECT_EQ(converties, 175);
    // Equal sizes mean that no two former numbers share a target, so two different old actions
    // cannot merge into one when they are converted.
    EXPECT_EQ(cibles.size(), converties);

    struct Reste
    {
        int numero;
        C categorie;
        const char *description;
    };
    // These positive numbers are looked up directly, without conversion(). The lookups still know
    // many of them, and those without a text, such as 36 and 270, give "DESCRIPTION NON
    // RENSEIGNÉE" instead of the "n'existe pas" sentence used for absent negative numbers.
    const Reste restes[] = {
        {35, C::tcaNeutre, "Redémarrage le programme"},
        {36, C::tcaNeutre, "DESCRIPTION NON RENSEIGNÉE"},
        {44, C::tcaGUI, "Changement de granularité"},
        {53, C::tcaDonnees, "Activer un utilisateur"},
        {103, C::tcaDonnees, "Modifier le poste d'une barrette du semainier "},
        {111, C::tcaDonnees, "Transformer une barrette du semainier en barrette \"Hors contrat\""},
        {137, C::tcaNeutre, "Copier une barrette dans le Presse-Papiers dans le semainier"},
        {165, C::tcaNeutre, "Copier une barrette dans le Presse-Papiers"},
        {179, C::tcaDonnees, "Permuter les barrettes de nuit dans le planning hebdomadaire actif"},
        {207, C::tcaNeutre, "Affichage de la boîte de dialogue \"Saisie du mot de passe au démarrage\""},
        {229, C::tcaGUI, "Changement du mode d'affichage des informations des barrettes"},
        {270, C::tcaNeutre, "DESCRIPTION NON RENSEIGNÉE"},
    };
    for (const Reste &k : restes) {
        SCOPED_TRACE(k.numero);
        EXPECT_EQ(TActionAssistant::renvoieCategorieAction(k.numero), k.categorie);
        EXPECT_EQ(TActionAssistant::renvoieDescription(k.numero), QString::fromUtf8(k.description));
    }
}

TEST(CategoriesActions, NomsExacts)
{
    // The order matters as well as the names: the list is compared element by element.
    EXPECT_EQ(TActionAssistant::renvoieDescriptionsCategories(),
              QStringList({"[Toutes]", "Neutre", "GUI", QStringLiteral("Données")}));
    EXPECT_EQ(TActionAssistant::renvoieDescription(C::tcaDonnees), QStringLiteral("Données"));
    EXPECT_EQ(TActionAssistant::renvoieCategorieAction(QStringLiteral("GUI")), C::tcaGUI);
    // Names are matched with their case, and an unknown one gives tcaToutes rather than an
    // exception. A caller cannot tell a misspelt name from "[Toutes]" by its category alone.
    EXPECT_EQ(TActionAssistant::renvoieCategorieAction(QStringLiteral("gui")), C::tcaToutes);
    EXPECT_EQ(TActionAssistant::renvoieCategorieAction(QStringLiteral("Données")), C::tcaDonnees);
}

TEST(ActionUtilisateur, FluxEtAnciensNumeros)
{
    // The clock is fixed before any action is built, so that the date and time checked after
    // reading are known to the minute.
    const zk::THorlogeFixee horloge(QDateTime(QDate(2025, 10, 3), QTime(14, 30)));
    TUtilisateur marie(QStringLiteral("Durand Marie"), QString(), false);
    marie.setId(4);

    // A former number (47) is read back as its current counterpart.
    const TActionUtilisateur ancienne(&marie, 47, QStringLiteral("remarque"), true,
                                      TStatusActionUtilisateur::tsaPrivate);
    EXPECT_TRUE(ancienne.sessionCourante());
    // Has to be checked before the write below, which changes this state.
    EXPECT_FALSE(ancienne.perimee());
    const QByteArray octets = ecritEnMemoire(ancienne);
    // Writing has an effect on the object even though it is const: perimee() goes from false to
    // true once the action has been written.
    EXPECT_TRUE(ancienne.perimee());

    const auto lue = relit<TActionUtilisateur>(octets);
    EXPECT_EQ(lue.utilisateurId(), 4);
    EXPECT_EQ(lue.nomUtilisateur(), QStringLiteral("Durand Marie"));
    EXPECT_TRUE(lue.toujoursCollectee());
    EXPECT_TRUE(lue.privee());
    EXPECT_TRUE(lue.perimee());
    // An action that comes from a stream belongs to an earlier session, unlike the one just built
    // above, and is already perimee.
    EXPECT_FALSE(lue.sessionCourante());
    // The category and description now come from the current catalogue, through the same
    // correspondence as conversion(47) = -1.
    EXPECT_EQ(lue.action().numeroUnique(), -1);
    EXPECT_EQ(lue.action().description(), QStringLiteral("Démarrage du programme"));
    EXPECT_EQ(lue.action().remarque(), QStringLiteral("remarque"));
    EXPECT_EQ(zk::enQDateTime(lue.action().dateTime()), QDateTime(QDate(2025, 10, 3), QTime(14, 30)));
    // date() keeps the day and drops the time: 14:30 on 3 October becomes midnight of the same
    // day.
    EXPECT_EQ(zk::enQDateTime(lue.action().date()), QDateTime(QDate(2025, 10, 3), QTime(0, 0)));

    // Without a user no name is written, and none is read back.
    const TActionUtilisateur anonyme(nullptr, 0, QString(), false, TStatusActionUtilisateur::tsaProtected);
    const QStringList champs = enregistrements(anonyme);
    // The missing name makes the record one field shorter, so the fields after it move up by one
    // place. The indices 5 and 10 used below hold for this anonymous record and not for one that
    // has a user.
    EXPECT_EQ(champs.size() + 1, enregistrements(ancienne).size());
    // Having no user is written as identifier -1, which is what tells the reader not to expect a
    // name.
    EXPECT_EQ(champs[3], QStringLiteral("-1"));
    const auto relue = relit<TActionUtilisateur>(ecritEnMemoire(anonyme));
    EXPECT_EQ(relue.utilisateurId(), -1);
    EXPECT_TRUE(relue.nomUtilisateur().isEmpty());
    EXPECT_FALSE(relue.toujoursCollectee());
    EXPECT_EQ(relue.status(), TStatusActionUtilisateur::tsaProtected);
    // Former number 0 is a real action and not an absent value: it is converted to -40.
    EXPECT_EQ(relue.action().numeroUnique(), -40);

    // A status that names no value, a number beyond 32 bits: damaged records.
    QStringList statusFaux = champs;
    statusFaux[5] = QStringLiteral("3");
    EXPECT_THROW(relit<TActionUtilisateur>(fluxDeTextes(statusFaux)), zk::EErreurLectureFlux);
    QStringList numeroFaux = champs;
    // 4294967296 is 2 to the power 32. Cut down to 32 bits it would become 0, a valid former
    // number, so the damage would pass unnoticed if the range were not checked.
    numeroFaux[10] = QStringLiteral("4294967296");
    EXPECT_THROW(relit<TActionUtilisateur>(fluxDeTextes(numeroFaux)), zk::EErreurLectureFlux);
}

TEST(DroitsUtilisateur, ReservesEtTousFaux)
{
    const TDroitsUtilisateur droits(true);
    // The record has three fields and no individual right among them, although the object was
    // built with true. Reading it back therefore gives rights that are all false.
    EXPECT_EQ(enregistrements(droits), QStringList({"TDroitsUtilisateur", "1", "0"}));
    const auto lus = relit<TDroitsUtilisateur>(ecritEnMemoire(droits));
    EXPECT_FALSE(lus.voirPlanningHebdomadaire());
    EXPECT_FALSE(lus.modifierCouleursAutomatiquesAED());
    // Being an administrator does not turn this right on; code that needs to recognise an
    // administrator has to ask administrateur().
    EXPECT_FALSE(TUtilisateur(QStringLiteral("Admin"), QString(), true).droits().ajouterAED());
}

// Every test below but the first check of the default makes its hashes with few
// iterations: the stored count is what verification uses, so the code paths are the same.
constexpr int ITERATIONS_RAPIDES = 1000;

TEST(Utilisateur, ValidationSansJamaisMontrerLeMotDePasse)
{
    // The reduced iteration count holds as long as this object lives, so it must be a named
    // variable; a temporary would be destroyed at the end of the line.
    const TIterationsEmpreinteFixees rapide(ITERATIONS_RAPIDES);
    // Three spaces count as an empty name, so the check looks at more than the length. The
    // expected message has a no-break space before its colon.
    EXPECT_EQ(messageDe([] { TUtilisateur(QStringLiteral("   "), QString(), false); }),
              QStringLiteral("Erreur dans TUtilisateur\u00A0: la chaîne du champ <FNomPrenom> ne devrait pas être vide"));
    // The name's limit is 50 characters, tested on both sides: 50 pass and 51 are refused.
    EXPECT_NO_THROW(TUtilisateur(QString(50, QLatin1Char('n')), QString(), false));
    EXPECT_FALSE(messageDe([] { TUtilisateur(QString(51, QLatin1Char('n')), QString(), false); }).isEmpty());

    // The length check applies to what is typed: 20 characters pass, 21 do not, and the
    // message names the field only.
    const QString vingt = QStringLiteral("Secret-de-20-signes!");
    // Guards the test's own data: if this text were edited to another length, the limit of 20
    // would no longer be tested at its edge.
    ASSERT_EQ(vingt.size(), 20);
    TUtilisateur u(QStringLiteral("Durand Marie"), vingt, false);
    EXPECT_TRUE(u.verifieMotDePasse(vingt));
    const QString vingtEtUn = vingt + QLatin1Char('x');
    const QString message = messageDe([&] { u.setMotDePasse(vingtEtUn); });
    EXPECT_EQ(message,
              QStringLiteral("Erreur dans TUtilisateur\u00A0: la chaîne du champ <FMotDePasse> dépasse la longueur 20"));
    EXPECT_TRUE(u.verifieMotDePasse(vingt)); // unchanged by the refused one
}

TEST(Utilisateur, EmpreinteSaleeJamaisLeMotDePasse)
{
    const QString motDePasse = QStringLiteral("Été-2025");
    {
        // Built in its own block before the reduced count is set, so that it gets the default of
        // 600000 iterations. Moved below the next declaration, it would record 1000 and fail.
        const TUtilisateur parDefaut(QStringLiteral("D"), motDePasse, false);
        EXPECT_TRUE(parDefaut.motDePasseEnregistre().startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
    }

    const TIterationsEmpreinteFixees rapide(ITERATIONS_RAPIDES);
    const TUtilisateur a(QStringLiteral("A"), motDePasse, false);
    const TUtilisateur b(QStringLiteral("B"), motDePasse, false);

    EXPECT_TRUE(a.motDePasseDefini());
    // The stored form has four parts separated by "$": the scheme, the iteration count, the salt
    // and the hash. Since the count travels with the hash, changing the default leaves older
    // hashes verifiable.
    EXPECT_TRUE(TEmpreinteMotDePasse::estValide(a.motDePasseEnregistre()));
    EXPECT_TRUE(a.motDePasseEnregistre().startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_NE(a.motDePasseEnregistre(), b.motDePasseEnregistre()); // salted
    for (const QString &champ : enregistrements(a))
        EXPECT_FALSE(champ.contains(motDePasse)) << champ.toStdString();
    // Covers a plain word, a password with spaces and one of exactly 20 digits, the longest
    // accepted.
    for (const char *texte : {"azerty", "Mot de passe", "12345678901234567890"}) {
        const QString clair = QString::fromUtf8(texte);
        const TUtilisateur u(QStringLiteral("U"), clair, false);
        EXPECT_FALSE(u.motDePasseEnregistre().contains(clair)) << texte;
        EXPECT_TRUE(u.verifieMotDePasse(clair)) << texte;
    }

    struct Cas
    {
        const char *saisie;
        bool attendu;
    };
    // The comparison is exact: a different case, an added trailing space, an empty entry and a
    // mere beginning of the password are all refused.
    const Cas cas[] = {{"Été-2025", true}, {"été-2025", false}, {"Été-2025 ", false}, {"", false}, {"Été", false}};
    for (const Cas &k : cas)
        EXPECT_EQ(a.verifieMotDePasse(QString::fromUtf8(k.saisie)), k.attendu) << k.saisie;
    // The stored hash itself is no password.
    EXPECT_FALSE(a.verifieMotDePasse(a.motDePasseEnregistre()));

    // Blank: no password, nothing asked.
    const TUtilisateur sans(QStringLiteral("C"), QStringLiteral("  "), false);
    // Two spaces are treated like no password at all: nothing is stored, and verification then
    // accepts an empty entry.
    EXPECT_FALSE(sans.motDePasseDefini());
    EXPECT_TRUE(sans.motDePasseEnregistre().isEmpty());
    EXPECT_TRUE(sans.verifieMotDePasse(QString()));
}

TEST(Utilisateur, MotDePasseEnClairDUnAncienFichier)
{
    const TIterationsEmpreinteFixees rapide(ITERATIONS_RAPIDES);
    // Hashed when first needed, not as it is read: the count in force when the hash is made
    // is the one it records, so a hash made by the read would carry the first count.
    std::optional<TIterationsEmpreinteFixees> lecture(std::in_place, ITERATIONS_RAPIDES + 1);
    // The read runs while the count is 1001, set on top of the 1000 of the outer object.
    const auto lu = relit<TUtilisateur>(
        utilisateurAvecChampMotDePasse(QStringLiteral("Durand Marie"), QStringLiteral("ancien secret")));
    // Ends the inner setting before the first access to the hash, which brings the count back to
    // 1000. The optional is there so that it can end in the middle of the test.
    lecture.reset();
    // This access needs the hash, so it is made now. A prefix with 1001 would mean that reading
    // had made it, and opening a file with many users would then cost one slow derivation for each
    // clear password.
    EXPECT_TRUE(lu.motDePasseEnregistre().startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_EQ(lu.id(), 7);
    EXPECT_TRUE(lu.motDePasseDefini());
    EXPECT_TRUE(lu.verifieMotDePasse(QStringLiteral("ancien secret")));
    EXPECT_FALSE(lu.verifieMotDePasse(QStringLiteral("ancien Secret")));

    // Written back, the field holds the hash; read again, it still verifies.
    const QByteArray reecrit = ecritEnMemoire(lu);
    // Loading and saving is thus enough to replace a clear password of an older file by its hash,
    // without the user typing it again.
    const QString champ = enregistrements(reecrit)[INDICE_MOT_DE_PASSE];
    EXPECT_TRUE(TEmpreinteMotDePasse::estValide(champ));
    EXPECT_FALSE(champ.contains(QStringLiteral("ancien secret")));
    EXPECT_TRUE(relit<TUtilisateur>(reecrit).verifieMotDePasse(QStringLiteral("ancien secret")));
}

TEST(Utilisateur, ChampMotDePasseEndommage)
{
    // The accepted sizes are 16 bytes of salt and 32 bytes of hash, both in Base64. The bytes
    // themselves are arbitrary, as only the form is checked on reading.
    const QString sel = QByteArray(16, 's').toBase64();
    const QString hash = QByteArray(32, 'h').toBase64();
    const QString longClair = QStringLiteral("mot de passe de 21 ..");
    // One character more than the limit of 20, which is what makes the clear value below
    // unacceptable.
    ASSERT_EQ(longClair.size(), 21);

    // A well-formed field reads.
    const QString bienForme = QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(sel, hash);
    // The control case: each variant below alters one part of this accepted form, so its refusal
    // comes from that part.
    EXPECT_NO_THROW(relit<TUtilisateur>(utilisateurAvecChampMotDePasse(QStringLiteral("X"), bienForme)));

    // In order: a count of zero, one too large, a negative one and one that overflows; the hash
    // missing; a part too many; a salt of 8 bytes; a hash of 31 bytes; a hash that is not Base64.
    // They keep the scheme's prefix, so they must be reported as damaged and not taken for clear
    // passwords.
    const QString endommages[] = {
        QStringLiteral("pbkdf2-sha256$0$%1$%2").arg(sel, hash),
        QStringLiteral("pbkdf2-sha256$10000001$%1$%2").arg(sel, hash),
        QStringLiteral("pbkdf2-sha256$-5$%1$%2").arg(sel, hash),
        QStringLiteral("pbkdf2-sha256$99999999999999999999$%1$%2").arg(sel, hash),
        QStringLiteral("pbkdf2-sha256$1000$%1").arg(sel),
        QStringLiteral("pbkdf2-sha256$1000$%1$%2$x").arg(sel, hash),
        QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(QString(QByteArray(8, 's').toBase64()), hash),
        QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(sel, QString(QByteArray(31, 'h').toBase64())),
        QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(sel, QStringLiteral("@@@@")),
    };
    for (const QString &champ : endommages)
        EXPECT_THROW(relit<TUtilisateur>(utilisateurAvecChampMotDePasse(QStringLiteral("X"), champ)),
                     zk::EErreurLectureFlux)
            << champ.toStdString();

    // A clear password too long for the field fails the validation, which names the
    // field and not the value.
    const QString message =
        messageDe([&] { relit<TUtilisateur>(utilisateurAvecChampMotDePasse(QStringLiteral("X"), longClair)); });
    // Needed before the next check: if nothing were thrown, the message would be empty and would
    // pass the test for not containing the password.
    EXPECT_TRUE(message.contains(QStringLiteral("<FMotDePasse>"))) << message.toStdString();
    EXPECT_FALSE(message.contains(longClair));
    // So does a blank name.
    EXPECT_THROW(relit<TUtilisateur>(utilisateurAvecChampMotDePasse(QStringLiteral(" "), QString())), zk::Exception);
}

TEST(ListeUtilisateurs, DefautFluxEtUtilisateurActif)
{
    const TIterationsEmpreinteFixees rapide(ITERATIONS_RAPIDES);
    TListeUtilisateurs liste;
    // A new list is not empty: it already holds a default user, an administrator without a
    // password, who is also the active one.
    ASSERT_EQ(liste.effectif(), 1);
    const TUtilisateur *defaut = liste.renvoieUtilisateurActif();
    ASSERT_NE(defaut, nullptr);
    EXPECT_EQ(defaut->nomPrenom(), QStringLiteral("<CPE par défaut>"));
    EXPECT_TRUE(defaut->administrateur());
    EXPECT_FALSE(defaut->motDePasseDefini());

    // The list takes ownership of the user. The returned pointer stays usable here because nothing
    // is removed from liste afterwards; the removal below is done on lue, the copy that was read.
    TUtilisateur *second = liste.ajoute(
        std::make_unique<TUtilisateur>(QStringLiteral("Martin Paul"), QStringLiteral("azerty"), false), true);
    liste.setIdUtilisateurActif(second->id());
    const QString empreinte = second->motDePasseEnregistre();

    zk::TReadFlowImpl flux(ecritEnMemoire(liste), 7);
    TListeUtilisateurs lue(flux);
    ASSERT_EQ(lue.effectif(), 2);
    EXPECT_EQ(lue.idUtilisateurActif(), second->id());
    const TUtilisateur *actif = lue.renvoieUtilisateurActif();
    ASSERT_NE(actif, nullptr);
    EXPECT_EQ(actif->nomPrenom(), QStringLiteral("Martin Paul"));
    EXPECT_FALSE(actif->administrateur());
    EXPECT_EQ(actif->motDePasseEnregistre(), empreinte); // a hash is kept as it is
    EXPECT_TRUE(actif->verifieMotDePasse(QStringLiteral("azerty")));

    // A new user never takes an identifier already used; removing the active user
    // leaves no active user.
    const qint64 nouveau =
        lue.ajoute(std::make_unique<TUtilisateur>(QStringLiteral("N"), QString(), false), true)->id();
    // The identifier generator is restored with the list, so numbering goes on after the last one
    // given instead of starting again.
    EXPECT_GT(nouveau, second->id());
    lue.supprimeObjetParId(second->id());
    EXPECT_EQ(lue.renvoieUtilisateurActif(), nullptr);

    // A stored root below the largest identifier is raised to it.
    QStringList champs = enregistrements(liste);
    // The root of the identifiers is the field before the last, the last being the active user's
    // identifier. This confirms the position before the value is overwritten, in case the record's
    // layout changes.
    ASSERT_EQ(champs[champs.size() - 2], QString::number(second->id()));
    champs[champs.size() - 2] = QStringLiteral("0");
    zk::TReadFlowImpl fluxRacineBasse(fluxDeTextes(champs), 7);
    TListeUtilisateurs racineBasse(fluxRacineBasse);
    // With a root left at 0, the next user added could receive an identifier that is already
    // taken.
    EXPECT_EQ(racineBasse.generateurId().racine(), second->id());

    // A stream cut before the active identifier adds nothing.
    QByteArray tronque;
    {
        zk::TWriteFlowImpl flux(tronque, 7);
        // The qualified call writes only the base list's part, the users and the root, and skips
        // the active identifier that the list's own Write adds at the end.
        liste.zk::TListeGenerique<TUtilisateur>::Write(flux);
        flux.valider();
    }
    TListeUtilisateurs cible;
    zk::TReadFlowImpl fluxTronque(tronque, 7);
    EXPECT_THROW(cible.Read(fluxTronque), zk::Exception);
    // Still the single default user. The stream holds two complete users before the cut, so a Read
    // that filled the list as it went along would show another count: the new content may replace
    // the old only once everything has been read.
    EXPECT_EQ(cible.effectif(), 1);
}
