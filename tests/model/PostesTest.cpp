// Posts, the post list and the posts file.
#include "src/classes/modele/TablesDemarrage.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include "EnregistrementsTexte.h"
#include "tests/support/TestSupport.h"

#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TAleatoire.h"

#include <gtest/gtest.h>

using namespace thrx;
using namespace testmodele;

namespace {

const QString AUCUN = TListePostes::INTITULE_AUCUN_POSTE;

// Titles in the list's own order, which lets the same helper check sorting as well as content.
QStringList intitules(const TListePostes &aListe)
{
    QStringList resultat;
    for (const TPosteVieScolaire *p : aListe.elements())
        resultat << p->intitule();
    return resultat;
}

} // namespace

TEST(PosteVieScolaire, ConstructeursEtEnregistrement)
{
    // The type of the second argument chooses the constructor. A bool says whether the post can be
    // deleted and leaves the colour automatic; an integer is a chosen colour, and the post is then
    // deletable.
    const TPosteVieScolaire automatique(QStringLiteral("Cour"), false);
    EXPECT_TRUE(automatique.couleurAutomatique());
    EXPECT_FALSE(automatique.effacable());

    TPosteVieScolaire choisi(QStringLiteral("Portail"), 0x123456);
    EXPECT_FALSE(choisi.couleurAutomatique());
    EXPECT_TRUE(choisi.effacable());
    choisi.setId(12);
    // One post takes eight texts: three of header, then identifier, title, colour in decimal,
    // automatic colour and deletable. The file test below counts on this number.
    EXPECT_EQ(enregistrements(choisi),
              QStringList({"TPosteVieScolaire", "1", "0", "12", "Portail", QString::number(0x123456), "0", "-1"}));

    const TPosteVieScolaire copie(choisi);
    EXPECT_EQ(copie.id(), 0); // the identifier is not copied
    EXPECT_EQ(copie.intitule(), QStringLiteral("Portail"));
    EXPECT_EQ(copie.couleur(), 0x123456);

    const auto lu = relit<TPosteVieScolaire>(ecritEnMemoire(choisi));
    // Unlike the copy above, the stream does carry the identifier, so the post read has 12 again.
    EXPECT_EQ(enregistrements(lu), enregistrements(choisi));
    // A colour beyond 32 bits is a damaged record.
    EXPECT_THROW(
        relit<TPosteVieScolaire>(fluxDeTextes({"TPosteVieScolaire", "1", "0", "3", "Cour", "4294967296", "0", "-1"})),
        zk::EErreurLectureFlux);
}

TEST(ListePostes, RechercheEtAucunPoste)
{
    TListePostes liste;
    liste.ajoutePoste(QStringLiteral("Portail"));
    // The two searches differ: posteExisteDeja ignores case, to detect clashes between titles,
    // while renvoiePoste wants the exact title and answers null otherwise.
    EXPECT_TRUE(liste.posteExisteDeja(QStringLiteral("PORTAIL")));
    EXPECT_EQ(liste.renvoiePoste(QStringLiteral("PORTAIL")), nullptr);
    EXPECT_NE(liste.renvoiePoste(QStringLiteral("Portail")), nullptr);
    EXPECT_TRUE(liste.aucunPoste(-1)); // no entry: -1 means no post
    EXPECT_EQ(liste.renvoieIDAucunPoste(), -1);

    // The entry takes its identifier from the same generator as the posts, here 2 after "Portail".
    // The second call adds nothing, hence two elements in all.
    liste.ajouteAucunPoste(0xFFFFFF);
    liste.ajouteAucunPoste(0x000000); // already there
    EXPECT_EQ(liste.effectif(), 2);
    const qint64 id = liste.renvoieIDAucunPoste();
    EXPECT_EQ(id, 2);
    EXPECT_TRUE(liste.aucunPoste(id));
    // Once the entry exists its own identifier stands for no post, and -1 no longer does. Code
    // that keeps such an identifier must ask the list again after the entry is added.
    EXPECT_FALSE(liste.aucunPoste(-1));
    EXPECT_FALSE(liste.objetParId(id)->effacable());
    // This overload judges a post by itself and needs no list.
    EXPECT_TRUE(TListePostes::aucunPoste(*liste.objetParId(id)));

    liste.supprimePoste(QStringLiteral("portail")); // exact title only
    EXPECT_EQ(liste.effectif(), 2);
    liste.supprimePoste(QStringLiteral("Portail"));
    EXPECT_EQ(liste.effectif(), 1);
}

TEST(ListePostes, PleineEtPostesEncorePossibles)
{
    struct Cas
    {
        int postes;
        bool aucunPoste;
        bool pleine;
        int encorePossibles;
    };
    // The limit of 25 counts real posts only. With 24 posts and the "<Aucun poste>" entry the list
    // has 25 elements, yet one more post is possible; with 25 posts it is full, with or without
    // the entry.
    const Cas cas[] = {
        {25, true, true, 0},   {24, true, false, 1}, {25, false, true, 0},
        {24, false, false, 1}, {0, true, false, 25}, {0, false, false, 25},
    };
    for (const Cas &c : cas) {
        TListePostes liste;
        for (int i = 0; i < c.postes; ++i)
            liste.ajoutePoste(QStringLiteral("Poste %1").arg(i), 0);
        // Added after the posts so that it cannot affect the loop, whose titles all differ.
        if (c.aucunPoste)
            liste.ajouteAucunPoste(0);
        EXPECT_EQ(liste.pleine(), c.pleine) << c.postes << c.aucunPoste;
        EXPECT_EQ(liste.nombrePostesEncorePossibles(), c.encorePossibles) << c.postes << c.aucunPoste;
    }
    EXPECT_EQ(TListePostes::messageInformationListePleine(),
              QStringLiteral("Le nombre de postes \"Vie Scolaire\" par année scolaire est limité à 25. "
                             "Impossible d'en ajouter encore."));
}

TEST(ListePostes, TriEtListes)
{
    TListePostes liste;
    liste.ajoutePoste(QStringLiteral("b"), 0);
    liste.ajoutePoste(QStringLiteral("A"), 0);
    liste.ajouteAucunPoste(0);
    liste.ajoutePoste(QStringLiteral("Étage"), 0);
    liste.ajoutePoste(QStringLiteral("c"), 0);
    liste.ajoutePoste(QStringLiteral("Auto")); // automatic colour
    // Sorting moves the elements but leaves their identifiers alone; the identifier checks below
    // rely on the order of addition, not on this one.
    liste.trier();
    EXPECT_EQ(intitules(liste), QStringList({AUCUN, "A", "Auto", "b", "c", "Étage"}));

    // The parameter decides whether the "<Aucun poste>" entry is part of the titles returned.
    EXPECT_EQ(liste.renvoieListeIntitules(true), QStringList({AUCUN, "A", "Auto", "b", "c", "Étage"}));
    EXPECT_EQ(liste.renvoieListeIntitules(false), QStringList({"A", "Auto", "b", "c", "Étage"}));

    // ids: b 1, A 2, <Aucun poste> 3, Étage 4, c 5, Auto 6
    EXPECT_EQ(liste.renvoieListeTriee({5, 4, 1, 2}), zk::TListeIdentifiants({2, 1, 5, 4}));
    EXPECT_EQ(liste.renvoieListeIdentifiantsCouleurAutomatique(), zk::TListeIdentifiants({6}));
    // An identifier the list does not hold is refused by an assertion and not skipped, so callers
    // must pass known identifiers only.
    EXPECT_THROW(liste.renvoieListeTriee({99}), zk::EAssertionFailed);
}

TEST(ListePostes, CopieEtLecture)
{
    TListePostes source;
    source.ajoutePoste(QStringLiteral("Self"), 0x10);
    source.ajoutePoste(QStringLiteral("Cour"), 0x20);
    source.ajoutePoste(QStringLiteral("Bureau"), 0x30);
    source.supprimePoste(QStringLiteral("Bureau")); // root 3, largest id 2

    // The list copy keeps the posts' identifiers, although copying a single post resets its own to
    // 0. It also comes out sorted, "Cour" before "Self", whereas the source has them the other way
    // round.
    const TListePostes copie(source, true, 0xABCDEF);
    EXPECT_EQ(intitules(copie), QStringList({AUCUN, "Cour", "Self"}));
    EXPECT_EQ(copie.renvoiePoste(QStringLiteral("Self"))->id(), 1);
    EXPECT_EQ(copie.renvoiePoste(QStringLiteral("Cour"))->id(), 2);
    EXPECT_EQ(copie.renvoieIDAucunPoste(), 4); // after the copied root 3
    EXPECT_EQ(copie.objetParId(4)->couleur(), 0xABCDEF);

    const TListePostes sansAucun(source, false, 0);
    // The root is copied as it is, 3, and not worked out again from the largest identifier, 2. The
    // identifier of the removed "Bureau" therefore stays used in the copy.
    EXPECT_EQ(sansAucun.generateurId().racine(), 3);
    EXPECT_FALSE(sansAucun.PosteAucunPosteDansListe());

    // Read back sorted, with the generator's root.
    zk::TReadFlowImpl flux(ecritEnMemoire(source), 7);
    const TListePostes lue(flux);
    EXPECT_EQ(intitules(lue), QStringList({"Cour", "Self"}));
    EXPECT_EQ(lue.generateurId().racine(), 3);
}

TEST(ListePostes, PosteAleatoire)
{
    TListePostes liste;
    // An empty list has nothing to draw and answers null, which callers must expect.
    EXPECT_EQ(liste.renvoiePosteAleatoire(), nullptr);
    liste.ajoutePoste(QStringLiteral("Self"), 0);
    liste.ajoutePoste(QStringLiteral("Cour"), 0);
    // A fixed seed makes the twenty draws the same at each run, so a failure can be reproduced.
    zk::TAleatoire::fixeGraine(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(liste.renvoiePosteAleatoire(), nullptr);
}

namespace {

// Writes a posts file holding the given titles, without the list's own checks.
void ecritFichierPostes(const QString &aFichier, const QStringList &aIntitules)
{
    TListePostes liste;
    // ajoute is used in place of ajoutePoste so that duplicates, overlong titles and more than 25
    // posts can reach the file; the refusal tests need such files.
    for (const QString &i : aIntitules)
        liste.ajoute(std::make_unique<TPosteVieScolaire>(i, TCouleurAutomatique::non, 0x112233, TEffacable::oui), true);
    // A fatal assertion leaves only this helper, not the calling test, which goes on with whatever
    // the file then holds.
    ASSERT_TRUE(liste.sauver(aFichier));
}

} // namespace

TEST(ListePostes, FichierDePostes)
{
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("postes.hrxpostes"));
    ecritFichierPostes(fichier, {"Self", "Cour", AUCUN});

    // Signature, count and posts only: no generator root.
    {
        zk::TReadFlowImpl flux(fichier, TListePostes::DECALAGE_FICHIER_POSTES);
        QStringList textes;
        // Everything in the file is read as plain texts, without the list's reader, so that an
        // extra text at the end would be counted.
        while (flux.octetsRestants() > 0)
            textes << flux.ReadString();
        // Signature and count, then three posts of eight texts: 26. A generator root would make it
        // 27.
        ASSERT_EQ(textes.size(), 3 + 3 * 8 - 1);
        EXPECT_EQ(textes.mid(0, 2), QStringList({"TListePostes", "3"}));
        // The last text is the deletable flag of the last post, which confirms that nothing
        // follows the posts.
        EXPECT_EQ(textes.last(), QStringLiteral("-1"));
    }

    TListePostes vide;
    QString message;
    ASSERT_TRUE(vide.charger(fichier, message)) << message.toStdString();
    // Loading into an empty list keeps the order of the file, unlike the reading constructor,
    // which sorts.
    EXPECT_EQ(intitules(vide), QStringList({"Self", "Cour", AUCUN}));
    EXPECT_EQ(vide.renvoiePoste(QStringLiteral("Cour"))->id(), 2);
    // The file holds no root, so loading must bring the generator at least up to the largest
    // identifier, 3; otherwise the next post could repeat one.
    EXPECT_GE(vide.generateurId().racine(), 3);

    // Into a list that has its own "<Aucun poste>" and ids 1 and 2 taken: the file's
    // entry is left out and taken identifiers are replaced.
    TListePostes annee;
    annee.ajoutePoste(QStringLiteral("Portail"), 0);
    annee.ajouteAucunPoste(0);
    ASSERT_TRUE(annee.charger(fichier, message)) << message.toStdString();
    // "Portail", the list's own entry, "Self" and "Cour": the entry of the file is not added a
    // second time.
    EXPECT_EQ(annee.effectif(), 4);
    EXPECT_EQ(annee.renvoieListeIdentifiants().size(), 4);
    const auto ids = annee.renvoieListeIdentifiants();
    // A set drops repeated values, so four elements left means that the four identifiers are
    // distinct.
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 4);
    EXPECT_GE(annee.generateurId().racine(), 4);
}

TEST(ListePostes, FichierDePostesRefuse)
{
    testsupport::DossierTemporaire dossier;
    QStringList vingtSix;
    for (int i = 0; i < 26; ++i)
        vingtSix << QStringLiteral("Poste %1").arg(i);
    // 26 elements but only 25 posts, which is exactly the limit because "<Aucun poste>" is not
    // counted.
    QStringList vingtCinqEtAucun = vingtSix.mid(0, 25);
    vingtCinqEtAucun << AUCUN;

    struct Cas
    {
        const char *nom;
        QStringList intitules;
        const char *debutMessage; // nullptr: accepted
    };
    // Duplicates are found without regard to case, and the message quotes the later spelling,
    // "SELF". Twenty characters are accepted, as the last case shows, and the title of the third
    // case has 26. Some messages are given only by their beginning.
    const Cas cas[] = {
        {"doublon",
         {"Self", "Cour", "SELF"},
         "Le fichier de postes \"doublon\" contient plusieurs postes intitulés \"SELF\"."},
        {"trop", vingtSix, "Le fichier de postes \"trop\" donnerait 27 postes"}, // with "Avant"
        {"long",
         {"Self", "Un intitulé bien trop long"},
         "Le fichier de postes \"long\" contient un intitulé de plus de 20 caractères"},
        {"juste", vingtCinqEtAucun, nullptr},
        {"vingt", {"12345678901234567890"}, nullptr},
    };
    for (const Cas &c : cas) {
        // The file is named after the case because the messages quote the file's name.
        const QString fichier = dossier.chemin(QString::fromUtf8(c.nom));
        ecritFichierPostes(fichier, c.intitules);
        TListePostes liste;
        liste.ajoutePoste(QStringLiteral("Avant"), 0); // a list holding a post already
        // The 25 posts of this file fill the list completely; together with "Avant" they would be
        // 26 and the file would be refused.
        if (QString::fromUtf8(c.nom) == QStringLiteral("juste"))
            liste.vider();
        QString message;
        const bool accepte = liste.charger(fichier, message);
        if (!c.debutMessage) {
            EXPECT_TRUE(accepte) << c.nom << message.toStdString();
            // An accepted file changes the list, so the checks on refusal below do not apply to
            // it.
            continue;
        }
        EXPECT_FALSE(accepte) << c.nom;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.debutMessage))) << message.toStdString();
        // Refused as a whole: the list is as it was.
        EXPECT_EQ(intitules(liste), QStringList({"Avant"})) << c.nom;
    }

    // A title already in the list.
    const QString fichier = dossier.chemin(QStringLiteral("existe"));
    ecritFichierPostes(fichier, {"Cour"});
    TListePostes liste;
    // The title differs from that of the file only by case, which is enough for a clash; the
    // message quotes the spelling of the file.
    liste.ajoutePoste(QStringLiteral("cour"), 0);
    QString message;
    EXPECT_FALSE(liste.charger(fichier, message));
    EXPECT_EQ(message, QStringLiteral("Le poste \"Cour\" du fichier \"existe\" existe déjà."));

    // A damaged or missing file.
    QByteArray octets = testsupport::lireOctets(fichier);
    // Three bytes are cut from the end, so the reading breaks off inside the last post. The name
    // stays the same, which is why the message still speaks of "existe".
    testsupport::ecrireOctets(fichier, octets.left(octets.size() - 3));
    EXPECT_FALSE(liste.charger(fichier, message));
    // The title "Cour" would still clash with the list, but it is the damage that is reported.
    EXPECT_EQ(message, QStringLiteral("Le fichier de postes \"existe\" est illisible ou endommagé."));
    EXPECT_FALSE(liste.charger(dossier.chemin(QStringLiteral("absent")), message));
    // After three refusals in a row, a clash, a damaged file and a missing one, the list still
    // holds just its own post.
    EXPECT_EQ(liste.effectif(), 1);
}

TEST(TablesDemarrage, PalettesEtPostesHabituels)
{
    // As many colours as the 25 posts a list can hold.
    EXPECT_EQ(PALETTE_POSTES().renvoieNombreCouleurs(), 25);
    EXPECT_EQ(PALETTE_AED().renvoieNombreCouleurs(), 40);
    // Drawn once: the same table at each call.
    EXPECT_EQ(&PALETTE_POSTES(), &PALETTE_POSTES());
    EXPECT_EQ(POSTES_HABITUELS().size(), 8);
    EXPECT_EQ(POSTES_HABITUELS()[3], QStringLiteral("Couloir étage"));
}
