// Persisted objects: the header, whole-file save and load, identifiers, and the flows.
#include "tests/support/TestSupport.h"
#include "zk/src/Configuration.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TGenerateurId.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QDir>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace zk;

namespace {

// Test object that sends one value through each kind of flow record: string, integer, boolean,
// float, date, date-time, string list and identifier list. Write and Read must name the fields in
// the same order, because the reader takes the values back by position. A field added here also
// has to go into clone and operator==, or the round-trip tests would not notice its loss.
class TContrat : public TReadWriteObjectWithID, public IClone<TContrat>
{
public:
    ZK_CLASSNAME(TContrat)

    TContrat() : TReadWriteObjectWithID(1) {}
    // Delegating first gives the object its default version 1 before Read replaces the header. A
    // virtual call made in a constructor runs this class's own Read, even when a derived object is
    // being built.
    explicit TContrat(IReadFlow &flux) : TContrat() { Read(flux); }

    void Write(IWriteFlow &flux) const override
    {
        StartWrite(flux);
        flux.WriteString(nom);
        flux.WriteInteger(heures);
        flux.WriteBoolean(actif);
        flux.WriteFloat(quotite);
        flux.WriteDate(debut);
        flux.WriteDateTime(creation);
        flux.WriteStrings(remarques);
        flux.WriteListeIdentifiants(postes);
    }
    void Read(IReadFlow &flux) override
    {
        // The header comes first: a wrong class name throws here, before one of the fields below
        // has been assigned.
        StartRead(flux);
        nom = flux.ReadString();
        heures = flux.ReadInteger();
        actif = flux.ReadBoolean();
        quotite = flux.ReadFloat();
        debut = flux.ReadDate();
        creation = flux.ReadDateTime();
        // True empties the list before filling it, so reading into an object already in use does
        // not pile up old entries.
        flux.ReadStrings(remarques, true);
        flux.ReadListeIdentifiants(postes, true);
    }
    void clone(const TContrat &aSource) override
    {
        copieEntete(aSource);
        nom = aSource.nom;
        heures = aSource.heures;
        actif = aSource.actif;
        quotite = aSource.quotite;
        debut = aSource.debut;
        creation = aSource.creation;
        remarques = aSource.remarques;
        postes = aSource.postes;
    }
    bool operator==(const TContrat &o) const
    {
        // The signature is left out, so an object built in memory can equal one read back from a
        // file. The float is compared exactly: 0.1f has no exact binary form, so equality holds
        // only if the flow returns the very same float.
        return id() == o.id() && tag() == o.tag() && version() == o.version() && nom == o.nom && heures == o.heures &&
               actif == o.actif && quotite == o.quotite && debut == o.debut && creation == o.creation &&
               remarques == o.remarques && postes == o.postes;
    }

    QString nom;
    qint64 heures = 0;
    bool actif = false;
    float quotite = 0;
    TDateTime debut = 0;
    TDateTime creation = 0;
    QStringList remarques;
    TListeIdentifiants postes;
};

// A subclass answers its own name, not its base's.
class TContratAvenant : public TContrat
{
public:
    ZK_CLASSNAME(TContratAvenant)
};

// Holds nothing but a header, which is enough to make a valid file carrying another class name
// than TContrat.
class TEquipe : public TReadWriteObject
{
public:
    ZK_CLASSNAME(TEquipe)
    TEquipe() : TReadWriteObject(1) {}
    void Write(IWriteFlow &flux) const override { StartWrite(flux); }
    void Read(IReadFlow &flux) override { StartRead(flux); }
};

// Writes a few records and then fails, as a model object whose Write breaks half-way.
class TObjetQuiEchoue : public TReadWriteObject
{
public:
    ZK_CLASSNAME(TObjetQuiEchoue)
    TObjetQuiEchoue() : TReadWriteObject(1) {}
    void Write(IWriteFlow &flux) const override
    {
        StartWrite(flux);
        // 100000 strings of 31 characters, about 3.1 million in all, go to the flow before the
        // throw, so the failure comes late in the save and not at its start.
        for (int i = 0; i < 100000; ++i)
            flux.WriteString(QStringLiteral("une ligne qui remplit le tampon"));
        throw std::runtime_error("panne au milieu");
    }
    void Read(IReadFlow &flux) override { StartRead(flux); }
};

// Builds the same value at each call, so tests can call it again to get an unmodified reference to
// compare with.
TContrat contratExemple()
{
    TContrat c;
    c.setId(12);
    c.setTag(-3);
    c.nom = QString::fromUtf8("Contrat d'Élodie");
    c.heures = 1607;
    c.actif = true;
    c.quotite = 0.1f;
    c.debut = enTDateTime(QDate(2024, 9, 1));
    c.creation = enTDateTime(QDate(2024, 9, 7), QTime(8, 30, 5));
    // The awkward cases for a list of strings: an empty entry in the middle, which must still
    // count as one, and a line break inside an entry, which must not split it in two.
    c.remarques = {QStringLiteral("ligne 1"), QString(), QStringLiteral("ligne\n3")};
    c.postes = {4, 8, 15};
    return c;
}

QStringList fichiersDe(const QString &aDossier)
{
    // Hidden and system files are listed too, so a temporary file left by a save would make the
    // comparisons with a single name fail.
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Switches the global signature flag off for the length of a scope, and back on even if an
// assertion leaves the test early. The destructor sets true and not the previous value, so two of
// these must not be nested.
class SignatureCoupee
{
public:
    SignatureCoupee() { gReadWriteSignature = false; }
    ~SignatureCoupee() { gReadWriteSignature = true; }
};

} // namespace

TEST(ReadWriteObject, EnteteDansLOrdre)
{
    TContrat c;
    c.setId(12);
    QByteArray octets;
    {
        TWriteFlowImpl flux(octets, 17);
        c.Write(flux);
        flux.valider();
    }
    TReadFlowImpl flux(octets, 17);
    // The header order is class name, version, tag, identifier: here "TContrat", the constructor's
    // 1, the untouched tag 0 and the 12 set above.
    EXPECT_EQ(flux.ReadString(), QStringLiteral("TContrat"));
    EXPECT_EQ(flux.ReadInteger(), 1);
    EXPECT_EQ(flux.ReadInteger(), 0);
    EXPECT_EQ(flux.ReadInteger(), 12);
}

TEST(ReadWriteObject, SansSignature)
{
    SignatureCoupee coupee;
    TContrat c = contratExemple();
    QByteArray octets;
    {
        // There is no valider() here: a flow into a byte array has delivered its bytes once the
        // scope closes, whereas a flow into a file discards them without that call.
        TWriteFlowImpl flux(octets, 0);
        c.Write(flux);
    }
    TReadFlowImpl flux(octets, 0);
    EXPECT_EQ(flux.ReadInteger(), 1);
    EXPECT_EQ(flux.ReadInteger(), -3);
    EXPECT_EQ(flux.ReadInteger(), 12);

    // The first reader has already consumed three values, so a second one starts again from the
    // beginning of the same bytes.
    TReadFlowImpl relecture(octets, 0);
    TContrat lu(relecture);
    EXPECT_EQ(lu, c);
    EXPECT_EQ(lu.signature(), QStringLiteral("Read/Write signature n'est pas actif"));
}

TEST(ReadWriteObject, NomDeClassePropreAChaqueClasse)
{
    TContratAvenant avenant;
    EXPECT_EQ(avenant.ClassName(), QStringLiteral("TContratAvenant"));
    EXPECT_EQ(avenant.signature(), QStringLiteral("TContratAvenant"));
    EXPECT_EQ(TContrat::staticClassName(), QStringLiteral("TContrat"));
}

TEST(ReadWriteObject, SauverPuisChargerRendLeMemeObjet)
{
    testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("contrat.hrx"));
    const TContrat c = contratExemple();
    ASSERT_TRUE(TReadWriteObject::sauver(c, chemin, 42));
    TContrat lu;
    // charger is static: the object filled is the argument, and the one before the dot plays no
    // part.
    ASSERT_TRUE(lu.charger(lu, chemin, 42));
    EXPECT_EQ(lu, c);
    EXPECT_EQ(lu.signature(), QStringLiteral("TContrat"));
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("contrat.hrx")});

    TContrat copie;
    copie.clone(lu);
    EXPECT_EQ(copie, c);
}

TEST(ReadWriteObject, SauverQuiEchoueLaisseLAncienFichierIntact)
{
    testsupport::DossierTemporaire dossier;
    const QString chemin = dossier.chemin(QStringLiteral("donnees.hrx"));
    ASSERT_TRUE(TReadWriteObject::sauver(contratExemple(), chemin, 5));
    const QByteArray avant = testsupport::lireOctets(chemin);

    TObjetQuiEchoue objet;
    // sauver turns the exception thrown by Write into false, so the caller must test the result.
    EXPECT_FALSE(TReadWriteObject::sauver(objet, chemin, 5));
    EXPECT_EQ(testsupport::lireOctets(chemin), avant);
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("donnees.hrx")});

    // A write flow released without valider() leaves the file as it was too.
    {
        TWriteFlowImpl flux(chemin, 5);
        flux.WriteString(QStringLiteral("abandonné"));
    }
    EXPECT_EQ(testsupport::lireOctets(chemin), avant);
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("donnees.hrx")});
}

TEST(ReadWriteObject, SauverDansUnDossierInexistantPuisAilleurs)
{
    testsupport::DossierTemporaire dossier;
    const TContrat c = contratExemple();
    // The folder "absent" does not exist and sauver does not create it. The calls after it show
    // that the failure does not hinder a later save, and that saving over an existing file works.
    EXPECT_FALSE(TReadWriteObject::sauver(c, dossier.chemin(QStringLiteral("absent/contrat.hrx")), 0));
    const QString chemin = dossier.chemin(QStringLiteral("contrat.hrx"));
    EXPECT_TRUE(TReadWriteObject::sauver(c, chemin, 0));
    EXPECT_TRUE(TReadWriteObject::sauver(c, chemin, 0));
    TContrat lu;
    EXPECT_TRUE(TReadWriteObject::charger(lu, chemin, 0));
    EXPECT_EQ(lu, c);
}

TEST(ReadWriteObject, ChargerEnEchec)
{
    testsupport::DossierTemporaire dossier;
    TContrat c = contratExemple();
    EXPECT_FALSE(TReadWriteObject::charger(c, dossier.chemin(QStringLiteral("absent.hrx")), 0));
    // When the file cannot be opened, the object passed in keeps its values.
    EXPECT_EQ(c, contratExemple());

    // Another class name in the header.
    const QString chemin = dossier.chemin(QStringLiteral("equipe.hrx"));
    ASSERT_TRUE(TReadWriteObject::sauver(TEquipe(), chemin, 0));
    EXPECT_FALSE(TReadWriteObject::charger(c, chemin, 0));
    TReadFlowImpl flux(chemin, 0);
    try {
        // charger reports only false, so Read is called directly to see the exception and its
        // message.
        c.Read(flux);
        FAIL() << "signature acceptée";
    } catch (const ESignatureFluxIncorrecte &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Signature de flux incorrecte dans la classe TContrat"));
    }

    // A file cut short: what was read before the failure stays.
    const QString coupe = dossier.chemin(QStringLiteral("coupe.hrx"));
    ASSERT_TRUE(TReadWriteObject::sauver(contratExemple(), coupe, 0));
    QByteArray octets = testsupport::lireOctets(coupe);
    // Removing the last 6 bytes damages the end of the file, while the header and the name,
    // written first, remain readable. charger does not undo a partial read, so after false the
    // object may hold a mixture of new and default values.
    octets.chop(6);
    testsupport::ecrireOctets(coupe, octets);
    TContrat partiel;
    EXPECT_FALSE(TReadWriteObject::charger(partiel, coupe, 0));
    EXPECT_EQ(partiel.id(), 12);
    EXPECT_EQ(partiel.nom, contratExemple().nom);
}

TEST(ReadWriteObject, VersionStockeeAcceptee)
{
    TContrat c = contratExemple();
    // The stored version wins over the one the constructor sets: 7 is written, the reader starts
    // at 1 and ends at 7.
    c.setVersion(7);
    QByteArray octets;
    {
        TWriteFlowImpl flux(octets, 0);
        c.Write(flux);
    }
    TReadFlowImpl flux(octets, 0);
    EXPECT_EQ(TContrat(flux).version(), 7);
}

TEST(Flux, ReadStringsViderOuAjouter)
{
    QByteArray octets;
    {
        // Each list is written twice, once for the emptying read and once for the appending one.
        TWriteFlowImpl flux(octets, 0);
        flux.WriteStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        flux.WriteStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        flux.WriteListeIdentifiants({3, 4});
        flux.WriteListeIdentifiants({3, 4});
    }
    TReadFlowImpl flux(octets, 0);
    QStringList liste{QStringLiteral("x"), QStringLiteral("y")};
    flux.ReadStrings(liste, true);
    EXPECT_EQ(liste, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    liste = {QStringLiteral("x"), QStringLiteral("y")};
    flux.ReadStrings(liste, false);
    // Without emptying, the 2 entries present are kept and the 3 read are added, which makes 5.
    EXPECT_EQ(liste.size(), 5);
    TListeIdentifiants ids{1};
    flux.ReadListeIdentifiants(ids, true);
    EXPECT_EQ(ids, TListeIdentifiants({3, 4}));
    flux.ReadListeIdentifiants(ids, false);
    EXPECT_EQ(ids, TListeIdentifiants({3, 4, 3, 4}));
}

TEST(Flux, EffectifVerifieAvantAllocation)
{
    QByteArray octets;
    {
        TWriteFlowImpl flux(octets, 0);
        flux.WriteInteger(3);
        // A count is checked as it is read, so a huge or negative one ends in an exception and not
        // in an attempt to reserve that much memory.
        flux.WriteInteger(2000000000);
        flux.WriteInteger(-1);
    }
    TReadFlowImpl flux(octets, 0);
    EXPECT_EQ(flux.ReadEffectif("Read"), 3);
    EXPECT_THROW(flux.ReadEffectif("Read"), EErreurLectureFlux);
    EXPECT_THROW(flux.ReadEffectif("Read"), EErreurLectureFlux);
}

TEST(Flux, FormatPropreAChaqueFlux)
{
    QByteArray octets;
    TWriteFlowImpl ecriture(octets, 0);
    TReadFlowImpl lecture(QByteArray("\xEF\xBB\xBF", 3), 0);
    EXPECT_TRUE(lecture.formatFichier().isEmpty());
    lecture.setFormatFichier(QStringLiteral("1.5"));
    ecriture.setFormatFichier(QStringLiteral("1.7"));
    // Were the format shared between flows, the later "1.7" would show here as well.
    EXPECT_EQ(lecture.formatFichier(), QStringLiteral("1.5"));
    EXPECT_EQ(ecriture.formatFichier(), QStringLiteral("1.7"));
}

TEST(GenerateurId, SuiteEtRacine)
{
    TGenerateurId g;
    EXPECT_EQ(g.genereId(), 1);
    EXPECT_EQ(g.genereId(), 2);
    EXPECT_EQ(g.genereId(), 3);
    // The root is the last identifier given out, so 41 makes the next one 42.
    g.setRacine(41);
    EXPECT_EQ(g.genereId(), 42);
    // reserve only raises the root: 10 is below 42 and changes nothing, while 100 moves it up, so
    // 101 follows.
    g.reserve(10);
    EXPECT_EQ(g.racine(), 42);
    g.reserve(100);
    EXPECT_EQ(g.genereId(), 101);
}
