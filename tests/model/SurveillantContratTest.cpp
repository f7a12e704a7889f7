// AED, contracts, exceptional volumes and the (AED, contract) pair.
#include "EnregistrementsTexte.h"

#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "zk/src/Exception.h"

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// The remark has a space at each end on purpose: it shows whether the text is kept as typed, in
// memory and through a write and read.
TDonneesContrat contratAnnuel()
{
    return TDonneesContrat{.anneeScolaire = 2025,
                           .dateDebut = QDate(2025, 9, 1),
                           .dateFin = QDate(2026, 8, 31),
                           .quotite = 50,
                           .nombreHeures = 803,
                           .nombreSemainesTravaillees = 41,
                           .soldeTempsInitial = 0,
                           .remarque = QStringLiteral(" remarque ")};
}

// The stray spaces around the names let the tests tell the stored text, which keeps them, from the
// displayed name, which drops them. The birth date is a parameter because the records change shape
// when it is unknown.
TDonneesSurveillant identite(const QString &aDateNaissance = QStringLiteral("14/07/1999"))
{
    return TDonneesSurveillant{.femme = true,
                               .nom = QStringLiteral("  DURAND "),
                               .prenom = QStringLiteral(" Marie"),
                               .diminutif = QStringLiteral("Marie D."),
                               .dateNaissance = aDateNaissance,
                               .email = QStringLiteral("m@exemple.fr"),
                               .portable = QStringLiteral("0600000000"),
                               .remarqueEventuelle = QStringLiteral("r"),
                               .anneesExperience = 2,
                               .cdi = false,
                               .actif = true};
}

// Builds a T through its reading constructor and hands ownership to the caller. An exception from
// that constructor passes straight through, which the refusal tests rely on.
template <typename T>
std::unique_ptr<T> relit(const QByteArray &octets)
{
    zk::TReadFlowImpl flux(octets, 7);
    return std::make_unique<T>(flux);
}

// The school year is left out of the comparison: it is not among the written records, so a
// contract read back has 0 there whatever the source held.
void attendContratsEgaux(const TContrat &a, const TContrat &b)
{
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.dateDebut(), b.dateDebut());
    EXPECT_EQ(a.dateFin(), b.dateFin());
    EXPECT_EQ(a.quotite(), b.quotite());
    EXPECT_EQ(a.nombreHeures(), b.nombreHeures());
    EXPECT_EQ(a.nombreSemainesTravaillees(), b.nombreSemainesTravaillees());
    EXPECT_EQ(a.soldeTempsInitial(), b.soldeTempsInitial());
    EXPECT_EQ(a.cloture(), b.cloture());
    EXPECT_EQ(a.dateCloture(), b.dateCloture());
    EXPECT_EQ(a.remarqueContrat(), b.remarqueContrat());
    EXPECT_EQ(a.enFormation(), b.enFormation());
    EXPECT_EQ(a.prendreEnCompteCreditFormation(), b.prendreEnCompteCreditFormation());
    EXPECT_EQ(a.horaireHebdomadaireAutomatique(), b.horaireHebdomadaireAutomatique());
    EXPECT_EQ(a.horaireHebdomadaireImpose(), b.horaireHebdomadaireImpose());
    const auto &va = a.volumesHebdomadairesExceptionnels();
    const auto &vb = b.volumesHebdomadairesExceptionnels();
    // A size mismatch leaves the helper here, before the loop can index past the shorter list. The
    // calling test carries on, since ASSERT_EQ returns only from the function it stands in.
    ASSERT_EQ(va.effectif(), vb.effectif());
    for (int i = 0; i < va.effectif(); ++i) {
        EXPECT_EQ(va.renvoieObjet(i)->id(), vb.renvoieObjet(i)->id());
        EXPECT_EQ(va.renvoieObjet(i)->quantiteEnMinutes(), vb.renvoieObjet(i)->quantiteEnMinutes());
        EXPECT_EQ(va.renvoieObjet(i)->description(), vb.renvoieObjet(i)->description());
    }
}

} // namespace

TEST(Contrat, JoursEtSemainesCouverts)
{
    TContrat c(contratAnnuel());
    EXPECT_TRUE(c.horaireHebdomadaireAutomatique());
    EXPECT_EQ(c.horaireHebdomadaireImpose(), -1);
    EXPECT_EQ(c.remarqueContrat(), QStringLiteral(" remarque ")); // not trimmed

    struct Cas
    {
        QDate jour;
        bool attendu;
    };
    // Both end dates belong to the contract; the day before the first and the day after the last
    // do not.
    const Cas avantCloture[] = {
        {QDate(2025, 8, 31), false}, {QDate(2025, 9, 1), true}, {QDate(2026, 8, 31), true}, {QDate(2026, 9, 1), false}};
    for (const Cas &k : avantCloture)
        EXPECT_EQ(c.ceJourDansContrat(k.jour), k.attendu) << k.jour.toString().toStdString();

    // Closing the contract shortens the days it covers, the closing day included, but leaves the
    // end date alone: dates() still shows 31/08/26.
    c.cloturer(QDate(2026, 3, 15));
    EXPECT_TRUE(c.ceJourDansContrat(QDate(2026, 3, 15)));
    EXPECT_FALSE(c.ceJourDansContrat(QDate(2026, 3, 16)));
    EXPECT_EQ(c.dates(), QStringLiteral("Du 01/09/25 au 31/08/26"));

    // 01/10/2025 is a Wednesday: that week is only partly in a contract starting then.
    TDonneesContrat d = contratAnnuel();
    d.dateDebut = QDate(2025, 10, 1);
    TContrat mercredi(d);
    // Offsets -2 to 4 run from Monday 29/09 to Sunday 05/10. The answer concerns the whole week,
    // so Friday 03/10 gets the same result as Monday, although the contract has started by then.
    for (int i = -2; i <= 4; ++i) {
        EXPECT_FALSE(mercredi.cetteSemaineDansContrat(QDate(2025, 10, 1).addDays(i)));
        EXPECT_TRUE(mercredi.unJourDuContratCetteSemaine(QDate(2025, 10, 1).addDays(i)));
    }
    EXPECT_TRUE(mercredi.cetteSemaineDansContrat(QDate(2025, 10, 8)));
    // 28/09 is the Sunday that ends the previous week, so no day of its week reaches 01/10.
    EXPECT_FALSE(mercredi.unJourDuContratCetteSemaine(QDate(2025, 9, 28)));
}

TEST(Contrat, EnregistrementEtAllerRetour)
{
    TContrat c(contratAnnuel());
    c.setId(12);
    c.setHoraireHebdomadaireAutomatique(false);
    c.setHoraireHebdomadaireImpose(1200);
    c.setEnFormation(true);
    // Unlike the contract's remark, this description is trimmed: the tab, spaces and line break
    // vanish and the record holds "stage".
    c.volumesHebdomadairesExceptionnels().ajouteVolumeHoraireExceptionnel(90, QStringLiteral("\t stage \n"));

    // The order of these records is the stored format, and the next test picks fields by their
    // index in it. True is written -1 and false 0. The closing date keeps its place even when the
    // contract is open, so the fields after it do not shift.
    const QStringList attendu = {
        "TContrat",
        "1",
        "0",
        "12",
        "01/09/2025",
        "31/08/2026",
        "50",
        "803",
        "41",
        "0", // dates, ratio, hours, weeks, balance
        "0",
        "30/12/1899",
        " remarque ", // not closed, closing date written anyway, remark
        "-1",
        "0",
        "0",
        "1200", // training, credit, computed weekly hours, imposed
        "TListeVolumesHorairesExceptionnels",
        "1",
        "TVolumeHoraireExceptionnel",
        "1",
        "0",
        "1",
        "90",
        "stage",
        "1", // generator root
    };
    EXPECT_EQ(testmodele::enregistrements(c), attendu);

    const auto relu = relit<TContrat>(testmodele::ecritEnMemoire(c));
    attendContratsEgaux(c, *relu);
    EXPECT_EQ(relu->anneeScolaire(), 0);
}

TEST(Contrat, ContratsIncoherentsRefusesALaLecture)
{
    TContrat c(contratAnnuel());
    const QStringList sain = testmodele::enregistrements(c);
    // The untouched records must be readable, otherwise the refusals below could come from
    // something other than the altered field.
    ASSERT_NO_THROW(relit<TContrat>(testmodele::fluxDeTextes(sain)));

    struct Cas
    {
        int indice;
        QString valeur;
        const char *quoi;
    };
    // Indices follow the record order of the previous test: 4 and 5 are the dates, 6 the ratio, 7
    // the hours, 8 the weeks, 11 the closing date. Putting 31/08/2025 at 5 ends the contract one
    // day before its start on 01/09/2025. The closing date is checked even though the contract is
    // not closed.
    const Cas cas[] = {
        {8, "0", "no worked week"},
        {8, "-3", "negative weeks"},
        {6, "0", "ratio 0"},
        {6, "101", "ratio above a full post"},
        {5, "31/08/2025", "end before start"},
        {4, "31/02/2025", "a date that does not exist"},
        {11, "xx", "closing date not a date"},
        {7, "99999999999", "hours beyond an Integer"},
    };
    for (const Cas &k : cas) {
        // A fresh copy for each case keeps a single field wrong at a time.
        QStringList abime = sain;
        abime[k.indice] = k.valeur;
        EXPECT_THROW(relit<TContrat>(testmodele::fluxDeTextes(abime)), zk::Exception) << k.quoi;
    }
    // A one-day contract and a full-time ratio are fine.
    QStringList limite = sain;
    // Index 4 is the start date, so the contract lasts just 01/09/2025. With 0 and 101 refused
    // above, accepting 100 fixes the upper edge of the ratio.
    limite[5] = limite[4];
    limite[6] = "100";
    limite[8] = "1";
    EXPECT_NO_THROW(relit<TContrat>(testmodele::fluxDeTextes(limite)));
}

TEST(Surveillant, IdentiteEtTextes)
{
    TSurveillant aed(identite(), contratAnnuel());
    EXPECT_TRUE(aed.couleurAutomatique());
    EXPECT_TRUE(aed.dateDeNaissanceRenseignee());
    EXPECT_EQ(aed.dateDeNaissance(), QStringLiteral("14/07/1999"));
    EXPECT_EQ(aed.dateDeNaissanceFormatee(), QStringLiteral("14/07/1999"));
    // The stored "  DURAND " and " Marie" are trimmed before being joined with one space.
    EXPECT_EQ(aed.nomPrenom(), QStringLiteral("DURAND Marie"));
    EXPECT_EQ(aed.renvoieNomAAfficher(true), QStringLiteral("Marie D."));
    EXPECT_EQ(aed.renvoieNomAAfficher(false), QStringLiteral("DURAND Marie"));
    // A blank short name counts as none, so asking for it falls back to the surname and first
    // name.
    aed.setDiminutif(QStringLiteral("   ")); // blank (a tab is refused in a name)
    EXPECT_EQ(aed.renvoieNomAAfficher(true), QStringLiteral("DURAND Marie"));
    // Only the surname is judged: "Marie" has small letters and the answer is still true. The
    // spaces around the name do not matter either.
    EXPECT_TRUE(aed.enMajuscule());
    aed.setNom(QStringLiteral("Lefèvre "));
    EXPECT_FALSE(aed.enMajuscule());
    aed.transformeNomEnMajuscules();
    // Accented letters are raised too, and the trailing space stays, so the conversion does not
    // trim the stored name.
    EXPECT_EQ(aed.nom(), QStringLiteral("LEFÈVRE "));
    EXPECT_TRUE(aed.enMajuscule());

    ASSERT_NE(aed.contratActuel(), nullptr);
    EXPECT_EQ(aed.nombreContrats(), 1);
    EXPECT_EQ(aed.contrat(0), aed.contratActuel());
    EXPECT_EQ(aed.contratActuel()->anneeScolaire(), 2025);
    // An index past the last contract raises an assertion exception; callers cannot test for a
    // null result instead.
    EXPECT_THROW((void)aed.contrat(1), zk::EAssertionFailed);
    EXPECT_TRUE(aed.unContratCeJour(QDate(2025, 9, 1)));
    EXPECT_FALSE(aed.unContratCeJour(QDate(2026, 9, 1)));

    aed.setId(40);
    const TSurveillantInfosMinimum *info = aed.renvoieInfosMininum();
    EXPECT_EQ(info->aedId(), 40);
    EXPECT_EQ(info->contratId(), aed.contratActuel()->id());
}

TEST(Surveillant, DateDeNaissanceEnTexte)
{
    struct Cas
    {
        QString texte;
        bool connue;
    };
    // Day and month may lack their leading zero. Empty text, a blank input mask, a day that does
    // not exist and year-first order leave the date unknown without throwing.
    const Cas cas[] = {{"14/07/1999", true},  {"1/2/2000", true},    {"", false},
                       {"  /  /    ", false}, {"31/02/2000", false}, {"2000-01-01", false}};
    for (const Cas &c : cas) {
        TSurveillant aed(identite(c.texte), contratAnnuel(), 0);
        EXPECT_EQ(aed.dateDeNaissanceRenseignee(), c.connue) << c.texte.toStdString();
    }
    TSurveillant aed(identite(), contratAnnuel(), 0);
    // Blanking the text makes the date unknown but does not erase the day, so code using
    // jourDeNaissance() has to check dateDeNaissanceRenseignee() first.
    aed.setDateDeNaissance(QStringLiteral("  /  /    "));
    EXPECT_FALSE(aed.dateDeNaissanceRenseignee());
    EXPECT_EQ(aed.dateDeNaissance(), QString());
    EXPECT_EQ(aed.dateDeNaissanceFormatee(), QStringLiteral("Date de naissance non renseignée"));
    EXPECT_EQ(aed.jourDeNaissance(), QDate(1999, 7, 14)); // the stored date stays
}

TEST(Surveillant, CopieGardeLeContratActuelSeulEtLaDateDeNaissance)
{
    TSurveillant source(identite(), contratAnnuel(), 0x123456);
    source.setId(5);
    // An explicit colour together with the automatic flag shows that the copy carries the two
    // separately.
    source.setCouleurAutomatique(true);
    source.contratActuel()->setHoraireHebdomadaireAutomatique(false);
    source.contratActuel()->setHoraireHebdomadaireImpose(900);
    source.contratActuel()->volumesHebdomadairesExceptionnels().ajouteVolumeHoraireExceptionnel(60, "x");

    const auto copie = TSurveillant::copie(source);
    // The copy starts as an unsaved person: id 0 instead of 5, and a contract whose school year is
    // -1 instead of 2025.
    EXPECT_EQ(copie->id(), 0);
    EXPECT_EQ(copie->nombreContrats(), 1);
    EXPECT_EQ(copie->contratActuel()->anneeScolaire(), -1);
    EXPECT_FALSE(copie->contratActuel()->horaireHebdomadaireAutomatique());
    EXPECT_EQ(copie->contratActuel()->horaireHebdomadaireImpose(), 900);
    // The exceptional volume added to the source is dropped, while the imposed weekly hours of 900
    // and the ratio are kept.
    EXPECT_EQ(copie->contratActuel()->volumesHebdomadairesExceptionnels().effectif(), 0);
    EXPECT_EQ(copie->contratActuel()->quotite(), 50);
    EXPECT_EQ(copie->couleur(), 0x123456);
    EXPECT_TRUE(copie->couleurAutomatique());
    EXPECT_EQ(copie->nom(), source.nom());
    EXPECT_TRUE(copie->dateDeNaissanceRenseignee());
    EXPECT_EQ(copie->jourDeNaissance(), QDate(1999, 7, 14));

    // An unknown date stays unknown, with the stored day carried as it is.
    source.setDateDeNaissance(QString());
    const auto copieSansDate = TSurveillant::copie(source);
    EXPECT_FALSE(copieSansDate->dateDeNaissanceRenseignee());
    EXPECT_EQ(copieSansDate->jourDeNaissance(), QDate(1999, 7, 14));
}

TEST(Surveillant, EnregistrementEtAllerRetour)
{
    TSurveillant aed(identite(QString()), contratAnnuel(), 0x00FF00);
    aed.setId(3);
    const QStringList r = testmodele::enregistrements(aed);
    // Unknown birth date: no Date record after the first Boolean.
    const QStringList debut = {
        "TSurveillant", "1", "0",  "3",     "0", "-1", "  DURAND ", " Marie",         "Marie D.", "0600000000",
        "m@exemple.fr", "r", "-1", "65280", "0", "2",  "0",         "TListeContrats", "1",        "TContrat"};
    // Only the start is compared, up to the first contract's name, as the contract's own records
    // have their test above. The colour is written in decimal: 0x00FF00 gives 65280.
    EXPECT_EQ(r.mid(0, debut.size()), debut);
    // The current contract is stored as an id after the list, and reading has to find that id
    // among the contracts.
    EXPECT_EQ(r.last(), QString::number(aed.contratActuel()->id()));

    const auto relu = relit<TSurveillant>(testmodele::ecritEnMemoire(aed));
    EXPECT_FALSE(relu->dateDeNaissanceRenseignee());
    EXPECT_EQ(relu->dateDeNaissanceFormatee(), QStringLiteral("Date de naissance non renseignée"));

    // The date, the cdi flag and the active flag now differ from the first round trip, so values
    // read back cannot match by being left over from it.
    aed.setDateDeNaissance(QStringLiteral("02/03/2001"));
    aed.setCdi(true);
    aed.setActif(false);
    const QStringList avecDate = testmodele::enregistrements(aed);
    // A known date writes -1 at index 4 and adds a record at index 5, which pushes the following
    // fields one place further than in the list above.
    EXPECT_EQ(avecDate[4], QStringLiteral("-1"));
    EXPECT_EQ(avecDate[5], QStringLiteral("02/03/2001"));

    const auto relu2 = relit<TSurveillant>(testmodele::ecritEnMemoire(aed));
    EXPECT_EQ(relu2->id(), 3);
    EXPECT_EQ(relu2->dateDeNaissance(), QStringLiteral("02/03/2001"));
    EXPECT_EQ(relu2->nom(), aed.nom());
    EXPECT_EQ(relu2->prenom(), aed.prenom());
    EXPECT_EQ(relu2->diminutif(), aed.diminutif());
    EXPECT_EQ(relu2->portable(), aed.portable());
    EXPECT_EQ(relu2->email(), aed.email());
    EXPECT_EQ(relu2->remarqueEventuelle(), aed.remarqueEventuelle());
    EXPECT_EQ(relu2->couleur(), aed.couleur());
    EXPECT_EQ(relu2->couleurAutomatique(), aed.couleurAutomatique());
    EXPECT_EQ(relu2->anneesExperience(), aed.anneesExperience());
    EXPECT_TRUE(relu2->cdi());
    EXPECT_FALSE(relu2->actif());
    EXPECT_TRUE(relu2->femme());
    // The pointer is dereferenced on the next line, so a missing contract must stop the test here.
    ASSERT_NE(relu2->contratActuel(), nullptr);
    attendContratsEgaux(*aed.contratActuel(), *relu2->contratActuel());
}

TEST(Surveillant, LectureRefuseUnContratActuelInconnu)
{
    TSurveillant aed(identite(), contratAnnuel(), 0);
    QStringList r = testmodele::enregistrements(aed);
    // The last record is the id of the current contract, and 99 belongs to no contract in the
    // list.
    r.last() = QStringLiteral("99");
    EXPECT_THROW(relit<TSurveillant>(testmodele::fluxDeTextes(r)), zk::Exception);

    // No contract at all.
    TSurveillant vide;
    // A default-built AED has no current contract, so code that may receive one must check the
    // pointer before using it.
    EXPECT_EQ(vide.contratActuel(), nullptr);
    EXPECT_THROW(relit<TSurveillant>(testmodele::ecritEnMemoire(vide)), zk::Exception);

    // A birth date that names no day.
    aed.setDateDeNaissance(QStringLiteral("01/01/2000"));
    QStringList d = testmodele::enregistrements(aed);
    // Index 5 is the birth date only because the date is known. An impossible day is refused here,
    // whereas the same kind of text passed to the constructor merely leaves the date unknown.
    d[5] = QStringLiteral("32/01/2000");
    EXPECT_THROW(relit<TSurveillant>(testmodele::fluxDeTextes(d)), zk::Exception);
}

TEST(SurveillantInfosMinimum, EnregistrementEtCopie)
{
    // Two different ids, so that swapping the AED and the contract while writing, reading or
    // copying would show.
    TSurveillantInfosMinimum info(8, 15);
    EXPECT_EQ(testmodele::enregistrements(info), (QStringList{"TSurveillantInfosMinimum", "1", "0", "8", "15"}));
    const auto relu = relit<TSurveillantInfosMinimum>(testmodele::ecritEnMemoire(info));
    EXPECT_EQ(relu->aedId(), 8);
    EXPECT_EQ(relu->contratId(), 15);
    const TSurveillantInfosMinimum copie(info);
    EXPECT_EQ(copie.aedId(), 8);
    EXPECT_EQ(copie.contratId(), 15);
    const TSurveillantInfosMinimum vide;
    EXPECT_EQ(vide.aedId(), 0);
    EXPECT_EQ(vide.contratId(), 0);
}
