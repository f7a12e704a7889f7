// Whole-file saves through a temporary file.
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>

using namespace zk;

namespace {
// Subfolders count too, so the list shows whatever stands in the folder. Hidden is needed because
// temporary names begin with a dot, and System because Qt otherwise leaves out links whose target
// is missing. Without these two, the checks for leftovers and the clean-up loops would miss such
// entries.
QStringList fichiersDe(const QString &aDossier)
{
    return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
}

// What another program does at the target between the save's look at it and its rename, while
// the object lives.
class ChangementAvantRenommage
{
public:
    // The change goes into the static slot before the hook is installed, so the hook finds it
    // ready. The hook's lambda captures nothing and reaches the change through change().
    explicit ChangementAvantRenommage(std::function<void(const QString &)> aChange)
    {
        change() = std::move(aChange);
        // The change receives cibleReelle(), so when the save was opened on a link it acts on the
        // file behind it, not on the link.
        TFichierAtomique::fixeCrochetAvantRenommage(
            [](const TFichierAtomique &aFichier) { change()(aFichier.cibleReelle()); });
    }
    // The hook is taken away before the function is emptied: a hook still installed would call an
    // empty std::function, which throws std::bad_function_call.
    ~ChangementAvantRenommage()
    {
        TFichierAtomique::fixeCrochetAvantRenommage(nullptr);
        change() = {};
    }
    // The hook and the slot are shared by the whole program. A copy's destructor would clear both
    // while the first object still relies on them.
    ChangementAvantRenommage(const ChangementAvantRenommage &) = delete;
    ChangementAvantRenommage &operator=(const ChangementAvantRenommage &) = delete;

private:
    // One slot for the whole program: a second object alive at the same time would replace the
    // first one's change, and whichever dies first would clear it for both. Keep one at a time.
    static std::function<void(const QString &)> &change()
    {
        static std::function<void(const QString &)> f;
        return f;
    }
};
} // namespace

// Three saves on one target: a plain one that creates it, one committed by valider(), and one
// dropped without it. The blocks matter, since the checks after each closing brace look at the
// folder once the object is destroyed.
TEST(FichierAtomique, RemplaceOuLaisseIntact)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("journal.hrx"));
    TFichierAtomique::ecrireFichier(cible, "premier");
    // Narrowed to the owner here so that the later permission check tells kept permissions from
    // those given to a new file.
    ASSERT_TRUE(QFile::setPermissions(cible, QFile::ReadOwner | QFile::WriteOwner));
    {
        TFichierAtomique f(cible);
        f.ecrire("second");
        EXPECT_EQ(testsupport::lireOctets(cible), "premier"); // untouched until valider()
        // Two entries while the save is open: the target and the temporary file beside it.
        EXPECT_EQ(fichiersDe(dossier.racine()).size(), 2);
        f.valider();
    }
    EXPECT_EQ(testsupport::lireOctets(cible), "second");
    // The replaced file's permissions are kept (no read right for others).
    EXPECT_FALSE(QFile::permissions(cible) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(QFile::permissions(cible) & QFile::WriteOwner);
    {
        // Destroyed without valider(): the target must still hold "second" and the destructor must
        // have removed the temporary file, so that a single name is left in the folder.
        TFichierAtomique f(cible);
        f.ecrire("abandonné");
    }
    EXPECT_EQ(testsupport::lireOctets(cible), "second");
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("journal.hrx")});
}

TEST(FichierAtomique, RenommageImpossibleSignaleEtNettoye)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir(dossier.racine()).mkdir(QStringLiteral("dossier")));
    // The folder at the target is given some content, so it is not even an empty one that could
    // give way. Renaming a file over it fails, which is the failure wanted here.
    ASSERT_TRUE(QDir(cible).mkdir(QStringLiteral("contenu")));
    TFichierAtomique f(cible);
    f.ecrire("x");
    EXPECT_THROW(f.valider(), Exception);
    // f is still alive at this point, so it is the failing valider() that must have removed the
    // temporary file, not the destructor.
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("dossier")});
    // With no parent folder there is nowhere to put the temporary file, so the constructor itself
    // throws, before anything is written.
    EXPECT_THROW(TFichierAtomique(dossier.chemin(QStringLiteral("absent/f"))), Exception);
}

// Each case builds a chain of links, saves through its first link, then checks that the file at
// the end was written and that the links are as before.
TEST(FichierAtomique, EcritAuTraversDesLiensSymboliques)
{
    testsupport::DossierTemporaire dossier;
    ASSERT_TRUE(QDir(dossier.racine()).mkpath(QStringLiteral("liens")));
    ASSERT_TRUE(QDir(dossier.racine()).mkpath(QStringLiteral("reels")));
    const QString liens = dossier.chemin(QStringLiteral("liens"));
    const QString reels = dossier.chemin(QStringLiteral("reels"));
    struct Cas
    {
        const char *nom;
        // Relative texts are resolved from the folder holding the link. "../reels/donnees.hrx" in
        // liens leads to reels/donnees.hrx, and "voisin.hrx" stays in liens.
        QStringList chaine; // each link's text, the first one in liens/lien
        QString cible;      // the file written in the end
    };
    const QString cible = reels + QStringLiteral("/donnees.hrx");
    for (const Cas &cas : {
             Cas{"absolu", {cible}, cible},
             Cas{"relatif vers un autre dossier", {QStringLiteral("../reels/donnees.hrx")}, cible},
             Cas{"relatif dans le même dossier", {QStringLiteral("voisin.hrx")}, liens + QStringLiteral("/voisin.hrx")},
             Cas{"chaîne de deux liens",
                 {liens + QStringLiteral("/second"), QStringLiteral("../reels/donnees.hrx")},
                 cible},
             Cas{"lien pendant", {reels + QStringLiteral("/absent.hrx")}, reels + QStringLiteral("/absent.hrx")},
         })
        testsupport::essaieLigne(cas.nom, [&] {
            // Both folders are emptied first because QFile::link fails on a name already taken,
            // and "lien" is made again for each case. Removing a link removes the link itself, not
            // what it leads to.
            for (const QString &nom : fichiersDe(liens))
                QFile::remove(liens + QLatin1Char('/') + nom);
            for (const QString &nom : fichiersDe(reels))
                QFile::remove(reels + QLatin1Char('/') + nom);
            // In the dangling case nothing is put at the end of the chain, so the save has to
            // create the file there.
            if (!cas.cible.endsWith(QStringLiteral("absent.hrx")))
                testsupport::ecrireOctets(cas.cible, "ancien");
            const QString lien = liens + QStringLiteral("/lien");
            QString maillon = lien;
            // The first text goes into liens/lien, the next into liens/second. With the two-link
            // case: lien leads to liens/second, which leads to ../reels/donnees.hrx. The single
            // reused name is enough for chains of up to two links.
            for (qsizetype i = 0; i < cas.chaine.size(); ++i) {
                ASSERT_TRUE(QFile::link(cas.chaine[i], maillon));
                maillon = liens + QStringLiteral("/second");
            }

            // The same file: its folder, without links or "..", and its name.
            const auto fichier = [](const QString &aChemin) {
                const QFileInfo info(aChemin);
                // Only the folder is made canonical, because canonicalFilePath() returns an empty
                // string for a file that doesn't exist, and the target of the dangling case
                // doesn't exist yet.
                return QFileInfo(info.absolutePath()).canonicalFilePath() + QLatin1Char('/') + info.fileName();
            };
            EXPECT_EQ(fichier(TFichierAtomique::cheminReel(lien)), fichier(cas.cible));
            // Read before the save, to compare the link's target afterwards: a link remade to
            // point elsewhere would still pass isSymLink().
            const QString avant = QFileInfo(lien).symLinkTarget();
            TFichierAtomique::ecrireFichier(lien, "nouveau");

            EXPECT_EQ(testsupport::lireOctets(cas.cible), "nouveau");
            EXPECT_TRUE(QFileInfo(lien).isSymLink()) << "the link stays a link";
            EXPECT_EQ(QFileInfo(lien).symLinkTarget(), avant);
            // Both folders are searched, since a leftover could lie beside the link or beside the
            // real file. cibleDuFichierTemporaire() gives an empty name for what isn't a temporary
            // file.
            for (const QString &nom : fichiersDe(liens) + fichiersDe(reels))
                EXPECT_TRUE(TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty()) << nom.toStdString();
        });

    // A loop of links is refused, and nothing is written.
    const QString boucle = liens + QStringLiteral("/boucle");
    // The link's text is its own name, so following it leads back to itself without end.
    ASSERT_TRUE(QFile::link(QStringLiteral("boucle"), boucle));
    EXPECT_THROW(TFichierAtomique::ecrireFichier(boucle, "x"), Exception);
    EXPECT_TRUE(QFileInfo(boucle).isSymLink());
}

// Checks both directions: the name a live object really uses gives back its target, then fixed
// names pin down the accepted form.
TEST(FichierAtomique, NomDesFichiersTemporairesReconnu)
{
    testsupport::DossierTemporaire dossier;
    {
        TFichierAtomique f(dossier.chemin(QStringLiteral("journal.hrx")));
        const QString temporaire = QFileInfo(f.fichierTemporaire()).fileName();
        EXPECT_EQ(TFichierAtomique::cibleDuFichierTemporaire(temporaire), QStringLiteral("journal.hrx"));
    }
    // Accepted form: a dot, the target's name, a dot, sixteen lower-case hexadecimal digits, then
    // ".zktmp" at the very end. "..cache.0123456789abcdef.zktmp" gives ".cache", as only the first
    // dot is taken off. An empty second member means the name is refused, as with fifteen digits,
    // no leading dot, or no target name between the dots.
    const std::pair<const char *, const char *> cas[] = {
        {".NE_SURTOUT_PAS_EFFACER.hrxdonnees.0123456789abcdef.zktmp", "NE_SURTOUT_PAS_EFFACER.hrxdonnees"},
        {"..cache.0123456789abcdef.zktmp", ".cache"},
        {".a.0123456789ABCDEF.zktmp", ""}, // the program writes lower-case digits
        {".a.0123456789abcde.zktmp", ""},
        {".a.0123456789abcdef.tmp", ""},
        {"a.0123456789abcdef.zktmp", ""},
        {".a.0123456789abcdef.zktmp.bak", ""},
        {"..0123456789abcdef.zktmp", ""},
        {"journal.hrx", ""},
    };
    for (const auto &[nom, cible] : cas)
        EXPECT_EQ(TFichierAtomique::cibleDuFichierTemporaire(QString::fromLatin1(nom)), QString::fromLatin1(cible))
            << nom;
}

TEST(FichierAtomique, MarqueursDansLeDossierEtLeNom)
{
    // A "%1" or "%L1" in the folder or the file name is text: the temporary file lies beside
    // the target, named after it.
    testsupport::DossierTemporaire racine;
    // Such texts go wrong when a path is built by successive QString::arg() calls: a "%1" brought
    // in by the folder would be filled by the next call. The last row covers accents and trailing
    // spaces, which must come through unchanged.
    const std::pair<const char *, const char *> cas[] = {
        {"taux 100%1", "donnees.hrx"}, {"%2 et %1", "%1.hrx"}, {"a%L1", "b%L1%2"}, {"%9%99", "%3"}, {"é ü ", "x "},
    };
    for (const auto &ligneDeTable : cas)
        testsupport::essaieLigne(ligneDeTable.first, [&] {
            // Unpacked inside the lambda, because C++17 doesn't let a lambda capture structured
            // bindings.
            const auto &[dossier, nom] = ligneDeTable;
            const QString d = racine.racine() + QLatin1Char('/') + QString::fromUtf8(dossier);
            ASSERT_TRUE(QDir().mkpath(d));
            const QString cible = d + QLatin1Char('/') + QString::fromUtf8(nom);
            {
                TFichierAtomique f(cible);
                const QFileInfo temporaire(f.fichierTemporaire());
                // The same folder means the same file system in ordinary use, which a rename needs
                // to replace the target in one step.
                EXPECT_EQ(temporaire.absolutePath(), QFileInfo(cible).absolutePath());
                EXPECT_EQ(TFichierAtomique::cibleDuFichierTemporaire(temporaire.fileName()), QString::fromUtf8(nom));
                f.ecrire("contenu");
                f.valider();
            }
            EXPECT_EQ(testsupport::lireOctets(cible), "contenu");
            EXPECT_EQ(fichiersDe(d), QStringList{QString::fromUtf8(nom)});
        });
}

// A save told which file it may replace replaces that file only: a file renamed over it, written
// over in place, or made where there was none (even between the save's last look and its rename)
// stays as it is, and nothing is left behind.
TEST(FichierAtomique, NeRemplaceQueLeFichierAttendu)
{
    testsupport::DossierTemporaire dossier;
    const QString reels = dossier.chemin(QStringLiteral("reels"));
    ASSERT_TRUE(QDir().mkpath(reels));
    struct Cas
    {
        const char *nom;
        // Also decides what the save is told to expect: the file's identity with the digest of
        // "ancienne", or an absent file with an unknown digest.
        bool present;                                // a file there when the save begins
        std::function<void(const QString &)> change; // what happens to the target meanwhile
        bool remplace;                               // the save goes through
        QByteArray reste;                            // the target's bytes afterwards
        bool apresLeRegard = false;                  // the change comes between the look and the rename
    };
    // Puts a different file at the name. The C rename() is used because QFile::rename() refuses to
    // replace an existing file.
    const auto renomme = [](const QString &aCible) {
        testsupport::ecrireOctets(aCible + QStringLiteral(".autre"), "autre année");
        ASSERT_EQ(::rename(QFile::encodeName(aCible + QStringLiteral(".autre")).constData(),
                           QFile::encodeName(aCible).constData()),
                  0);
    };
    // Keeps the same file and lengthens it: "ancienne" becomes "ancienne modifiée". This covers a
    // change that leaves the name pointing at the same file.
    const auto enPlace = [](const QString &aCible) {
        QFile f(aCible);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write(" modifiée");
    };
    const auto cree = [](const QString &aCible) { testsupport::ecrireOctets(aCible, "autre année"); };
    // A target that has vanished doesn't stop the save: there is nothing left to lose, and the
    // table expects the new file to be put there.
    const auto retire = [](const QString &aCible) { ASSERT_TRUE(QFile::remove(aCible)); };
    // A sync client's copy of what it had: another file, the very bytes the save was told of.
    const auto renommeCopie = [](const QByteArray &aOctets) {
        // The bytes are captured by value, as the returned function runs long after the temporary
        // passed to renommeCopie is gone.
        return [aOctets](const QString &aCible) {
            testsupport::ecrireOctets(aCible + QStringLiteral(".copie"), aOctets);
            ASSERT_EQ(::rename(QFile::encodeName(aCible + QStringLiteral(".copie")).constData(),
                               QFile::encodeName(aCible).constData()),
                      0);
        };
    };
    const auto touche = [](const QString &aCible) {
        QFile f(aCible);
        // ReadWrite rather than WriteOnly, which would truncate the file: here just the
        // modification time moves, three days ahead, and the bytes stay.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(3), QFileDevice::FileModificationTime));
    };
    // The bytes decide when the file looks different: a copy holding "ancienne", or the same file
    // with a new time, may be replaced. "ANCIENNE" has the same eight-byte length, so the size
    // can't tell it apart and the content must be compared. The last row makes its change through
    // the hook, after valider() has looked at the target.
    const Cas cas[] = {
        {"inchangé", true, {}, true, "nouvelle"},
        {"remplacé par un renommage", true, renomme, false, "autre année"},
        {"remplacé par une copie de ses octets", true, renommeCopie("ancienne"), true, "nouvelle"},
        {"touché", true, touche, true, "nouvelle"},
        {"remplacé par d'autres octets de même taille", true, renommeCopie("ANCIENNE"), false, "ANCIENNE"},
        {"réécrit en place", true, enPlace, false, "ancienne modifiée"},
        {"disparu", true, retire, true, "nouvelle"},
        {"toujours absent", false, {}, true, "nouvelle"},
        {"apparu où il n'y avait rien", false, cree, false, "autre année"},
        {"apparu entre le regard et le renommage", false, cree, false, "autre année", true},
    };
    for (const bool parUnLien : {false, true})
        for (const Cas &c : cas)
            testsupport::essaieLigne(std::string(c.nom) + (parUnLien ? ", par un lien" : ""), [&] {
                // "reels" is kept because reelle is written inside it. The rest, including
                // lien.hrx from an earlier case, must go so that the link can be made again.
                for (const QString &nom : fichiersDe(dossier.racine()))
                    if (nom != QStringLiteral("reels"))
                        QFile::remove(dossier.chemin(nom));
                for (const QString &nom : fichiersDe(reels))
                    QFile::remove(reels + QLatin1Char('/') + nom);
                const QString reelle = reels + QStringLiteral("/annee.hrx");
                // Her data file may be a link of hers to a file kept elsewhere: written through it.
                const QString cible = parUnLien ? dossier.chemin(QStringLiteral("lien.hrx")) : reelle;
                if (parUnLien)
                    ASSERT_TRUE(QFile::link(reelle, cible));
                if (c.present)
                    testsupport::ecrireOctets(reelle, "ancienne");
                // Taken before the save is opened and before any change, as a program would note
                // the file when reading it. Through a link it tells of the file behind it, as the
                // FExiste check below requires even when the link is dangling.
                const TIdentiteFichier lue = identiteFichier(cible);
                ASSERT_EQ(lue.FExiste, c.present);
                TFichierAtomique f(cible);
                // Told of the bytes it read too: a file there that holds them is hers.
                f.exigeCible(lue, c.present ? TEmpreinteOctets::de("ancienne") : TEmpreinteOctets{});
                f.ecrire("nouvelle");
                // Declared after f, so destroyed before it, and in any case at the end of this
                // case: the hook doesn't reach the next one.
                std::optional<ChangementAvantRenommage> tardif;
                // A late change is only registered here and runs inside valider(). The others
                // happen at once, after the temporary file is written and before valider() looks
                // at the target.
                if (c.apresLeRegard)
                    tardif.emplace(c.change);
                else if (c.change)
                    c.change(reelle);
                if (c.remplace) {
                    ASSERT_NO_THROW(f.valider());
                    EXPECT_EQ(f.identiteEcrite(), identiteFichier(cible)) << "what stands there is what was written";
                } else {
                    // Caught by hand rather than with EXPECT_THROW, because the exception's
                    // contents are checked: the identity it found and the path in its message.
                    try {
                        f.valider();
                        ADD_FAILURE() << "the file found there was replaced";
                    } catch (const ECibleChangee &e) {
                        EXPECT_EQ(e.trouvee(), identiteFichier(cible));
                        // The message must name the path the caller gave, which is the link and
                        // not the real file in the runs made through a link.
                        EXPECT_TRUE(e.message().contains(cible)) << e.message().toStdString();
                    }
                }
                EXPECT_EQ(testsupport::lireOctets(reelle), c.reste);
                if (parUnLien)
                    EXPECT_TRUE(QFileInfo(cible).isSymLink());
                // f is still alive, so valider() must have left no temporary file by itself,
                // whether it succeeded or refused.
                for (const QString &nom : fichiersDe(reels) + fichiersDe(dossier.racine()))
                    EXPECT_TRUE(TFichierAtomique::cibleDuFichierTemporaire(nom).isEmpty()) << nom.toStdString();
            });
}

// The folder's sync failing after the rename: the file is in place, told as such (estValide, its
// identity), and the failure still said.
TEST(FichierAtomique, SynchronisationDuDossierEnEchecApresLeRenommage)
{
    testsupport::DossierTemporaire dossier;
    const QString cible = dossier.chemin(QStringLiteral("annee.hrx"));
    testsupport::ecrireOctets(cible, "ancienne");
    // The simulated failure is a setting shared by every TFichierAtomique, so it has to be put
    // back to 0 below before other tests save anything.
    TFichierAtomique::fixeEchecSynchronisationDossier(EIO);
    TFichierAtomique f(cible);
    f.exigeCible(identiteFichier(cible));
    f.ecrire("nouvelle");
    // EXPECT and not ASSERT: a fatal failure would leave the test here and skip the reset on the
    // next line.
    EXPECT_THROW(f.valider(), Exception);
    TFichierAtomique::fixeEchecSynchronisationDossier(0);
    // An exception from valider() therefore doesn't prove that the old file is still there. A
    // caller has to ask estValide() before deciding to save again or to report the old content as
    // kept.
    EXPECT_TRUE(f.estValide());
    EXPECT_EQ(f.identiteEcrite(), identiteFichier(cible));
    EXPECT_EQ(testsupport::lireOctets(cible), "nouvelle");
    EXPECT_EQ(fichiersDe(dossier.racine()), QStringList{QStringLiteral("annee.hrx")});
}

// Only the very bytes match their digest, whatever they are: swept over random contents with a
// fixed seed, each changed by one byte, cut by one or lengthened by one, never read beyond.
TEST(FichierAtomique, EmpreinteSeulementDesMemesOctets)
{
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("octets"));
    // The fixed seed makes every run draw the same contents, so a failure can be reproduced from
    // the "essai" number.
    zk::TAleatoire::fixeGraine(20261216);
    for (int essai = 0; essai < 40; ++essai) {
        // One try in four draws a very small size, so that empty and nearly empty contents come up
        // among the large ones. The array starts uninitialized and is filled entirely by the loop
        // below.
        QByteArray octets(zk::TAleatoire::entier(essai % 4 == 0 ? 4 : 300000), Qt::Uninitialized);
        for (char &o : octets)
            o = static_cast<char>(zk::TAleatoire::entier(256));
        const TEmpreinteOctets empreinte = TEmpreinteOctets::de(octets);
        // The digest must survive being turned into text and read back.
        ASSERT_EQ(TEmpreinteOctets::deTexte(empreinte.texte()), empreinte);
        QByteArray change = octets;
        // An empty array has no byte to change, so change stays equal to octets and the table
        // below expects a match. Otherwise the XOR value lies between 1 and 255, never 0, so the
        // byte really differs: 0x41 with 1 becomes 0x40.
        if (!change.isEmpty())
            change[zk::TAleatoire::entier(static_cast<int>(change.size()))] ^=
                static_cast<char>(1 + zk::TAleatoire::entier(255));
        // The expected results follow the empty case: cutting nothing from empty contents leaves
        // the same bytes, so a match is expected. With five bytes, the cut gives four and must not
        // match. Adding 'x' always makes a different length.
        const std::pair<QByteArray, bool> variantes[] = {{octets, true},
                                                         {change, change == octets},
                                                         {octets.chopped(octets.isEmpty() ? 0 : 1), octets.isEmpty()},
                                                         {octets + 'x', false}};
        for (const auto &[contenu, memes] : variantes) {
            testsupport::ecrireOctets(fichier, contenu);
            EXPECT_EQ(fichierALesOctets(fichier, empreinte), memes) << "essai " << essai << ", " << contenu.size();
        }
    }
    // Nothing known, a folder, nothing there: never hers.
    EXPECT_FALSE(fichierALesOctets(fichier, TEmpreinteOctets{}));
    // The digest of zero bytes is used on purpose: a folder or an absent file must not pass for an
    // empty file.
    EXPECT_FALSE(fichierALesOctets(dossier.racine(), TEmpreinteOctets::de(QByteArray())));
    EXPECT_FALSE(fichierALesOctets(dossier.chemin(QStringLiteral("absent")), TEmpreinteOctets::de(QByteArray())));
    // Text that can't be read as a digest gives an unknown one, which the check above shows
    // matches no file.
    EXPECT_FALSE(TEmpreinteOctets::deTexte("12:zz").estConnue());
}

// Where others may write the folder, the name itself is written: a link there is replaced
// (TLiensCible::remplaces) or left as it is with why (TLiensCible::refuses), never followed.
TEST(FichierAtomique, LeNomLuiMemeSansSuivreLesLiens)
{
    testsupport::DossierTemporaire dossier;
    const QString ailleurs = dossier.chemin(QStringLiteral("ailleurs"));
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    ASSERT_TRUE(QDir().mkpath(partage));
    const QString notes = ailleurs + QStringLiteral("/notes.txt");
    const QString absent = ailleurs + QStringLiteral("/absent.txt");
    const QString nom = partage + QStringLiteral("/Horaxis.ini");
    // What may stand at the name. The two link entries differ in whether the link's target exists:
    // following the first would overwrite the notes, following the second would create a file in
    // the other folder.
    enum class Entree { rien, sonFichier, lienVersSesNotes, lienPendant, fichierDUnAutre };
    struct Cas
    {
        const char *nom;
        Entree entree;
        TLiensCible liens;
        bool ecrit;
        const char *raison; // what a refusal says
    };
    const Cas cas[] = {
        {"refusés, rien", Entree::rien, TLiensCible::refuses, true, ""},
        {"refusés, son fichier", Entree::sonFichier, TLiensCible::refuses, true, ""},
        {"refusés, un lien vers ses notes", Entree::lienVersSesNotes, TLiensCible::refuses, false, "lien symbolique"},
        {"refusés, un lien pendant", Entree::lienPendant, TLiensCible::refuses, false, "lien symbolique"},
        {"refusés, le fichier d'un autre", Entree::fichierDUnAutre, TLiensCible::refuses, false,
         "appartient à un autre utilisateur"},
        {"remplacés, un lien vers ses notes", Entree::lienVersSesNotes, TLiensCible::remplaces, true, ""},
        {"remplacés, un lien pendant", Entree::lienPendant, TLiensCible::remplaces, true, ""},
    };
    // Each case runs twice, with the entry placed before the save is opened or between ecrire()
    // and valider(). The rule must hold for both, so a look made just at the opening wouldn't be
    // enough.
    for (const Cas &c : cas)
        for (const bool pendantLEcriture : {false, true})
            testsupport::essaieLigne(std::string(c.nom) + (pendantLEcriture ? ", posé pendant l'écriture" : ""), [&] {
                for (const QString &n : fichiersDe(partage))
                    QFile::remove(partage + QLatin1Char('/') + n);
                // The notes and the absent file are put back to their starting state, so that
                // damage done by one case can't show up as a failure of the next.
                QFile::remove(absent);
                testsupport::ecrireOctets(notes, "ses notes");
                // What stands at the name; false when this account may not make it.
                const auto pose = [&] {
                    switch (c.entree) {
                    case Entree::rien:
                        return true;
                    case Entree::sonFichier:
                        testsupport::ecrireOctets(nom, "ancien");
                        return true;
                    case Entree::lienVersSesNotes:
                        return QFile::link(notes, nom);
                    case Entree::lienPendant:
                        return QFile::link(absent, nom);
                    case Entree::fichierDUnAutre:
                        testsupport::ecrireOctets(nom, "le sien");
                        return testsupport::donneAUnAutreUtilisateur(nom);
                    }
                    return false;
                };
                // Asked before pose() is called, so an account that can't give a file away reports
                // the case as not prepared instead of failing the assertion on pose().
                if (c.entree == Entree::fichierDUnAutre && !testsupport::peutDonnerAUnAutreCompte())
                    return testsupport::preparationRefusee(c.nom);
                if (!pendantLEcriture)
                    ASSERT_TRUE(pose());
                // The optional lets the constructor run inside the try, since a refusal may come
                // from there or from valider(), while the object can still be destroyed at a
                // chosen moment afterwards.
                std::optional<TFichierAtomique> f;
                try {
                    f.emplace(nom, TPermissionsFichier::privees, c.liens);
                    f->ecrire("réglages");
                    if (pendantLEcriture)
                        ASSERT_TRUE(pose());
                    f->valider();
                    // Reached when nothing was thrown, so a case that had to be refused fails
                    // here.
                    EXPECT_TRUE(c.ecrit) << "written over what stood at the name";
                } catch (const Exception &e) {
                    EXPECT_FALSE(c.ecrit) << e.message().toStdString();
                    EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.raison))) << e.message().toStdString();
                }
                // Destroyed before the folder is inspected, so that the search for leftovers below
                // also covers what the destructor must remove.
                f.reset();
                // Never through the link: her notes as they were, nothing made where a link leads.
                EXPECT_EQ(testsupport::lireOctets(notes), "ses notes");
                // If the save had followed the dangling link, its target would now exist.
                EXPECT_FALSE(QFileInfo::exists(absent));
                if (c.ecrit) {
                    // Reading the bytes through a link would give the same text, so the name is
                    // first checked to be a file of its own.
                    EXPECT_FALSE(QFileInfo(nom).isSymLink());
                    EXPECT_EQ(testsupport::lireOctets(nom), "réglages");
                } else if (c.entree != Entree::fichierDUnAutre) {
                    // Another user's file is left out of this check because it is a plain file,
                    // not a link.
                    EXPECT_TRUE(QFileInfo(nom).isSymLink()) << "the link stays as it was";
                }
                for (const QString &n : fichiersDe(partage))
                    EXPECT_TRUE(TFichierAtomique::cibleDuFichierTemporaire(n).isEmpty()) << n.toStdString();
            });
}
