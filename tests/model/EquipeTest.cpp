// The AED team: headcounts and full-time equivalents, unique names, sorting, groups,
// and the team's record with its interviews, certificates, wishes and groups.
#include "EnregistrementsTexte.h"

#include "src/classes/readWrite/Equipe.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Hours are scaled from 1607 in integer arithmetic, multiplying before dividing: a 50% contract
// gets 80350 / 100 = 803 hours, the half hour dropped. Dividing aQuotite by 100 first would give 0
// for every part-time contract. The dates matter too: the activity checks on 1 September 2025 and
// 1 September 2026 rely on this exact span.
TDonneesContrat contrat(int aQuotite)
{
    return TDonneesContrat{.anneeScolaire = 2025,
                           .dateDebut = QDate(2025, 9, 1),
                           .dateFin = QDate(2026, 8, 31),
                           .quotite = aQuotite,
                           .nombreHeures = 1607 * aQuotite / 100,
                           .nombreSemainesTravaillees = 41};
}

// A null aDiminutif, the default, makes the short name equal to the first name. The check is
// isNull and not isEmpty, so a blank or empty non-null text is kept as given.
TDonneesSurveillant identite(const QString &aNom, const QString &aPrenom, bool aFemme, bool aActif = true,
                             const QString &aDiminutif = QString())
{
    return TDonneesSurveillant{.femme = aFemme,
                               .nom = aNom,
                               .prenom = aPrenom,
                               .diminutif = aDiminutif.isNull() ? aPrenom : aDiminutif,
                               .actif = aActif};
}

// The team is built straight from the stream, so an exception thrown during the read leaves
// through make_unique and no half-read team reaches the caller. The refusal tests depend on that.
std::unique_ptr<TEquipe> relitEquipe(const QByteArray &aOctets)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    return std::make_unique<TEquipe>(flux);
}

// Sets the default locale for the lifetime of the object.
class LocaleParDefaut
{
public:
    // FAvant is initialised before the body runs, so it captures the previous default and not
    // aLocale. Two nested objects therefore unwind correctly: the inner one puts back the outer
    // one's locale, and the outer one the original.
    explicit LocaleParDefaut(const QLocale &aLocale) : FAvant(QLocale()) { QLocale::setDefault(aLocale); }
    ~LocaleParDefaut() { QLocale::setDefault(FAvant); }

private:
    QLocale FAvant;
};

// A team of every kind of record, already in short-name order so that a read team
// writes the same bytes.
std::unique_ptr<TEquipe> equipeComplete()
{
    auto equipe = std::make_unique<TEquipe>();
    // Ids follow the order of the calls: Alice is 1, Bruno 2 and Chloé 3. Several tests use these
    // numbers directly, so adding or reordering members here means changing them too. The team
    // owns the members; the returned pointers are used below after further additions.
    TSurveillant *alice = equipe->ajouteSurveillant(identite("MARTIN", "Alice", true), contrat(100), 0x80FF80);
    TSurveillant *bruno = equipe->ajouteSurveillant(identite("Petit", "Bruno", false), contrat(50));
    equipe->ajouteSurveillant(identite("Durand", "Chloé", true, false), contrat(50));
    // The texts in capitals (PRESENT, PRECISION, REMARQUE, GROUPE_DYN) are markers that the
    // damaged-record test searches for to find neighbouring fields. Each must stay unique in the
    // record, and the number of half-days and nights in the wish must not change, or the offsets
    // would point at other fields.
    equipe->listeEntretiensIndividuels().ajouteEntretien(3, alice->id(),
                                                         zk::enTDateTime(QDate(2025, 11, 4), QTime(10, 30)),
                                                         {"PRESENT"}, {"Bilan du trimestre", "RESUME"});
    equipe->listeJustificatifsFormation().ajouteJustificatif(3, bruno->id(), QDate(2026, 1, 15), 12, {"PRECISION"});
    equipe->listeVoeuxAED().ajouteVoeu(
        3, bruno->id(), TChoixVoeuAED::tcvRester, 80,
        {TIndisponibilitesEnJourneeVoeuAED::tijvLundiMatin, TIndisponibilitesEnJourneeVoeuAED::tijvDimancheApresMidi},
        {TIndisponibilitesNuitsVoeuAED::tinvDimancheLundi}, "REMARQUE");
    // Bruno is added before Alice on purpose: the group must come back from the stream as {2, 1},
    // which shows that members keep their order of addition and are not sorted by id.
    TGroupeAED *statique = equipe->listeGroupesAED().ajouteGroupeStatique("Externat");
    statique->ajouteAED(bruno->id());
    statique->ajouteAED(alice->id());
    // The boolean false selects the overload for a criterion on sex, here women, with no ratio
    // (-1). Alice meets it, so this checked overload accepts her.
    equipe->listeGroupesAED().ajouteGroupeDynamique("GROUPE_DYN", false)->ajouteAED(*alice);
    return equipe;
}

} // namespace

TEST(Equipe, ETPEtEffectifsFormatesEnFrancais)
{
    const LocaleParDefaut francais(QLocale(QLocale::French, QLocale::France));
    struct Membre
    {
        bool femme;
        int quotite;
        bool actif;
    };
    struct Cas
    {
        std::vector<Membre> membres;
        const char *etp, *femmes, *hommes;
        int nombreFemmes, nombreHommes;
    };
    // Each total adds the ratios of active members and divides by 100. In the first case the women
    // give 100 + 50 + 50 = 200, hence "2", the man gives "0,8" and the team "2,8". Inactive
    // members count for nothing, up to two decimals are shown, and trailing zeros are dropped.
    const Cas cas[] = {
        {{{true, 100, true}, {true, 50, true}, {true, 50, true}, {false, 80, true}}, "2,8", "2", "0,8", 3, 1},
        {{{true, 100, true}, {true, 50, true}, {true, 50, true}, {false, 80, false}}, "2", "2", "0", 3, 0},
        {{}, "0", "0", "0", 0, 0},
        {{{false, 75, true}, {false, 33, true}, {true, 33, false}}, "1,08", "0", "1,08", 0, 2},
        {{{true, 100, true}, {true, 100, true}, {false, 5, true}}, "2,05", "2", "0,05", 2, 1},
    };
    for (const Cas &k : cas) {
        TEquipe equipe;
        // All the members get the same surname and first name. ajouteSurveillant accepts such
        // duplicates; making names unique is a separate step, done by
        // rendreNomPrenomDiminutifUniques.
        for (const Membre &m : k.membres)
            equipe.ajouteSurveillant(identite("Nom", "Prénom", m.femme, m.actif), contrat(m.quotite));
        SCOPED_TRACE(k.etp);
        EXPECT_EQ(equipe.ETP_formate(), k.etp);
        EXPECT_EQ(equipe.ETPFemmes_formate(), k.femmes);
        EXPECT_EQ(equipe.ETPHommes_formate(), k.hommes);
        EXPECT_EQ(equipe.renvoieNombreFemmes(), k.nombreFemmes);
        EXPECT_EQ(equipe.renvoieNombreHommes(), k.nombreHommes);
        EXPECT_EQ(equipe.effectifActifs(), k.nombreFemmes + k.nombreHommes);
    }
    // The French comma whatever the user's locale.
    const LocaleParDefaut anglais(QLocale(QLocale::English, QLocale::UnitedStates));
    TEquipe equipe;
    equipe.ajouteSurveillant(identite("A", "B", false), contrat(80));
    equipe.ajouteSurveillant(identite("C", "D", true), contrat(100));
    // Same comma under an English default locale, so the format must not take its separator from
    // QLocale(). The raw value is compared with a float tolerance because 1.8 has no exact binary
    // form.
    EXPECT_EQ(equipe.ETP_formate(), "1,8");
    EXPECT_FLOAT_EQ(equipe.ETP(), 1.8f);
}

TEST(Equipe, ActivationCouleursEtRecherches)
{
    TEquipe equipe;
    TSurveillant *a = equipe.ajouteSurveillant(identite("Durand", "Marie", true), contrat(100));
    // Paul starts inactive, with his own colour and a short name unlike his first name. The first
    // activation call below therefore changes nothing, and he is the one counted as having a
    // custom colour.
    TSurveillant *b = equipe.ajouteSurveillant(identite("LEROY", "Paul", false, false, "Polo"), contrat(50), 0x123456);
    EXPECT_EQ(a->id(), 1);
    EXPECT_EQ(b->id(), 2);

    EXPECT_FALSE(equipe.desactive(b->id())); // already inactive
    EXPECT_TRUE(equipe.reactive(b->id()));
    EXPECT_FALSE(equipe.reactive(b->id()));
    // An unknown id gives false and no exception, the same answer as a member already in the
    // requested state. The next call makes Paul inactive again, which the lists filtered on active
    // members need.
    EXPECT_FALSE(equipe.desactive(42));
    EXPECT_TRUE(equipe.desactive(b->id()));

    EXPECT_EQ(equipe.nombreEnCouleurAutomatique(), 1);
    EXPECT_EQ(equipe.nombreEnCouleurPersonnalisee(), 1);
    EXPECT_EQ(equipe.renvoieListeIdentifiantsCouleurAutomatique(), zk::TListeIdentifiants{1});

    EXPECT_EQ(equipe.renvoieListeNomsEtPrenoms(false), (QStringList{"Durand Marie", "LEROY Paul"}));
    EXPECT_EQ(equipe.renvoieListeNomsEtPrenoms(true), QStringList{"Durand Marie"});
    EXPECT_EQ(equipe.renvoieListeNomsEtPrenomsSauf(*a, false), QStringList{"LEROY Paul"});
    EXPECT_EQ(equipe.renvoieListeDiminutifs(false), (QStringList{"Marie", "Polo"}));
    EXPECT_EQ(equipe.renvoieListeDiminutifsSauf(*b, false), QStringList{"Marie"});
    // The search takes the surname, a space and the first name, finds inactive members too, and
    // respects case, so "leroy paul" finds nobody.
    EXPECT_EQ(equipe.renvoieAED("LEROY Paul"), b);
    EXPECT_EQ(equipe.renvoieAED("leroy paul"), nullptr);

    // The question is whether some surname is not yet in capitals. "Durand" makes it true; once it
    // is "DURAND" beside "LEROY", nothing is left to convert.
    EXPECT_TRUE(equipe.enMajusculesPertinent());
    a->transformeNomEnMajuscules();
    EXPECT_FALSE(equipe.enMajusculesPertinent());
    // The first day of the contract counts as active. 1 September 2026 is the day after the last
    // one, so it does not.
    EXPECT_TRUE(equipe.auMoinsUnContratActif(QDate(2025, 9, 1)));
    EXPECT_FALSE(equipe.auMoinsUnContratActif(QDate(2026, 9, 1)));

    EXPECT_EQ(TEquipe().renvoieSurveillantAleatoire(), nullptr);
    // A fixed seed makes the draws repeatable. Over 50 draws both members must come out, although
    // Paul is inactive, so the draw is made from the whole team. Anything other than Marie is
    // counted in the second slot.
    zk::TAleatoire::fixeGraine(5);
    bool vus[2] = {false, false};
    for (int i = 0; i < 50; ++i)
        vus[equipe.renvoieSurveillantAleatoire() == a ? 0 : 1] = true;
    EXPECT_TRUE(vus[0] && vus[1]);
}

TEST(Equipe, NomsEtDiminutifsRendusUniques)
{
    struct Existant
    {
        const char *nom, *prenom, *diminutif;
    };
    struct Cas
    {
        std::vector<Existant> equipe;
        const char *nom, *prenom;
        const char *attendu;
    };
    // The suffix starts at 1 and rises until neither the surname with first name nor the short
    // name is taken. In the fourth case "marie 1" under DURAND blocks 1 and "Marie 2" blocks 2,
    // leaving 3. In the last one the surname differs and the short name "Marie D." does not clash,
    // so 1 is free.
    const Cas cas[] = {
        {{{"Durand", "Marie 1", "Marie D."}}, "Durand", "Marie", "Marie 2"},
        {{}, "Durand", "Marie", "Marie 1"},                                // free names still get the suffix
        {{{"Martin", "Léa", "  marie 1 "}}, "Durand", "Marie", "Marie 2"}, // short name taken, trimmed, any case
        {{{"DURAND", "marie 1", "x"}, {"Durand", "Marie 2", "y"}}, "Durand", "Marie", "Marie 3"},
        {{{"Dupont", "Marie 1", "Marie D."}}, "Durand", "Marie", "Marie 1"}, // another surname
    };
    for (const Cas &k : cas) {
        TEquipe equipe;
        for (const Existant &e : k.equipe)
            equipe.ajouteSurveillant(identite(e.nom, e.prenom, true, false, e.diminutif), contrat(100));
        // The newcomer is not added to the team, so it is compared with the existing members and
        // not with itself. Its first name and its short name must receive the same suffix.
        TSurveillant nouveau(identite(k.nom, k.prenom, true), contrat(100));
        equipe.rendreNomPrenomDiminutifUniques(nouveau);
        EXPECT_EQ(nouveau.prenom(), k.attendu);
        EXPECT_EQ(nouveau.diminutif(), k.attendu);
    }
}

TEST(Equipe, TriFrancaisSansCasse)
{
    TEquipe equipe;
    // short names, surnames
    const char *aed[][2] = {
        {"zoé", "Abel"}, {"Émile", "bernard"}, {"eric", "Écuyer"}, {"Zacharie", "Aaron"}, {"albert", "Zola"}};
    // Ids follow the table: zoé 1, Émile 2, eric 3, Zacharie 4, albert 5. The id lists expected
    // below are read against this order.
    for (const auto &a : aed)
        equipe.ajouteSurveillant(identite(a[1], "X", false, true, a[0]), contrat(100));

    // Accents and case must not decide the order: "Émile" comes before "eric" because m precedes
    // r. A comparison by code point would put "Zacharie" first and "Émile" last.
    equipe.trier(true);
    EXPECT_EQ(equipe.renvoieListeDiminutifs(false), (QStringList{"albert", "Émile", "eric", "Zacharie", "zoé"}));
    equipe.trier(false);
    EXPECT_EQ(equipe.renvoieListeNomsEtPrenoms(false),
              (QStringList{"Aaron X", "Abel X", "bernard X", "Écuyer X", "Zola X"}));

    // By display name; 99 names no AED and is left out.
    EXPECT_EQ(equipe.renvoieListeTriee({1, 99, 5, 2}, true), (zk::TListeIdentifiants{5, 2, 1}));
    // The team itself is now in surname order, 4, 1, 2, 3, 5. The sorted id lists must follow
    // their own key and leave that order out of account.
    EXPECT_EQ(equipe.renvoieListeIdentifiantsTriee(TTriAED::diminutif, TSelectionAED::tous),
              (zk::TListeIdentifiants{5, 2, 3, 4, 1}));
    EXPECT_EQ(equipe.renvoieListeIdentifiantsTriee(TTriAED::nom, TSelectionAED::tous),
              (zk::TListeIdentifiants{4, 1, 2, 3, 5}));
    equipe.desactive(2);
    EXPECT_EQ(equipe.renvoieListeIdentifiantsTriee(TTriAED::diminutif, TSelectionAED::actifsUniquement),
              (zk::TListeIdentifiants{5, 3, 4, 1}));
    // A blank short name shows (and sorts by) the full name.
    equipe.objetParId(4)->setDiminutif("  ");
    EXPECT_EQ(equipe.renvoieListeTriee({4, 3}, true), (zk::TListeIdentifiants{4, 3}));
    // Equal display names keep the order they were given in.
    equipe.objetParId(3)->setDiminutif("ZOÉ");
    EXPECT_EQ(equipe.renvoieListeTriee({3, 1}, true), (zk::TListeIdentifiants{3, 1}));
    EXPECT_EQ(equipe.renvoieListeTriee({1, 3}, true), (zk::TListeIdentifiants{1, 3}));
}

TEST(GroupeAED, CriteresDesGroupesDynamiques)
{
    TEquipe equipe;
    TSurveillant *femme50 = equipe.ajouteSurveillant(identite("A", "Femme", true), contrat(50));
    TSurveillant *homme100 = equipe.ajouteSurveillant(identite("B", "Homme", false), contrat(100));
    struct Cas
    {
        TCritereGroupeDynamique critere;
        bool femme50, homme100;
    };
    // The constructor argument's type picks the criterion: an int is a ratio that must match
    // exactly, a bool is a sex, true for men and false for women. With both set, both must hold,
    // so 50% and man matches neither member. A ratio of -1 with tcsNonRenseigne sets no condition
    // and accepts everybody.
    const Cas cas[] = {
        {TCritereGroupeDynamique(100), false, true},
        {TCritereGroupeDynamique(50), true, false},
        {TCritereGroupeDynamique(true), false, true},
        {TCritereGroupeDynamique(false), true, false},
        {TCritereGroupeDynamique(50, TCritereSexe::tcsFemme), true, false},
        {TCritereGroupeDynamique(50, TCritereSexe::tcsHomme), false, false},
        {TCritereGroupeDynamique(-1, TCritereSexe::tcsNonRenseigne), true, true},
    };
    for (const Cas &k : cas) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(k.critere.quotite()).arg(ordinal(k.critere.critereSexe())).toStdString());
        EXPECT_EQ(k.critere.estSatisfaitPar(*femme50), k.femme50);
        EXPECT_EQ(k.critere.estSatisfaitPar(*homme100), k.homme100);
    }

    TListeGroupesAED &groupes = equipe.listeGroupesAED();
    TGroupeAED *pleinTemps = groupes.ajouteGroupeDynamique("Temps plein", 100);
    // The overload taking the member checks the criterion and silently leaves out a 50% contract
    // from a 100% group. Callers get no exception to react to.
    pleinTemps->ajouteAED(*femme50);
    EXPECT_TRUE(pleinTemps->listeIdentifiants().isEmpty());
    pleinTemps->ajouteAED(femme50->id()); // the id overload checks no criterion
    pleinTemps->ajouteAED(*homme100);
    // A second addition of the same member changes nothing: the list below holds each id once.
    pleinTemps->ajouteAED(*homme100);
    EXPECT_EQ(pleinTemps->listeIdentifiants(), (zk::TListeIdentifiants{femme50->id(), homme100->id()}));
    // Participants are compared as a set: order is ignored, but a part of the members is not
    // enough.
    EXPECT_TRUE(pleinTemps->memeParticipants({homme100->id(), femme50->id()}));
    EXPECT_FALSE(pleinTemps->memeParticipants({homme100->id()}));
    EXPECT_TRUE(pleinTemps->appartientAuGroupe(*homme100));

    TGroupeAED *externat = groupes.ajouteGroupeStatique("externat");
    externat->ajouteAED(*homme100);
    EXPECT_EQ(externat->critere(), nullptr);
    groupes.ajouteGroupeDynamique("Àccueil", false);
    // Two rules live side by side. A name is taken whatever its case, so "EXTERNAT" is refused for
    // a new group, while finding or deleting a group needs the exact case.
    EXPECT_FALSE(groupes.nomGroupeDisponible("EXTERNAT"));
    EXPECT_TRUE(groupes.nomGroupeDisponible("Internat"));
    EXPECT_EQ(groupes.renvoieGroupe("EXTERNAT"), nullptr);
    EXPECT_EQ(groupes.renvoieGroupe("externat"), externat);
    // The index follows creation order: "Temps plein" 0, "externat" 1, "Àccueil" 2. The list of
    // names is instead sorted in French order, leaving out the name passed as argument.
    EXPECT_EQ(groupes.renvoieIndiceGroupe("Àccueil"), 2);
    EXPECT_EQ(groupes.nomsExistants(""), (QStringList{"Àccueil", "externat", "Temps plein"}));
    EXPECT_EQ(groupes.nomsExistants("externat"), (QStringList{"Àccueil", "Temps plein"}));

    groupes.supprimeAEDDansTousLesGroupes(homme100->id());
    EXPECT_FALSE(pleinTemps->appartientAuGroupe(homme100->id()));
    EXPECT_TRUE(externat->listeIdentifiants().isEmpty());
    groupes.supprimeGroupe("EXTERNAT");
    EXPECT_EQ(groupes.effectif(), 3);
    groupes.supprimeGroupe("externat");
    EXPECT_EQ(groupes.effectif(), 2);
    pleinTemps->plusAucunParticipants();
    EXPECT_TRUE(pleinTemps->listeIdentifiants().isEmpty());
}

TEST(Equipe, CopieGardeLesIdentifiantsSansLesAutresListes)
{
    auto equipe = equipeComplete();
    // Removing the highest id leaves members 1 and 2 but an id generator still at 3. The copy must
    // take over the generator as well: the next member is 4 in both teams, so the freed id 3 is
    // not given out again.
    equipe->supprimeObjetParId(3);
    TEquipe copie(*equipe);
    EXPECT_EQ(copie.renvoieListeIdentifiants(), equipe->renvoieListeIdentifiants());
    EXPECT_EQ(copie.renvoieListeDiminutifs(false), equipe->renvoieListeDiminutifs(false));
    EXPECT_EQ(copie.objetParId(1)->couleur(), 0x80FF80);
    EXPECT_EQ(copie.listeGroupesAED().effectif(), 0);
    EXPECT_EQ(copie.listeVoeuxAED().effectif(), 0);
    EXPECT_EQ(copie.listeEntretiensIndividuels().effectif(), 0);
    EXPECT_EQ(copie.listeJustificatifsFormation().effectif(), 0);
    EXPECT_EQ(copie.ajouteSurveillant(identite("N", "P", true), contrat(100))->id(),
              equipe->ajouteSurveillant(identite("N", "P", true), contrat(100))->id());
    EXPECT_EQ(copie.objetParId(4)->id(), 4);

    // A clone that keeps its id reserves it.
    TEquipe autre;
    // Id 2 is kept in an empty team. The next clone asks for a new id and gets 3, where a
    // generator unaware of the kept id would have started at 1.
    autre.ajouteClone(*equipe->objetParId(2), true);
    EXPECT_EQ(autre.ajouteClone(*equipe->objetParId(1), false)->id(), 3);
}

TEST(Equipe, AllerRetourParLeFlux)
{
    const auto equipe = equipeComplete();
    const QByteArray octets = testmodele::ecritEnMemoire(*equipe);
    const auto relue = relitEquipe(octets);

    EXPECT_EQ(relue->renvoieListeIdentifiants(), (zk::TListeIdentifiants{1, 2, 3}));
    EXPECT_EQ(relue->generateurId().racine(), 3);
    EXPECT_EQ(relue->renvoieListeNomsEtPrenoms(false), equipe->renvoieListeNomsEtPrenoms(false));
    const TEntretienIndividuel *entretien = relue->listeEntretiensIndividuels().renvoieObjet(0);
    EXPECT_EQ(entretien->AEDId(), 1);
    EXPECT_EQ(zk::enQDateTime(entretien->dateHeure()), QDateTime(QDate(2025, 11, 4), QTime(10, 30)));
    EXPECT_EQ(entretien->resume(), (QStringList{"Bilan du trimestre", "RESUME"}));
    const TJustificatifFormation *justificatif = relue->listeJustificatifsFormation().renvoieObjet(0);
    EXPECT_EQ(justificatif->datePresentation(), QDate(2026, 1, 15));
    EXPECT_EQ(justificatif->nombreHeures(), 12);
    const TVoeuAED *voeu = relue->listeVoeuxAED().renvoieObjet(0);
    EXPECT_EQ(voeu->choix(), TChoixVoeuAED::tcvRester);
    EXPECT_EQ(voeu->indisponibilitesEnJournee().size(), 2);
    EXPECT_EQ(voeu->indisponibilitesNuits(),
              TListeIndisponibilitesNuits{TIndisponibilitesNuitsVoeuAED::tinvDimancheLundi});
    const TGroupeAED *dynamique = relue->listeGroupesAED().renvoieGroupe("GROUPE_DYN");
    ASSERT_NE(dynamique, nullptr);
    ASSERT_NE(dynamique->critere(), nullptr);
    EXPECT_EQ(dynamique->critere()->critereSexe(), TCritereSexe::tcsFemme);
    EXPECT_EQ(dynamique->critere()->quotite(), -1);
    // The order of addition survives the stream, and a static group still has no criterion after
    // it.
    EXPECT_EQ(relue->listeGroupesAED().renvoieGroupe("Externat")->listeIdentifiants(), (zk::TListeIdentifiants{2, 1}));
    EXPECT_EQ(relue->listeGroupesAED().renvoieGroupe("Externat")->critere(), nullptr);
    // Nothing lost nor added: the read team writes the same bytes.
    EXPECT_EQ(testmodele::ecritEnMemoire(*relue), octets);

    // A team read from a file is ordered by short name.
    TEquipe desordre;
    // Zoé is added first and has the lower id, so only a sort made by the read can put Anne ahead
    // of her.
    desordre.ajouteSurveillant(identite("A", "Zoé", true), contrat(100));
    desordre.ajouteSurveillant(identite("B", "Anne", true), contrat(100));
    EXPECT_EQ(relitEquipe(testmodele::ecritEnMemoire(desordre))->renvoieListeDiminutifs(false),
              (QStringList{"Anne", "Zoé"}));
}

TEST(VoeuAED, EnregistrementDesIndisponibilites)
{
    TVoeuAED voeu(
        7, 2, TChoixVoeuAED::tcvNeSaitPas, 50,
        {TIndisponibilitesEnJourneeVoeuAED::tijvMardiApresMidi, TIndisponibilitesEnJourneeVoeuAED::tijvJeudiMatin}, {},
        "r");
    voeu.setId(4);
    // After the id come 7, the AED id 2, the choice, the ratio 50, then each list preceded by its
    // count: two half-days, 3 and 6, and no night. Choices and half-days are stored as enumeration
    // positions, so reordering those enumerations would change the meaning of stored wishes.
    const QStringList attendu = {"TVoeuAED", "1", "0", "4", "7", "2", "1", "50", "2", "3", "6", "0", "r"};
    EXPECT_EQ(testmodele::enregistrements(voeu), attendu);
    const auto relu = testmodele::relit<TVoeuAED>(testmodele::ecritEnMemoire(voeu));
    EXPECT_EQ(relu.indisponibilitesEnJournee(), voeu.indisponibilitesEnJournee());
    EXPECT_TRUE(relu.indisponibilitesNuits().isEmpty());
}

TEST(Equipe, EquipeAbimeeRefusee)
{
    auto equipe = equipeComplete();
    const QStringList sain = testmodele::enregistrements(*equipe);
    // The untouched record must be readable first; otherwise the refusals below would prove
    // nothing.
    ASSERT_NO_THROW(relitEquipe(testmodele::fluxDeTextes(sain)));
    const auto indice = [&sain](const char *aMarqueur) {
        const auto i = sain.indexOf(QString::fromUtf8(aMarqueur));
        EXPECT_GE(i, 0) << aMarqueur;
        return static_cast<int>(i);
    };
    const int remarque = indice("REMARQUE");
    const int groupe = indice("GROUPE_DYN");
    const int precision = indice("PRECISION");
    const int present = indice("PRESENT");
    struct Cas
    {
        int indice;
        QString valeur;
        const char *quoi;
    };
    // Offsets count from a marker. Back from REMARQUE stand the night (-1), the night count (-2),
    // two half-days (-3, -4), their count 2 (-5), the ratio (-6) and the choice (-7). Changing one
    // field per case ties each refusal to that field.
    const Cas cas[] = {
        {remarque - 7, "3", "choice beyond tcvRester"},
        {remarque - 7, "-1", "negative choice"},
        {remarque - 4, "14", "half-day beyond Sunday afternoon"},
        {remarque - 1, "7", "night beyond Sunday-Monday"},
        {remarque - 5, "999999", "half-day count beyond the stream"},
        {remarque - 5, "-1", "negative half-day count"},
        {groupe + 3, "3", "sex criterion out of range"},
        {groupe + 2, "1e3", "ratio not an Integer"},
        {precision - 3, "32/01/2026", "presentation date that does not exist"},
        {precision - 2, "99999999999", "hours beyond an Integer"},
        {present - 2, "xx", "interview date-time unreadable"},
        {static_cast<int>(sain.size()) - 1, "-2", "negative root of the group list"},
    };
    for (const Cas &k : cas) {
        QStringList abime = sain;
        abime[k.indice] = k.valeur;
        EXPECT_THROW(relitEquipe(testmodele::fluxDeTextes(abime)), zk::Exception) << k.quoi;
    }
    // Cut short anywhere: refused.
    for (const int longueur : {1, remarque, static_cast<int>(sain.size()) - 1}) {
        EXPECT_THROW(relitEquipe(testmodele::fluxDeTextes(sain.mid(0, longueur))), zk::Exception) << longueur;
    }

    // A failed read leaves the team it was reading into as it was.
    QStringList abime = sain;
    // The damaged criterion sits in the group list, at the end of the record, so members,
    // interviews, certificates and wishes have been read by then. None of it may reach the team
    // before the whole read succeeds.
    abime[groupe + 3] = "9";
    zk::TReadFlowImpl flux(testmodele::fluxDeTextes(abime), 7);
    EXPECT_THROW(equipe->Read(flux), zk::Exception);
    EXPECT_EQ(equipe->effectif(), 3);
    EXPECT_EQ(equipe->listeGroupesAED().effectif(), 2);
    EXPECT_EQ(testmodele::enregistrements(*equipe), sain);
}

TEST(Equipe, RacineRemonteeEtMembresOrphelinsRetires)
{
    auto equipe = equipeComplete();
    TGroupeAED *externat = equipe->listeGroupesAED().renvoieGroupe("Externat");
    // The id overload accepts 99, which no AED has. Externat now holds 2, 1, 99, 3.
    externat->ajouteAED(99);
    externat->ajouteAED(3);
    QStringList textes = testmodele::enregistrements(*equipe);
    // The team's own root, stored below the largest AED id, and a member repeated.
    const int racine = static_cast<int>(textes.indexOf("TListeEntretiensIndividuels")) - 1;
    ASSERT_EQ(textes[racine], "3");
    textes[racine] = "1";
    const int membres = static_cast<int>(textes.indexOf("Externat")) + 2;
    ASSERT_EQ(textes[membres], "4");
    // Past the count of 4 come the members; the second, 1, becomes 2. The stored list is 2, 2, 99,
    // 3, and the read must drop the repeat and the unknown id to give {2, 3}.
    textes[membres + 2] = "2";

    const auto relue = relitEquipe(testmodele::fluxDeTextes(textes));
    EXPECT_EQ(relue->listeGroupesAED().renvoieGroupe("Externat")->listeIdentifiants(), (zk::TListeIdentifiants{2, 3}));
    EXPECT_EQ(relue->renvoieListeTriee(relue->listeGroupesAED().renvoieGroupe("Externat")->listeIdentifiants(), true),
              (zk::TListeIdentifiants{2, 3}));
    // The stored root 1 must be raised to 3, the largest id read. Kept at 1, it would give the new
    // member id 2, already Bruno's.
    EXPECT_EQ(relue->ajouteSurveillant(identite("N", "P", true), contrat(100))->id(), 4);
}
