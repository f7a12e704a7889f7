// Exceptional openings and events of the board: their texts, participants, day look-ups
// of their list, and their record.
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettesExceptionnelles.h"

#include "EnregistrementsTexte.h"

#include "zk/src/Exception.h"

#include <gtest/gtest.h>

using namespace thrx;
using namespace testmodele;
using enum TAffichageInformationBarretteExceptionnelle;

namespace {

// The full description prints the weekday name next to the date, so these dates must really fall
// on a Wednesday and a Thursday; moving them changes the expected texts.
const QDate MERCREDI(2025, 10, 15);
const QDate JEUDI(2025, 10, 16);

using Infos = TInformationAEDBarretteExceptionnelle;

// An opening on Wednesday from 8h to 12h counted as a lump of 3h, two participants.
std::unique_ptr<TBarretteExceptionnelle> portesOuvertes()
{
    // Times are minutes since midnight: 480 is 8h and 720 is 12h. The span is 240 minutes while
    // the lump is 180, so a test can tell which of the two a text or a method uses.
    return TBarretteExceptionnelle::creeOuverture(
        {.date = MERCREDI,
         .description = QStringLiteral("Portes ouvertes"),
         .heureDebut = 480,
         .heureFin = 720,
         .listeInformations = {Infos::Create(1, 10, THorsContrat::non, TTempsPresence::evenement, 0),
                               Infos::Create(2, 20, THorsContrat::oui, TTempsPresence::particulier, 90)},
         .forfaitaire = true,
         .valeurForfait = 180,
         .notes = QStringLiteral("n"),
         .affichageTexte = taiTout,
         .masquerBarrette = false});
}

// An event without lump from 17h to 18h, no participant.
std::unique_ptr<TBarretteExceptionnelle> conseil(const QDate &aDate, bool aDebutDeJournee)
{
    // 1020 is 17h and 1080 is 18h. The fields left out of the braces keep their defaults, and the
    // flag decides whether the event belongs to the start or the end of the day.
    return TBarretteExceptionnelle::creeEvenement(
        {.date = aDate, .description = QStringLiteral("Conseil"), .heureDebut = 1020, .heureFin = 1080},
        aDebutDeJournee);
}

// Rebuilds one object from the bytes of a record. An exception thrown by the reading constructor
// passes straight through to the caller, which the tests on damaged records count on.
std::unique_ptr<TBarretteExceptionnelle> relitEvenement(const QByteArray &aOctets)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    return std::make_unique<TBarretteExceptionnelle>(flux);
}

} // namespace

// The second argument of renvoieIntitule picks the wording: true for an opening, false for an
// event. The two wordings differ just for the number of AED and for the name, where the French
// noun changes.
TEST(BarretteExceptionnelle, IntitulesDesModesDAffichage)
{
    struct Cas
    {
        TAffichageInformationBarretteExceptionnelle mode;
        const char *ouverture;
        const char *evenement;
    };
    const Cas cas[] = {
        {taiTout, "Toutes les informations affichables", "Toutes les informations affichables"},
        {taiDescriptionHorairesAmplitude, "Le nom, les horaires, l'amplitude horaire décomptée",
         "Le nom, les horaires, l'amplitude horaire décomptée"},
        {taiNombreAEDSelectionnes, "Le nombre d'AED prévus pour cette ouverture exceptionnelle",
         "Le nombre d'AED prévus pour cet événement exceptionnel"},
        {taiHoraires, "Les horaires de début et de fin", "Les horaires de début et de fin"},
        {taiAmplitude, "L'amplitude horaire décomptée", "L'amplitude horaire décomptée"},
        {taiDescription, "Le nom de cette ouverture exceptionnelle", "Le nom de cet événement exceptionnel"},
        {taiRien, "Rien du tout", "Rien du tout"},
    };
    for (const Cas &c : cas) {
        // The table holds narrow literals with accents, so they are decoded as UTF-8 before the
        // comparison.
        EXPECT_EQ(TAffichageInformationAssistant::renvoieIntitule(c.mode, true), QString::fromUtf8(c.ouverture));
        EXPECT_EQ(TAffichageInformationAssistant::renvoieIntitule(c.mode, false), QString::fromUtf8(c.evenement));
    }
}

TEST(BarretteExceptionnelle, DescriptionsCompletes)
{
    auto ouverture = portesOuvertes();
    // The counted time is the lump of 180 minutes, hence 3h and not the 4h between 8h and 12h. The
    // argument true adds the day and date; false leaves them out.
    EXPECT_EQ(ouverture->descriptionComplete(true),
              QStringLiteral("Ouverture exceptionnelle \"Portes ouvertes\" du mercredi 15/10/25 de 8h à 12h décomptée "
                             "3h dans le temps de travail (2 AED prévus) (décompte forfaitaire)"));
    EXPECT_EQ(ouverture->descriptionComplete(false),
              QStringLiteral("Ouverture exceptionnelle \"Portes ouvertes\" de 8h à 12h décomptée 3h dans le temps de "
                             "travail (2 AED prévus) (décompte forfaitaire)"));

    auto evenement = conseil(JEUDI, false);
    // Without a lump the counted time is the span, 1080 - 1020 = 60 minutes, shown as 1h. The
    // wording also agrees in gender with the event and has its own form for zero participants.
    EXPECT_EQ(evenement->descriptionComplete(true),
              QStringLiteral("Événement exceptionnel \"Conseil\" du jeudi 16/10/25 de 17h à 18h décompté 1h dans le "
                             "temps de travail (aucun AED prévu)"));
    evenement->ajouteParticipant(TSurveillantInfosMinimum(3, 30), THorsContrat::non, TTempsPresence::evenement, 0);
    // Place markers typed in a description must come out unchanged. Building the text with chained
    // QString::arg calls would let later values replace the %1 and %2 brought in by the
    // description.
    evenement->setDescription(QStringLiteral("%1 et %2"));
    // 1005 minutes is 16h45, so the span becomes 1080 - 1005 = 75 minutes, shown as 1h15.
    evenement->setHeureDebut(1005);
    EXPECT_EQ(
        evenement->descriptionComplete(false),
        QStringLiteral("Événement exceptionnel \"%1 et %2\" de 16h45 à 18h décompté 1h15 dans le temps de travail "
                       "(1 AED prévu)"));
}

TEST(BarretteExceptionnelle, TexteAfficheSelonLeMode)
{
    auto e = conseil(JEUDI, true);
    struct Cas
    {
        TAffichageInformationBarretteExceptionnelle mode;
        int participants;
        const char *texte;
    };
    // Zero, one and three participants cover the three forms of the count: "Aucun", singular and
    // plural. The space before the colon is a no-break space, written as an escape because it
    // looks like an ordinary one.
    const Cas cas[] = {
        {taiDescriptionHorairesAmplitude, 0, "Conseil - De 17h à 18h - Temps de travail décompté\u00A0: 1h"},
        {taiNombreAEDSelectionnes, 0, "Aucun AED prévu"},
        {taiNombreAEDSelectionnes, 1, "1 AED prévu"},
        {taiNombreAEDSelectionnes, 3, "3 AED prévus"},
        {taiHoraires, 0, "De 17h à 18h"},
        {taiAmplitude, 0, "Temps de travail décompté\u00A0: 1h"},
        {taiDescription, 0, "Conseil"},
        {taiRien, 0, ""},
    };
    for (const Cas &c : cas) {
        // The same event serves for each row, so it is emptied first; otherwise participants of
        // the previous row would add to the count.
        e->videListeParticipants();
        for (int i = 0; i < c.participants; ++i)
            e->ajouteParticipant(TSurveillantInfosMinimum(i + 1, 1), THorsContrat::non, TTempsPresence::evenement, 0);
        e->setAffichageTexte(c.mode);
        EXPECT_EQ(e->texteAffiche(), QString::fromUtf8(c.texte)) << ordinal(c.mode);
    }
    e->setAffichageTexte(taiTout);
    // The mode showing everything gives the same text as the full description with its date.
    EXPECT_EQ(e->texteAffiche(), e->descriptionComplete(true));

    // The lump replaces the span in the counted time.
    e->setForfaitaire(true);
    // The span is still 60 minutes, so 45 can come from nowhere but the lump. Below one hour the
    // text uses minutes alone.
    e->setValeurForfait(45);
    e->setAffichageTexte(taiAmplitude);
    EXPECT_EQ(e->texteAffiche(), QStringLiteral("Temps de travail décompté\u00A0: 45 mn"));
}

TEST(BarretteExceptionnelle, ParticipantsEtHeures)
{
    auto o = portesOuvertes();
    EXPECT_TRUE(o->ouverture());
    EXPECT_FALSE(o->debutDeJournee());
    // AED 1 is already present under contract 10. The second contract makes a separate entry,
    // which brings the count to three entries for two people.
    o->ajouteParticipant(TSurveillantInfosMinimum(1, 11), THorsContrat::oui, TTempsPresence::particulier, 60);

    EXPECT_EQ(o->nombreParticipants(), 3);
    EXPECT_TRUE(o->participe(2));
    EXPECT_FALSE(o->participe(3));
    EXPECT_TRUE(o->participe(TSurveillantInfosMinimum(1, 11)));
    // AED 2 takes part under contract 20, so the pair with contract 11 does not match although the
    // identifier alone does.
    EXPECT_FALSE(o->participe(TSurveillantInfosMinimum(2, 11)));
    // AED 1 has two entries but is listed once.
    EXPECT_EQ(o->renvoieIdentifiantsParticipants(), (zk::TListeIdentifiants{1, 2}));
    // The look-up goes by AED and contract together and returns the entry of contract 11, not the
    // first one found for AED 1.
    EXPECT_EQ(o->renvoieInformations(TSurveillantInfosMinimum(1, 11)),
              Infos::Create(1, 11, THorsContrat::oui, TTempsPresence::particulier, 60));
    EXPECT_EQ(o->renvoieInformations(2, 20), Infos::Create(2, 20, THorsContrat::oui, TTempsPresence::particulier, 90));
    // An unknown pair gives a default-constructed value, not an exception, so a caller cannot tell
    // a missing participant by an error.
    EXPECT_EQ(o->renvoieInformations(2, 99), Infos{});

    // The amplitude is the plain span, 720 - 480 = 240, even though the lump counts 180.
    EXPECT_EQ(o->amplitude(), 240);
    o->setHeureDebut(510);
    // The value is a fraction of a day: 510 minutes is 8.5 hours, divided by 24. Noon, at 720
    // minutes, gives 0.5.
    EXPECT_DOUBLE_EQ(o->heureDebutEnTDateTime(), 8.5 / 24.0);
    EXPECT_DOUBLE_EQ(o->heureFinEnTDateTime(), 0.5);

    o->videListeParticipants();
    EXPECT_EQ(o->nombreParticipants(), 0);
}

TEST(ListeBarrettesExceptionnelles, RecherchesParJour)
{
    TListeBarrettesExceptionnelles liste;
    liste.ajoute(portesOuvertes(), true);
    auto debut = conseil(JEUDI, true);
    debut->ajouteParticipant(TSurveillantInfosMinimum(5, 1), THorsContrat::non, TTempsPresence::evenement, 0);
    debut->ajouteParticipant(TSurveillantInfosMinimum(6, 1), THorsContrat::non, TTempsPresence::evenement, 0);
    // The list takes the pointer over, so debut must not be used after the move. The returned raw
    // pointer lets the look-ups below be compared by identity.
    TBarretteExceptionnelle *pDebut = liste.ajoute(std::move(debut), true);
    auto fin = conseil(JEUDI, false);
    // AED 6 is also in the first event, under contract 1. Using contract 2 here shows that
    // duplicates are removed by AED and not by contract.
    fin->ajouteParticipant(TSurveillantInfosMinimum(6, 2), THorsContrat::non, TTempsPresence::evenement, 0);
    fin->ajouteParticipant(TSurveillantInfosMinimum(7, 1), THorsContrat::non, TTempsPresence::evenement, 0);
    TBarretteExceptionnelle *pFin = liste.ajoute(std::move(fin), true);

    EXPECT_NE(liste.renvoieOuvertureExceptionnelle(MERCREDI), nullptr);
    EXPECT_TRUE(liste.uneOuvertureExceptionnelle(MERCREDI));
    EXPECT_FALSE(liste.uneOuvertureExceptionnelle(JEUDI));
    // An opening is never an event.
    EXPECT_FALSE(liste.unEvenementExceptionnel(MERCREDI));
    EXPECT_EQ(liste.renvoieEvenementExceptionnel(MERCREDI, false), nullptr);

    // This flag runs opposite to the one of conseil: false finds the event at the start of the day
    // and true the one at its end. Swapping them picks the wrong event without any error.
    EXPECT_EQ(liste.renvoieEvenementExceptionnel(JEUDI, false), pDebut);
    EXPECT_EQ(liste.renvoieEvenementExceptionnel(JEUDI, true), pFin);
    EXPECT_TRUE(liste.unEvenementExceptionnel(JEUDI, true));
    EXPECT_TRUE(liste.unEvenementExceptionnel(JEUDI, false));
    EXPECT_TRUE(liste.unEvenementExceptionnel(JEUDI));
    EXPECT_FALSE(liste.unEvenementExceptionnel(JEUDI.addDays(1)));

    // The AED shared by both events is listed once, start-of-day participants first.
    EXPECT_EQ(liste.renvoieListeIdentifiantsEvenementsExceptionnels(JEUDI), (zk::TListeIdentifiants{5, 6, 7}));
    // Wednesday has an opening with two participants, yet they are left out because the list
    // gathers participants of events.
    EXPECT_TRUE(liste.renvoieListeIdentifiantsEvenementsExceptionnels(MERCREDI).isEmpty());
}

TEST(BarretteExceptionnelle, EnregistrementDansLOrdreDuFormat)
{
    auto o = portesOuvertes();
    o->setId(4);
    o->setMasquer(true);
    o->setAffichageTexte(taiHoraires);
    // The record is a flat list of texts in which a Boolean is "-1" or "0". The damage test below
    // addresses these entries by index, counted from 0, so a change of order here moves its
    // indices too.
    const QStringList attendu = {
        "TBarretteExceptionnelle",
        "1",
        "0",
        "4", // header with identifier
        "-1",
        "0",
        "Portes ouvertes",
        "15/10/2025", // opening, not at the start, description, date
        "480",
        "720",
        "-1",
        "180",
        "-1",
        "n",
        "3", // minutes, lump, hidden, notes, text mode
        "2", // participants: AED, contract, out of contract,
        "1",
        "10",
        "0",
        "0",
        "0", //   own time flag, own time
        "2",
        "20",
        "-1",
        "-1",
        "90",
    };
    EXPECT_EQ(enregistrements(*o), attendu);
}

TEST(ListeBarrettesExceptionnelles, AllerRetourDansLeFlux)
{
    TListeBarrettesExceptionnelles liste;
    liste.ajoute(portesOuvertes(), true);
    auto e = conseil(JEUDI, true);
    e->ajouteParticipant(TSurveillantInfosMinimum(8, 80), THorsContrat::oui, TTempsPresence::particulier, 25);
    // An accent, a line break and quotes could each upset a text record, so all three go through
    // the round trip.
    e->setNotes(QStringLiteral("é\n\"x\""));
    e->setAffichageTexte(taiRien);
    liste.ajoute(std::move(e), true);
    // The opening has identifier 1. Removing it leaves a gap, so the next event gets 3 and the
    // list holds two objects, 2 and 3. A count plus one would then give 3 again, whereas the next
    // identifier must be 4.
    liste.supprimeObjetParId(1);
    liste.ajoute(conseil(JEUDI, false), true);

    const QByteArray octets = ecritEnMemoire(liste);
    zk::TReadFlowImpl flux(octets, 7);
    TListeBarrettesExceptionnelles relue(flux);
    ASSERT_EQ(relue.effectif(), 2);
    // Writing the list just read must give the same bytes, which also covers the fields not
    // compared below.
    EXPECT_EQ(ecritEnMemoire(relue), octets);
    const TBarretteExceptionnelle *r = relue.objetParId(2);
    // An assertion that stops the test, since the lines below dereference the pointer.
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->ouverture());
    EXPECT_TRUE(r->debutDeJournee());
    EXPECT_EQ(r->date(), JEUDI);
    EXPECT_EQ(r->notes(), QStringLiteral("é\n\"x\""));
    EXPECT_EQ(r->affichageTexte(), taiRien);
    // The participant keeps its out-of-contract flag, its own-time flag and its own time.
    EXPECT_EQ(r->listeInformations(), (TListeInformationsAEDBarretteExceptionnelle{
                                          Infos::Create(8, 80, THorsContrat::oui, TTempsPresence::particulier, 25)}));
    // A new event never takes an identifier already used.
    EXPECT_EQ(relue.ajoute(conseil(JEUDI, true), true)->id(), 4);
}

TEST(BarretteExceptionnelle, EnregistrementsEndommagesRefuses)
{
    const QStringList sain = enregistrements(*portesOuvertes());
    // The undamaged record must be readable first; otherwise the refusals below would prove
    // nothing about the altered entry.
    ASSERT_NO_THROW(relitEvenement(fluxDeTextes(sain)));

    struct Cas
    {
        int indice;
        QString valeur;
        const char *quoi;
    };
    // The indices follow the record order: 7 date, 8 start, 9 end, 11 lump, 14 text mode, 15
    // number of participants, 18 contract flag of the first participant. The limits are missed by
    // one where possible: 721 against an end of 720, and 1441 against the 1440 minutes of a day.
    const Cas cas[] = {
        {7, "31/02/2025", "a date that does not exist"},
        {8, "721", "start after end"},
        {8, "-1", "start before midnight"},
        {9, "1441", "end past midnight"},
        {11, "-1", "negative lump"},
        {11, "99999999999", "lump beyond an Integer"},
        {14, "7", "text mode out of range"},
        {14, "-1", "negative text mode"},
        {15, "-1", "negative count"},
        {15, "100000", "a count beyond the stream"},
        {18, "x", "Boolean that is no Boolean"},
    };
    for (const Cas &c : cas) {
        // Each case starts from a fresh copy, so exactly one entry is wrong at a time.
        QStringList abime = sain;
        abime[c.indice] = c.valeur;
        EXPECT_THROW(relitEvenement(fluxDeTextes(abime)), zk::Exception) << c.quoi;
    }
    // The first 20 of 26 entries end just before the first participant's own time, so the
    // announced participants cannot be completed.
    EXPECT_THROW(relitEvenement(fluxDeTextes(sain.mid(0, 20))), zk::Exception) << "cut short";

    // Start equal to end is no damage.
    QStringList egal = sain;
    egal[8] = "720";
    EXPECT_NO_THROW(relitEvenement(fluxDeTextes(egal)));
}
