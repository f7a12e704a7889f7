// The start-up wizard state: its steps, the copies it keeps, its record with the objects
// of the steps done, and damaged records.
#include "EnregistrementsTexte.h"

#include "src/classes/readWrite/AssistantDemarrage.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace thrx;
using namespace testmodele;

namespace {

// Every wizard record opens with these three texts, so its first flag sits at index 3. The
// damaged-record test counts its indexes from there.
const QStringList ENTETE = {"TAssistantDemarrage", "1", "0"};

// One name fills both text arguments of the académie, so a test varies only the name and the code.
TIdentiteEtablissement identite(const QString &aAcademie, int aCode)
{
    return TIdentiteEtablissement(
        TAcademie(aAcademie, aAcademie, aCode), TDepartement(QStringLiteral("Rhône"), 69),
        TEtablissement(QStringLiteral("Collège Jean Moulin"), TTypesEtablissements::tteLycee));
}

TIdentiteEtablissement identiteEtranger()
{
    return identite(QStringLiteral("Etablissements français à l'étranger"), TAcademie::CODE_ETABLISSEMENTS_ETRANGER);
}

// Several settings are given explicitly, among them a day off, a time range and a boarding night,
// so that a comparison of records covers more than a default object.
TOrganisationSemaine organisation()
{
    TOrganisationSemaine o;
    o.setTravaille(zk::TJours::tjourMercredi, false);
    o.fixePlageHoraire(zk::TJours::tjourLundi,
                       std::make_unique<TPlageHoraireQuotidienne>(zk::TJours::tjourLundi, 450, 1080));
    o.setInternat(true);
    o.setNuitInternat(zk::TJours::tjourLundi, true);
    return o;
}

TParametresMetier parametres()
{
    TParametresMetier p;
    p.setNombreHeuresContrat(1500);
    p.setTempsEnMinutesForfaitNuit(240);
    return p;
}

std::unique_ptr<TCalendrierScolaire> calendrier()
{
    auto c = std::make_unique<TCalendrierScolaire>(TTypesCalendrierScolaire::tcsManuel, 2,
                                                   TDatesClesCalendrierScolaire{QDate(2025, 8, 28), QDate(2025, 8, 29),
                                                                                QDate(2025, 9, 1), QDate(2026, 7, 4),
                                                                                QDate(2026, 7, 10)});
    c->ajouteVacancesScolaires(QStringLiteral("Vacances de Noël"), 20, 12, 2025, 5, 1, 2026, TDateDebutModifiable::oui,
                               TDateFinModifiable::oui, TSupprimable::oui);
    c->ajouteJourFerie(QStringLiteral("Armistice"), 11, 11, 2025, false);
    return c;
}

// Three posts, the first removed so that the identifiers left are 2 and 3.
std::unique_ptr<TListePostes> postes()
{
    auto l = std::make_unique<TListePostes>();
    l->ajoutePoste(QStringLiteral("Accueil"), 0x112233);
    l->ajoutePoste(QStringLiteral("Portail"), 0x445566);
    l->ajoutePoste(QStringLiteral("Cour"), 0x778899);
    l->supprimePoste(QStringLiteral("Accueil"));
    return l;
}

std::unique_ptr<TEquipe> equipe()
{
    auto e = std::make_unique<TEquipe>();
    const TDonneesContrat contrat{.anneeScolaire = 2025,
                                  .dateDebut = QDate(2025, 9, 1),
                                  .dateFin = QDate(2026, 8, 31),
                                  .quotite = 100,
                                  .nombreHeures = 1607,
                                  .nombreSemainesTravaillees = 41};
    e->ajouteSurveillant(TDonneesSurveillant{.femme = true, .nom = "MARTIN", .prenom = "Alice", .diminutif = "Alice"},
                         contrat, 0x80FF80);
    e->ajouteSurveillant(TDonneesSurveillant{.nom = "PETIT", .prenom = "Bruno", .diminutif = "Bruno"}, contrat,
                         0x8080FF);
    // The first AED goes before the third is added. Identifiers are not handed out again: MARTIN
    // had 1, PETIT keeps 2 and DURAND gets 3, although only one AED was left by then.
    e->supprimeObjet(0);
    e->ajouteSurveillant(TDonneesSurveillant{.nom = "DURAND", .prenom = "Chloé", .diminutif = "Chloé"}, contrat,
                         0xFF8080);
    return e;
}

// A wizard with the six steps done.
void remplit(TAssistantDemarrage &aAssistant)
{
    // The -1 asks for no change of first month, so this works on a wizard without a school
    // identity; a real month would throw there. The objects passed below are temporaries that die
    // at the end of their statement, which is enough because the wizard copies them.
    aAssistant.fixeDebutAnneeScolaire(2025, -1);
    aAssistant.fixeOrganisationHebdomadaire(organisation());
    aAssistant.fixeParametresMetier(parametres());
    aAssistant.fixeCalendrierScolaire(*calendrier());
    aAssistant.fixeListePostesVieScolaire(*postes());
    aAssistant.fixeEquipe(*equipe());
}

// Builds a new wizard straight from the bytes. The identity is not part of the record, so the
// caller supplies the pointer, or nullptr, and keeps the object alive. The stream is local, so all
// reading has to be over when the constructor returns.
std::unique_ptr<TAssistantDemarrage> relitAssistant(const QByteArray &aOctets, TIdentiteEtablissement *aIdentite)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    return std::make_unique<TAssistantDemarrage>(aIdentite, flux);
}

// Turns the state of the steps into a list such as V, V, -, -, -, -, so that a failed comparison
// shows which step is wrong. Steps are numbered from 1, and etapeValidee throws for 0 and for 7.
QStringList etapes(const TAssistantDemarrage &aAssistant)
{
    QStringList resultat;
    for (int i = 1; i <= TAssistantDemarrage::NOMBRE_ETAPES; ++i)
        resultat << (aAssistant.etapeValidee(i) ? QStringLiteral("V") : QStringLiteral("-"));
    return resultat;
}

} // namespace

TEST(AssistantDemarrage, NouvelEtatVide)
{
    const TAssistantDemarrage assistant;
    // Eight flags, then the year. A true flag is written "-1" in these records, so the last "-1"
    // here is the unset year and not a flag. No object follows, since no step is done.
    EXPECT_EQ(enregistrements(assistant), ENTETE + QStringList({"0", "0", "0", "0", "0", "0", "0", "0", "-1"}));
    EXPECT_FALSE(assistant.assistantDeDemarrageTermine());
    EXPECT_EQ(assistant.anneeDebutAnneeScolaire(), -1);
    EXPECT_EQ(assistant.identiteEtablissement(), nullptr);
    EXPECT_EQ(assistant.organisationHebdomadaire(), nullptr);
    EXPECT_EQ(assistant.equipe(), nullptr);
    EXPECT_THROW(assistant.etapeValidee(0), zk::EAssertionFailed);
    EXPECT_THROW(assistant.etapeValidee(7), zk::EAssertionFailed);
}

TEST(AssistantDemarrage, InterrompuApresDeuxEtapes)
{
    TIdentiteEtablissement ident = identite(QStringLiteral("Lyon"), 16);
    TAssistantDemarrage assistant(&ident);
    assistant.fixeDebutAnneeScolaire(2025, -1);
    assistant.fixeOrganisationHebdomadaire(organisation());
    // Sets the last of the eight flags, so the record expected below has "-1" just before the year
    // while the flag next to it, never set, stays "0".
    assistant.setAfficherMessageInformationsApresValidation(true);

    // Flags, year, then the organisation's record alone.
    const QStringList attendus =
        ENTETE + QStringList({"-1", "-1", "0", "0", "0", "0", "0", "-1", "2025"}) + enregistrements(organisation());
    EXPECT_EQ(enregistrements(assistant), attendus);

    // The record holds no object for steps 3 to 6, so the reader has to rely on the flags to know
    // what follows. Those steps must come back as nullptr and not as default objects.
    const auto lu = relitAssistant(ecritEnMemoire(assistant), &ident);
    EXPECT_EQ(etapes(*lu), QStringList({"V", "V", "-", "-", "-", "-"}));
    EXPECT_FALSE(lu->assistantDeDemarrageTermine());
    // Compares addresses: the wizard refers to the caller's identity and does not copy it.
    EXPECT_EQ(lu->identiteEtablissement(), &ident);
    EXPECT_EQ(lu->anneeDebutAnneeScolaire(), 2025);
    EXPECT_TRUE(lu->afficherMessageInformationsApresValidation());
    EXPECT_FALSE(lu->valide());
    ASSERT_NE(lu->organisationHebdomadaire(), nullptr);
    EXPECT_EQ(enregistrements(*lu->organisationHebdomadaire()), enregistrements(organisation()));
    EXPECT_EQ(lu->parametresMetier(), nullptr);
    EXPECT_EQ(lu->calendrierScolaire(), nullptr);
    EXPECT_EQ(lu->listeDesPostes(), nullptr);
    EXPECT_EQ(lu->equipe(), nullptr);
    // Writing the wizard just read must give the same record again, which also covers fields
    // without an expectation of their own.
    EXPECT_EQ(enregistrements(*lu), attendus);
}

TEST(AssistantDemarrage, SixEtapesCopiesEtAllerRetour)
{
    TAssistantDemarrage assistant;
    // Each step done in turn; the wizard is finished only after the sixth.
    auto sources = postes();
    auto equipeSource = equipe();
    const auto cal = calendrier();
    assistant.fixeDebutAnneeScolaire(2025, -1);
    assistant.fixeOrganisationHebdomadaire(organisation());
    assistant.fixeParametresMetier(parametres());
    assistant.fixeCalendrierScolaire(*cal);
    assistant.fixeListePostesVieScolaire(*sources);
    // Checked just before the sixth step, to show that five steps out of six do not finish the
    // wizard.
    EXPECT_EQ(etapes(assistant), QStringList({"V", "V", "V", "V", "V", "-"}));
    EXPECT_FALSE(assistant.assistantDeDemarrageTermine());
    assistant.fixeEquipe(*equipeSource);
    EXPECT_TRUE(assistant.assistantDeDemarrageTermine());

    // The posts keep their identifiers (sorted by title) and never gain "<Aucun poste>".
    const TListePostes &copiePostes = *assistant.listeDesPostes();
    EXPECT_FALSE(copiePostes.PosteAucunPosteDansListe());
    EXPECT_EQ(copiePostes.renvoieListeIdentifiants(), zk::TListeIdentifiants({3, 2})); // Cour, Portail
    // The copy carries the generator's state as well as the posts: its root stays at 3, the last
    // identifier given, although two posts remain.
    EXPECT_EQ(copiePostes.generateurId().racine(), 3);
    // The AED keep theirs too.
    zk::TListeIdentifiants idsEquipe = assistant.equipe()->renvoieListeIdentifiants();
    // Sorted first, so that the test does not depend on the order in which the team returns its
    // identifiers.
    std::sort(idsEquipe.begin(), idsEquipe.end());
    EXPECT_EQ(idsEquipe, zk::TListeIdentifiants({2, 3}));
    EXPECT_EQ(enregistrements(*assistant.calendrierScolaire()), enregistrements(*cal));

    // They are copies: changing the sources afterwards changes nothing in the wizard.
    sources->ajoutePoste(QStringLiteral("Self"));
    // The source team is now empty and the source list has three posts, while both copies must
    // still count two.
    equipeSource->vider();
    EXPECT_EQ(copiePostes.effectif(), 2);
    EXPECT_EQ(assistant.equipe()->effectif(), 2);

    // A step done again replaces its object.
    TParametresMetier autres;
    autres.setNombreHeuresContrat(1200);
    assistant.fixeParametresMetier(autres);
    EXPECT_EQ(assistant.parametresMetier()->nombreHeuresContrat(), 1200);

    // Set to true so that the round trip covers this flag too; the interrupted wizard above only
    // reads it back as false.
    assistant.setValide(true);
    const QByteArray octets = ecritEnMemoire(assistant);
    const auto lu = relitAssistant(octets, nullptr);
    EXPECT_TRUE(lu->assistantDeDemarrageTermine());
    EXPECT_TRUE(lu->valide());
    EXPECT_EQ(lu->listeDesPostes()->renvoieListeIdentifiants(), copiePostes.renvoieListeIdentifiants());
    EXPECT_EQ(ecritEnMemoire(*lu), octets);
}

TEST(AssistantDemarrage, PremierMoisDeLAcademie)
{
    struct Cas
    {
        bool etranger;
        int premierMois;
        int moisAttendu;
    };
    // Only a school abroad takes a month; -1 keeps the académie's own.
    const Cas cas[] = {{true, -1, 1}, {true, 1, 1}, {true, 9, 9}, {false, -1, 8}, {false, 1, 8}};
    for (const Cas &c : cas) {
        // A fresh identity for each case, because fixeDebutAnneeScolaire changes the académie
        // inside it through the pointer. With a shared one, the month 9 of the third case could
        // remain for later cases.
        TIdentiteEtablissement ident = c.etranger ? identiteEtranger() : identite(QStringLiteral("Lyon"), 16);
        TAssistantDemarrage assistant(&ident);
        assistant.fixeDebutAnneeScolaire(2025, c.premierMois);
        EXPECT_EQ(ident.academie().premierMois(), c.moisAttendu) << c.etranger << " " << c.premierMois;
        EXPECT_TRUE(assistant.etape1Validee());
        EXPECT_EQ(assistant.anneeDebutAnneeScolaire(), 2025);
    }

    // A month outside the year changes nothing: neither the académie nor step 1.
    TIdentiteEtablissement ident = identiteEtranger();
    TAssistantDemarrage assistant(&ident);
    assistant.fixeDebutAnneeScolaire(2025, 9);
    // Both arguments differ from the accepted call, so a partial change would show: the year must
    // stay 2025 and the month 9. The month therefore has to be checked before anything is stored.
    EXPECT_THROW(assistant.fixeDebutAnneeScolaire(2026, 13), zk::Exception);
    EXPECT_EQ(ident.academie().premierMois(), 9);
    EXPECT_EQ(assistant.anneeDebutAnneeScolaire(), 2025);

    // A year the record could not be read back with is refused.
    EXPECT_THROW(assistant.fixeDebutAnneeScolaire(0, -1), zk::EAssertionFailed);
    // A school year begun in 9999 would end in 10000. The highest year accepted when reading is
    // 9998, as the last test shows.
    EXPECT_THROW(assistant.fixeDebutAnneeScolaire(9999, -1), zk::EAssertionFailed);
    EXPECT_EQ(assistant.anneeDebutAnneeScolaire(), 2025);

    // Without a school identity there is no académie to change.
    TAssistantDemarrage sansIdentite;
    // The refused call must leave step 1 undone. The same year then passes with -1, since nothing
    // has to be written to an académie.
    EXPECT_THROW(sansIdentite.fixeDebutAnneeScolaire(2025, 9), zk::EAssertionFailed);
    EXPECT_FALSE(sansIdentite.etape1Validee());
    sansIdentite.fixeDebutAnneeScolaire(2025, -1);
    EXPECT_TRUE(sansIdentite.etape1Validee());
}

TEST(AssistantDemarrage, EnregistrementsEndommagesRefuses)
{
    TAssistantDemarrage complet;
    remplit(complet);
    const QStringList sain = enregistrements(complet);
    // Three header texts and eight flags come first, so the year is at index 11 and the
    // organisation's record starts at 12.
    const int indiceAnnee = 3 + 8;
    const int indiceOrganisation = indiceAnnee + 1;
    // Guards the computed indexes: if the layout of the record changes, the test stops here
    // instead of damaging other fields than those named in the cases.
    ASSERT_EQ(sain[indiceOrganisation], QStringLiteral("TOrganisationSemaine"));

    struct Cas
    {
        const char *nom;
        int indice;
        const char *valeur; // nullptr: the stream ends before this record
    };
    // Index 4 is the flag of step 2. Cutting at indiceOrganisation leaves flags that announce six
    // objects with none behind them, while the last case loses only the final text of the team,
    // after the other objects have been read.
    const Cas cas[] = {
        {"drapeau illisible", 4, "peut-être"},
        {"année nulle", indiceAnnee, "0"},
        {"année négative", indiceAnnee, "-2"},
        {"année sans lendemain", indiceAnnee, "9999"},
        {"objet d'une étape manquant", indiceOrganisation, nullptr},
        {"organisation endommagée", indiceOrganisation, "TParametresMetier"},
        {"équipe tronquée", static_cast<int>(sain.size()) - 1, nullptr},
    };
    for (const Cas &c : cas) {
        QStringList textes = sain;
        if (c.valeur == nullptr)
            textes = textes.mid(0, c.indice);
        else
            textes[c.indice] = QString::fromUtf8(c.valeur);
        // A wizard read over keeps its state when the record fails.
        TIdentiteEtablissement ident = identite(QStringLiteral("Lyon"), 16);
        TAssistantDemarrage assistant(&ident);
        // The year 2024 differs from the 2025 of the sound record, so a Read that stored the year
        // before failing on a later object would be caught by the comparison with avant.
        assistant.fixeDebutAnneeScolaire(2024, -1);
        const QStringList avant = enregistrements(assistant);
        zk::TReadFlowImpl flux(fluxDeTextes(textes), 7);
        EXPECT_THROW(assistant.Read(flux), zk::Exception) << c.nom;
        EXPECT_EQ(enregistrements(assistant), avant) << c.nom;
    }

    // The last year whose school year ends in a year that exists is still read.
    QStringList textes = sain;
    textes[indiceAnnee] = QStringLiteral("9998");
    EXPECT_EQ(relitAssistant(fluxDeTextes(textes), nullptr)->anneeDebutAnneeScolaire(), 9998);
}
