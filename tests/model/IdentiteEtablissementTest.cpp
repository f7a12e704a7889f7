// Académies, departments, establishments, the school identity and the reference list.
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/calculs/AcademieAssistant.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Academie.h"
#include "src/classes/readWrite/Departement.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/listes/ListeAcademies.h"
#include "src/classes/readWrite/listes/ListeDepartements.h"

#include "EnregistrementsTexte.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TReadFlowImpl.h"

#include <gtest/gtest.h>

#include <vector>

using namespace thrx;
using namespace testmodele;

namespace {

// One expected row. The texts are UTF-8 bytes, so they go through QString::fromUtf8 before any
// comparison. Rows are matched by position, and the codes do not rise steadily: overseas they run
// 39, 43, 41, 40, 42, 44.
struct TAcademieAttendue
{
    const char *nom;
    const char *nomComplet;
    int code;
    int premierMois;
};

// The complete list as it must come out: zone A, zone B, zone C, Corse, overseas, abroad.
const std::vector<TAcademieAttendue> ACADEMIES_ATTENDUES = {
    {"Besançon", "Académie de Besançon", 10, 8},
    {"Bordeaux", "Académie de Bordeaux", 11, 8},
    {"Clermont-Ferrand", "Académie de Clermont-Ferrand", 12, 8},
    {"Dijon", "Académie de Dijon", 13, 8},
    {"Grenoble", "Académie de Grenoble", 14, 8},
    {"Limoges", "Académie de Limoges", 15, 8},
    {"Lyon", "Académie de Lyon", 16, 8},
    {"Poitiers", "Académie de Poitiers", 17, 8},
    {"Aix-Marseille", "Académie d'Aix-Marseille", 18, 8},
    {"Amiens", "Académie d'Amiens", 19, 8},
    {"Lille", "Académie de Lille", 20, 8},
    {"Nancy-Metz", "Académie de Nancy-Metz", 21, 8},
    {"Nantes", "Académie de Nantes", 22, 8},
    {"Nice", "Académie de Nice", 23, 8},
    {"Normandie", "Académie de Normandie", 24, 8},
    {"Orléans-Tours", "Académie d'Orléans-Tours", 25, 8},
    {"Reims", "Académie de Reims", 26, 8},
    {"Rennes", "Académie de Rennes", 27, 8},
    {"Strasbourg", "Académie de Strasbourg", 28, 8},
    {"Paris", "Académie de Paris", 29, 8},
    {"Créteil", "Académie de Créteil", 30, 8},
    {"Versailles", "Académie de Versailles", 31, 8},
    {"Montpellier", "Académie de Montpellier", 32, 8},
    {"Toulouse", "Académie de Toulouse", 33, 8},
    {"Corse", "Académie de Corse", 34, 8},
    {"Guadeloupe", "Académie de la Guadeloupe", 35, 8},
    {"Martinique", "Académie de Martinique", 36, 8},
    {"Guyane", "Académie de la Guyane", 37, 8},
    {"La Réunion", "Académie de La Réunion", 38, 8},
    {"Mayotte", "Académie de Mayotte", 39, 8},
    {"Saint-Pierre et Miquelon", "Service de l'Éducation nationale de Saint-Pierre et Miquelon", 43, 8},
    {"Wallis et Futuna", "Vice-rectorat des Îles Wallis et Futuna", 41, 2},
    {"Polynésie française", "Vice-rectorat de la Polynésie française", 40, 8},
    {"Nouvelle-Calédonie", "Vice-rectorat de la Nouvelle-Calédonie", 42, 2},
    {"Saint-Barthélemy", "Service de l'Éducation nationale de Saint-Barthélemy", 44, 8},
    {"Saint-Martin", "Service de l'Éducation nationale de Saint-Martin", 45, 8},
    {"Etablissements français à l'étranger", "Établissements français à l'étranger", 46, 1},
};

// Keeps the order of the list, without sorting, so that a sublist can be compared with a slice of
// the expected table.
QStringList noms(const TListeAcademies &aListe)
{
    QStringList resultat;
    for (const TAcademie *a : aListe.elements())
        resultat << a->nom();
    return resultat;
}

// Takes rows from aDebut up to but not including aFin. In the table zone A is 0 to 7, zone B 8 to
// 18, zone C 19 to 23, Corse 24, overseas 25 to 35 and abroad 36. A row inserted in the middle
// shifts the bounds used by the sublist checks.
QStringList nomsAttendus(int aDebut, int aFin)
{
    QStringList resultat;
    for (int i = aDebut; i < aFin; ++i)
        resultat << QString::fromUtf8(ACADEMIES_ATTENDUES[static_cast<std::size_t>(i)].nom);
    return resultat;
}

// Gives the text of the zk::Exception thrown by the action, or an empty string if none is thrown.
// Exceptions of other types pass through and fail the test.
QString message(const std::function<void()> &aAction)
{
    try {
        aAction();
    } catch (const zk::Exception &e) {
        return e.message();
    }
    return QString();
}

// An identity whose values are easy to lose: a first month other than the default for that
// académie, a department with a letter in its id, and an e-mail with spaces around it that must be
// trimmed. Later tests address its record by position, so its fields must keep their places.
TIdentiteEtablissement identiteExemple()
{
    TAcademie academie(QStringLiteral("Etablissements français à l'étranger"),
                       QStringLiteral("Etablissements français à l'étranger"), 46);
    academie.modifiePremierMois(9);
    return TIdentiteEtablissement(academie, TDepartement(QStringLiteral("Corse-du-Sud"), 100),
                                  TEtablissement(QStringLiteral("Lycée Jean Moulin"), TTypesEtablissements::tteLycee),
                                  QStringLiteral(" vie.scolaire@exemple.fr "));
}

} // namespace

TEST(AcademieAssistant, ListeCompleteDansLOrdre)
{
    const auto liste = TAcademieAssistant::renvoieAcademies();
    // Stops the test if the size is wrong, since the loop indexes the expected table with
    // positions from the list and a longer list would run past its end.
    ASSERT_EQ(liste->effectif(), 37);
    for (int i = 0; i < liste->effectif(); ++i) {
        const TAcademie *a = liste->renvoieObjet(i);
        const TAcademieAttendue &attendue = ACADEMIES_ATTENDUES[static_cast<std::size_t>(i)];
        SCOPED_TRACE(attendue.nom);
        EXPECT_EQ(a->nom(), QString::fromUtf8(attendue.nom));
        EXPECT_EQ(a->nomComplet(), QString::fromUtf8(attendue.nomComplet));
        EXPECT_EQ(a->codeInterne(), attendue.code);
        EXPECT_EQ(a->premierMois(), attendue.premierMois);
        // Code 46 is the single entry that counts as French schools abroad; the overseas services
        // and vice-rectorats do not.
        EXPECT_EQ(a->lyceeFrancaisAEtranger(), attendue.code == 46);
    }
}

TEST(AcademieAssistant, SousListesEtNomsTries)
{
    EXPECT_EQ(noms(*TAcademieAssistant::renvoieAcademiesZoneA()), nomsAttendus(0, 8));
    EXPECT_EQ(noms(*TAcademieAssistant::renvoieAcademiesZoneB()), nomsAttendus(8, 19));
    EXPECT_EQ(noms(*TAcademieAssistant::renvoieAcademiesZoneC()), nomsAttendus(19, 24));
    // Corse belongs to no zone yet counts as metropolitan: 8 + 11 + 5 + 1 = 25. The overseas list
    // stops before the schools abroad, which are in neither list, so 25 + 11 leaves one of the 37.
    EXPECT_EQ(noms(*TAcademieAssistant::renvoieAcademiesMetropole()), nomsAttendus(0, 25));
    EXPECT_EQ(noms(*TAcademieAssistant::renvoieAcademiesHorsMetropole()), nomsAttendus(25, 36));

    const QStringList tries = TAcademieAssistant::renvoieNomsAcademies();
    ASSERT_EQ(tries.size(), 37);
    EXPECT_EQ(tries.first(), QStringLiteral("Aix-Marseille"));
    EXPECT_EQ(tries.last(), QStringLiteral("Wallis et Futuna"));
    // French order, accents and case aside: "Besançon" before "Bordeaux", "Créteil"
    // before "Dijon", "Etablissements..." before "Grenoble".
    for (int i = 1; i < tries.size(); ++i)
        EXPECT_LT(compareTextesSansCasse(tries[i - 1], tries[i]), 0) << tries[i - 1].toStdString();
    // The names come out sorted, while the zone C list itself starts with Paris.
    EXPECT_EQ(TAcademieAssistant::renvoieNomsAcademiesZoneC(),
              QStringList({"Créteil", "Montpellier", "Paris", "Toulouse", "Versailles"}));
    EXPECT_EQ(TAcademieAssistant::renvoieNomsCompletsAcademiesHorsMetropole().first(),
              QStringLiteral("Académie de la Guadeloupe"));
    EXPECT_EQ(TAcademieAssistant::renvoieNomsCompletsAcademies().size(), 37);
    EXPECT_EQ(TAcademieAssistant::renvoieNomsCompletsAcademiesMetropole().size(), 25);
}

TEST(AcademieAssistant, ZonesEtRecherches)
{
    struct Cas
    {
        const char *nom;
        bool a, b, c;
    };
    // The zone checks ignore case but do not trim: "strasbourg" is in zone B, while " Paris" is in
    // no zone. Corse, overseas and foreign entries answer false three times, as does an empty
    // name.
    for (const Cas &cas : std::vector<Cas>{{"Lyon", true, false, false},
                                           {"strasbourg", false, true, false},
                                           {"ORLÉANS-TOURS", false, true, false},
                                           {"Créteil", false, false, true},
                                           {"Corse", false, false, false},
                                           {"La Réunion", false, false, false},
                                           {"Etablissements français à l'étranger", false, false, false},
                                           {" Paris", false, false, false},
                                           {"", false, false, false}}) {
        const QString nom = QString::fromUtf8(cas.nom);
        SCOPED_TRACE(cas.nom);
        EXPECT_EQ(TAcademieAssistant::estEnZoneA(nom), cas.a);
        EXPECT_EQ(TAcademieAssistant::estEnZoneB(nom), cas.b);
        EXPECT_EQ(TAcademieAssistant::estEnZoneC(nom), cas.c);
    }

    // The search by name follows the opposite rule: it trims spaces and tabs but respects case. A
    // text accepted by a zone check may therefore find no académie here.
    EXPECT_EQ(TAcademieAssistant::renvoieAcademie(QStringLiteral("strasbourg")), nullptr);
    const auto strasbourg = TAcademieAssistant::renvoieAcademie(QStringLiteral("  Strasbourg \t"));
    ASSERT_NE(strasbourg, nullptr);
    EXPECT_EQ(strasbourg->codeInterne(), 28);
    EXPECT_EQ(TAcademieAssistant::renvoieAcademie(QStringLiteral("Inconnue")), nullptr);

    const auto caledonie = TAcademieAssistant::renvoieAcademie(42);
    ASSERT_NE(caledonie, nullptr);
    EXPECT_EQ(caledonie->nom(), QStringLiteral("Nouvelle-Calédonie"));
    EXPECT_EQ(caledonie->premierMois(), 2);
    // Codes run from 10 to 46, so 9 and 47 are the nearest values outside and must give a null
    // pointer.
    EXPECT_EQ(TAcademieAssistant::renvoieAcademie(9), nullptr);
    EXPECT_EQ(TAcademieAssistant::renvoieAcademie(47), nullptr);

    const auto paris = TAcademieAssistant::renvoieAcademieDepuisNomComplet(QStringLiteral(" Académie de Paris "));
    ASSERT_NE(paris, nullptr);
    EXPECT_EQ(paris->codeInterne(), 29);
    EXPECT_EQ(TAcademieAssistant::renvoieAcademieDepuisNomComplet(QStringLiteral("académie de paris")), nullptr);

    // The fixed seed makes the 200 draws repeatable. With equal chances, a given name stays
    // undrawn with probability (36/37)^200, about 0.4%, or roughly 0.15 names out of 37. The bound
    // of 30 leaves a wide margin while still catching a draw limited to part of the list.
    zk::TAleatoire::fixeGraine(42);
    const QStringList tous = TAcademieAssistant::renvoieNomsAcademies();
    QStringList tires;
    for (int i = 0; i < 200; ++i) {
        const auto a = TAcademieAssistant::renvoieAcademieAleatoire();
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(tous.contains(a->nom()));
        if (!tires.contains(a->nom()))
            tires << a->nom();
    }
    EXPECT_GT(tires.size(), 30); // uniform over 37 names: 200 draws miss almost none
}

TEST(Academie, PremierMoisEtInvariants)
{
    TAcademie etranger(QStringLiteral("Etablissements français à l'étranger"),
                       QStringLiteral("Etablissements français à l'étranger"), 46);
    // The month is not a constructor argument: it is derived from the name, and for the schools
    // abroad it is January until another one is chosen.
    EXPECT_EQ(etranger.premierMois(), 1);
    etranger.modifiePremierMois(9);
    EXPECT_EQ(etranger.premierMois(), 9);
    // A refused month is not stored.
    EXPECT_THROW(etranger.modifiePremierMois(13), zk::Exception);
    EXPECT_THROW(etranger.modifiePremierMois(0), zk::Exception);
    EXPECT_EQ(etranger.premierMois(), 9);
    // The copy derives its month from the name again.
    EXPECT_EQ(TAcademie(etranger).premierMois(), 1);

    TAcademie strasbourg(QStringLiteral("Strasbourg"), QStringLiteral("Académie de Strasbourg"), 28);
    // For an académie with a fixed calendar, a valid month is ignored without an exception, so 8
    // stays. That differs from an out-of-range month, which throws.
    strasbourg.modifiePremierMois(9);
    EXPECT_EQ(strasbourg.premierMois(), 8);
    EXPECT_EQ(
        strasbourg.resume(),
        QStringLiteral("nom = Strasbourg / nomComplet = Académie de Strasbourg / codeInterne = 28 / premierMois = 8"));

    // Blank counts as empty, and the message names the field at fault. The code's lower bound is
    // 0: -1 is refused and 0 accepted.
    EXPECT_TRUE(message([] { TAcademie(QStringLiteral("  "), QStringLiteral("Académie"), 10); }).contains("<FNom>"));
    EXPECT_TRUE(message([] { TAcademie(QStringLiteral("X"), QString(), 10); }).contains("<FNomComplet>"));
    EXPECT_TRUE(message([] { TAcademie(QStringLiteral("X"), QStringLiteral("Y"), -1); }).contains("TAcademie"));
    EXPECT_NO_THROW(TAcademie(QStringLiteral("X"), QStringLiteral("Y"), 0));
}

TEST(Departement, IdentifiantsOfficiels)
{
    struct Cas
    {
        int code;
        const char *id;
    };
    // Codes below 10 are padded to two digits, 100 and 101 stand for 2A and 2B, and the others are
    // written as they are, so 974 keeps three digits. The second check makes sure that a copy has
    // the same id.
    for (const Cas &cas : std::vector<Cas>{
             {1, "01"}, {9, "09"}, {0, "00"}, {10, "10"}, {75, "75"}, {100, "2A"}, {101, "2B"}, {974, "974"}}) {
        const TDepartement d(QStringLiteral("Nom"), cas.code);
        EXPECT_EQ(d.id(), QString::fromUtf8(cas.id)) << cas.code;
        EXPECT_EQ(TDepartement(d).id(), QString::fromUtf8(cas.id)) << cas.code;
    }
    const TDepartement corse(QStringLiteral("Corse-du-Sud"), 100);
    EXPECT_EQ(corse.intituleComplet(), QStringLiteral("2A - Corse-du-Sud"));
    EXPECT_EQ(corse.resume(), QStringLiteral("nom = Corse-du-Sud / codeInterne = 100 / id = 2A"));
    EXPECT_EQ(enregistrements(corse), QStringList({"TDepartement", "1", "0", "Corse-du-Sud", "100", "2A"}));

    // The stored id is kept as it was written, not derived again.
    const auto lu = relit<TDepartement>(fluxDeTextes({"TDepartement", "1", "0", "Ain", "1", "1"}));
    EXPECT_EQ(lu.id(), QStringLiteral("1"));
    EXPECT_EQ(lu.codeInterne(), 1);
}

TEST(Etablissement, NomVerifie)
{
    // Exactly 50 characters, the longest name accepted. "é" takes two bytes in UTF-8, so a limit
    // counted in bytes would refuse it. With its spaces and tab the text is longer than 50, which
    // shows that trimming comes before the length check.
    const QString cinquante(50, QChar(u'é'));
    const TEtablissement e(QStringLiteral("  ") + cinquante + QStringLiteral(" \t"), TTypesEtablissements::tteCollege);
    EXPECT_EQ(e.nom(), cinquante);
    EXPECT_EQ(e.typeEtablissement(), TTypesEtablissements::tteCollege);

    EXPECT_THROW(TEtablissement(cinquante + QStringLiteral("x"), TTypesEtablissements::tteLycee), zk::Exception);
    EXPECT_TRUE(message([] {
                    TEtablissement(QStringLiteral(" "), TTypesEtablissements::tteLycee);
                }).contains("TEtablissement"));

    TEtablissement modifiable(QStringLiteral("Collège A"), TTypesEtablissements::tteCollege);
    // The name is checked before it is stored, so a refused one leaves the old name in place.
    EXPECT_THROW(modifiable.setNom(QString()), zk::Exception);
    EXPECT_EQ(modifiable.nom(), QStringLiteral("Collège A"));
    modifiable.setNom(QStringLiteral(" Collège B "));
    EXPECT_EQ(modifiable.nom(), QStringLiteral("Collège B"));
    // The kind is stored as a number, 0 for a collège and 1 for a lycée, after the trimmed name.
    EXPECT_EQ(enregistrements(modifiable), QStringList({"TEtablissement", "1", "0", "Collège B", "0"}));
}

TEST(IdentiteEtablissement, EnregistrementEtAllerRetour)
{
    const TIdentiteEtablissement identite = identiteExemple();
    // Copying a TAcademie alone would bring the month back to 1, so the identity must put the
    // chosen month back after copying. This value would be the first to go wrong if it stopped
    // doing so.
    EXPECT_EQ(identite.academie().premierMois(), 9); // the chosen month survives the copies
    EXPECT_EQ(identite.emailContact(), QStringLiteral("vie.scolaire@exemple.fr"));

    // Field order: académie (first month, short name, full name, code), department
    // (name, code, id), establishment (name, kind), then the contact e-mail.
    const QStringList attendus = {"TIdentiteEtablissement",
                                  "1",
                                  "0",
                                  "TAcademie",
                                  "1",
                                  "0",
                                  "9",
                                  "Etablissements français à l'étranger",
                                  "Etablissements français à l'étranger",
                                  "46",
                                  "TDepartement",
                                  "1",
                                  "0",
                                  "Corse-du-Sud",
                                  "100",
                                  "2A",
                                  "TEtablissement",
                                  "1",
                                  "0",
                                  "Lycée Jean Moulin",
                                  "1",
                                  "vie.scolaire@exemple.fr"};
    EXPECT_EQ(enregistrements(identite), attendus);

    const auto lue = relit<TIdentiteEtablissement>(ecritEnMemoire(identite));
    EXPECT_EQ(enregistrements(lue), attendus);
    EXPECT_EQ(lue.departement().id(), QStringLiteral("2A"));
    EXPECT_EQ(lue.etablissement().typeEtablissement(), TTypesEtablissements::tteLycee);

    // The copy is compared through its whole record, which covers the month, the department id and
    // the e-mail at once.
    const TIdentiteEtablissement copie(lue);
    EXPECT_EQ(enregistrements(copie), attendus);

    // A reader keeps the first month as stored, even one the name would not give.
    QStringList paris = attendus;
    // Position 6 is the first month, 7 the short name, 8 the full name and 9 the code. Paris would
    // give 8 from its name, so reading back 9 shows that the stored month wins over the derived
    // one and over the rule that ignores changes for such an académie.
    paris[6] = "9";
    paris[7] = "Paris";
    paris[8] = "Académie de Paris";
    paris[9] = "29";
    EXPECT_EQ(relit<TIdentiteEtablissement>(fluxDeTextes(paris)).academie().premierMois(), 9);

    // No e-mail is a valid identity.
    const TIdentiteEtablissement sansEmail(identite.academie(), identite.departement(), identite.etablissement());
    EXPECT_TRUE(sansEmail.emailContact().isEmpty());
    EXPECT_EQ(relit<TIdentiteEtablissement>(ecritEnMemoire(sansEmail)).emailContact(), QString());
}

TEST(IdentiteEtablissement, EmailContactVerifie)
{
    TIdentiteEtablissement identite = identiteExemple();
    // One fault each: no @ sign, a domain without a dot, angle brackets, and a space before the @
    // sign. setEmailContact must refuse all four with a non-empty message.
    for (const char *refuse : {"pas une adresse", "a@b", "<script>@x.fr", "vie scolaire@exemple.fr"}) {
        const QString m = message([&] { identite.setEmailContact(QString::fromUtf8(refuse)); });
        EXPECT_FALSE(m.isEmpty()) << refuse;
        EXPECT_FALSE(m.contains(QString::fromUtf8(refuse))) << "the message must not repeat the address";
    }
    // Four refusals in a row leave the first address in place, because the new value is stored
    // only once it is valid.
    EXPECT_EQ(identite.emailContact(), QStringLiteral("vie.scolaire@exemple.fr"));
    // 245 letters plus the 11 characters of "@exemple.fr" make 256. The address is otherwise well
    // formed, so length is the reason for the refusal.
    const QString longue = QString(245, QChar(u'a')) + QStringLiteral("@exemple.fr"); // 256 characters
    EXPECT_THROW(identite.setEmailContact(longue), zk::Exception);
    // Empty is not an invalid address: it clears the contact.
    identite.setEmailContact(QString());
    EXPECT_TRUE(identite.emailContact().isEmpty());
}

TEST(IdentiteEtablissement, EnregistrementEndommageRefuse)
{
    const QStringList sain = enregistrements(identiteExemple());
    struct Cas
    {
        const char *quoi;
        int indice;
        const char *valeur;
    };
    // Positions refer to the record of the sample identity. The 32-bit cases matter because
    // 4294967296 is 2^32: cut down to 32 bits it becomes 0, which is an accepted code, so the
    // range must be checked before narrowing. The signature case puts another class name where the
    // department starts.
    for (const Cas &cas :
         std::vector<Cas>{{"premier mois 13", 6, "13"},
                          {"premier mois 0", 6, "0"},
                          {"nom d'académie vide", 7, " "},
                          {"nom complet vide", 8, ""},
                          {"code d'académie négatif", 9, "-1"},
                          {"code d'académie hors 32 bits", 9, "4294967296"},
                          {"code de département hors 32 bits", 14, "-4294967296"},
                          {"signature du département", 10, "TAcademie"},
                          {"nom d'établissement vide", 19, "  "},
                          {"nom d'établissement trop long", 19, "Lycée de cinquante et un caractères, un de trop !!!"},
                          {"type d'établissement inconnu", 20, "2"},
                          {"type d'établissement négatif", 20, "-1"},
                          {"adresse invalide", 21, "pas@une adresse"}}) {
        SCOPED_TRACE(cas.quoi);
        QStringList endommage = sain;
        endommage[cas.indice] = QString::fromUtf8(cas.valeur);
        EXPECT_THROW(relit<TIdentiteEtablissement>(fluxDeTextes(endommage)), zk::Exception);
    }
    // A cut record.
    EXPECT_THROW(relit<TIdentiteEtablissement>(fluxDeTextes(sain.mid(0, 20))), zk::Exception);

    // A failed read keeps the identity that was there.
    TIdentiteEtablissement identite = identiteExemple();
    QStringList endommage = sain;
    // "Haute-Corse" is a valid name, and the fault is in the e-mail, the very last field. By then
    // the académie, department and establishment have been read, so an identity filled in as it
    // went would already show the new department. Read must replace its contents only after the
    // last field is accepted.
    endommage[13] = QStringLiteral("Haute-Corse");
    endommage[21] = QStringLiteral("@");
    const QByteArray octets = fluxDeTextes(endommage);
    zk::TReadFlowImpl flux(octets, 7);
    EXPECT_THROW(identite.Read(flux), zk::EErreurLectureFlux);
    EXPECT_EQ(identite.departement().nom(), QStringLiteral("Corse-du-Sud"));
    EXPECT_EQ(identite.emailContact(), QStringLiteral("vie.scolaire@exemple.fr"));
}

TEST(ListeAcademies, AjoutsNomsEtFlux)
{
    TListeAcademies liste;
    liste.ajouteAcademie(QStringLiteral("Reims"), QStringLiteral("Académie de Reims"), 26);
    TAcademie etranger(QStringLiteral("Etablissements français à l'étranger"),
                       QStringLiteral("Etablissements français à l'étranger"), 46);
    etranger.modifiePremierMois(10);
    // The list stores a copy of the académie, and the copy derives its month again: the 10 chosen
    // on the original becomes 1. Changing the original later does not reach the list.
    EXPECT_EQ(liste.ajouteAcademie(etranger)->premierMois(), 1);
    liste.ajouteAcademie(QStringLiteral("amiens"), QStringLiteral("Académie d'Amiens"), 19);
    // An empty name is refused before anything is added, so the size stays at 3.
    EXPECT_THROW(liste.ajouteAcademie(QString(), QStringLiteral("Académie"), 1), zk::Exception);
    EXPECT_EQ(liste.effectif(), 3);
    // Names are sorted without regard to case, which puts the lower-case "amiens" first although
    // it was added last. Short and full names are sorted separately, so the schools abroad are
    // second in one list and third in the other.
    EXPECT_EQ(liste.renvoieNoms(), QStringList({"amiens", "Etablissements français à l'étranger", "Reims"}));
    EXPECT_EQ(liste.renvoieNomsComplets(),
              QStringList({"Académie d'Amiens", "Académie de Reims", "Etablissements français à l'étranger"}));

    const auto lue = relit<TListeAcademies>(ecritEnMemoire(liste));
    // Comparing whole records shows that the order of the list, as well as each field, survives
    // the stream.
    EXPECT_EQ(enregistrements(lue), enregistrements(liste));
    EXPECT_EQ(enregistrements(liste).first(), QStringLiteral("TListeAcademies"));

    TListeDepartements departements;
    // The list takes ownership of the department. Code 974 checks that a three-digit id also
    // survives the stream.
    departements.ajoute(std::make_unique<TDepartement>(QStringLiteral("Réunion"), 974));
    const auto departementsLus = relit<TListeDepartements>(ecritEnMemoire(departements));
    ASSERT_EQ(departementsLus.effectif(), 1);
    EXPECT_EQ(departementsLus.renvoieObjet(0)->id(), QStringLiteral("974"));
}
