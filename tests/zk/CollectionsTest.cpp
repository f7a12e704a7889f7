/*
 * Checks three test collections: a plain set, a list that numbers its elements, and a list that
 * adds undo and redo through snapshots. Helpers build elements and turn a writing callback into a
 * byte stream that is read back with the same shift. Many tests are tables: a row holds an
 * operation and the state expected after it, and identifiers, element order, generator root and
 * history sizes are compared. Some tables run on one shared list, so their rows depend on order,
 * while others build a fresh list per row. Damaged input and bad indices are checked for the error
 * they give and for leaving the collection as it was.
 */
#include "tests/support/ElementTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Configuration.h"
#include "zk/src/Start.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::TElementTest;
using testsupport::TEnsembleElementsTest;
using testsupport::TListeElementsTest;
using testsupport::TListeElementsTestUndo;
using zk::TListeIdentifiants;

namespace {

// Shared by writer and reader, and by sauver and charger, so that bytes written in a test can be
// read back in it.
constexpr quint8 DECALAGE = 17;
// Compared in full with the exception text. Out-of-range counts, roots, depths and repeated
// identifiers are expected to end in this same message, not in one of their own.
const QString MESSAGE_LECTURE_INTEGER = QString::fromUtf8("Erreur de lecture de flux dans la méthode ReadInteger");

class Collections : public ::testing::Test
{
protected:
    // Runs before each test, so a test starts from this configuration even after another one has
    // initialised and released the library itself.
    void SetUp() override { zk::initialiseConfigurationLibrairie(); }
};

// Leaves the identifier unset: the list assigns one on insertion. The caller owns the result until
// it moves it into a collection.
std::unique_ptr<TElementTest> element(const QString &aNom, qint32 aTag = 0)
{
    return std::make_unique<TElementTest>(aNom, aTag);
}

// For elements whose identifier must be fixed beforehand, either to be inserted without numbering
// or to be written straight into a hand-made stream.
std::unique_ptr<TElementTest> elementAvecId(const QString &aNom, qint64 aId)
{
    auto e = element(aNom);
    e->setId(aId);
    return e;
}

// The writer is built on octets, so valider has to run before the buffer is returned. Taking a
// callback lets a test write a valid object or a deliberately malformed sequence through the same
// path.
QByteArray flux(const std::function<void(zk::IWriteFlow &)> &aEcriture)
{
    QByteArray octets;
    zk::TWriteFlowImpl f(octets, DECALAGE);
    aEcriture(f);
    f.valider();
    return octets;
}

QByteArray ecrit(const zk::IReadWrite &aObjet)
{
    return flux([&](zk::IWriteFlow &f) { aObjet.Write(f); });
}

// Exceptions from Read pass through to the caller, which the damaged-stream test relies on. Bytes
// left over after the object are not checked here.
void lit(zk::IReadWrite &aObjet, const QByteArray &aOctets)
{
    zk::TReadFlowImpl f(aOctets, DECALAGE);
    aObjet.Read(f);
}

// Gives the names in collection order, so one comparison checks both content and position. The
// element pointers stay owned by the collection.
QStringList noms(const zk::TEnsembleGenerique<TElementTest> &aListe)
{
    QStringList resultat;
    for (const TElementTest *e : aListe.elements())
        resultat << e->nom();
    return resultat;
}

// The identifier the generator hands out next, without touching the list.
qint64 prochainId(const zk::TListeGenerique<TElementTest> &aListe)
{
    // The root is the last identifier given out: after 1 and 2 it is 2 and the next is 3. Reading
    // it consumes nothing, unlike adding an element to find out.
    return aListe.generateurId().racine() + 1;
}

} // namespace

// The steps share one list, so a row's expected values hold only after the rows before it.
// Removing or reordering a step shifts the identifiers that follow.
TEST_F(Collections, IdentifiantsApresAjoutSuppressionUndoRedoEtRelecture)
{
    struct Etape
    {
        const char *action;
        std::function<void(TListeElementsTestUndo &)> faire;
        // This and the two flags below describe the list after the step has run.
        TListeIdentifiants ids;
        bool undo;
        bool redo;
    };
    // After a, b, the removal of 1 and c, the list holds {2, 3}. Two undos go back through {2} to
    // {1, 2}, and one redo returns to {2}. Adding d then empties the redo history. The row for e
    // names the base class to reach the ajoute whose flag false means keeping the element's own
    // identifier; in the undo list's ajoute the flag decides whether a snapshot is taken.
    const std::vector<Etape> etapes = {
        {"ajoute a", [](auto &l) { EXPECT_EQ(l.ajoute(element("a"), true), 1); }, {1}, true, false},
        {"ajoute b", [](auto &l) { EXPECT_EQ(l.ajoute(element("b"), true), 2); }, {1, 2}, true, false},
        {"supprime 1", [](auto &l) { EXPECT_TRUE(l.supprimeObjetParId(1, true)); }, {2}, true, false},
        {"ajoute c", [](auto &l) { EXPECT_EQ(l.ajoute(element("c"), true), 3); }, {2, 3}, true, false},
        {"undo", [](auto &l) { EXPECT_TRUE(l.undo()); }, {2}, true, true},
        {"undo", [](auto &l) { EXPECT_TRUE(l.undo()); }, {1, 2}, true, true},
        {"redo", [](auto &l) { EXPECT_TRUE(l.redo()); }, {2}, true, true},
        // Identifier 3 went with the undone step; it is never handed out again.
        {"ajoute d", [](auto &l) { EXPECT_EQ(l.ajoute(element("d"), true), 4); }, {2, 4}, true, false},
        {"ajoute e sans id",
         [](TListeElementsTestUndo &l) { l.zk::TListeGenerique<TElementTest>::ajoute(elementAvecId("e", 40), false); },
         {2, 4, 40},
         true,
         false},
        {"relecture",
         [](auto &l) {
             const QByteArray octets = ecrit(l);
             TListeElementsTestUndo relue;
             lit(relue, octets);
             EXPECT_FALSE(relue.undoDisponible());
             EXPECT_EQ(relue.renvoieListeIdentifiants(), l.renvoieListeIdentifiants());
             // Identifier 40 was added without numbering while the last number given was 4.
             // Reading raises the generator to the largest identifier present, so the next is 41.
             EXPECT_EQ(prochainId(relue), 41);
             // Emptying first proves that the content comes from the bytes. The true flag records
             // a step, and reading into the list keeps its history, so undo stays available here,
             // unlike in the fresh list above.
             l.vider(true);
             lit(l, octets);
         },
         {2, 4, 40},
         true,
         false},
        {"ajoute f", [](auto &l) { EXPECT_EQ(l.ajoute(element("f"), true), 41); }, {2, 4, 40, 41}, true, false},
    };

    TListeElementsTestUndo liste;
    for (const Etape &etape : etapes) {
        // Adds the step's label to any failure message, since the checks below are the same lines
        // for each row.
        SCOPED_TRACE(etape.action);
        etape.faire(liste);
        EXPECT_EQ(liste.renvoieListeIdentifiants(), etape.ids);
        EXPECT_EQ(liste.undoDisponible(), etape.undo);
        EXPECT_EQ(liste.redoDisponible(), etape.redo);
    }
}

TEST_F(Collections, ListeSimpleIdentifiantsEtRecherches)
{
    TListeElementsTest liste;
    // In this list ajoute returns the inserted element and true asks for a new identifier; the
    // undo list's version returns the identifier instead.
    EXPECT_EQ(liste.ajoute(element("a", 5), true)->id(), 1);
    EXPECT_EQ(liste.ajoute(element("b", 6), true)->id(), 2);
    // An element added with its own identifier keeps it and leaves the generator alone.
    EXPECT_EQ(liste.ajoute(elementAvecId("x", 12), false)->id(), 12);
    EXPECT_EQ(liste.generateurId().racine(), 2);
    EXPECT_TRUE(liste.supprimeObjetParId(1));
    EXPECT_FALSE(liste.supprimeObjetParId(1));
    // Inserted at index 0, so c comes first. It gets 3, not the freed 1: removed identifiers are
    // not reused.
    EXPECT_EQ(liste.ajoute(0, element("c", 5), true)->id(), 3);
    EXPECT_EQ(noms(liste), (QStringList{"c", "b", "x"}));

    // A failed search is not an error: it gives a null pointer, -1 or an empty list depending on
    // the method, so callers must test the result.
    EXPECT_EQ(liste.objetParId(99), nullptr);
    EXPECT_EQ(liste.renvoieIndice(qint64{99}), -1);
    // The argument is an identifier and the result a position: element 12 is third, hence 2.
    EXPECT_EQ(liste.renvoieIndice(qint64{12}), 2);
    EXPECT_EQ(liste.objetParId(2)->nom(), "b");
    EXPECT_TRUE(liste.objetParTag(7).isEmpty());
    const QList<TElementTest *> tag5 = liste.objetParTag(5);
    ASSERT_EQ(tag5.size(), 1);
    EXPECT_EQ(tag5[0], liste.objetParId(3));

    // The comparison is three-way (negative, zero or positive), not a less-than returning a bool.
    liste.trier([](const TElementTest &a, const TElementTest &b) { return a.nom().compare(b.nom()); });
    EXPECT_EQ(noms(liste), (QStringList{"b", "c", "x"}));
    // An empty selection removes nothing. In the next one the unknown 77 is skipped while 12 and 2
    // are still removed, which leaves only 3.
    liste.supprimeObjets(TListeIdentifiants{});
    liste.supprimeObjets(TListeIdentifiants{12, 77, 2});
    EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{3}));
}

TEST_F(Collections, IndicesHorsLimitesEchouentSansRienChanger)
{
    TEnsembleElementsTest ensemble;
    for (const char *nom : {"a", "b", "c", "d"})
        ensemble.ajoute(element(nom));
    const QStringList tous{"a", "b", "c", "d"};

    // Both bounds are inclusive, so (1, 0) is an empty range and is accepted as doing nothing.
    ensemble.supprimeObjets(1, 0);
    EXPECT_EQ(noms(ensemble), tous);
    struct Cas
    {
        const char *nom;
        std::function<void()> appel;
    };
    // Valid indices run from 0 to 3. The range (2, 5) must fail before removing anything, although
    // 2 and 3 exist. The range (3, 1) is refused because its end lies more than one below its
    // start.
    const std::vector<Cas> cas = {
        {"supprimeObjets(2, 5)", [&] { ensemble.supprimeObjets(2, 5); }},
        {"supprimeObjets(-1, 0)", [&] { ensemble.supprimeObjets(-1, 0); }},
        {"supprimeObjets(3, 1)", [&] { ensemble.supprimeObjets(3, 1); }},
        {"supprimeObjet(4)", [&] { ensemble.supprimeObjet(4); }},
        {"renvoieObjet(-1)", [&] { ensemble.renvoieObjet(-1); }},
        {"renvoieObjet(4)", [&] { ensemble.renvoieObjet(4); }},
    };
    // The rows share one set, so a call that removed something before throwing would also upset
    // the rows after it.
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_THROW(c.appel(), zk::EAssertionFailed);
        EXPECT_EQ(noms(ensemble), tous);
    }
    // Removes indices 1 and 2, that is b and c.
    ensemble.supprimeObjets(1, 2);
    EXPECT_EQ(noms(ensemble), (QStringList{"a", "d"}));
}

// Eleven additions take eleven snapshots, but only ten fit, so the oldest one, of the empty list,
// is dropped.
TEST_F(Collections, ProfondeurDixAvecOnzeOperations)
{
    TListeElementsTestUndo liste(10);
    for (int i = 1; i <= 11; ++i)
        liste.ajoute(element(QString::number(i)), true);
    EXPECT_EQ(liste.nombreEtapesUndo(), 10);

    int annulations = 0;
    // undo returns false once no snapshot is left, which ends the loop.
    while (liste.undo())
        ++annulations;
    EXPECT_EQ(annulations, 10);
    // The state before the first operation is out of reach: the first element stays.
    EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{1}));
    EXPECT_EQ(liste.nombreEtapesRedo(), 10);

    // The condition does the work: redo is called until it returns false.
    while (liste.redo()) {
    }
    EXPECT_EQ(liste.effectif(), 11);
    EXPECT_EQ(liste.nombreEtapesUndo(), 10);

    // A new snapshot after an undo empties the redo history.
    liste.undo();
    // The undo above left nine undo steps and one redo step. This snapshot brings the former back
    // to ten and drops the latter.
    liste.forceMiseAJourListeUNDO();
    EXPECT_FALSE(liste.redoDisponible());
    EXPECT_EQ(liste.nombreEtapesUndo(), 10);
}

// A change given up: the list as at the last snapshot, and that snapshot gone with no redo step.
TEST_F(Collections, AbandonnerLaDerniereEtape)
{
    TListeElementsTestUndo liste(10);
    // With no history there is nothing to give up, and the call reports it by returning false.
    EXPECT_FALSE(liste.abandonneDerniereEtape());
    // Adding a stores the empty list, and the forced snapshot below stores {a}. Then b goes in
    // without a snapshot, so giving up the last step restores {a} and leaves one step, whose undo
    // empties the list.
    liste.ajoute(element(QStringLiteral("a")), true);
    liste.forceMiseAJourListeUNDO();
    liste.ajoute(element(QStringLiteral("b")), false);
    ASSERT_EQ(liste.nombreEtapesUndo(), 2);
    EXPECT_TRUE(liste.abandonneDerniereEtape());
    EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{1}));
    EXPECT_EQ(liste.nombreEtapesUndo(), 1);
    EXPECT_FALSE(liste.redoDisponible());
    EXPECT_TRUE(liste.undo());
    EXPECT_EQ(liste.effectif(), 0);
}

TEST_F(Collections, InstantanesPrisOuNonSelonLOperation)
{
    struct Cas
    {
        const char *nom;
        std::function<void(TListeElementsTestUndo &)> operation;
        // Undo steps recorded by the operation alone; the list starts with none.
        int etapesAttendues;
        TListeIdentifiants idsAttendus;
    };
    const std::vector<Cas> cas = {
        {"supprimeObjet(b, true)", [](auto &l) { l.supprimeObjet(*l.objetParId(2), true); }, 1, {1, 3}},
        {"supprimeObjet(b, false)", [](auto &l) { l.supprimeObjet(*l.objetParId(2), false); }, 0, {1, 3}},
        {"supprimeObjets(vide, true)", [](auto &l) { l.supprimeObjets(TListeIdentifiants{}, true); }, 0, {1, 2, 3}},
        {"supprimeObjets({3, 1}, true)",
         [](auto &l) {
             // The order of the identifiers does not matter, and removing several elements at once
             // counts as a single step.
             l.supprimeObjets(TListeIdentifiants{3, 1}, true);
         },
         1,
         {2}},
        {"supprimeObjets(0, 1, true)", [](auto &l) { l.supprimeObjets(0, 1, true); }, 1, {3}},
        {"vider(true)", [](auto &l) { l.vider(true); }, 1, {}},
        {"vider()", [](auto &l) { l.vider(); }, 0, {}},
        {"ajouteObjets(soi-même, true)",
         [](auto &l) {
             // The list is given its own elements: they are added again under the new identifiers
             // 4 to 6 while the originals keep 1 to 3.
             EXPECT_EQ(l.ajouteObjets(l.elements(), true), (TListeIdentifiants{4, 5, 6}));
         },
         1,
         {1, 2, 3, 4, 5, 6}},
        // A range that fails keeps its snapshot; undoing it gives the unchanged list.
        {"supprimeObjets(1, 7, true)",
         [](auto &l) { EXPECT_THROW(l.supprimeObjets(1, 7, true), zk::EAssertionFailed); },
         1,
         {1, 2, 3}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TListeElementsTestUndo liste;
        // Here false means no snapshot; the elements are still numbered 1, 2 and 3, which the rows
        // rely on.
        for (const char *nom : {"a", "b", "c"})
            liste.ajoute(element(nom), false);
        c.operation(liste);
        EXPECT_EQ(liste.nombreEtapesUndo(), c.etapesAttendues);
        EXPECT_EQ(liste.renvoieListeIdentifiants(), c.idsAttendus);
        // Whatever the operation removed or added, one undo must bring back the identifiers, the
        // names and their order.
        if (c.etapesAttendues > 0) {
            liste.undo();
            EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{1, 2, 3}));
            EXPECT_EQ(noms(liste), (QStringList{"a", "b", "c"}));
        }
    }
}

// Undo rebuilds the elements, so pointers obtained before it must not be used afterwards; the
// identifier is what remains valid.
TEST_F(Collections, UndoRendDeNouveauxObjetsRetrouvesParIdentifiant)
{
    TListeElementsTestUndo liste;
    const qint64 id = liste.ajoute(element("a", 4), false);
    TElementTest *avant = liste.objetParId(id);
    avant->setNom("modifié");
    // Captures the name "modifié". The change on the next line has no snapshot of its own, so undo
    // discards it.
    liste.forceMiseAJourListeUNDO();
    avant->setNom("encore");
    ASSERT_TRUE(liste.undo());

    TElementTest *apres = liste.objetParId(id);
    ASSERT_NE(apres, nullptr);
    // The old pointer is only compared as an address here, not followed.
    EXPECT_NE(apres, avant);
    EXPECT_EQ(apres->nom(), "modifié");
    EXPECT_EQ(apres->tag(), 4);
    // The search by tag must find the rebuilt element too.
    EXPECT_EQ(liste.objetParTag(4), (QList<TElementTest *>{apres}));
}

// The stored root counts only when it exceeds the largest identifier read. With elements 9 and 3,
// stored roots 0, 5 and 9 all lead to 10 next, while 20 leads to 21.
TEST_F(Collections, GenerateurAuMoinsLePlusGrandIdentifiantApresLecture)
{
    struct Cas
    {
        qint64 racineStockee;
        qint64 prochainAttendu;
    };
    for (const Cas &c : {Cas{0, 10}, Cas{5, 10}, Cas{9, 10}, Cas{20, 21}}) {
        SCOPED_TRACE(c.racineStockee);
        // Written by hand, since a root below the largest identifier is needed: signature, count,
        // elements, then root.
        const QByteArray octets = flux([&](zk::IWriteFlow &f) {
            f.WriteSignature(TListeElementsTest());
            f.WriteInteger(2);
            elementAvecId("a", 9)->Write(f);
            elementAvecId("b", 3)->Write(f);
            f.WriteInteger(c.racineStockee);
        });
        TListeElementsTest liste;
        lit(liste, octets);
        EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{9, 3}));
        EXPECT_EQ(liste.ajoute(element("c"), true)->id(), c.prochainAttendu);
    }
}

TEST_F(Collections, AllerRetourDansUnFluxEtDansUnFichier)
{
    // Five recorded operations follow with a depth of 4, so the source has a history, which must
    // not appear in the stream. Removing 2 leaves identifiers 1, 3 and 4.
    TListeElementsTestUndo source(4);
    source.ajoute(element("premier", 2), true);
    source.ajoute(element("deuxième", -3), true);
    source.ajoute(element("", 0), true);
    source.supprimeObjetParId(2, true);
    source.ajoute(element("quatrième", 8), true);

    const QByteArray octets = ecrit(source);
    {
        // Framing: signature, count, elements, root, depth, nothing after.
        zk::TReadFlowImpl f(octets, DECALAGE);
        EXPECT_EQ(f.ReadSignature(source), "TListeElementsTestUndo");
        EXPECT_EQ(f.ReadInteger(), 3);
        // The elements are read and thrown away only to move the stream on to the root.
        for (int i = 0; i < 3; ++i)
            TElementTest().Read(f);
        // This first 4 is the root, the last identifier given; the second is the depth passed to
        // the constructor.
        EXPECT_EQ(f.ReadInteger(), 4);
        EXPECT_EQ(f.ReadInteger(), 4);
        EXPECT_EQ(f.octetsRestants(), 0);
    }
    zk::TReadFlowImpl f(octets, DECALAGE);
    // Builds the list straight from the stream; the depth comes from there as well.
    TListeElementsTestUndo relue(f);
    EXPECT_EQ(relue.tailleMaxiPileUndo(), 4);
    EXPECT_FALSE(relue.undoDisponible());
    EXPECT_FALSE(relue.redoDisponible());
    EXPECT_EQ(relue.renvoieListeIdentifiants(), (TListeIdentifiants{1, 3, 4}));
    EXPECT_EQ(noms(relue), (QStringList{"premier", "", "quatrième"}));
    EXPECT_EQ(relue.objetParId(4)->tag(), 8);
    EXPECT_EQ(relue.generateurId().racine(), 4);

    // The whole file holds the set's framing only; loading appends and keeps the ids.
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin("liste.hrxtest");
    ASSERT_TRUE(source.sauver(fichier, DECALAGE));
    {
        zk::TReadFlowImpl fichierLu(testsupport::lireOctets(fichier), DECALAGE);
        EXPECT_EQ(fichierLu.ReadSignature(source), "TListeElementsTestUndo");
        EXPECT_EQ(fichierLu.ReadInteger(), 3);
        for (int i = 0; i < 3; ++i)
            TElementTest().Read(fichierLu);
        EXPECT_EQ(fichierLu.octetsRestants(), 0);
    }
    TListeElementsTestUndo chargee;
    // Kept under its own identifier 20 so that loading has something to append to. The file brings
    // 1, 3 and 4, so the next identifier follows 20; in the empty list below it follows 4.
    chargee.TListeGenerique::ajoute(elementAvecId("déjà là", 20), false);
    ASSERT_TRUE(chargee.charger(fichier, DECALAGE));
    EXPECT_EQ(chargee.renvoieListeIdentifiants(), (TListeIdentifiants{20, 1, 3, 4}));
    EXPECT_EQ(prochainId(chargee), 21);
    TListeElementsTestUndo vide;
    ASSERT_TRUE(vide.charger(fichier, DECALAGE));
    EXPECT_EQ(prochainId(vide), 5);

    // sauver does not create the missing folder and returns false. A failed charger likewise
    // returns false and keeps the three elements already loaded.
    EXPECT_FALSE(source.sauver(dossier.chemin("absent/liste.hrxtest"), DECALAGE));
    EXPECT_FALSE(vide.charger(dossier.chemin("absent.hrxtest"), DECALAGE));
    EXPECT_EQ(vide.effectif(), 3);
}

TEST_F(Collections, FluxEndommagesEchouentEtLaissentLaListeIntacte)
{
    // Writes the elements only; the count is written separately so that it can disagree with them.
    auto elements = [](zk::IWriteFlow &f, std::initializer_list<qint64> ids) {
        for (qint64 id : ids)
            elementAvecId(QStringLiteral("e%1").arg(id), id)->Write(f);
    };
    struct Cas
    {
        const char *nom;
        std::function<void(zk::IWriteFlow &)> ecriture;
        // Left empty in the table for whole files, where charger returns false and no message is
        // compared.
        QString message;
    };
    const QString messageSignature =
        QStringLiteral("Signature de flux incorrecte dans la classe TListeElementsTestUndo");
    // Each row breaks one part of the stream, in the order signature, count, elements, root,
    // depth.
    const std::vector<Cas> cas = {
        {"effectif négatif",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(-1);
             f.WriteInteger(0);
             f.WriteInteger(10);
         },
         MESSAGE_LECTURE_INTEGER},
        {"effectif énorme",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             // The message is the integer one, not that of a missing element: such a count is
             // refused before the elements are read.
             f.WriteInteger(std::numeric_limits<qint64>::max());
             elements(f, {1});
             f.WriteInteger(1);
             f.WriteInteger(10);
         },
         MESSAGE_LECTURE_INTEGER},
        {"effectif au-delà des éléments",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             // A count of 3 is plausible in itself, so reading goes on until the third element,
             // where the stream has ended. The failure therefore comes from the element's
             // signature.
             f.WriteInteger(3);
             elements(f, {1, 2});
         },
         QStringLiteral("Signature de flux incorrecte dans la classe TElementTest")},
        {"identifiants répétés",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(3);
             elements(f, {4, 7, 4});
             f.WriteInteger(7);
             f.WriteInteger(10);
         },
         MESSAGE_LECTURE_INTEGER},
        {"racine négative",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1);
             elements(f, {4});
             f.WriteInteger(-5);
             f.WriteInteger(10);
         },
         MESSAGE_LECTURE_INTEGER},
        {"racine énorme",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1);
             elements(f, {4});
             // Accepting this root would leave no next identifier: adding one would overflow
             // qint64.
             f.WriteInteger(std::numeric_limits<qint64>::max());
             f.WriteInteger(10);
         },
         MESSAGE_LECTURE_INTEGER},
        {"identifiant énorme",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1);
             // The stored root 4 is valid here, but the generator would have to rise to the
             // element's identifier, with the same overflow.
             elements(f, {std::numeric_limits<qint64>::max()});
             f.WriteInteger(4);
             f.WriteInteger(10);
         },
         MESSAGE_LECTURE_INTEGER},
        {"profondeur nulle",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1);
             elements(f, {4});
             f.WriteInteger(4);
             f.WriteInteger(0);
         },
         MESSAGE_LECTURE_INTEGER},
        {"profondeur négative",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1);
             elements(f, {4});
             f.WriteInteger(4);
             f.WriteInteger(-3);
         },
         MESSAGE_LECTURE_INTEGER},
        {"profondeur absurde",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1);
             elements(f, {4});
             f.WriteInteger(4);
             // This value fits in a qint32, so it must be refused by the limit on the depth, not
             // by the width of the type.
             f.WriteInteger(2'000'000'000);
         },
         MESSAGE_LECTURE_INTEGER},
        {"signature d'une autre liste",
         [&](auto &f) {
             // The rest of the stream is well formed; only the class differs. The expected message
             // names the list being read into.
             f.WriteSignature(TListeElementsTest());
             f.WriteInteger(0);
             f.WriteInteger(0);
             f.WriteInteger(10);
         },
         messageSignature},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QByteArray octets = flux(c.ecriture);

        // Two recorded additions and one forced snapshot fill the depth of 3 exactly, so any step
        // added or lost by the failed read would show.
        TListeElementsTestUndo liste(3);
        liste.ajoute(element("a"), true);
        liste.ajoute(element("b"), true);
        liste.forceMiseAJourListeUNDO();
        try {
            lit(liste, octets);
            // Reached only if the read did not throw.
            ADD_FAILURE() << "la lecture aurait dû échouer";
        } catch (const zk::Exception &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Reading is all or nothing: even when the fault lies in the last value, the depth, the
        // elements, root, depth and history must be the old ones.
        EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{1, 2}));
        EXPECT_EQ(liste.generateurId().racine(), 2);
        EXPECT_EQ(liste.tailleMaxiPileUndo(), 3);
        EXPECT_EQ(liste.nombreEtapesUndo(), 3);
    }

    // Whole files: the set's framing only (signature, count, elements).
    const std::vector<Cas> fichiers = {
        {"effectif négatif",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(-2);
         },
         {}},
        {"effectif énorme",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(1'000'000'000);
             elements(f, {1, 2});
         },
         {}},
        {"identifiants répétés",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(2);
             elements(f, {9, 9});
         },
         {}},
        {"élément tronqué",
         [&](auto &f) {
             f.WriteSignature(TListeElementsTestUndo());
             f.WriteInteger(2);
             elements(f, {9});
             // The second element starts correctly, then the stream stops after one integer.
             f.WriteSignature(TElementTest());
             f.WriteInteger(1);
         },
         {}},
    };
    testsupport::DossierTemporaire dossier;
    for (const Cas &c : fichiers) {
        SCOPED_TRACE(c.nom);
        const QString fichier = dossier.chemin("endommage.hrxtest");
        testsupport::ecrireOctets(fichier, flux(c.ecriture));
        TListeElementsTestUndo liste;
        liste.ajoute(element("a"), true);
        // Unlike Read, charger reports damaged content through its result instead of letting the
        // exception out.
        EXPECT_FALSE(liste.charger(fichier, DECALAGE));
        EXPECT_EQ(liste.renvoieListeIdentifiants(), (TListeIdentifiants{1}));
        EXPECT_EQ(liste.generateurId().racine(), 1);
    }
}

TEST_F(Collections, ProfondeurInvalideALaCreationEchoueUneAssertion)
{
    // Braces matter below: with parentheses the statement would declare a variable named
    // profondeur instead of passing the value to the constructor.
    for (qint32 profondeur : {0, -1, 1001})
        EXPECT_THROW(TListeElementsTestUndo{profondeur}, zk::EAssertionFailed) << profondeur;
    EXPECT_EQ(TListeElementsTestUndo(1).tailleMaxiPileUndo(), 1);
    EXPECT_EQ(TListeElementsTestUndo().tailleMaxiPileUndo(), 10);
}

TEST_F(Collections, UneProfondeurLuePlusPetiteRaccourcitLHistorique)
{
    // An empty list serves only to produce a stream carrying a depth of 2.
    TListeElementsTestUndo petite(2);
    const QByteArray octets = ecrit(petite);

    TListeElementsTestUndo liste(10);
    for (int i = 0; i < 6; ++i)
        liste.ajoute(element(QString::number(i)), true);
    // Three undos out of six steps leave three on each side. Reading the depth 2 then cuts both
    // histories to two.
    liste.undo();
    liste.undo();
    liste.undo();
    EXPECT_EQ(liste.nombreEtapesUndo(), 3);
    EXPECT_EQ(liste.nombreEtapesRedo(), 3);
    lit(liste, octets);
    EXPECT_EQ(liste.tailleMaxiPileUndo(), 2);
    EXPECT_EQ(liste.nombreEtapesUndo(), 2);
    EXPECT_EQ(liste.nombreEtapesRedo(), 2);
    // Each redo moves a step back to the undo side, which must still not grow beyond the new
    // depth.
    while (liste.redo()) {
    }
    EXPECT_LE(liste.nombreEtapesUndo(), 2);
}

TEST_F(Collections, ChargementTraceSesEtapesEtSonEchec)
{
    testsupport::DossierTemporaire dossier;
    const QString trace = dossier.chemin(QStringLiteral("Horaxis.log"));
    // Must come before the save and loads below, as their messages are expected in this trace
    // file.
    zk::initialiseLibrairie(32, 48, trace, zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace,
                            QString(), zk::TOptionVisionneuse::inactive, zk::TOptionVisionneuse::inactive,
                            zk::TOptionVisionneuse::inactive, QString(), 0, nullptr, zk::TSignature::avec,
                            zk::TInversionChaine::avec, zk::TDecalageChaine::avec);
    const QString fichier = dossier.chemin(QStringLiteral("liste.hrxtest"));
    TListeElementsTestUndo source;
    source.ajoute(element("a"), true);
    ASSERT_TRUE(source.sauver(fichier, DECALAGE));
    TListeElementsTestUndo liste;
    EXPECT_TRUE(liste.charger(fichier, DECALAGE));
    // Fails on purpose, to produce the error line searched for below.
    EXPECT_FALSE(liste.charger(dossier.chemin(QStringLiteral("absent.hrxtest")), DECALAGE));
    liste.forceMiseAJourListeUNDO();
    liste.undo();
    // Releases the library before the trace file is read back.
    zk::libereLibrairie();

    const QString texte = QString::fromUtf8(testsupport::lireOctets(trace));
    // These are fragments searched anywhere in the text, so whatever else a trace line contains
    // does not matter.
    for (const QString &ligne : {
             QStringLiteral("On va sauver la liste des objets \"TElementTest\" dans le fichier \"%1\"").arg(fichier),
             QStringLiteral("TEnsembleGenerique<T>.charger"),
             QStringLiteral("1 objet(s) \"TElementTest\" à lire dans le flux"),
             QStringLiteral("Impossible de charger la liste des objets \"TElementTest\" depuis le fichier"),
             QStringLiteral("TListeGeneriqueWithMultiUndo<T>.undo"),
         })
        EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString();
}
