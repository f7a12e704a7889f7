// Ordinals of the shared enumerations are part of the file format; the assistants give
// the labels the screens show.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/LectureValidee.h"

#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Ties the last value of an enumeration to its number of values. An insertion moves the last
// ordinal, and a value added at the end changes the count, so either one fails here. For
// TTypeBarrette, with 4 values, the last ordinal is 3, and both 4 and -1 must be refused.
template <typename E>
void verifieOrdinalDerniere(E aDerniere, int aNombre)
{
    EXPECT_EQ(ordinal(aDerniere), aNombre - 1);
    EXPECT_EQ(nombreValeurs<E>(), aNombre);
    EXPECT_TRUE(estOrdinalValide<E>(aNombre - 1));
    EXPECT_FALSE(estOrdinalValide<E>(aNombre));
    EXPECT_FALSE(estOrdinalValide<E>(-1));
}

} // namespace

// Stored files hold bare ordinals, so a value that moves would change the meaning of files already
// written. The second argument of the calls below is the number of values, not the last ordinal.
TEST(Enumerations, OrdinauxFixes)
{
    // A few values in the middle, where an insertion would shift stored files.
    EXPECT_EQ(ordinal(TTypeBarrette::tbAbsence), 2);
    EXPECT_EQ(ordinal(TMotifAbsences::tmaGreve), 4);
    EXPECT_EQ(ordinal(TGranularites::ttg20Minutes), 5);
    EXPECT_EQ(ordinal(TTypeHeaderFooterExportationPlanning::thfepNumeroLigneColonne), 10);
    EXPECT_EQ(ordinal(TTypeColonneTableauDeBordAED::tctSexe), 2);
    EXPECT_EQ(ordinal(TTypeColonneTableauDeBordAED::tctAutreInformationEventuelle), 16);
    EXPECT_EQ(ordinal(TTypesJourParticulier::ttjVaque), 4);
    EXPECT_EQ(ordinal(TTypeModificationBarrette::tmbNature), 5);

    verifieOrdinalDerniere(TCategoriesActions::tcaDonnees, 4);
    verifieOrdinalDerniere(TStatusActionUtilisateur::tsaPrivate, 3);
    verifieOrdinalDerniere(TModeAffichageHeaderFooterExportationPlanning::tmahfepIntelligent, 2);
    verifieOrdinalDerniere(TTypeHeaderFooterExportationPlanning::thfepAutre, 15);
    verifieOrdinalDerniere(TTaillesBoutonsBarresOutils::tbboGrands, 3);
    verifieOrdinalDerniere(TPositionHeaderFooter::tphfDroite, 3);
    verifieOrdinalDerniere(TFormatExportation::tfeHRX, 4);
    verifieOrdinalDerniere(TTypeColonneResumeServicesPlanning::tcrspDetail, 7);
    verifieOrdinalDerniere(TTypeColonneResumeServicesSemainier::tcrssDetail, 8);
    verifieOrdinalDerniere(TTypeColonneTableauDeBordAED::tctCouleurPersonnalisee, 18);
    verifieOrdinalDerniere(TModeColorationTableauDeBordAED::tmcCouleursAlternees, 4);
    verifieOrdinalDerniere(TTypeArrondiPourcentage::tapDixieme, 2);
    verifieOrdinalDerniere(TGraphiqueAffiche::tgaTravailAnnuelCumule, 2);
    verifieOrdinalDerniere(TTypeDecompte::ttdContratEtHorsContrat, 3);
    verifieOrdinalDerniere(TInformationHintAED::tihDateAnniversaire, 4);
    verifieOrdinalDerniere(TAnglesDroits::tadMoins90, 2);
    verifieOrdinalDerniere(TGranularites::ttg60Minutes, 9);
    verifieOrdinalDerniere(TTypeBarrette::tbEvenementExceptionnel, 4);
    verifieOrdinalDerniere(TMotifAbsences::tmaAutre, 6);
    verifieOrdinalDerniere(TTypeDirection::tdAvantApres, 3);
    verifieOrdinalDerniere(TTypeModificationBarrette::tmbOnNeSaitPasTrop, 7);
    verifieOrdinalDerniere(TCategoriesParametresApplication::tcpAutres, 7);
    verifieOrdinalDerniere(TDetailChangementParametresApplication::tdcAffichagePostes, 3);
    verifieOrdinalDerniere(TAffichageNuits::tanMontrerNuitsSaufMatinees, 3);
    verifieOrdinalDerniere(TModeAffichage::tmaPostes, 2);
    verifieOrdinalDerniere(TModeColorationBarrettes::tmcNoirEtBlanc, 4);
    verifieOrdinalDerniere(TContrainteAffichage::tcaTaillesLibres, 2);
    verifieOrdinalDerniere(TTypesCoefficients::ttcTrois, 5);
    verifieOrdinalDerniere(TTypesJourParticulier::ttjPersonnalise, 7);
    verifieOrdinalDerniere(TTypesEtablissements::tteLycee, 2);
    verifieOrdinalDerniere(TEcranActuel::teaTableauDeBordPostes, 4);
    // Sunday is ordinal 6. The same enumeration is stored in the display configurations, for the
    // single day and the list of days.
    verifieOrdinalDerniere(zk::TJours::tjourDimanche, 7);
}

// lireEnumeration must check the number before converting it, because a cast alone would accept
// any integer and pass an unknown value on to the program.
TEST(Enumerations, OrdinalLuHorsIntervalleEstUnEchecDeLecture)
{
    QByteArray octets;
    {
        // The block ends the writer's life before the reader opens on the same bytes. Writer and
        // reader must be given the same second argument, here 0.
        zk::TWriteFlowImpl flux(octets, 0);
        flux.WriteInteger(3); // tbEvenementExceptionnel
        flux.WriteInteger(4); // one past the last kind of bar
        flux.WriteInteger(-1);
        flux.valider();
    }
    zk::TReadFlowImpl flux(octets, 0);
    EXPECT_EQ(lireEnumeration<TTypeBarrette>(flux, "test"), TTypeBarrette::tbEvenementExceptionnel);
    EXPECT_THROW(lireEnumeration<TTypeBarrette>(flux, "test"), zk::EErreurLectureFlux);
    EXPECT_THROW(lireEnumeration<TTypeBarrette>(flux, "test"), zk::EErreurLectureFlux);
}

// The sets and the week of nights are indexed by enumeration values, so the checks include a value
// outside the enumeration and an entry that was never set.
TEST(Enumerations, Ensembles)
{
    TSetParametresApplication e{TCategoriesParametresApplication::tcpDemarrage,
                                TCategoriesParametresApplication::tcpAutres};
    EXPECT_TRUE(e.contient(TCategoriesParametresApplication::tcpAutres));
    EXPECT_FALSE(e.contient(TCategoriesParametresApplication::tcpSortie));
    // The enumeration has 7 values, so 40 lies far outside it; asking for it must simply answer
    // false.
    EXPECT_FALSE(e.contient(static_cast<TCategoriesParametresApplication>(40)));
    e.exclure(TCategoriesParametresApplication::tcpAutres);
    EXPECT_EQ(e.nombre(), 1);
    // The product is the intersection. Only tcpDemarrage is left in e, so it shares nothing with a
    // set holding tcpSortie.
    EXPECT_TRUE((e * TSetParametresApplication{TCategoriesParametresApplication::tcpSortie}).estVide());

    // The nights start at false: Monday is never written, and setting Sunday must not affect it.
    TNuitsSemaine nuits;
    nuits[zk::TJours::tjourDimanche] = true;
    EXPECT_TRUE(nuits[zk::TJours::tjourDimanche]);
    EXPECT_FALSE(nuits[zk::TJours::tjourLundi]);
}

// Create has two forms: from a weekday it gives a day of the planning, from a date a day of the
// semainier. FPlanning tells which one was used, and renvoieJour depends on it.
TEST(Enumerations, TJDate)
{
    const TJDate planning = TJDate::Create(zk::TJours::tjourJeudi);
    EXPECT_TRUE(planning.FPlanning);
    EXPECT_EQ(planning.renvoieJour(), zk::TJours::tjourJeudi);

    // A dated day answers the weekday of its date whatever FJour holds.
    TJDate semainier = TJDate::Create(QDate(2026, 12, 13)); // a Sunday
    // FJour is made to disagree with the date on purpose, so an answer of Tuesday would show that
    // the field had been read instead of the date.
    semainier.FJour = zk::TJours::tjourMardi;
    EXPECT_FALSE(semainier.FPlanning);
    EXPECT_EQ(semainier.renvoieJour(), zk::TJours::tjourDimanche);
}

// Covers the labels and values the assistants return, including what they answer for a value they
// do not know.
TEST(Enumerations, Assistants)
{
    // This column is a known value with no label, so the caller's text "avant" must be replaced. A
    // value outside the enumeration, tested further down, keeps the caller's text.
    EXPECT_EQ(TTypeColonneTableauDeBordAEDAssistant::renvoieChaine(
                  TTypeColonneTableauDeBordAED::tctCouleurPersonnalisee, QStringLiteral("avant")),
              QString());
    EXPECT_EQ(TTypeColonneTableauDeBordAEDAssistant::renvoieChaine(TTypeColonneTableauDeBordAED::tctNomAED),
              QStringLiteral("Tous les AED de l'équipe"));
    // The bounds are inclusive ordinals, 2 to 16, for code that walks through the columns a user
    // may edit. The personalised colour comes right after, at 17, and must stay outside.
    const int premier = TTypeColonneTableauDeBordAEDAssistant::renvoieOrdPremierTypeModifiable();
    const int dernier = TTypeColonneTableauDeBordAEDAssistant::renvoieOrdDernierTypeModifiable();
    EXPECT_EQ(premier, ordinal(TTypeColonneTableauDeBordAED::tctSexe));
    EXPECT_EQ(dernier, ordinal(TTypeColonneTableauDeBordAED::tctAutreInformationEventuelle));
    EXPECT_LT(dernier, ordinal(TTypeColonneTableauDeBordAED::tctCouleurPersonnalisee));

    // A value outside the enumeration leaves the caller's text.
    EXPECT_EQ(TTypeEtablissementAssistant::renvoieChaine(static_cast<TTypesEtablissements>(7), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(TTypeEtablissementAssistant::renvoieChaine(TTypesEtablissements::tteLycee), QStringLiteral("Lycée"));

    EXPECT_FLOAT_EQ(TTypeCoefficientAssistant::renvoieCoefficient(TTypesCoefficients::ttcDeuxEtDemi), 2.5f);
    // An unknown coefficient counts as 1, which leaves a multiplied duration unchanged, where 0
    // would wipe it out.
    EXPECT_FLOAT_EQ(TTypeCoefficientAssistant::renvoieCoefficient(static_cast<TTypesCoefficients>(9)), 1.0f);

    EXPECT_EQ(TTaillesBoutonsBarresOutilsAssistant::renvoieTailleEnPixels(TTaillesBoutonsBarresOutils::tbboGrands), 40);
    EXPECT_EQ(TPositionHeaderFooterAssistant::renvoieDescription(TPositionHeaderFooter::tphfCentre),
              QStringLiteral("au centre"));
    EXPECT_EQ(TTypeArrondiPourcentageAssistant::renvoieChaine(TTypeArrondiPourcentage::tapDixieme),
              QStringLiteral("Au dixième"));
    EXPECT_EQ(
        TTypeColonneResumeServicesSemainierAssistant::renvoieChaine(TTypeColonneResumeServicesSemainier::tcrssDetail),
        QStringLiteral("Synthèse"));
    EXPECT_EQ(TTypeColonneResumeServicesPlanningAssistant::renvoieChaine(
                  TTypeColonneResumeServicesPlanning::tcrspPourcentageOccupation),
              QStringLiteral("% d'occupation"));

    const QStringList hints = TInformationHintAEDAssistant::renvoieChaines();
    // ASSERT stops the test if the list is too short, because the index on the next line would
    // then run past its end. The size equals the number of values of TInformationHintAED, 4.
    ASSERT_EQ(hints.size(), 4);
    EXPECT_EQ(hints[2], QStringLiteral("Quotité de service"));
    const QStringList modes = TModeColorationTableauDeBordAEDAssistant::renvoieChaines();
    ASSERT_EQ(modes.size(), 4);
    // Position 3 is also the ordinal of tmcCouleursAlternees, the last of the four modes, so a
    // position in this list can stand for the mode.
    EXPECT_EQ(modes[3], QStringLiteral("Utiliser les deux couleurs alternées standards"));
}
