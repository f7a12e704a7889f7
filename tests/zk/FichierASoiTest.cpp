// The program's own files beside the data file, opened where others may write the folder: the
// name itself, a file of hers only; what a colleague put at the name is left as it is and told
// with its owner. The lock, the trace and the settings open their files this way.
#include "zk/src/FichierASoi.h"

#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierPlace.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TLowLevelRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

// The folder aSource shown again at aPoint by a bind mount (root only): one device, another mount;
// unmounted at the end. raison() says why it could not be made.
class MontageLie
{
public:
    MontageLie(const QString &aSource, const QString &aPoint) : FPoint(QFile::encodeName(aPoint))
    {
        if (!QDir().mkpath(aPoint))
            FRaison = "le point de montage ne peut pas être créé";
        else if (::mount(QFile::encodeName(aSource).constData(), FPoint.constData(), nullptr, MS_BIND, nullptr) != 0)
            FRaison = std::string("ce compte ne peut pas lier un dossier à un autre point de montage (mount --bind"
                                  "\u00A0: ") +
                      std::strerror(errno) + ")";
    }
    ~MontageLie()
    {
        if (FRaison.empty())
            (void)::umount2(FPoint.constData(), MNT_DETACH);
    }
    MontageLie(const MontageLie &) = delete;
    MontageLie &operator=(const MontageLie &) = delete;
    const std::string &raison() const { return FRaison; }

private:
    QByteArray FPoint;
    std::string FRaison;
};

} // namespace

// Each entry a colleague may put at the name, his or hers, opened to be written and cut: only a
// file of hers is opened (and cut), anything else is refused and stays as it was, its owner told.
TEST(FichierASoi, SeulUnFichierASoiEstOuvertEtCoupe)
{
    const DossierTemporaire dossier;
    EntreesPlantees plantees(dossier.racine());
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ::chmod(QFile::encodeName(partage).constData(), 02770);
    const QString nom = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.lock");
    for (const EntreePlantee entree :
         {EntreePlantee::lienVersSesNotes, EntreePlantee::lienPendant, EntreePlantee::fichierDUnAutre})
        for (const bool deLui : {false, true}) {
            if (entree == EntreePlantee::fichierDUnAutre && !deLui)
                continue;
            const std::string ligne = std::string(EntreesPlantees::nom(entree)) + (deLui ? ", de lui" : ", d'elle");
            essaieLigne(ligne, [&] {
                QFile::remove(nom);
                if (!plantees.pose(entree, nom, deLui))
                    return preparationRefusee(ligne);
                const zk::TFichierASoi f = zk::ouvreFichierASoi(nom, O_RDWR | O_CREAT | O_TRUNC);
                EXPECT_FALSE(f.estOuvert());
                EXPECT_FALSE(f.FDescripteur.estOuvert());
                EXPECT_EQ(f.FEtat, zk::TOuvertureASoi::refuse);
                const QString attendue =
                    entree == EntreePlantee::fichierDUnAutre
                        ? QStringLiteral("il appartient à un autre utilisateur (%1)").arg(nomAutreUtilisateur())
                    : deLui ? QStringLiteral("c'est un lien symbolique d'un autre utilisateur (%1)")
                                  .arg(nomAutreUtilisateur())
                            : QStringLiteral("c'est un lien symbolique");
                EXPECT_EQ(f.FRaison.toStdString(), attendue.toStdString());
                plantees.verifie();
            });
        }
    // Nothing there: made, with the mode asked; hers: opened and cut.
    QFile::remove(nom);
    {
        const MasqueCreation masque(022);
        const zk::TFichierASoi f = zk::ouvreFichierASoi(nom, O_RDWR | O_CREAT, 0600);
        ASSERT_TRUE(f.estOuvert()) << f.FRaison.toStdString();
        EXPECT_EQ(::write(f.FDescripteur.get(), "témoin", 7), 7);
        EXPECT_EQ(modeDe(nom), 0600);
    }
    {
        const zk::TFichierASoi f = zk::ouvreFichierASoi(nom, O_RDWR | O_TRUNC);
        ASSERT_TRUE(f.estOuvert()) << f.FRaison.toStdString();
        EXPECT_EQ(f.FRaison, QString());
    }
    EXPECT_EQ(lireOctets(nom), QByteArray());
}

// What is neither hers nor a link: a folder or a missing folder cannot be opened (the system's
// reason), a pipe is no file of hers (refused, never waited on).
TEST(FichierASoi, CeQuiNEstPasUnFichierDitPourquoi)
{
    const DossierTemporaire dossier;
    ASSERT_TRUE(QDir(dossier.racine()).mkdir(QStringLiteral("dossier")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dossier.chemin(QStringLiteral("tube"))).constData(), 0600), 0);
    const struct
    {
        const char *nom;
        zk::TOuvertureASoi etat;
        QString raison;
        int erreur;
    } cas[] = {
        {"dossier", zk::TOuvertureASoi::impossible, zk::messageErreurSysteme(EISDIR), EISDIR},
        {"absent/fichier", zk::TOuvertureASoi::impossible, zk::messageErreurSysteme(ENOENT), ENOENT},
        {"tube", zk::TOuvertureASoi::refuse, QStringLiteral("ce n'est pas un fichier ordinaire"), 0},
    };
    for (const auto &c : cas)
        essaieLigne(c.nom, [&] {
            const zk::TFichierASoi f = zk::ouvreFichierASoi(dossier.chemin(QString::fromLatin1(c.nom)), O_RDWR);
            EXPECT_EQ(f.FEtat, c.etat);
            EXPECT_EQ(f.FRaison.toStdString(), c.raison.toStdString());
            EXPECT_EQ(f.FErreur, c.erreur);
        });
}

// The data file's way in a folder her group shares: her own links are followed to the end, for
// the read, the write and the look at what stands there; a link of his anywhere on the way stops
// it, and neither the read nor the write goes through it, even when he puts it there while the
// write is under way. So does a folder of his that her link goes through in a folder others may
// write, and, on a share that shows one owner for every file, a link that leads out of the share.
// What is said names his account (or that the share cannot tell) and where his link leads.
TEST(FichierASoi, SeulsSesLiensMenentAuFichierDeDonnees)
{
    const DossierTemporaire dossier;
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    const QString ailleurs = dossier.chemin(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    ::chmod(QFile::encodeName(partage).constData(), 02770);
    const std::unique_ptr<QTemporaryDir> horsPartage = dossierSurUnAutrePeripherique(partage);
    const QString nom = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString relais = partage + QStringLiteral("/relais");
    const QString notes = ailleurs + QStringLiteral("/notes-eleves.txt");
    const QString absent = ailleurs + QStringLiteral("/absent.txt");
    const QString sousDossier = partage + QStringLiteral("/annees");
    const QString annee = sousDossier + QStringLiteral("/annee.hrxdonnees");
    const QString notesHorsPartage = horsPartage ? horsPartage->path() + QStringLiteral("/notes.txt") : QString();
    // Her notes again, through a bind mount of their folder: the same device, another mount.
    const MontageLie montage(ailleurs, dossier.chemin(QStringLiteral("montage")));
    const QString notesMontees = dossier.chemin(QStringLiteral("montage/notes-eleves.txt"));
    struct Maillon
    {
        QString lien;
        QString texte;
        bool deLui;
    };
    enum class Lieu { dossierPrive, partageAUnProprietaire, partageHorsPeripherique, partageHorsMontage };
    struct Cas
    {
        const char *nom;
        std::vector<Maillon> maillons; // the links put, the first one at the name
        QString fin;                   // where her links lead; empty when his link stops the way
        QString refuse;                // his link or folder, where the way stops
        QString destination;           // where his link leads
        Lieu lieu = Lieu::dossierPrive;
        // The folder sousDossier made before the links, and whether it is his.
        std::optional<bool> dossierDeLui = std::nullopt;
    };
    const Cas cas[] = {
        {"son fichier", {}, nom, {}, {}},
        {"son lien vers ses notes", {{nom, notes, false}}, notes, {}, {}},
        {"son lien pendant", {{nom, absent, false}}, absent, {}, {}},
        {"son lien vers son lien vers ses notes", {{nom, relais, false}, {relais, notes, false}}, notes, {}, {}},
        {"un lien de lui vers ses notes", {{nom, notes, true}}, {}, nom, notes},
        {"un lien de lui pendant", {{nom, absent, true}}, {}, nom, absent},
        {"son lien vers un lien de lui vers ses notes",
         {{nom, relais, false}, {relais, notes, true}},
         {},
         relais,
         notes},
        {"son lien par un dossier à elle du partage", {{nom, annee, false}}, annee, {}, {}, Lieu::dossierPrive, false},
        {"son lien par un dossier de lui du partage",
         {{nom, annee, false}},
         {},
         sousDossier,
         annee,
         Lieu::dossierPrive,
         true},
        {"son lien relatif par un dossier de lui du partage",
         {{nom, QStringLiteral("annees/annee.hrxdonnees"), false}},
         {},
         sousDossier,
         annee,
         Lieu::dossierPrive,
         true},
        {"partage à un seul propriétaire, son lien vers un fichier du partage",
         {{nom, relais, false}, {relais, annee, false}},
         annee,
         {},
         {},
         Lieu::partageAUnProprietaire,
         false},
        {"partage à un seul propriétaire, un lien qui en sort",
         {{nom, notesHorsPartage, false}},
         {},
         nom,
         notesHorsPartage,
         Lieu::partageHorsPeripherique},
        {"partage à un seul propriétaire, un lien vers un lien qui en sort",
         {{nom, relais, false}, {relais, notesHorsPartage, false}},
         {},
         relais,
         notesHorsPartage,
         Lieu::partageHorsPeripherique},
        {"partage à un seul propriétaire, un lien vers un montage lié du même périphérique",
         {{nom, notesMontees, false}},
         {},
         nom,
         notesMontees,
         Lieu::partageHorsMontage},
    };
    const auto fichiersDe = [](const QString &aDossier) {
        return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const Cas &c : cas)
        for (const bool pendantLEcriture : {false, true}) {
            // His link put while the write is under way, over her file.
            if (pendantLEcriture && (c.refuse.isEmpty() || c.dossierDeLui))
                continue;
            const std::string ligne = std::string(c.nom) + (pendantLEcriture ? ", posé pendant l'écriture" : "");
            essaieLigne(ligne, [&] {
                if (c.lieu == Lieu::partageHorsPeripherique && !horsPartage)
                    return ligneSautee(ligne, RAISON_SANS_AUTRE_PERIPHERIQUE);
                if (c.lieu == Lieu::partageHorsMontage && !montage.raison().empty())
                    return ligneSautee(ligne, montage.raison());
                for (const QString &d : {partage, ailleurs})
                    for (const QString &n : fichiersDe(d))
                        QFile::remove(d + QLatin1Char('/') + n);
                QDir(sousDossier).removeRecursively();
                ecrireOctets(notes, "ses notes");
                if (horsPartage)
                    ecrireOctets(notesHorsPartage, "ses notes");
                struct Partage
                {
                    explicit Partage(const QString &aDossier)
                    {
                        struct stat etat
                        {};
                        EXPECT_EQ(::stat(QFile::encodeName(aDossier).constData(), &etat), 0);
                        zk::fixeProprietaireUnique(etat.st_dev, ::geteuid());
                    }
                    ~Partage() { zk::oublieProprietairesASoi(); }
                };
                std::optional<Partage> unProprietaire;
                if (c.lieu != Lieu::dossierPrive)
                    unProprietaire.emplace(partage);
                if (c.dossierDeLui) {
                    if (!QDir().mkpath(sousDossier) || (*c.dossierDeLui && !donneAUnCollegue(sousDossier)))
                        return preparationRefusee(ligne);
                    ecrireOctets(annee, "ancien");
                    if (*c.dossierDeLui)
                        ASSERT_TRUE(donneAUnCollegue(annee));
                }
                const auto pose = [&] {
                    QFile::remove(nom);
                    for (const Maillon &m : c.maillons)
                        if (!QFile::link(m.texte, m.lien) || (m.deLui && !donneAUnCollegue(m.lien)))
                            return false;
                    if (c.maillons.empty())
                        ecrireOctets(nom, "ancien");
                    return true;
                };
                if (!pendantLEcriture && !pose())
                    return preparationRefusee(ligne);
                const auto nePassePasParLui = [&](const QString &aMessage) {
                    const bool sortDuPartage =
                        c.lieu == Lieu::partageHorsPeripherique || c.lieu == Lieu::partageHorsMontage;
                    EXPECT_TRUE(aMessage.contains(sortDuPartage ? QStringLiteral("ne peut pas dire qui a fait ce lien")
                                                                : nomAutreUtilisateur()))
                        << aMessage.toStdString();
                    EXPECT_TRUE(aMessage.contains(QStringLiteral("\"%1\"").arg(c.destination)))
                        << aMessage.toStdString();
                };
                if (!pendantLEcriture) {
                    const zk::TLiensASoi liens = zk::suisLiensASoi(nom);
                    EXPECT_EQ(liens.FRefuse, !c.refuse.isEmpty());
                    EXPECT_EQ(liens.FChemin, c.refuse.isEmpty() ? c.fin : c.refuse);
                    // The read: the end of her links, or refused with whose link stopped it.
                    try {
                        zk::TLowLevelRead lu(nom, 0, nullptr, nullptr, zk::TLiensLus::aSoi);
                        EXPECT_TRUE(c.refuse.isEmpty()) << "read through his link";
                        EXPECT_TRUE(QFileInfo::exists(c.fin));
                    } catch (const zk::Exception &e) {
                        if (c.refuse.isEmpty())
                            EXPECT_FALSE(QFileInfo::exists(c.fin)) << e.message().toStdString();
                        else
                            nePassePasParLui(e.message());
                    }
                    // What stands there: his link itself, never the file it leads to.
                    struct stat etat
                    {};
                    const QString decrit = c.refuse.isEmpty() ? c.fin : c.refuse;
                    const bool present = ::lstat(QFile::encodeName(decrit).constData(), &etat) == 0;
                    if (!c.dossierDeLui || !*c.dossierDeLui)
                        EXPECT_EQ(zk::identiteFichier(nom),
                                  present ? zk::TIdentiteFichier::de(etat) : zk::TIdentiteFichier::absente());
                }
                // The write.
                std::optional<zk::TFichierAtomique> f;
                try {
                    f.emplace(nom, zk::TPermissionsFichier::conservees, zk::TLiensCible::aSoi);
                    f->ecrire("nouveau");
                    if (pendantLEcriture && !pose())
                        return preparationRefusee(ligne);
                    f->valider();
                    EXPECT_TRUE(c.refuse.isEmpty()) << "written over his link";
                    EXPECT_EQ(lireOctets(c.fin), "nouveau");
                } catch (const zk::Exception &e) {
                    EXPECT_FALSE(c.refuse.isEmpty()) << e.message().toStdString();
                    nePassePasParLui(e.message());
                }
                f.reset();
                // Every link as it was, nothing made where his link leads.
                for (const Maillon &m : c.maillons)
                    EXPECT_EQ(QFile::symLinkTarget(m.lien),
                              QDir::cleanPath(QDir(QFileInfo(m.lien).absolutePath()).absoluteFilePath(m.texte)))
                        << "the link moved";
                if (!c.refuse.isEmpty()) {
                    EXPECT_EQ(lireOctets(notes), "ses notes") << "her notes written through his link";
                    if (horsPartage)
                        EXPECT_EQ(lireOctets(notesHorsPartage), "ses notes") << "written out of the share";
                    EXPECT_FALSE(QFileInfo::exists(absent));
                    if (c.dossierDeLui)
                        EXPECT_EQ(lireOctets(annee), "ancien") << "written into his folder";
                }
                for (const QString &d : {partage, ailleurs})
                    for (const QString &n : fichiersDe(d))
                        EXPECT_TRUE(zk::TFichierAtomique::cibleDuFichierTemporaire(n).isEmpty()) << n.toStdString();
            });
        }
}

// A school's set-up script, run as root, puts her data file's name as a link to her year kept on a
// server folder, or a link of root's on the way there. Root may already write every file of hers:
// her program (another account) reads and saves her year through those links, and a file she
// places through them is written where they lead.
TEST(FichierASoi, LesLiensDeRootMenentAuFichierDeDonnees)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "seul root peut faire un lien de root puis lancer le programme sous un autre compte";
    const DossierTemporaire dossier;
    // Her account must reach her files from here.
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.racine()).constData(), 0755), 0);
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    const QString serveur = dossier.chemin(QStringLiteral("serveur"));
    const QString annees = serveur + QStringLiteral("/elle");
    const QString annee = annees + QStringLiteral("/annee.hrxdonnees");
    const QString nom = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString relais = dossier.chemin(QStringLiteral("relais"));
    const QString acces = dossier.chemin(QStringLiteral("acces"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ASSERT_TRUE(QDir().mkpath(annees));
    ASSERT_EQ(::chmod(QFile::encodeName(serveur).constData(), 0755), 0);
    ASSERT_TRUE(donneAUnAutreUtilisateur(partage));
    ASSERT_TRUE(donneAUnAutreUtilisateur(annees));
    const struct
    {
        const char *nom;
        std::vector<std::pair<QString, QString>> liens; // (link, text): hers first, then root's
        bool premierASoi;
    } cas[] = {
        {"un lien de root à son nom", {{nom, annee}}, false},
        {"son lien vers un lien de root", {{nom, relais}, {relais, annee}}, true},
        {"son lien par un lien de dossier de root",
         {{nom, acces + QStringLiteral("/annee.hrxdonnees")}, {acces, annees}},
         true},
    };
    for (const auto &c : cas)
        for (const bool placement : {false, true})
            essaieLigne(std::string(c.nom) + (placement ? ", un fichier placé" : ", son année"), [&] {
                for (const QString &n : {nom, relais, acces})
                    QFile::remove(n);
                ecrireOctets(annee, "ancien");
                ASSERT_TRUE(donneAUnAutreUtilisateur(annee));
                for (const auto &[lien, texte] : c.liens)
                    ASSERT_TRUE(QFile::link(texte, lien));
                if (c.premierASoi)
                    ASSERT_TRUE(donneAUnAutreUtilisateur(c.liens.front().first));
                const pid_t enfant = ::fork();
                ASSERT_GE(enfant, 0);
                if (enfant == 0) {
                    const gid_t groupes[] = {autreGroupe()};
                    if (::setgroups(1, groupes) != 0 || ::setgid(autreGroupe()) != 0 ||
                        ::setuid(autreUtilisateur()) != 0)
                        ::_exit(10);
                    try {
                        const zk::TLiensASoi liens = zk::suisLiensASoi(nom);
                        if (liens.FRefuse || QFileInfo(liens.FChemin).canonicalFilePath() != annee)
                            ::_exit(11);
                        if (placement) {
                            zk::ecrisFichierPlace(nom, "nouveau", zk::TPlacement::lienSuivi);
                        } else {
                            if (zk::TLowLevelRead(nom, 0, nullptr, nullptr, zk::TLiensLus::aSoi).octets() != "ancien")
                                ::_exit(12);
                            zk::TFichierAtomique::ecrireFichier(nom, "nouveau", zk::TPermissionsFichier::conservees,
                                                                zk::TLiensCible::aSoi);
                        }
                    } catch (const zk::Exception &e) {
                        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
                        ::_exit(13);
                    }
                    ::_exit(0);
                }
                const int etat = attendsFinEnfant(enfant, c.nom);
                ASSERT_TRUE(etat >= 0 && WIFEXITED(etat)) << etat;
                EXPECT_EQ(WEXITSTATUS(etat), 0)
                    << "10: account not taken; 11: the way refused; 12: not read; 13: not written";
                EXPECT_EQ(lireOctets(annee), "nouveau");
                for (const auto &[lien, texte] : c.liens)
                    EXPECT_EQ(QFile::symLinkTarget(lien), texte) << "the link moved";
            });
}
