/*
 * Checks the business settings through their stored text record: defaults, round trip, copy and
 * refusal of impossible values. Comparing whole records covers each figure together with its
 * position, so swapping two fields would show. The refusal test starts from the default record and
 * spoils one entry at a time.
 */
#include "src/classes/readWrite/ParametresMetier.h"

#include "EnregistrementsTexte.h"

#include "zk/src/classes/ErreursFlux.h"

#include <gtest/gtest.h>

using namespace thrx;
using namespace testmodele;

TEST(ParametresMetier, DefautsEtEnregistrement)
{
    const TParametresMetier p;
    // Header (signature, version, tag) then the six figures in their order; Booleans
    // are stored as "-1" and "0".
    EXPECT_EQ(enregistrements(p), QStringList({"TParametresMetier", "1", "0", "1607", "200", "-1", "14", "-1", "180"}));
}

TEST(ParametresMetier, AllerRetourEtCopie)
{
    TParametresMetier p;
    p.setNombreHeuresContrat(1500);
    p.setNombreHeuresCreditFormation(100);
    p.setTenirCompteCreditFormationCalculHoraires(false);
    p.setNombreHeuresFractionnementDesConges(7);
    p.setCalculerFractionnementDeCongesAuProrata(false);
    p.setTempsEnMinutesForfaitNuit(240);
    p.setTag(9);
    EXPECT_EQ(enregistrements(p), QStringList({"TParametresMetier", "1", "9", "1500", "100", "0", "7", "0", "240"}));

    const TParametresMetier lu = relit<TParametresMetier>(ecritEnMemoire(p));
    EXPECT_EQ(enregistrements(lu), enregistrements(p));

    // The copy takes the six figures, not the tag.
    const TParametresMetier copie(p);
    EXPECT_EQ(enregistrements(copie),
              QStringList({"TParametresMetier", "1", "0", "1500", "100", "0", "7", "0", "240"}));
}

TEST(ParametresMetier, ValeursImpossiblesRefusees)
{
    const QStringList valide = {"TParametresMetier", "1", "0", "1607", "200", "-1", "14", "-1", "180"};
    struct Cas
    {
        int indice;
        const char *valeur;
    };
    // The index counts from the signature, so 3 is the first figure. Negative figures are refused,
    // 1441 is one minute more than a day, and 99999999999 does not fit in a 32-bit integer.
    const Cas cas[] = {{3, "-1"}, {4, "-5"}, {6, "-14"}, {8, "1441"}, {8, "-1"}, {3, "99999999999"}};
    for (const Cas &c : cas) {
        // A fresh copy per case, so that faults do not add up.
        QStringList textes = valide;
        textes[c.indice] = QString::fromUtf8(c.valeur);
        EXPECT_THROW(relit<TParametresMetier>(fluxDeTextes(textes)), zk::EErreurLectureFlux) << c.indice;
    }
}
