// Settings pages: stream layout under each data-file format, defaults of the groups an
// older file lacks, change tracking through clone/injecte, and the checks made on values
// read from a file.
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/modele/FacteurZoom.h"

#include "model/EnregistrementsTexte.h"

#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TReadFlowImpl.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

using namespace thrx;
using testmodele::enregistrements;
using testmodele::fluxDeTextes;
using Page = TParametresApplicationClasseDeBase;

namespace {

// Handed to both flow classes: ecrit and lit have to use the same value, or the bytes written by
// one would not read back in the other.
constexpr quint8 DECALAGE = 7;
// Header (signature, version, tag) and the change flag.
constexpr int ENTETE = 4;

// The format that the file's header puts on the write flow: the latest when the file is
// brought up to date, else the format the file was read with.
QString formatEcrit(const QString &aFormatLu, bool aDernierFormat)
{
    return aDernierFormat ? DERNIER_FORMAT_FICHIER_DE_DONNEES : aFormatLu;
}

// Writes one object alone, in memory. The format given here decides which records go out, so lit
// and enregistrementDe must be given the same one, and an empty format must be matched by an empty
// one. The bytes are returned only after valider() has been called on the flow.
QByteArray ecrit(const zk::IReadWrite &aObjet, const QString &aFormat)
{
    QByteArray octets;
    zk::TWriteFlowImpl flux(octets, DECALAGE);
    flux.setFormatFichier(aFormat);
    aObjet.Write(flux);
    flux.valider();
    return octets;
}

// Reads aObjet from the bytes, and answers what was left unread.
qint64 lit(zk::IReadWrite &aObjet, const QByteArray &aOctets, const QString &aFormat)
{
    // Read fills an object that already exists, so a setting whose record the format lacks can
    // only come from the page itself. An exception raised by Read passes through to the caller;
    // CompteurDeDemarrages relies on that. An answer of 0 means that the object consumed exactly
    // what was written.
    zk::TReadFlowImpl flux(aOctets, DECALAGE);
    flux.setFormatFichier(aFormat);
    aObjet.Read(flux);
    return flux.octetsRestants();
}

// A value other than aValeur, of the same kind and accepted by the reading checks.
TValeurParametre autreValeur(const TDescriptionParametre &d, const TValeurParametre &aValeur)
{
    // The tests need a value that differs from the one held and that also survives a reading, so
    // each kind gets its own step. The flag is inverted, numbers are moved by a fixed amount, and
    // a text grows by a suffix holding an accented letter, which also puts a non-ASCII character
    // through the stream.
    switch (d.genre) {
    case TGenreParametre::Booleen:
        return !std::get<bool>(aValeur);
    case TGenreParametre::Entier:
    case TGenreParametre::Entier64:
        return std::get<qint64>(aValeur) + 7;
    case TGenreParametre::Enumeration:
        // The modulo keeps the ordinal within the enumeration: with 3 values, 1 becomes 2 and 2
        // wraps to 0. Without it the last ordinal would step out of range and the reading check
        // would put the default back. The enumeration needs at least two values for the result to
        // differ.
        return (std::get<qint64>(aValeur) + 1) % d.nombreValeurs;
    case TGenreParametre::Reel:
        return std::get<float>(aValeur) + 0.25f;
    case TGenreParametre::Date:
        return std::get<double>(aValeur) + 3.0;
    case TGenreParametre::Texte:
        return std::get<QString>(aValeur) + QStringLiteral("é/x");
    case TGenreParametre::ListeJours: {
        const TListeJours lundiMercredi{zk::TJours::tjourLundi, zk::TJours::tjourMercredi};
        // Monday and Wednesday come first because the count of the Export page in pages() includes
        // that list's three records. When the list already holds those two days, as in
        // CloneEtInjecte after modifieTout, Tuesday is given instead so that the value still
        // differs.
        return std::get<TListeJours>(aValeur) == lundiMercredi ? TListeJours{zk::TJours::tjourMardi} : lundiMercredi;
    }
    }
    return aValeur;
}

// Values that the page itself resets after reading (positions checked as a whole, the
// journal's size) or that are not settings (counters, retired values).
bool estModifiableLibrement(const TDescriptionParametre &d)
{
    // One column position changed alone can collide with another, and the reading then resets the
    // whole set, as PositionsDeColonnesLues shows. The journal's size is left out for a like
    // reason: a stored 12 comes back as 5000 in ValeursLuesControlees. Either would make a correct
    // round trip look like a failure.
    const QString nom = QString::fromUtf8(d.nom);
    return (d.options & (OPT_SANS_SUIVI | OPT_RETIRE)) == 0 && !nom.startsWith(QStringLiteral("indiceColonne")) &&
           nom != QStringLiteral("nombreMaximumActionsCollectees");
}

// Every freely editable value changed through its setter.
void modifieTout(Page &aPage)
{
    // The values skipped stay at their defaults. That lets GroupesSelonLeFormat compare column
    // positions as well after the reading, since a valid default set comes back unchanged.
    for (std::size_t i = 0; i < aPage.descriptions().size(); ++i) {
        const TDescriptionParametre &d = aPage.descriptions()[i];
        if (estModifiableLibrement(d))
            aPage.fixeValeur(static_cast<int>(i), autreValeur(d, aPage.valeur(static_cast<int>(i))));
    }
}

// Position of a value's first record in a page written under aFormat.
int enregistrementDe(const Page &aPage, const char *aNom, const QString &aFormat = QString())
{
    // An unknown name gives a negative index. The expectation records the failure but does not
    // stop the function: the loop then runs zero times and the answer is ENTETE, the place of the
    // page's first value. Callers that overwrite a record should check the index beforehand, as
    // ValeursLuesControlees does.
    const int indice = aPage.indiceDe(aNom);
    EXPECT_GE(indice, 0) << aNom;
    int n = ENTETE;
    // Counts the records that come before the wanted value, in the order of the descriptions. With
    // two single-record values ahead of it, the answer is 4 + 2 = 6. A value absent from aFormat
    // takes no record and must not be counted, or every later position would be shifted.
    for (int k = 0; k < indice; ++k) {
        const TDescriptionParametre &d = aPage.descriptions()[static_cast<std::size_t>(k)];
        if (!d.estPresent(aFormat))
            continue;
        // A day list takes one record for its count and one for each day: an empty list takes 1,
        // Monday and Wednesday take 3. The size comes from aPage as it stands now, so the page
        // must hold the same list as when its bytes were written.
        n += d.genre == TGenreParametre::ListeJours
                 ? 1 + static_cast<int>(std::get<TListeJours>(aPage.valeur(k)).size())
                 : 1;
    }
    return n;
}

// Lets a single loop drive pages of different classes through their common base. The counts in
// nombreValeurs leave out the ENTETE records, and index 0 stands for "1.0", index 7 for "1.7".
struct CasPage
{
    const char *nom;
    std::function<std::unique_ptr<Page>()> cree;
    std::function<std::unique_ptr<Page>(const Page &)> clone;
    // The first argument is the page that receives, the second the copy it takes values from; the
    // answer tells whether a value differed.
    std::function<bool(Page &, const Page &)> injecte;
    // Number of value records written per format "1.0" .. "1.7".
    std::array<int, 8> nombreValeurs;
};

// The casts to P are unchecked, so the pages given to clone and injecte must come from cree, or
// from a clone, of the same entry. Mixing the functions of two entries would be undefined
// behaviour. The return is an aggregate, so its order has to follow the order of the fields in
// CasPage.
template <typename P>
CasPage cas(const char *aNom, std::array<int, 8> aNombres)
{
    return {aNom, [] { return std::make_unique<P>(); },
            [](const Page &p) -> std::unique_ptr<Page> { return static_cast<const P &>(p).clone(); },
            [](Page &p, const Page &c) { return static_cast<P &>(p).injecte(static_cast<const P &>(c)); }, aNombres};
}

// The weekly page's injecte is called with a detail set, which the lambda made by cas does not
// pass. The entry is therefore built for another page class, and its three functions are then
// replaced. All three must be: one left behind would cast a weekly page to the wrong class.
CasPage casSemainier(std::array<int, 8> aNombres)
{
    CasPage c = cas<TParametresApplicationPlanningHebdomadaire>("TParametresApplicationSemainier", aNombres);
    c.cree = [] { return std::make_unique<TParametresApplicationSemainier>(); };
    c.clone = [](const Page &p) -> std::unique_ptr<Page> {
        return static_cast<const TParametresApplicationSemainier &>(p).clone();
    };
    c.injecte = [](Page &p, const Page &clone) {
        // Only the answer matters to the loops over pages(); the content of the detail set is
        // checked by DetailDesChangementsDuSemainier.
        TSetDetailChangementParametresApplication detail;
        return static_cast<TParametresApplicationSemainier &>(p).injecte(
            static_cast<const TParametresApplicationSemainier &>(clone), detail);
    };
    return c;
}

// Counts taken from the page tables: the shared view values are 35, plus two retired
// ones in "1.0", the 1.5 group (3) and the 1.6 group (2).
const std::vector<CasPage> &pages()
{
    // In the first two rows the left term is the shared view part and the right term the page's
    // own. The shared part goes 35 + 2 = 37 in "1.0", 35 from "1.1", 35 + 3 = 38 in "1.5" and 38 +
    // 2 = 40 from "1.6". A setting added to a page must be added to its row, in the column of its
    // format and in those after it.
    static const std::vector<CasPage> liste{
        //                                                              1.0  1.1  1.2  1.3  1.4  1.5  1.6  1.7
        cas<TParametresApplicationPlanningHebdomadaire>(
            "Planning", {37 + 10, 35 + 10, 35 + 16, 35 + 16, 35 + 16, 38 + 16, 40 + 16, 40 + 16}),
        casSemainier({37 + 21, 35 + 21, 35 + 30, 35 + 30, 35 + 30, 38 + 30, 40 + 30, 40 + 30}),
        cas<TParametresApplicationDemarrage>("Demarrage", {9, 9, 10, 10, 10, 10, 10, 10}),
        cas<TParametresApplicationSortie>("Sortie", {3, 3, 3, 3, 3, 3, 3, 3}),
        cas<TParametresApplicationTableauDeBordAED>("TableauAED", {29, 29, 36, 36, 36, 36, 36, 36}),
        cas<TParametresApplicationTableauDeBordPostes>("Postes", {3, 3, 4, 4, 4, 4, 4, 4}),
        cas<TParametresApplicationAutres>("Autres", {6, 6, 13, 13, 13, 13, 16, 16}),
        cas<TParametresApplicationDetailActiviteAED>("Detail", {38, 38, 38, 38, 38, 38, 38, 38}),
        cas<TParametresApplicationRapportActivite>("Rapport", {86, 86, 86, 86, 86, 86, 86, 86}),
        cas<TParametresApplicationFichePoste>("FichePoste", {50, 50, 50, 50, 50, 50, 50, 50}),
        cas<TParametresApplicationBilanInternat>("Bilan", {48, 48, 48, 48, 48, 48, 48, 48}),
        cas<TParametresApplicationExportationListePostes>("Liste", {13, 13, 13, 13, 13, 13, 13, 13}),
        // The day list holds Monday and Wednesday once modified: count and two ordinals.
        cas<TParametresApplicationExportationPlanning>("Export", {68, 68, 68, 68, 68, 68, 68, 68}),
    };
    return liste;
}

} // namespace

// Each page, modified, written under each format with and without the update to the
// latest format, then read back under the format written: the records present are the
// page's groups of that format; a value of a group the format lacks reads as its default.
TEST(ParametresApplication, GroupesSelonLeFormat)
{
    for (const CasPage &c : pages()) {
        for (int f = 0; f < 8; ++f) {
            for (bool dernier : {false, true}) {
                const QString format = formatEcrit(renvoieFormatsFichierDeDonnees()[f], dernier);
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(c.nom), format).arg(dernier).toStdString());
                auto page = c.cree();
                modifieTout(*page);
                const QByteArray octets = ecrit(*page, format);
                // A file brought up to date is written in the latest format whatever it was read
                // with, so its count comes from the last column. Demarrage from "1.0" gives 4 + 9
                // = 13 records as it is, and 4 + 10 = 14 once updated.
                const int attendus = c.nombreValeurs[static_cast<std::size_t>(dernier ? 7 : f)];
                EXPECT_EQ(enregistrements(octets).size(), ENTETE + attendus);

                auto relue = c.cree();
                // Nothing left unread shows that the reader and the writer agree on the records of
                // this format. A group read but not written, or the reverse, would shift what
                // follows or leave bytes behind.
                EXPECT_EQ(lit(*relue, octets, format), 0);
                EXPECT_TRUE(relue->auMoinsUneModification());
                for (std::size_t i = 0; i < page->descriptions().size(); ++i) {
                    const TDescriptionParametre &d = page->descriptions()[i];
                    // Untracked and retired values cannot be compared with what was written: the
                    // start counter, for one, goes up by one at each reading.
                    if (d.options & (OPT_SANS_SUIVI | OPT_RETIRE))
                        continue;
                    const bool present = d.estPresent(format);
                    // The page written was modified beforehand, so a value of an absent group can
                    // only equal its default if the reading page kept its own. Values that are
                    // present must come back as modified.
                    EXPECT_EQ(relue->valeur(static_cast<int>(i)),
                              present ? page->valeur(static_cast<int>(i)) : d.defaut)
                        << d.nom;
                }
            }
        }
    }
}

TEST(ParametresApplication, CloneEtInjecte)
{
    for (const CasPage &c : pages()) {
        SCOPED_TRACE(c.nom);
        auto page = c.cree();
        // A clone of a page at its defaults is unchanged.
        EXPECT_FALSE(c.clone(*page)->auMoinsUneModification());
        modifieTout(*page);
        auto clone = c.clone(*page);
        EXPECT_TRUE(clone->auMoinsUneModification());
        // The clone carries a raised flag, yet injecte answers false because no value differs: the
        // answer rests on the values and not on the clone's flag. The page's own flag, raised by
        // modifieTout, is down afterwards.
        EXPECT_FALSE(c.injecte(*page, *clone));
        EXPECT_FALSE(page->auMoinsUneModification());

        // One differing value, whichever it is, is a change, and is copied.
        for (std::size_t i = 0; i < page->descriptions().size(); ++i) {
            const TDescriptionParametre &d = page->descriptions()[i];
            // This filter looks at the options alone, so column positions left out by modifieTout
            // are tried here. Nothing is read from a stream in this test, so no reading check can
            // reset them.
            if (d.options & (OPT_SANS_SUIVI | OPT_RETIRE))
                continue;
            auto modifie = c.clone(*page);
            modifie->fixeValeur(static_cast<int>(i), autreValeur(d, modifie->valeur(static_cast<int>(i))));
            // Both copies are taken afresh from the same page at each turn, so they differ by the
            // single value under test. Reusing the receiving page would let one turn's change hide
            // a failure in the next.
            auto vivante = c.clone(*page);
            EXPECT_TRUE(c.injecte(*vivante, *modifie)) << d.nom;
            EXPECT_EQ(vivante->valeur(static_cast<int>(i)), modifie->valeur(static_cast<int>(i))) << d.nom;
        }
    }
}

TEST(ParametresApplication, SuiviDesModifications)
{
    TParametresApplicationExportationPlanning page;
    page.setPixelsParMinute(4.0f);
    // Setting the value already held, 4.0 being the default, is not a change. 3.5 is the first
    // real one.
    EXPECT_FALSE(page.auMoinsUneModification());
    page.setPixelsParMinute(3.5f);
    EXPECT_TRUE(page.auMoinsUneModification());

    // A NaN always counts as a change.
    TParametresApplicationPlanningHebdomadaire planning;
    // A NaN compares unequal to whatever is held, another NaN included, so a test by inequality
    // can only find it different.
    planning.setFacteurZoomParDefaut(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(planning.auMoinsUneModification());

    // The flag is stored: it survives a reload.
    const QByteArray octets = ecrit(page, QString());
    TParametresApplicationExportationPlanning relue;
    lit(relue, octets, QString());
    EXPECT_TRUE(relue.auMoinsUneModification());

    // Defaults restore every value and leave the flag.
    page.setJoursAffiches({zk::TJours::tjourMardi});
    page.valeursParDefaut();
    EXPECT_TRUE(page.joursAffiches().isEmpty());
    EXPECT_FLOAT_EQ(page.pixelsParMinute(), 4.0f);
    EXPECT_TRUE(page.auMoinsUneModification());
}

TEST(ParametresApplication, DetailDesChangementsDuSemainier)
{
    struct Cas
    {
        std::function<void(TParametresApplicationSemainier &)> modifie;
        bool change;
        TSetDetailChangementParametresApplication detail;
    };
    using D = TDetailChangementParametresApplication;
    // The answer and the detail set are separate results. The last row changes a setting that has
    // no detail of its own: the answer is true with an empty set, so a caller must not take an
    // empty set to mean that nothing changed.
    const Cas cas[] = {
        {[](TParametresApplicationSemainier &) {}, false, {}},
        {[](TParametresApplicationSemainier &p) { p.setAfficherDiminutifs(true); }, true, {D::tdcDiminutifs}},
        {[](TParametresApplicationSemainier &p) { p.setAfficherJusteAEDQuiTravaillent(false); },
         true,
         {D::tdcAffichageAED}},
        {[](TParametresApplicationSemainier &p) {
             p.setAfficherJustePostesUtilises(false);
             p.setAfficherDiminutifs(true);
         },
         true,
         {D::tdcAffichagePostes, D::tdcDiminutifs}},
        {[](TParametresApplicationSemainier &p) { p.setAfficherIndicateurHeure(false); }, true, {}},
    };
    for (const Cas &c : cas) {
        TParametresApplicationSemainier page;
        auto clone = page.clone();
        c.modifie(*clone);
        // The set starts with an element in it, so injecte has to replace its content and not add
        // to it. In the first row nothing changes, and the set must still come back empty.
        TSetDetailChangementParametresApplication detail{D::tdcAffichageAED};
        EXPECT_EQ(page.injecte(*clone, detail), c.change);
        EXPECT_EQ(detail, c.detail);
    }
}

// Values read from a file that no page can use take their default (or their bound).
TEST(ParametresApplication, ValeursLuesControlees)
{
    struct Cas
    {
        const char *nomCas;
        std::function<std::unique_ptr<Page>()> cree;
        const char *champ;
        const char *texte;
        TValeurParametre attendu;
    };
    const auto planning = [] { return std::make_unique<TParametresApplicationPlanningHebdomadaire>(); };
    const auto detail = [] { return std::make_unique<TParametresApplicationDetailActiviteAED>(); };
    const auto autres = [] { return std::make_unique<TParametresApplicationAutres>(); };
    const auto exportation = [] { return std::make_unique<TParametresApplicationExportationPlanning>(); };
    // The texts are as a data file stores them, with a decimal comma: "1,5" reads as 1.5. Most
    // refused values fall back on the default, such as a thickness of 0 that becomes 4, while a
    // save interval of 0 or -40 is raised to 1. The expected values are variants, so the type
    // counts in the comparison: an enumeration is held as a qint64, a zoom as a float.
    const Cas cas[] = {
        {"énumération trop grande", planning, "angleLibellesVerticaux", "2", qint64{0}},
        {"énumération négative", planning, "informationHintAED", "-1", qint64{0}},
        {"énumération valide", planning, "informationHintAED", "3", qint64{3}},
        {"zoom nul", planning, "facteurZoomParDefaut", "0", 1.0f},
        {"zoom négatif", planning, "facteurZoomParDefaut", "-2,5", 1.0f},
        {"zoom infini", planning, "facteurZoomParDefaut", "inf", 1.0f},
        {"zoom valide", planning, "facteurZoomParDefaut", "1,5", 1.5f},
        {"épaisseur nulle", planning, "epaisseurTraitSeparationEntreJours", "0", qint64{4}},
        {"épaisseur valide", planning, "epaisseurTraitSeparationEntreJours", "6", qint64{6}},
        {"épaisseur du graphique", detail, "epaisseurDroiteHorizontaleTravailAnnuel", "-3", qint64{3}},
        {"sauvegarde à 0 minute", autres, "frequenceSauvegardeAutomatiqueEnMinutes", "0", qint64{1}},
        {"sauvegarde négative", autres, "frequenceSauvegardeAutomatiqueEnMinutes", "-40", qint64{1}},
        {"sauvegarde valide", autres, "frequenceSauvegardeAutomatiqueEnMinutes", "45", qint64{45}},
        {"journal", autres, "nombreMaximumActionsCollectees", "12", qint64{5000}},
        {"taille de police", exportation, "taillePolice", "0", qint64{12}},
        {"pixels par minute", exportation, "pixelsParMinute", "nan", 4.0f},
        {"graduation hors limites", exportation, "minutesParGraduation", "9", qint64{4}},
        {"graduation valide", exportation, "minutesParGraduation", "8", qint64{8}},
    };
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nomCas, [&] {
            auto page = c.cree();
            // Checked before the replacement, because enregistrementDe answers the first value's
            // position for an unknown name and the row would then damage the wrong record. The
            // assertion leaves only this row's lambda.
            const int indice = page->indiceDe(c.champ);
            ASSERT_GE(indice, 0);
            // The file is forged by writing a page at its defaults, replacing one record's text
            // and building a stream again from the texts. This gets a value into the stream
            // without going through a setter. The write, the position and the reading all use the
            // empty format, so the position found is the right one.
            QStringList textes = enregistrements(ecrit(*page, QString()));
            textes[enregistrementDe(*page, c.champ)] = QString::fromUtf8(c.texte);
            auto relue = c.cree();
            lit(*relue, fluxDeTextes(textes), QString());
            EXPECT_EQ(relue->valeur(indice), c.attendu);
        });
}

TEST(ParametresApplication, PositionsDeColonnesLues)
{
    // Positions of the computed summary columns: a permutation is kept, anything else
    // gives the defaults back.
    struct Cas
    {
        std::array<const char *, 3> positions;
        std::array<int, 3> attendues;
    };
    // The three positions are judged together: in the third row 3 and 2 are usable, but the 0
    // beside them brings all three back to 3, 2, 1. The same goes for a duplicate and for a 4,
    // which is beyond the three places.
    const Cas cas[] = {{{"1", "3", "2"}, {1, 3, 2}},
                       {{"1", "1", "2"}, {3, 2, 1}},
                       {{"0", "3", "2"}, {3, 2, 1}},
                       {{"4", "3", "2"}, {3, 2, 1}}};
    for (const Cas &c : cas) {
        TParametresApplicationPlanningHebdomadaire page;
        QStringList textes = enregistrements(ecrit(page, QString()));
        // The names must stay in the order of positions and attendues, since the loop pairs them
        // by index.
        const char *noms[] = {"indiceColonnePourcentageOccupation", "indiceColonneHoraireAttribue",
                              "indiceColonneEncoreAAttribuer"};
        for (int i = 0; i < 3; ++i)
            textes[enregistrementDe(page, noms[i])] = QString::fromUtf8(c.positions[static_cast<std::size_t>(i)]);
        TParametresApplicationPlanningHebdomadaire relue;
        lit(relue, fluxDeTextes(textes), QString());
        EXPECT_EQ(relue.indiceColonnePourcentageOccupation(), c.attendues[0]);
        EXPECT_EQ(relue.indiceColonneHoraireAttribue(), c.attendues[1]);
        EXPECT_EQ(relue.indiceColonneEncoreAAttribuer(), c.attendues[2]);
    }

    // AED dashboard: a duplicated position resets every position.
    TParametresApplicationTableauDeBordAED tableau;
    // The swap gives the place 15 to tctSexe and 2 to tctEmail. It is still a permutation, so the
    // first reading keeps it.
    tableau.permuteIndices(TTypeColonneTableauDeBordAED::tctSexe, TTypeColonneTableauDeBordAED::tctEmail);
    QStringList textes = enregistrements(ecrit(tableau, QString()));
    TParametresApplicationTableauDeBordAED permute;
    lit(permute, fluxDeTextes(textes), QString());
    EXPECT_EQ(permute.renvoieIndice(TTypeColonneTableauDeBordAED::tctSexe), 15);
    // tctSexe already holds 15 in these texts, so the same place is now claimed twice. The reading
    // drops the swap with the rest, and tctSexe is back at 2 and tctEmail at 15.
    textes[enregistrementDe(tableau, "indiceColonneQuotite")] = QStringLiteral("15");
    TParametresApplicationTableauDeBordAED doublon;
    lit(doublon, fluxDeTextes(textes), QString());
    EXPECT_EQ(doublon.renvoieIndice(TTypeColonneTableauDeBordAED::tctSexe), 2);
    EXPECT_EQ(doublon.renvoieIndice(TTypeColonneTableauDeBordAED::tctEmail), 15);

    // A "1.1" dashboard: custom colour back to 17, the 1.2 columns hidden at 14..16.
    TParametresApplicationTableauDeBordAED ancien;
    // FORMAT_1_1 has to be given to the write, to enregistrementDe and to the reading alike: the
    // seven values added by "1.2" have no record here, and a position counted with another format
    // could point elsewhere. The stored place 5 is overridden by 17 so that the newer columns can
    // take the places just before it.
    QStringList textes11 = enregistrements(ecrit(ancien, FORMAT_1_1));
    textes11[enregistrementDe(ancien, "indiceColonneCouleurPersonnalisee", FORMAT_1_1)] = QStringLiteral("5");
    TParametresApplicationTableauDeBordAED lu;
    lit(lu, fluxDeTextes(textes11), FORMAT_1_1);
    EXPECT_EQ(lu.renvoieIndice(TTypeColonneTableauDeBordAED::tctCouleurPersonnalisee), 17);
    EXPECT_EQ(lu.renvoieIndice(TTypeColonneTableauDeBordAED::tctEmail), 15);
    EXPECT_FALSE(lu.estAffichee(TTypeColonneTableauDeBordAED::tctEmail));
    EXPECT_TRUE(lu.afficherBarreOutilsEnHaut());
}

TEST(ParametresApplication, EnregistrementsExacts)
{
    // Booleans are stored as "-1" and "0".
    EXPECT_EQ(enregistrements(ecrit(TParametresApplicationSortie(), QString())),
              QStringList({"TParametresApplicationSortie", "1", "0", "0", "-1", "-1", "0"}));
    // Four header records come first: the class name, the version, the tag and the flag, down
    // here. The four values that follow are the count that pages() gives for this page from "1.2"
    // on.
    EXPECT_EQ(enregistrements(ecrit(TParametresApplicationTableauDeBordPostes(), FORMAT_1_2)),
              QStringList({"TParametresApplicationTableauDeBordPostes", "1", "0", "0", "-1", "0", "2", "-1"}));

    // "1.0" view pages carry True and -1 after informationHintAED in place of the later groups.
    TParametresApplicationSemainier semainier;
    const QStringList textes = enregistrements(ecrit(semainier, FORMAT_1_0));
    // One past informationHintAED. The first two records are the retired pair, a True stored as
    // "-1" and the number -1 which reads the same; the third is already the next setting, a
    // boolean that is true. In a later format the third would come sooner.
    const int apres = enregistrementDe(semainier, "informationHintAED", FORMAT_1_0) + 1;
    EXPECT_EQ(textes.mid(apres, 3), QStringList({"-1", "-1", "-1"})); // then afficherJusteAEDQuiTravaillent
    EXPECT_EQ(textes.size(), ENTETE + 37 + 21);

    // Empty and custom day lists.
    TParametresApplicationExportationPlanning exportation;
    // Position of the list's count. An empty list writes no other record, so the next setting
    // follows at jours + 1. The position depends only on the values before the list, so it still
    // holds once days have been added.
    const int jours = enregistrementDe(exportation, "joursAffiches");
    EXPECT_EQ(enregistrements(ecrit(exportation, QString()))[jours + 1], QStringLiteral("0")); // afficherMarquesMarges
    exportation.setJoursAffiches({zk::TJours::tjourLundi, zk::TJours::tjourMercredi});
    // The count first, then the ordinals, which start at 0 for Monday: two days, 0 and 2.
    EXPECT_EQ(enregistrements(ecrit(exportation, QString())).mid(jours, 3), QStringList({"2", "0", "2"}));
}

TEST(ParametresApplication, CompteurDeDemarrages)
{
    struct Cas
    {
        const char *stocke;
        int attendu;
        bool dialogues;
    };
    // Reading the page is what counts a start: the stored "2" becomes 3. The tips and new version
    // dialogs both follow the counter, still off at 2 and on at 3.
    for (const Cas &c : {Cas{"2", 3, true}, Cas{"1", 2, false}, Cas{"0", 1, false}}) {
        TParametresApplicationDemarrage page;
        QStringList textes = enregistrements(ecrit(page, QString()));
        textes[enregistrementDe(page, "nombreDemarrages")] = QString::fromUtf8(c.stocke);
        TParametresApplicationDemarrage relue;
        lit(relue, fluxDeTextes(textes), QString());
        EXPECT_EQ(relue.nombreDemarrages(), c.attendu);
        EXPECT_EQ(relue.afficherBoiteDeDialogueConseilsUtilisation(), c.dialogues);
        EXPECT_EQ(relue.afficherBoiteDeDialogueNouvelleVersionDisponible(), c.dialogues);
    }
    // A counter that cannot grow is a damaged file.
    TParametresApplicationDemarrage page;
    QStringList textes = enregistrements(ecrit(page, QString()));
    // The reading adds one to the stored counter, and the largest int has no successor. The page
    // must refuse the stream, since letting the addition overflow would be undefined behaviour.
    textes[enregistrementDe(page, "nombreDemarrages")] = QString::number(std::numeric_limits<int>::max());
    TParametresApplicationDemarrage relue;
    EXPECT_THROW(lit(relue, fluxDeTextes(textes), QString()), zk::Exception);

    // Counters are the owners': no flag, and a clone starts them at 0.
    page.setNombreDemarrages(8);
    page.setIndiceOngletsAuDemarrage(2);
    EXPECT_FALSE(page.auMoinsUneModification());
    EXPECT_EQ(page.clone()->nombreDemarrages(), 0);
    EXPECT_EQ(page.clone()->indiceOngletsAuDemarrage(), 0);
}

TEST(ParametresApplication, ZoomPublieParLaPageVivanteSeulement)
{
    // Each view's default zoom follows its live page: after reading and on injecte. A
    // setter call publishes nothing, so a copy edited in the settings dialog reaches no
    // view, before Valider or after Annuler.
    fixeFacteurZoomParDefaut(true, 1.0f);
    // The default zooms live outside the pages, one for true (the planning) and one for false (the
    // weekly view), and outlast this test. They are set to 1.0 at the start so that the checks do
    // not depend on which tests ran before, and are back at 1.0 at the end.
    fixeFacteurZoomParDefaut(false, 1.0f);
    TParametresApplicationPlanningHebdomadaire planning;
    TParametresApplicationSemainier semainier;
    auto copiePlanning = planning.clone();
    auto copieSemainier = semainier.clone();
    copiePlanning->setFacteurZoomParDefaut(1.25f);
    copieSemainier->setFacteurZoomParDefaut(0.75f);
    // Even the setter of the live page publishes nothing. The copies were taken before this call,
    // so the injection below replaces this 2.0 by the copy's 1.25.
    planning.setFacteurZoomParDefaut(2.0f);
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(true), 1.0f);
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(false), 1.0f);

    EXPECT_TRUE(planning.injecte(*copiePlanning));
    TSetDetailChangementParametresApplication detail;
    EXPECT_TRUE(semainier.injecte(*copieSemainier, detail));
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(true), 1.25f);
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(false), 0.75f);
    // Injecting an equal copy publishes again the value held.
    fixeFacteurZoomParDefaut(true, 1.0f);
    // The published zoom was put back to 1.0 just above, apart from the page, which still holds
    // 1.25. The injection answers false because nothing differs, yet it must publish; had it
    // stopped at the equality, the view would stay at 1.0.
    EXPECT_FALSE(planning.injecte(*planning.clone()));
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(true), 1.25f);

    // Reading publishes the value read.
    lit(semainier, ecrit(TParametresApplicationSemainier(), QString()), QString());
    // The bytes come from a new page whose zoom is 1.0, so the 0.75 published by the injection is
    // replaced by the value read.
    EXPECT_FLOAT_EQ(renvoieFacteurZoomParDefaut(false), 1.0f);
    fixeFacteurZoomParDefaut(true, 1.0f);
}

TEST(ParametresApplication, ColonnesDesResumes)
{
    using P = TTypeColonneResumeServicesPlanning;
    TParametresApplicationPlanningHebdomadaire planning;
    EXPECT_EQ(planning.renvoieTypeColonne(1), P::tcrspHoraireEncoreAAttribuer);
    EXPECT_EQ(planning.renvoieTypeColonne(3), P::tcrspPourcentageOccupation);
    EXPECT_EQ(planning.renvoieTypeColonne(9), P::tcrspAED);
    planning.permuteIndices(P::tcrspPourcentageOccupation, P::tcrspNuits);
    EXPECT_EQ(planning.renvoieIndice(P::tcrspPourcentageOccupation), 4);
    EXPECT_EQ(planning.renvoieIndice(P::tcrspNuits), 4);
    EXPECT_TRUE(planning.auMoinsUneModification());

    using S = TTypeColonneResumeServicesSemainier;
    TParametresApplicationSemainier semainier;
    for (int o = 1; o <= 6; ++o)
        semainier.fixeAfficherColonne(static_cast<S>(o), false);
    // With the six computed columns hidden, the first visible one is answered as 7, one past the
    // last, and not as 0 or -1. A caller has to compare it with the number of columns before using
    // it as a position. The AED column is not among the six and stays displayed.
    EXPECT_EQ(semainier.renvoieIndicePremiereColonneCalculeeVisible(), 7);
    EXPECT_EQ(semainier.renvoieNombreColonnesCalculeesVisibles(), 0);
    EXPECT_TRUE(semainier.afficherColonne(S::tcrssAED));

    using T = TTypeColonneTableauDeBordAED;
    TParametresApplicationTableauDeBordAED tableau;
    tableau.fixeVisibilite(T::tctEmail, true);
    // The custom colour column cannot be hidden this way: the call is ignored, the column stays
    // displayed and the change flag stays down.
    tableau.fixeVisibilite(T::tctCouleurPersonnalisee, false);
    EXPECT_TRUE(tableau.estAffichee(T::tctEmail));
    EXPECT_TRUE(tableau.estAffichee(T::tctCouleurPersonnalisee));
    EXPECT_FALSE(tableau.auMoinsUneModification());
    EXPECT_EQ(tableau.renvoieTypeColonne(17), T::tctCouleurPersonnalisee);
    EXPECT_EQ(tableau.renvoieTypeColonne(18), T::tctNumero);
}

TEST(ParametresApplication, ExportationPlanning)
{
    TParametresApplicationExportationPlanning page;
    // As long as no limit has been stored, the answer follows the graduation: 15 by default, 60
    // once the graduation is an hour. A stored limit then takes over, and 30 is answered although
    // the graduation is still 60.
    EXPECT_EQ(page.limiteRabotage(), 15);
    page.setMinutesParGraduation(TGraduationsPossibles::tgp60minutes);
    EXPECT_EQ(page.limiteRabotage(), 60);
    page.setLimiteRabotageStockee(30);
    EXPECT_EQ(page.limiteRabotage(), 30);

    // The clone is a copy of its own: editing it leaves the page alone.
    page.setJoursAffiches({zk::TJours::tjourLundi, zk::TJours::tjourMercredi});
    auto clone = page.clone();
    ASSERT_NE(clone.get(), &page);
    EXPECT_EQ(clone->joursAffiches(), page.joursAffiches());
    clone->setTaillePolice(20);
    EXPECT_EQ(page.taillePolice(), 12);
    EXPECT_TRUE(page.injecte(*clone));
    EXPECT_EQ(page.taillePolice(), 20);

    // Weekday ordinals that name no day are dropped.
    QStringList textes = enregistrements(ecrit(page, QString()));
    // The count is at +0, Monday at +1 and Wednesday at +2, so Wednesday's ordinal is the one
    // replaced. The count still says 2: the reader has to consume the bad record before dropping
    // it, otherwise the settings after the list would be read one record too early.
    textes[enregistrementDe(page, "joursAffiches") + 2] = QStringLiteral("9");
    TParametresApplicationExportationPlanning relue;
    EXPECT_EQ(lit(relue, fluxDeTextes(textes), QString()), 0);
    EXPECT_EQ(relue.joursAffiches(), TListeJours({zk::TJours::tjourLundi}));
}

// The root: the later pages are present from their formats on, and keep their defaults
// when the file is older; the whole block reads back to its end.
TEST(ParametresApplication, RacineSelonLeFormat)
{
    // groupe13, groupe14 and groupe17 tell whether the root's stream carries the job sheet,
    // planning export and activity report pages, present from "1.3", "1.4" and "1.7".
    struct Cas
    {
        QString format;
        bool groupe13, groupe14, groupe17;
    };
    const Cas cas[] = {{FORMAT_1_0, false, false, false}, {FORMAT_1_2, false, false, false},
                       {FORMAT_1_3, true, false, false},  {FORMAT_1_4, true, true, false},
                       {FORMAT_1_6, true, true, false},   {FORMAT_1_7, true, true, true}};
    for (const Cas &c : cas) {
        for (bool dernier : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.format).arg(dernier).toStdString());
            TParametresApplication racine;
            // Each setting is moved away from its default, so that a page carried by the stream
            // can be told from one that kept its defaults. The exit page has no condition below
            // because every format carries it.
            racine.sortie()->setDoubleConfirmationQuandSortieSansSauvegarde(true);
            racine.fichePoste()->setPDFOuvrirFichier(false);
            racine.exportationPlanning()->setPaysage(false);
            racine.rapportActivite()->setXLSOuvrirFichier(false);
            const QString format = formatEcrit(c.format, dernier);
            const QByteArray octets = ecrit(racine, format);

            TParametresApplication relue;
            EXPECT_EQ(lit(relue, octets, format), 0);
            EXPECT_TRUE(relue.sortie()->doubleConfirmationQuandSortieSansSauvegarde());
            // A page that is written reads back as false, the value set above; a page left out
            // keeps its default, true. From "1.3" without the update, only the job sheet gives
            // false; with the update, all three do.
            EXPECT_EQ(relue.fichePoste()->PDFOuvrirFichier(), !(dernier || c.groupe13));
            EXPECT_EQ(relue.exportationPlanning()->paysage(), !(dernier || c.groupe14));
            EXPECT_EQ(relue.rapportActivite()->XLSOuvrirFichier(), !(dernier || c.groupe17));
        }
    }
}

// Read through its constructor, the root starts from an empty colour table that the
// stream fills: the table read writes back the bytes of the table written.
TEST(ParametresApplication, RacineLueParSonConstructeurGardeLaTableDesCouleurs)
{
    TParametresApplication racine;
    racine.couleursApplication()->listeCouleurs().couleur(QStringLiteral("102"))->setCouleur(0x123456);
    const QByteArray octets = ecrit(racine, DERNIER_FORMAT_FICHIER_DE_DONNEES);

    // lit cannot be used here, because it reads into an object already built. The format must be
    // set on the flow before the constructor runs, since the constructor does the reading.
    zk::TReadFlowImpl flux(octets, DECALAGE);
    flux.setFormatFichier(DERNIER_FORMAT_FICHIER_DE_DONNEES);
    TParametresApplication relue(flux);
    EXPECT_EQ(flux.octetsRestants(), 0);
    EXPECT_EQ(relue.couleursApplication()->couleur(102), 0x123456);
    // Comparing the bytes covers the whole table, its order and number of entries included, where
    // the line above checks a single colour.
    EXPECT_EQ(ecrit(*relue.couleursApplication(), QString()), ecrit(*racine.couleursApplication(), QString()));
}

TEST(ParametresApplication, LibellesEtTextes)
{
    EXPECT_EQ(THeaderFooterBilanInternatAssistant::renvoieValeur(THeaderFooterBilanInternat::thfbpNumeroPageTotalPages,
                                                                 QString(), QString(), 2, 5, QString()),
              QStringLiteral("2/5"));
    EXPECT_EQ(THeaderFooterBilanInternatAssistant::renvoieValeur(THeaderFooterBilanInternat::thfbpNumeroPage, QString(),
                                                                 QString(), 2, 5, QString()),
              QStringLiteral("2"));
    // The custom text is ignored when the kind is thfraRien, and comes out as typed for
    // thfraAutre: the angle brackets below are not escaped, so a caller producing markup has to do
    // it.
    EXPECT_EQ(THeaderFooterRapportActiviteAssistant::renvoieValeur(THeaderFooterRapportActivite::thfraRien, nullptr,
                                                                   QString(), QString(), QStringLiteral("x")),
              QString());
    EXPECT_EQ(THeaderFooterRapportActiviteAssistant::renvoieValeur(THeaderFooterRapportActivite::thfraAutre, nullptr,
                                                                   QString(), QString(), QStringLiteral("x <b>")),
              QStringLiteral("x <b>"));
    EXPECT_EQ(THeaderFooterRapportActiviteAssistant::renvoieLibelle(10), QStringLiteral("<Contenu personnalisé>"));
    EXPECT_EQ(THeaderFooterFichePosteAssistant::renvoieLibelle(11), QStringLiteral("<Contenu personnalisé>"));
    // 11 is the last label, and a number past it gives an empty text without throwing.
    EXPECT_EQ(THeaderFooterFichePosteAssistant::renvoieLibelle(12), QString());
    EXPECT_EQ(THeaderFooterBilanInternatAssistant::renvoieLibelle(1), QStringLiteral("Bilan de l'internat"));
    EXPECT_EQ(TGraduationsPossiblesAssistant::renvoieLibelle(TGraduationsPossibles::tgp1minute),
              QStringLiteral("Chaque minute"));
    EXPECT_EQ(TGraduationsPossiblesAssistant::renvoieLibelle(TGraduationsPossibles::tgp45minutes),
              QStringLiteral("Toutes les 45 minutes"));
}

// A remembered folder the data file cannot carry (an emoji in its name) is forgotten at the
// save instead of failing it; the other folder is kept.
TEST(ParametresApplication, DossierNonEnregistrableOublie)
{
    TParametresApplicationAutres page;
    // The emoji lies outside the 16-bit range, so a QString holds it as two units, whereas the
    // accented letters of both folders take one each and are stored normally. The space after the
    // escape matters: the C of the next word is a hexadecimal digit and would otherwise be read as
    // part of it.
    page.setRepertoireDestinationCopie(QString::fromUtf8("/home/zoé/\xF0\x9F\x98\x80 Copies/"));
    page.setDernierRepertoireFichierRecuperation(QString::fromUtf8("/home/zoé/Récupération/"));
    const QByteArray octets = ecrit(page, QString());
    TParametresApplicationAutres relue;
    // The forgotten folder is still written, as an empty record. If the record were left out, the
    // values after it would be read out of place and the count of bytes left would not be right.
    EXPECT_EQ(lit(relue, octets, QString()), 0);
    EXPECT_EQ(relue.repertoireDestinationCopie(), QString());
    EXPECT_EQ(relue.dernierRepertoireFichierRecuperation(), QString::fromUtf8("/home/zoé/Récupération/"));
}
