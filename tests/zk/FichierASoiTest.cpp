// The program's own files beside the data file, opened where others may write the folder: the
// name itself, a file of hers only; what a colleague put at the name is left as it is and told
// with its owner. The lock, the trace and the settings open their files this way.
#include "zk/src/FichierASoi.h"

#include "tests/support/EntreesPlantees.h"
#include "tests/support/TestSupport.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TLowLevelRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace testsupport;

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
// write is under way. What is said names his account and where his link leads.
TEST(FichierASoi, SeulsSesLiensMenentAuFichierDeDonnees)
{
    const DossierTemporaire dossier;
    const QString partage = dossier.chemin(QStringLiteral("partage"));
    const QString ailleurs = dossier.chemin(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(partage));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    ::chmod(QFile::encodeName(partage).constData(), 02770);
    const QString nom = partage + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString relais = partage + QStringLiteral("/relais");
    const QString notes = ailleurs + QStringLiteral("/notes-eleves.txt");
    const QString absent = ailleurs + QStringLiteral("/absent.txt");
    struct Maillon
    {
        QString lien;
        QString texte;
        bool deLui;
    };
    struct Cas
    {
        const char *nom;
        std::vector<Maillon> maillons; // the links put, the first one at the name
        QString fin;                   // where her links lead; empty when his link stops the way
        QString refuse;                // his link, where the way stops
        QString destination;           // where his link leads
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
    };
    const auto fichiersDe = [](const QString &aDossier) {
        return QDir(aDossier).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    for (const Cas &c : cas)
        for (const bool pendantLEcriture : {false, true}) {
            // His link put while the write is under way, over her file.
            if (pendantLEcriture && c.refuse.isEmpty())
                continue;
            const std::string ligne = std::string(c.nom) + (pendantLEcriture ? ", posé pendant l'écriture" : "");
            essaieLigne(ligne, [&] {
                for (const QString &d : {partage, ailleurs})
                    for (const QString &n : fichiersDe(d))
                        QFile::remove(d + QLatin1Char('/') + n);
                ecrireOctets(notes, "ses notes");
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
                    EXPECT_TRUE(aMessage.contains(nomAutreUtilisateur())) << aMessage.toStdString();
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
                    EXPECT_EQ(QFile::symLinkTarget(m.lien), QFileInfo(m.texte).absoluteFilePath()) << "the link moved";
                if (!c.refuse.isEmpty()) {
                    EXPECT_EQ(lireOctets(notes), "ses notes") << "her notes written through his link";
                    EXPECT_FALSE(QFileInfo::exists(absent));
                }
                for (const QString &d : {partage, ailleurs})
                    for (const QString &n : fichiersDe(d))
                        EXPECT_TRUE(zk::TFichierAtomique::cibleDuFichierTemporaire(n).isEmpty()) << n.toStdString();
            });
        }
}
