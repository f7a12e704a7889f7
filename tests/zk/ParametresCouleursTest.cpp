// Colour parameters and their list: stream layout, change flag, one entry per
// identifier, reads that fail leaving the list as it was; colour texts for HTML panels.
#include "model/EnregistrementsTexte.h"
#include "zk/src/CouleursHTML.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TListeParametresCouleurs.h"

#include <gtest/gtest.h>

using namespace zk;
using testmodele::ecritEnMemoire;
using testmodele::enregistrements;
using testmodele::fluxDeTextes;

namespace {

// Returns the identifiers in list order, so comparing the result checks where each entry sits as
// well as which ones are present.
QStringList identifiants(const TListeParametresCouleurs &aListe)
{
    QStringList resultat;
    for (int i = 0; i < aListe.effectif(); ++i)
        resultat << aListe.element(i)->identifiant();
    return resultat;
}

// The records of one colour parameter, header included (signatures on).
QStringList parametre(const QString &aId, int aCategorie, TColor aDefaut, TColor aCouleur, int aTag = 0)
{
    // Eight records, in an order other tests count on: index 3 is the tag, 4 the identifier, 5 the
    // category, 6 the default colour, 7 the colour. Adding or moving one means changing the
    // indices and the factor 8 used below.
    return {QStringLiteral("TParametreCouleur"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QString::number(aTag),
            aId,
            QString::number(aCategorie),
            QString::number(aDefaut),
            QString::number(aCouleur)};
}

} // namespace

TEST(ParametreCouleur, EcritEnTeteVersionZeroPuisSesValeurs)
{
    // A default with its top bit set shows that colours are written as signed decimal: 0xFF000001
    // is 4278190081, less 4294967296 gives -16777215.
    TParametreCouleur p(static_cast<TColor>(0xFF000001u), QStringLiteral("205"), 2);
    p.setTag(9);
    p.setCouleur(0x123456);
    EXPECT_EQ(enregistrements(p), parametre(QStringLiteral("205"), 2, -16777215, 0x123456, 9));
}

TEST(ParametreCouleur, RelectureRendLesValeursEtBaisseModifie)
{
    TParametreCouleur p(0x00A5FF, QStringLiteral("304"), 3);
    p.setCouleur(0x010203);
    // The flag has to be up before writing, otherwise finding it down in the copy read back would
    // prove nothing.
    ASSERT_TRUE(p.modifie());
    const auto relu = testmodele::relit<TParametreCouleur>(ecritEnMemoire(p));
    EXPECT_EQ(relu.identifiant(), QStringLiteral("304"));
    EXPECT_EQ(relu.categorie(), 3);
    EXPECT_EQ(relu.couleurParDefaut(), 0x00A5FF);
    EXPECT_EQ(relu.couleur(), 0x010203);
    EXPECT_FALSE(relu.modifie());
}

TEST(ParametreCouleur, LeSetterNeLeveModifieQueSurUnChangement)
{
    TParametreCouleur p(0x808080, QStringLiteral("113"), 1);
    p.setTag(5); // the own tag is not a colour change
    // A new parameter starts at its default colour, so this sets the value it already has.
    p.setCouleur(0x808080);
    EXPECT_FALSE(p.modifie());
    p.setCouleur(0x000001);
    EXPECT_TRUE(p.modifie());
    p.valeurParDefaut();
    EXPECT_EQ(p.couleur(), 0x808080);
}

TEST(ParametreCouleur, UneValeurHorsDe32BitsEstUnEchecDeLecture)
{
    QStringList textes = parametre(QStringLiteral("101"), 1, 0, 0);
    // Index 4 is left out because the identifier is text and has no numeric range.
    for (int indice : {3, 5, 6, 7}) { // own tag, category, default colour, colour
        QStringList abime = textes;
        // 2^32, one more than 32 bits can hold: a reader that merely truncated it would get 0, a
        // plausible value, and the error would go unnoticed.
        abime[indice] = QStringLiteral("4294967296");
        const QByteArray octets = fluxDeTextes(abime);
        TReadFlowImpl flux(octets, 7);
        EXPECT_THROW(TParametreCouleur{flux}, EErreurLectureFlux) << indice;
    }
}

TEST(ListeParametresCouleurs, UnIdentifiantDejaPresentPasseALaFin)
{
    TListeParametresCouleurs liste;
    liste.ajoute(0x000000, 101, 1);
    liste.ajoute(0x008000, 102, 1);
    liste.ajoute(0x0000FF, 103, 1);
    // The entry being replaced was added with the number 101 and this one with the text "101";
    // they collide because a numeric identifier is kept as its decimal text.
    TParametreCouleur *nouveau = liste.ajoute(0x111111, QStringLiteral("101"), 4);
    EXPECT_EQ(identifiants(liste), (QStringList{"102", "103", "101"}));
    // Same pointer, not just equal values: the list hands out the very object that ajoute
    // returned.
    EXPECT_EQ(liste.couleur(QStringLiteral("101")), nouveau);
    EXPECT_EQ(nouveau->couleur(), 0x111111);
    EXPECT_EQ(liste.couleur(QStringLiteral("999")), nullptr);
    // Compared exactly: no trimming, no numeric reading.
    EXPECT_EQ(liste.couleur(QStringLiteral("0101")), nullptr);
}

TEST(ListeParametresCouleurs, ValeursParDefautParCategorie)
{
    TListeParametresCouleurs liste;
    liste.ajoute(0x000000, 101, 1)->setCouleur(0x0A0A0A);
    liste.ajoute(0xD3D3D3, 202, 2)->setCouleur(0x0B0B0B);
    // With a category, only its entries go back to their defaults: 202 does, 101 keeps 0x0A0A0A
    // until the call without argument.
    liste.valeursParDefaut(2);
    EXPECT_EQ(liste.couleur(QStringLiteral("101"))->couleur(), 0x0A0A0A);
    EXPECT_EQ(liste.couleur(QStringLiteral("202"))->couleur(), 0xD3D3D3);
    liste.valeursParDefaut();
    EXPECT_EQ(liste.couleur(QStringLiteral("101"))->couleur(), 0x000000);
}

TEST(ListeParametresCouleurs, LectureGardeLeDernierDoublonEtNeVidePasLaListe)
{
    QStringList textes{QStringLiteral("3")};
    textes << parametre("720", 7, 0xF5C057, 0x010101) << parametre("101", 1, 0, 0)
           << parametre("720", 7, 0xF5C057, 0x020202);
    TListeParametresCouleurs liste;
    // An entry from before the read, absent from the stream, shows that reading adds to the list.
    liste.ajoute(0x123456, 999, 11);
    const QByteArray octets = fluxDeTextes(textes);
    TReadFlowImpl flux(octets, 7);
    liste.Read(flux);
    // 999 stays in front; 720 then 101 are appended, and the second 720 replaces the first at the
    // end.
    EXPECT_EQ(identifiants(liste), (QStringList{"999", "101", "720"}));
    EXPECT_EQ(liste.couleur(QStringLiteral("720"))->couleur(), 0x020202);

    // And back: the count, then the entries in list order.
    const QStringList ecrits = enregistrements(liste);
    // This 3 is the list's size, 999 plus two distinct identifiers read, and only happens to equal
    // the count in the stream read.
    EXPECT_EQ(ecrits.first(), QStringLiteral("3"));
    // Skips the count and two entries of eight records, 17 in all, to reach the third entry, 720.
    EXPECT_EQ(ecrits.mid(1 + 8 * 2, 8), parametre("720", 7, 0xF5C057, 0x020202));
}

TEST(ListeParametresCouleurs, UneLectureQuiEchoueNAjouteRien)
{
    const QList<QStringList> cas = {
        // A count beyond what the stream holds.
        QStringList{QStringLiteral("1000000")} + parametre("101", 1, 0, 0),
        // A negative count.
        QStringList{QStringLiteral("-1")},
        // The second parameter cut short.
        QStringList{QStringLiteral("2")} + parametre("101", 1, 0, 0) + parametre("102", 1, 0, 0).mid(0, 5),
    };
    for (const QStringList &textes : cas) {
        TListeParametresCouleurs liste;
        liste.ajoute(0x123456, 999, 11);
        const QByteArray octets = fluxDeTextes(textes);
        TReadFlowImpl flux(octets, 7);
        EXPECT_THROW(liste.Read(flux), Exception) << textes.join(QLatin1Char('|')).toStdString();
        // In the last case 101 is complete and only 102 breaks off, after its identifier; 101 must
        // still not appear, so entries can't join the list as they are read.
        EXPECT_EQ(identifiants(liste), QStringList{"999"});
    }
}

TEST(CouleursHTML, SeulsHexadecimalASixChiffresEtNomsCSS)
{
    struct Cas
    {
        const char16_t *texte;
        bool acceptee;
    };
    // Near misses matter most here: "#+12345" has the right length and would pass a numeric parse
    // that allows a sign, and a space at either end is refused, not trimmed. Names match whatever
    // their ASCII case.
    const Cas cas[] = {
        {u"#0091EA", true},       {u"#e1f5fe", true},
        {u"lightgray", true},     {u"LightGray", true},
        {u"rebeccapurple", true}, {u"", false},
        {u"#FFF", false},         {u"#0091EA ", false},
        {u" red", false},         {u"#12345G", false},
        {u"#+12345", false},      {u"#0091EAFF", false},
        {u"rgb(1,2,3)", false},   {u"red; } body { background: url(x) ", false},
        {u"notacolour", false},   {u"\u212Ahaki", false}, // Kelvin sign: lower-cases to "khaki"
    };
    for (const Cas &c : cas)
        EXPECT_EQ(estCouleurHTMLAcceptee(QString::fromUtf16(c.texte)), c.acceptee)
            << QString::fromUtf16(c.texte).toStdString();
}
