// What the start offers after a run that ended without its last save: only files that no
// other local user could have written (an emergency copy planted in the shared temporary
// folder is never offered), found through any link to the data folder, and chosen from the
// run's own record of its saves rather than from file dates against the clock.
#include "tests/support/CopieNoteeSienne.h"
#include "tests/support/CopiesDeSecours.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SauvegardeAutomatique.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/EntreesPlantees.h"
#include "tests/support/MontageUnSeulProprietaire.h"
#include "tests/support/PannesFichiers.h"
#include "tests/support/TestSupport.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TLowLevelRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

// Without a record (a run of an older program): a newer emergency copy is offered only from
// a place only this user can write, and only when the file itself is this user's alone.
TEST_F(CopiesDeSecours, OfferteSeulementLaOuPersonneDAutreNePeutEcrire)
{
    const AnnuaireGroupesFactice annuaire({{::getegid(), std::set<uid_t>{::geteuid()}}});
    const QString nom = renvoieNomFichierSecours(DATE_DONNEES.addSecs(3600));
    struct Cas
    {
        const char *nom;
        int lieu;
        std::function<bool(const QString &aCopie)> gate; // false: cannot be tried here
        bool offerte;
    };
    const auto dossierDe = [](const QString &aCopie) { return QFileInfo(aCopie).absolutePath(); };
    const Cas cas[] = {
        {"backup folder", 0, [](const QString &) { return true; }, true},
        {"state folder", 1, [](const QString &) { return true; }, true},
        {"own folder in the temporary folder", 2, [](const QString &) { return true; }, true},
        {"its folder writable by all", 2, [&](const QString &c) { return mode(dossierDe(c), 0777); }, false},
        {"the user's temporary folder writable by all", 2,
         [&](const QString &c) { return mode(QFileInfo(dossierDe(c)).absolutePath(), 0777); }, false},
        {"the user's temporary folder of another user", 2,
         [&](const QString &c) { return donneAUnAutreUtilisateur(QFileInfo(dossierDe(c)).absolutePath()); }, false},
        {"its folder a link to a private one", 2,
         [&](const QString &c) {
             const QString d = dossierDe(c);
             const QString ailleurs = d + QStringLiteral("_ailleurs");
             return QFile::rename(d, ailleurs) && QFile::link(ailleurs, d);
         },
         false},
        {"file writable by the user's own group", 1, [](const QString &c) { return mode(c, 0664); }, true},
        {"file of another user", 1, [](const QString &c) { return donneAUnAutreUtilisateur(c); }, false},
        {"file a link", 1,
         [](const QString &c) {
             return QFile::rename(c, c + QStringLiteral(".vrai")) && QFile::link(c + QStringLiteral(".vrai"), c);
         },
         false},
        {"backup folder writable by all", 0, [&](const QString &c) { return mode(dossierDe(c), 0777); }, false},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            videLieux();
            const QString copie = ecrisCopie(c.lieu, nom);
            if (!c.gate(copie))
                return preparationRefusee(c.nom);
            const auto recente = offre();
            ASSERT_EQ(recente.has_value(), c.offerte);
            if (recente) {
                EXPECT_EQ(recente->FChemin, copie);
                EXPECT_TRUE(recente->FSecours);
            }
        });
    // The place anyone can compute in the shared temporary folder is no place at all.
    videLieux();
    const QString partage = FDossier.chemin(QStringLiteral("tmp/Horaxis/")) +
                            QFileInfo(renvoieLieuxSecours(FEmplacements).at(2).chemin()).dir().dirName();
    ASSERT_TRUE(QDir().mkpath(partage));
    ecrireOctets(partage + QLatin1Char('/') + nom, "copie");
    EXPECT_FALSE(offre());
}

// Who could have written a copy decides, place by place. Beside the data file (the backup
// folder) a copy is as trusted as the data file: whoever may write it may write there, a group
// the data folder is shared with included, and the folder may be a link to one of the user's
// own. The program's own places (state, temporary) admit the user alone. The write bit of the
// user's private group (a umask of 002) disqualifies nothing anywhere.
TEST_F(CopiesDeSecours, ConfianceSelonQuiAPuEcrire)
{
    const QString nom = renvoieNomFichierSecours(DATE_DONNEES.addSecs(3600));
    const uid_t moi = ::geteuid();
    const gid_t groupe = ::getegid();
    // An account that the system names: a group's members are matched by name.
    const uid_t collegue = autreUtilisateur();
    const auto dossierDe = [](const QString &aCopie) { return QFileInfo(aCopie).absolutePath(); };
    const QString dossierDonnees = renvoieRepertoireDonnees(FEmplacements);
    struct Cas
    {
        const char *nom;
        std::set<uid_t> membres;                         // of the user's group
        std::function<bool(const QString &aCopie)> gate; // false: cannot be tried here
        std::array<bool, 3> offerte;                     // backups, state, temporary
    };
    const Cas cas[] = {
        {"file and folder writable by the user's private group",
         {moi},
         [&](const QString &c) { return mode(c, 0664) && mode(dossierDe(c), 0775); },
         {true, true, true}},
        {"file writable by a group with another member",
         {moi, collegue},
         [](const QString &c) { return mode(c, 0664); },
         {false, false, false}},
        {"the data folder shared with that group",
         {moi, collegue},
         [&](const QString &c) { return mode(c, 0664) && mode(dossierDonnees, 02775); },
         {true, false, false}},
        {"a colleague of that group wrote it",
         {moi, collegue},
         [&](const QString &c) { return mode(dossierDonnees, 02775) && donneAUnCollegue(c); },
         {true, false, false}},
        {"a user outside the data folder's group wrote it",
         {moi},
         [&](const QString &c) { return mode(dossierDonnees, 02775) && donneAUnCollegue(c); },
         {false, false, false}},
        {"file writable by others", {moi}, [](const QString &c) { return mode(c, 0646); }, {false, false, false}},
        {"file of another user",
         {moi},
         [](const QString &c) { return donneAUnAutreUtilisateur(c); },
         {false, false, false}},
        {"file a link to an own file",
         {moi},
         [](const QString &c) {
             return QFile::rename(c, c + QStringLiteral(".vrai")) && QFile::link(c + QStringLiteral(".vrai"), c);
         },
         {false, false, false}},
        {"its folder a link to an own folder",
         {moi},
         [&](const QString &c) {
             const QString d = dossierDe(c);
             const QString ailleurs = d + QStringLiteral("_ailleurs");
             return QFile::rename(d, ailleurs) && QFile::link(ailleurs, d);
         },
         {true, false, false}},
    };
    for (const Cas &c : cas) {
        const AnnuaireGroupesFactice annuaire({{groupe, c.membres}});
        for (int lieu = 0; lieu < 3; ++lieu)
            essaieLigne(std::string(c.nom) + ", place " + std::to_string(lieu), [&] {
                videLieux();
                ASSERT_TRUE(mode(dossierDonnees, 0755));
                const QString copie = ecrisCopie(lieu, nom);
                ASSERT_TRUE(mode(copie, 0644));
                if (!c.gate(copie))
                    return preparationRefusee(std::string(c.nom) + ", place " + std::to_string(lieu));
                const auto recente = offre();
                EXPECT_EQ(recente.has_value(), c.offerte[static_cast<size_t>(lieu)]);
                EXPECT_EQ(raisonSauvegardeNonSure(copie, FEmplacements).isEmpty(), c.offerte[static_cast<size_t>(lieu)])
                    << raisonSauvegardeNonSure(copie, FEmplacements).toStdString();
            });
    }
    ASSERT_TRUE(mode(dossierDonnees, 0755));
}

// In a data folder that her group shares, a colleague's copy written after her killed run's
// autosave is never what her start offers as hers: the copy her record names is. Her « Non » to
// it at this start is then told, with where it stays; with nothing of hers, the colleague's
// copy may be offered, named as another account's.
TEST_F(CopiesDeSecours, SaCopieAvantCelleDUnCollegue)
{
    const uid_t lui = autreUtilisateur();
    const gid_t groupe = ::getegid();
    const AnnuaireGroupesFactice annuaire({{groupe, {::geteuid(), lui}}});
    const QString dossierDonnees = renvoieRepertoireDonnees(FEmplacements);
    ASSERT_TRUE(mode(dossierDonnees, 02775));
    const QString sauvegardes = renvoieRepertoireSauvegarde(FEmplacements);
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QString sienne = sauvegardes + renvoieNomFichierBackup(maintenant.addSecs(-120));
    const QString collegue = sauvegardes + renvoieNomFichierSecours(maintenant.addSecs(-60));
    const QString session = renvoieNomFichierSession(FEmplacements);
    struct Cas
    {
        const char *nom;
        bool notee; // her record names her autosave
        bool siennePresente;
        const char *offerte; // "sienne", "collegue" or ""
        // On a share that shows one owner for every file: the colleague's copy nobody names.
        bool partage = false;
    };
    const Cas cas[] = {
        {"her autosave noted, the colleague's newer emergency copy", true, true, "sienne"},
        {"her record names nothing, no copy of hers: the colleague's, named", false, false, "collegue"},
        {"on a share that shows one owner, her autosave noted, a newer copy nobody names", true, true, "sienne",
         true},
        {"on that share, nothing of hers: the newer copy, nobody's", false, false, "collegue", true},
    };
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    struct stat partage
    {};
    ASSERT_EQ(::stat(QFile::encodeName(dossierDonnees).constData(), &partage), 0);
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            videLieux();
            zk::oublieProprietairesASoi();
            if (c.partage)
                zk::fixeProprietaireUnique(partage.st_dev, ::geteuid());
            QFile::remove(sienne);
            if (c.siennePresente) {
                ecrireOctets(sienne, "sienne");
                QFile f(sienne);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(maintenant.addSecs(-120), QFileDevice::FileModificationTime));
                f.close();
                testsupport::noteCommeSienne(FEmplacements, sienne);
            }
            ecrireOctets(collegue, "collegue");
            if (!c.partage && !donneAUnCollegue(collegue))
                return preparationRefusee(c.nom);
            {
                QFile f(collegue);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(maintenant.addSecs(-60), QFileDevice::FileModificationTime));
            }
            QFile::remove(session);
            TSuiviSession suivi(session);
            suivi.demarre();
            suivi.noteSauvegarde();
            suivi.noteModification();
            if (c.notee)
                suivi.noteSauvegardeAutomatique(sienne);
            const TReleveDemarrage releve = releveDemarrage(FEmplacements);
            const auto recente = renvoieSauvegardePlusRecente(donnees(), releve);
            const QString attendue = QByteArray(c.offerte) == "sienne"     ? sienne
                                     : QByteArray(c.offerte) == "collegue" ? collegue
                                                                           : QString();
            ASSERT_EQ(recente ? recente->FChemin.toStdString() : std::string(), attendue.toStdString());
            EXPECT_EQ(recente->FAuteur, attendue == sienne ? zk::TAuteurCopie::soi()
                                        : c.partage        ? zk::TAuteurCopie::inconnu()
                                                           : zk::TAuteurCopie::autreCompte(lui));
            if (attendue != sienne)
                return;
            // Offered: nothing to tell. Refused at this start: told, with where it stays.
            EXPECT_FALSE(renvoieTravailPerdu(donnees(), releve));
            const auto perdu = renvoieTravailPerdu(donnees(), releve, sienne);
            ASSERT_TRUE(perdu);
            const QString texte = messageTravailPerdu(*perdu);
            EXPECT_TRUE(
                texte.contains(QStringLiteral("que vous venez de refuser, reste dans le fichier «\u00A0%1\u00A0»")
                                   .arg(QDir::toNativeSeparators(sienne))))
                << texte.toStdString();
            // An autosave is the rotation's: no bound of emergency copies to tell.
            EXPECT_FALSE(texte.contains(QStringLiteral("dernières copies de secours"))) << texte.toStdString();
        });
    ASSERT_TRUE(mode(dossierDonnees, 0755));
}

// On a share that shows one owner for every file, the owner says nothing of who wrote a copy:
// an autosave there is his (the account this test runs as) only when his own notes name that very
// file, from run to run; her autosave, and a name that another account appended to his record
// beside the data file, which anybody may write there, are offered and listed as another
// account's, which that share does not name, and never as his. His own autosave rewritten in place
// by somebody there, its size and last write as noted, is « modifiée depuis que vous l'avez écrite ».
TEST_F(CopiesDeSecours, SurUnPartageAUnSeulProprietaireSonSuiviDitQuiAEcritLaCopie)
{
    struct stat etat
    {};
    ASSERT_EQ(::stat(QFile::encodeName(renvoieRepertoireDonnees(FEmplacements)).constData(), &etat), 0);
    // Put back even when a row fails.
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    };
    std::optional<Oubli> oubli(std::in_place);
    zk::fixeProprietaireUnique(etat.st_dev, ::geteuid());
    const QString autosave =
        renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(-60));
    const QString session = renvoieNomFichierSession(FEmplacements);
    const QString sienne = renvoieRepertoireDonnees(FEmplacements) +
                           QStringLiteral("NE_SURTOUT_PAS_EFFACER.%1.session").arg(autreUtilisateur());
    enum class Auteur { elle, lui, luiAvant, demarrage, ajoute, remplacee, reecrite };
    struct Cas
    {
        const char *nom;
        Auteur auteur;
        std::optional<bool> offerteASoi; // none: not offered
    };
    const Cas cas[] = {
        {"her killed run's autosave, his first start there", Auteur::elle, false},
        {"his killed run's autosave", Auteur::lui, true},
        {"his autosave, noted by an earlier run", Auteur::luiAvant, std::nullopt},
        {"his start-up backup, noted before his record began", Auteur::demarrage, std::nullopt},
        {"a name appended to his record by another account", Auteur::ajoute, false},
        {"his autosave's name, another file put in its place", Auteur::remplacee, false},
        {"his killed run's autosave, rewritten in place, its last write set back", Auteur::reecrite, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        ecrireOctets(autosave, "autosave");
        for (const QString &s : {session, sienne, renvoieNomFichierNotes(FEmplacements)})
            QFile::remove(s);
        // The program notes what it writes, in his notes out of the share.
        if (c.auteur != Auteur::elle && c.auteur != Auteur::ajoute)
            testsupport::noteCommeSienne(FEmplacements, autosave);
        if (c.auteur == Auteur::reecrite)
            reecritSurPlace(autosave, "AUTOSAVE");
        if (c.auteur == Auteur::remplacee) {
            ecrireOctets(autosave + QStringLiteral(".autre"), "autosave");
            ASSERT_EQ(::rename(QFile::encodeName(autosave + QStringLiteral(".autre")).constData(),
                               QFile::encodeName(autosave).constData()),
                      0);
        }
        if (c.auteur == Auteur::demarrage) {
            TSuiviSession suivi(session);
            suivi.demarre();
            suivi.noteFinPropre();
        } else {
            TSuiviSession suivi(c.auteur == Auteur::elle ? sienne : session);
            suivi.demarre();
            suivi.noteModification();
            suivi.noteSauvegardeAutomatique(autosave);
        }
        if (c.auteur == Auteur::luiAvant) {
            TSuiviSession suivante(session);
            suivante.demarre();
            suivante.noteFinPropre();
        }
        const auto recente = renvoieSauvegardePlusRecente(donnees(), releveDemarrage(FEmplacements));
        ASSERT_EQ(recente.has_value(), c.offerteASoi.has_value());
        if (recente) {
            EXPECT_EQ(recente->FChemin.toStdString(), autosave.toStdString());
            EXPECT_EQ(recente->FAuteur, *c.offerteASoi                 ? zk::TAuteurCopie::soi()
                                        : c.auteur == Auteur::reecrite ? zk::TAuteurCopie::modifiee()
                                                                       : zk::TAuteurCopie::inconnu());
        }
        // The restore list, row and selection alike.
        const bool aLui = c.auteur != Auteur::elle && c.auteur != Auteur::ajoute && c.auteur != Auteur::remplacee &&
                          c.auteur != Auteur::reecrite;
        const std::vector<TSauvegardeRestaurable> liste = listeSauvegardesRestaurables(FEmplacements);
        const auto ligne = std::find_if(liste.cbegin(), liste.cend(),
                                        [&](const TSauvegardeRestaurable &s) { return s.FChemin == autosave; });
        ASSERT_NE(ligne, liste.cend());
        const zk::TAuteurCopie attendu = aLui                           ? zk::TAuteurCopie::soi()
                                         : c.auteur == Auteur::reecrite ? zk::TAuteurCopie::modifiee()
                                                                        : zk::TAuteurCopie::inconnu();
        EXPECT_EQ(ligne->FAuteur, attendu);
        EXPECT_EQ(relisSauvegarde(autosave, FEmplacements, zk::TLectureOctets::sans).FAuteur, attendu);
    }
    oubli.reset();
    // Off such a share, the owner says, whatever the records.
    EXPECT_TRUE(relisSauvegarde(autosave, FEmplacements, zk::TLectureOctets::sans).estASoi());
}

namespace {

// The process's time zone while it lives, a POSIX rule (no time-zone database needed), then put back.
class FuseauHoraire
{
public:
    explicit FuseauHoraire(const char *aRegle) : FAvant(qgetenv("TZ")), FDefini(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", aRegle);
        ::tzset();
    }
    ~FuseauHoraire()
    {
        if (FDefini)
            qputenv("TZ", FAvant);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    FuseauHoraire(const FuseauHoraire &) = delete;
    FuseauHoraire &operator=(const FuseauHoraire &) = delete;

private:
    QByteArray FAvant;
    bool FDefini;
};

} // namespace

// In the hour repeated when summer time ends, a copy's name, which names local time, means the
// instant of its write, in either pass of that hour: her emergency copy taken ten minutes after her
// data file's last save, both in the same pass, is offered, dated by its write, and its name is
// believed, a minute later as the next day, once the clocks went back. The name alone reads as the
// first pass.
TEST_F(CopiesDeSecours, LHeureRepeteeNeDateJamaisUneCopieAvantSonEcriture)
{
    const FuseauHoraire europe("CET-1CEST,M3.5.0,M10.5.0/3");
    // The clocks go back from 03:00 summer time (01:00 UTC) to 02:00 winter time.
    for (const auto &[nom, passe, decalage, apres] :
         {std::tuple{"the first pass (summer time), a minute later", QTime(0, 20), 7200, 60},
          std::tuple{"the first pass (summer time), the next day", QTime(0, 20), 7200, 86400},
          std::tuple{"the second pass (winter time), a minute later", QTime(1, 20), 3600, 60},
          std::tuple{"the second pass (winter time), the next day", QTime(1, 20), 3600, 86400}})
        essaieLigne(nom, [&, passe = passe, decalage = decalage, apres = apres] {
            videLieux();
            // 02:20, then 02:30, in that pass.
            const QDateTime sauvegarde = QDateTime(QDate(2026, 10, 25), passe, Qt::UTC).toLocalTime();
            const QDateTime prise = sauvegarde.addSecs(600);
            ASSERT_EQ(prise.time(), QTime(2, 30));
            ASSERT_EQ(prise.offsetFromUtc(), decalage);
            const zk::THorlogeFixee horloge(prise.addSecs(apres));
            ecrisDonnees(sauvegarde);
            const QString copieNom = renvoieNomFichierSecours(prise);
            ASSERT_TRUE(copieNom.contains(QStringLiteral("2026_10_25_02_30_00"))) << copieNom.toStdString();
            const QString copie = ecrisCopie(0, copieNom);
            {
                QFile f(copie);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(prise, QFileDevice::FileModificationTime));
            }
            const auto recente = offre();
            ASSERT_TRUE(recente);
            EXPECT_EQ(recente->FChemin, copie);
            EXPECT_EQ(recente->FDate, prise);
            EXPECT_EQ(dateNomCopie(copieNom), QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toLocalTime());
            EXPECT_EQ(dateNomCopie(copieNom, prise), prise);
            EXPECT_EQ(dateCopieCroyable(copieNom, prise), prise);
            EXPECT_TRUE(nomCopieCroyable(copieNom, prise));
        });
}

// The same on a real mount forced to his account (bindfs): her autosave, hers on the disk
// beneath, reads there as his; his first start offers and lists it as another account's.
TEST_F(CopiesDeSecours, SurUnMontageForceSaSauvegardeAutomatiqueNEstPasLaSienne)
{
    const std::string nom = "bindfs --force-user";
    const QString source = FDossier.chemin(QStringLiteral("source"));
    ASSERT_TRUE(QDir().mkpath(source));
    const QString sauvegardesSource = source + QStringLiteral("/sauvegardes");
    ASSERT_EQ(::mkdir(QFile::encodeName(sauvegardesSource).constData(), 0700), 0);
    const QString nomAutosave = renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(-60));
    ecrireOctets(sauvegardesSource + QLatin1Char('/') + nomAutosave, "autosave");
    if (!donneAUnAutreUtilisateur(sauvegardesSource + QLatin1Char('/') + nomAutosave))
        return preparationRefusee(nom);
    // The data file older than her autosave, dated beneath the mount, which may refuse a date.
    const QString donneesSource = source + QLatin1Char('/') + QFileInfo(donnees()).fileName();
    ecrireOctets(donneesSource, "donnees");
    {
        QFile f(donneesSource);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(DATE_DONNEES, QFileDevice::FileModificationTime));
    }
    const QString point = FDossier.chemin(QStringLiteral("partage"));
    const MontageUnSeulProprietaire montage(source, point, ::geteuid(), ::getegid());
    if (!montage.raison().isEmpty())
        return ligneSautee(nom, montage.raison().toStdString());
    struct Oubli
    {
        ~Oubli() { zk::oublieProprietairesASoi(); }
    } oubli;
    const TEmplacementsFichiers lieux{point};
    const QString donneesPartage = renvoieNomFichierDonnees(lieux);
    // As the start registers the share, from a file it has just made there.
    const int fd = ::open(QFile::encodeName(donneesPartage).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat etat
    {};
    ASSERT_EQ(::fstat(fd, &etat), 0);
    zk::inscritProprietaireASoi(etat, zk::proprietairesMontage(fd, point));
    ::close(fd);
    ASSERT_TRUE(zk::estPartageProprietaireUnique(etat.st_dev));
    const QString autosave = renvoieRepertoireSauvegarde(lieux) + nomAutosave;
    const auto recente = renvoieSauvegardePlusRecente(donneesPartage, lieux);
    ASSERT_TRUE(recente);
    EXPECT_EQ(recente->FChemin.toStdString(), autosave.toStdString());
    EXPECT_EQ(recente->FAuteur, zk::TAuteurCopie::inconnu());
    const std::vector<TSauvegardeRestaurable> liste = listeSauvegardesRestaurables(lieux);
    ASSERT_EQ(liste.size(), 1U);
    EXPECT_EQ(liste.front().FAuteur, zk::TAuteurCopie::inconnu());
}

// The same data folder reached through a link files its copies under the same name.
TEST_F(CopiesDeSecours, UnLienVersLeDossierDeDonneesTrouveSaCopie)
{
    const QString lien = FDossier.chemin(QStringLiteral("lien"));
    ASSERT_TRUE(QFile::link(FEmplacements.FRepertoireDonnees, lien));
    const TEmplacementsFichiers parLeLien(lien, renvoieRepertoireSauvegarde(FEmplacements));
    const auto lieux = renvoieLieuxSecours(FEmplacements);
    const auto lieuxParLeLien = renvoieLieuxSecours(parLeLien);
    for (int i : {1, 2})
        EXPECT_EQ(lieuxParLeLien.at(i).chemin(), lieux.at(i).chemin()) << i;
    // Written by the run that opened the link, found by the one that opens the folder.
    const zk::TDossierPrive etat = lieuxParLeLien.at(1);
    ASSERT_EQ(etat.raison(zk::TCreationDossier::avec).toStdString(), "");
    ecrireOctets(etat.chemin() + renvoieNomFichierSecours(DATE_DONNEES.addSecs(60)), "copie");
    const auto recente = offre();
    ASSERT_TRUE(recente);
    EXPECT_EQ(QFileInfo(recente->FChemin).fileName(), renvoieNomFichierSecours(DATE_DONNEES.addSecs(60)));
}

// Another local user made the fixed folder of the temporary folder first: the copy's last place
// is a new folder of the user's own with a name nobody can predict, which the next start finds
// directly in the temporary folder and offers, by the dates or by the record. A folder of that
// form that is not the user's own 0700 folder, or is a link, is never read.
TEST_F(CopiesDeSecours, DossierImprevisibleQuandLeDossierTemporaireEstPris)
{
    const QString nom = renvoieNomFichierSecours(DATE_DONNEES.addSecs(3600));
    const QString fixe = FDossier.chemin(QStringLiteral("tmp/Horaxis-%1").arg(::geteuid()));
    const QString prefixe = fixe + QLatin1Char('-');
    // The place made and opened as the close makes it, a copy written there as it writes one.
    const auto ecrisDansUnNouveau = [&] {
        zk::TDossierPrive lieu;
        zk::TDossierOuvert dossier;
        EXPECT_EQ(creeLieuSecoursImprevisible(FEmplacements, lieu, dossier).toStdString(), "");
        zk::ecrisCopie(dossier, zk::nomSeul(nom), QByteArray("copie"), zk::jugeParProprietaire());
        return lieu.chemin() + nom;
    };
    // Her emergency copy, 0600, in a folder of her own 0700 that is neither the fixed one nor any
    // earlier one.
    for (const mode_t modeFixe : {mode_t{0777}, mode_t{0700}})
        essaieLigne(modeFixe == 0777 ? "his folder open to all" : "his own folder", [&] {
            videLieux();
            ASSERT_TRUE(QDir().mkpath(fixe) && mode(fixe, modeFixe));
            if (!donneAUnAutreUtilisateur(fixe))
                return preparationRefusee(modeFixe == 0777 ? "his folder open to all" : "his own folder");
            EXPECT_NE(renvoieLieuxSecours(FEmplacements).at(2).raison(zk::TCreationDossier::avec).toStdString(), "");
            const QString copie = ecrisDansUnNouveau();
            const QString sien = QFileInfo(QFileInfo(copie).absolutePath()).absolutePath();
            EXPECT_TRUE(sien.startsWith(prefixe)) << sien.toStdString();
            EXPECT_EQ(sien.size(), prefixe.size() + 6) << sien.toStdString();
            EXPECT_EQ(modeDe(sien), 0700);
            EXPECT_EQ(modeDe(copie), 0600);
            EXPECT_NE(QFileInfo(QFileInfo(ecrisDansUnNouveau()).absolutePath()).absolutePath(), sien);
            EXPECT_EQ(tout(fixe), QStringList()) << "nothing written in his folder";
            EXPECT_EQ(relisSauvegarde(copie, FEmplacements, zk::TLectureOctets::avec).FOctets, QByteArray("copie"));
            const auto recente = offre();
            ASSERT_TRUE(recente);
            EXPECT_TRUE(recente->FSecours);
            EXPECT_EQ(recente->FOctets, QByteArray("copie"));
        });

    // What the start finds there, with no record (the dates) and with one that names the copy.
    struct Cas
    {
        const char *nom;
        std::function<bool(const QString &aDossier)> gate; // false: cannot be tried here
        bool offerte;
    };
    const Cas cas[] = {
        {"her own folder", [](const QString &) { return true; }, true},
        {"the folder of another user", [](const QString &d) { return donneAUnAutreUtilisateur(d); }, false},
        {"writable by all", [](const QString &d) { return mode(d, 0777); }, false},
        {"not 0700", [](const QString &d) { return mode(d, 0750); }, false},
        {"a link to a folder of her own",
         [&](const QString &d) {
             const QString ailleurs = FDossier.chemin(QStringLiteral("ailleurs"));
             QDir(ailleurs).removeRecursively();
             return QFile::rename(d, ailleurs) && QFile::link(ailleurs, d);
         },
         false},
        {"a name of another form", [&](const QString &d) { return QFile::rename(d, prefixe + QStringLiteral("abc")); },
         false},
    };
    const QString session = renvoieNomFichierSession(FEmplacements);
    for (const Cas &c : cas) {
        for (const bool suivi : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (suivi ? ", named by the record" : ", by the dates"));
            videLieux();
            QFile::remove(session);
            const QString copie = ecrisDansUnNouveau();
            const QString dossier = QFileInfo(QFileInfo(copie).absolutePath()).absolutePath();
            if (!c.gate(dossier)) {
                preparationRefusee(std::string(c.nom) + (suivi ? ", named by the record" : ", by the dates"));
                continue;
            }
            if (suivi) {
                TSuiviSession s(session);
                s.demarre();
                s.noteCopieSecours(copie);
            }
            const auto recente = offre();
            EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(),
                      c.offerte ? copie.toStdString() : std::string());
            const QString raison = raisonSauvegardeNonSure(copie, FEmplacements);
            EXPECT_EQ(raison.isEmpty(), c.offerte) << raison.toStdString();
            // Named by the record and refused: told, never read.
            EXPECT_EQ(renvoieTravauxRefuses(FEmplacements).size(),
                      suivi && !c.offerte && QFileInfo(copie).isFile() ? 1u : 0u);
        }
    }
}

// With the previous run's record, the offer follows what that run wrote: the data file may
// be dated hours ahead of the clock, a backup of the session is still offered after a crash;
// a clean end or a later save offers nothing.
TEST_F(CopiesDeSecours, LeSuiviDeLaSessionDecideQuellesQueSoientLesDates)
{
    // The data file two hours ahead of the session's backups.
    ecrisDonnees(QDateTime::currentDateTime().addSecs(7200));
    const QString autosave =
        renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(-60));
    ecrireOctets(autosave, "autosave");
    const QString copie = ecrisCopie(1, renvoieNomFichierSecours(QDateTime::currentDateTime()));
    const QString horsDesLieux = FEmplacements.FRepertoireDonnees + renvoieNomFichierBackup(DATE_DONNEES);
    ecrireOctets(horsDesLieux, "ailleurs");
    const QString session = renvoieNomFichierSession(FEmplacements);
    using Etapes = std::function<void(TSuiviSession &)>;
    struct Cas
    {
        const char *nom;
        Etapes etapes; // none: no record at all
        QString offerte;
    };
    const Cas cas[] = {
        {"no record: the dates, which miss it", nullptr, QString()},
        {"crash after an autosave",
         [&](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteSauvegardeAutomatique(autosave);
         },
         autosave},
        {"crash after the emergency copy",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosave);
             s.noteCopieSecours(copie);
         },
         copie},
        {"saved after the autosave",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosave);
             s.noteSauvegarde();
         },
         QString()},
        {"clean end after quitting without saving",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosave);
             s.noteFinPropre();
         },
         QString()},
        {"a file outside the backup places", [&](TSuiviSession &s) { s.noteSauvegardeAutomatique(horsDesLieux); },
         QString()},
        {"a backup gone since", [&](TSuiviSession &s) { s.noteSauvegardeAutomatique(autosave + QStringLiteral("x")); },
         QString()},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(session);
        if (c.etapes) {
            TSuiviSession suivi(session);
            suivi.noteSauvegardeAutomatique(copie); // before the start: not kept
            suivi.demarre();
            c.etapes(suivi);
        }
        const auto recente = offre();
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), c.offerte.toStdString());
    }

    // An offer closed without an answer is carried to the next record, until a save.
    for (const bool sauve : {false, true}) {
        TSuiviSession suivi(session);
        suivi.demarre(autosave);
        if (sauve)
            suivi.noteSauvegarde();
        suivi.noteFinPropre();
        const auto recente = offre();
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), sauve ? "" : autosave.toStdString());
    }

    // An emergency copy that the record could not note (its folder took no file any more)
    // is found by the dates, unless the run ended cleanly.
    ecrisDonnees(QDateTime::currentDateTime().addSecs(-7200));
    for (const bool propre : {false, true}) {
        TSuiviSession suivi(session);
        suivi.demarre();
        if (propre)
            suivi.noteFinPropre();
        const auto recente = offre();
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), propre ? "" : copie.toStdString());
    }
}

// In a data folder that several accounts use in turn, the lock's witness says whose the last run
// was: after his killed run her own older record is not taken for it (its copy is not offered
// whatever the dates, and her loss not told), his loss is told as his; after a clean end that
// removed the lock file, or another account's that could not, her record of a killed run speaks
// unless the data file was saved after it (another account's run came since): her copy is then
// not offered over that later save, but told, with where it stays.
TEST_F(CopiesDeSecours, LaDerniereSeanceDUnAutreCompteNeParleQueDeLui)
{
    // Her autosave, noted by her record, older than the data file that a later run saved.
    ecrisDonnees(QDateTime::currentDateTime().addSecs(7200));
    const QString autosave =
        renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(QDateTime::currentDateTime().addSecs(-60));
    ecrireOctets(autosave, "autosave");
    QByteArray sonTemoin;
    {
        TSuiviSession suivi(renvoieNomFichierSession(FEmplacements), [&sonTemoin](const QByteArray &aOctets) {
            sonTemoin = aOctets;
            return true;
        });
        suivi.demarre();
        suivi.noteSauvegarde();
        suivi.noteModification();
        suivi.noteSauvegardeAutomatique(autosave);
    }
    ASSERT_EQ(lisTemoin(sonTemoin)->FCompte, qint64{::geteuid()});
    const QString lui = zk::nommeCompte(autreUtilisateur());
    const QString apres = QStringLiteral("%1-1-0").arg(QDateTime::currentMSecsSinceEpoch() + 1000);
    const qint64 autre = autreUtilisateur();
    struct Cas
    {
        const char *nom;
        QByteArray temoin;
        bool offerte;      // her autosave, by her record
        const char *perte; // what is told of a loss, empty: nothing
    };
    const Cas cas[] = {
        {"sa séance interrompue", sonTemoin, true, ""},
        {"sans témoin, un ancien programme", QByteArray(), true, ""},
        {"la séance interrompue d'un autre compte", octetsTemoin({apres, TTemoinSeance::TEtat::suivi, autre, autre}),
         false, "ouverte par"},
        // Its clean end could not remove her lock file (a sticky folder): as if it had.
        {"la séance d'un autre compte terminée normalement, le fichier de verrou resté",
         octetsTemoin({apres, TTemoinSeance::TEtat::propre, autre, autre}), false, "Votre dernière séance"},
        {"la séance d'un autre compte terminée normalement, le fichier de données tel qu'elle l'a laissé",
         octetsTemoin({apres, TTemoinSeance::TEtat::propre, autre, autre}), true, ""},
        {"une fin propre qui a retiré le fichier de verrou, le fichier de données enregistré depuis",
         temoinTrouve(QByteArray(), true), false, "Votre dernière séance"},
        {"une fin propre qui a retiré le fichier de verrou, le fichier de données tel qu'elle l'a laissé",
         temoinTrouve(QByteArray(), true), true, ""},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            // Written after her record, unless she left it as it is.
            ecrisDonnees(QByteArray(c.nom).endsWith("laissé") ? DATE_DONNEES
                                                              : QDateTime::currentDateTime().addSecs(7200));
            const TReleveDemarrage releve = releveDemarrage(FEmplacements, c.temoin);
            const TBilanDemarrage bilan = bilanDemarrage(donnees(), releve);
            EXPECT_EQ(bilan.FOffre ? bilan.FOffre->FChemin.toStdString() : std::string(),
                      c.offerte ? autosave.toStdString() : std::string());
            const QString texte = bilan.FPerdu ? messageTravailPerdu(*bilan.FPerdu) : QString();
            EXPECT_EQ(bilan.FPerdu.has_value(), *c.perte != '\0') << texte.toStdString();
            if (!bilan.FPerdu)
                return;
            EXPECT_TRUE(texte.contains(QString::fromUtf8(c.perte))) << texte.toStdString();
            if (QByteArray(c.perte) != "ouverte par") {
                // Hers, saved over since by another run: not offered, but where it stayed is told.
                for (const QString &mots : {QDir::toNativeSeparators(autosave),
                                            QStringLiteral("une autre séance du programme l'a enregistré depuis")})
                    EXPECT_TRUE(texte.contains(mots)) << mots.toStdString() << "\n" << texte.toStdString();
                return;
            }
            // His, by name, never hers.
            EXPECT_TRUE(texte.contains(QStringLiteral("ouverte par %1").arg(lui))) << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("les modifications faites par %1").arg(lui)))
                << texte.toStdString();
            for (const char *sien : {"vos modifications", "vos données", "non suivies"})
                EXPECT_FALSE(texte.contains(QString::fromUtf8(sien))) << sien << " : " << texte.toStdString();
        });
}

// Her record under the old name of every account speaks once, as hers, when hers alone is
// missing (an upgrade after a killed run); her first record then replaces it. Another account's
// record under that name, in a folder that her group shares with him, is never read as hers, and
// stays.
TEST_F(CopiesDeSecours, LAncienSuiviNeParleQueSIlEstLeSien)
{
    ASSERT_TRUE(mode(renvoieRepertoireDonnees(FEmplacements), 02770));
    const AnnuaireGroupesFactice annuaire({{::getegid(), {::geteuid(), autreUtilisateur()}}});
    const QString ancien = renvoieNomFichierSessionAncien(FEmplacements);
    const QString sien = renvoieNomFichierSession(FEmplacements);
    ASSERT_NE(ancien, sien);
    for (const bool duCollegue : {false, true})
        essaieLigne(duCollegue ? "celui d'un collègue" : "le sien", [&] {
            QFile::remove(sien);
            QFile::remove(ancien);
            QString seanceAncienne;
            {
                TSuiviSession avant(ancien);
                avant.demarre();
                avant.noteModification();
                seanceAncienne = avant.etat().FSeance;
            }
            if (duCollegue && !donneAUnCollegue(ancien))
                return preparationRefusee("celui d'un collègue");
            const std::optional<TEtatSession> lu =
                lisEtatSessionDuCompte(FEmplacements, renvoieEcrivainsDonnees(FEmplacements));
            EXPECT_EQ(lu ? lu->FSeance.toStdString() : std::string(),
                      duCollegue ? std::string() : seanceAncienne.toStdString());
            TSuiviSession suivi(sien);
            suivi.remplaceAncien(ancien);
            suivi.demarre();
            EXPECT_EQ(QFileInfo::exists(ancien), duCollegue);
            const std::optional<TEtatSession> ensuite =
                lisEtatSessionDuCompte(FEmplacements, renvoieEcrivainsDonnees(FEmplacements));
            EXPECT_EQ(ensuite ? ensuite->FSeance : QString(), suivi.etat().FSeance);
        });
}

// The lock file is one that every account of the group may write: whatever witness a run writes
// reads back as written (its run, state, account and holder), and any bytes there, a witness cut
// or garbled included, read as a witness, as none, or as a holder's id, never more.
TEST(SuiviSession, LeTemoinSeRelitTelQuIlAEteEcritEtRienDePlus)
{
    zk::TAleatoire::fixeGraine(20261216);
    const auto texte = [](int aLongueur) {
        QString t;
        for (int i = 0; i < aLongueur; ++i)
            t += QChar(zk::TAleatoire::entier(4) == 0 ? u"\n%=é-"[zk::TAleatoire::entier(5)]
                                                      : QChar(u'a' + zk::TAleatoire::entier(26)));
        return t;
    };
    const TTemoinSeance::TEtat etats[] = {TTemoinSeance::TEtat::suivi, TTemoinSeance::TEtat::perdu,
                                          TTemoinSeance::TEtat::propre};
    for (int i = 0; i < 300; ++i) {
        TTemoinSeance t;
        t.FEtat = etats[zk::TAleatoire::entier(3)];
        t.FSeance = t.FEtat == TTemoinSeance::TEtat::propre && zk::TAleatoire::entier(4) == 0
                        ? QString()
                        : texte(zk::TAleatoire::entreBornes(1, 60));
        t.FCompte = zk::TAleatoire::entier(3) == 0 ? -1 : zk::TAleatoire::entier(1 << 30);
        t.FTenant = zk::TAleatoire::entier(3) == 0 ? -1 : zk::TAleatoire::entier(1 << 30);
        const QByteArray octets = octetsTemoin(t);
        const std::optional<TTemoinSeance> relu = lisTemoin(octets);
        ASSERT_TRUE(relu) << i;
        EXPECT_EQ(*relu, t) << i;
        EXPECT_EQ(lisTenant(octets), t.FTenant) << i;
        EXPECT_EQ(lisTenant(temoinALaPrise(octets)), qint64{::geteuid()}) << i;
        // Cut anywhere, or one byte changed: a witness, none, or a holder, and nothing else.
        QByteArray abime = octets.left(zk::TAleatoire::entier(static_cast<int>(octets.size()) + 1));
        if (!abime.isEmpty())
            abime[zk::TAleatoire::entier(static_cast<int>(abime.size()))] =
                static_cast<char>(zk::TAleatoire::entier(256));
        if (const std::optional<TTemoinSeance> lu = lisTemoin(abime))
            EXPECT_TRUE(!lu->FSeance.isEmpty() || lu->FEtat == TTemoinSeance::TEtat::propre) << i;
        EXPECT_GE(lisTenant(abime), -1) << i;
    }
}

TEST(SuiviSession, RelitCeQuIlAEcritEtIgnoreLeReste)
{
    DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.session"));
    EXPECT_FALSE(lisEtatSession(fichier));
    TSuiviSession suivi(fichier);
    suivi.noteSauvegarde(); // not begun: nothing written
    EXPECT_FALSE(QFileInfo::exists(fichier));
    suivi.demarre(QStringLiteral("/a/b=c\nd é.hrxdonnees"));
    suivi.noteSauvegarde();
    EXPECT_FALSE(modifieDepuisSauvegarde(*lisEtatSession(fichier)));
    suivi.noteModification();
    suivi.noteModification(); // the first change since the save only
    EXPECT_TRUE(modifieDepuisSauvegarde(*lisEtatSession(fichier)));
    suivi.reservePasseSauvegardeAutomatique();
    suivi.notePasseSauvegardeAutomatique();
    suivi.noteSauvegardeAutomatique(QStringLiteral("/x/y%z.hrxdonnees"));
    suivi.noteCopieSecours(QStringLiteral("/x/secours"));
    const auto relu = lisEtatSession(fichier);
    ASSERT_TRUE(relu);
    EXPECT_EQ(*relu, suivi.etat());
    // The autosave kept its pass's number.
    EXPECT_EQ(relu->FNumero, 4u);
    EXPECT_EQ(relu->FNumeroSauvegardeAutomatique, 3u);
    EXPECT_EQ(relu->FNumeroModification, 2u);
    EXPECT_EQ(relu->FNumeroPasse, 3u);
    EXPECT_EQ(relu->FReportee, QStringLiteral("/a/b=c\nd é.hrxdonnees"));
    EXPECT_FALSE(relu->FFinPropre);
    suivi.noteFinPropre();
    EXPECT_TRUE(lisEtatSession(fichier)->FFinPropre);

    const QByteArray bon = lireOctets(fichier);
    // Written by a run that did not note its changes: taken as changed, whatever its last step,
    // a save included.
    ecrireOctets(fichier, QByteArray(bon).replace("modification=2\n", ""));
    ASSERT_TRUE(lisEtatSession(fichier));
    EXPECT_TRUE(modifieDepuisSauvegarde(*lisEtatSession(fichier)));
    ecrireOctets(fichier, QByteArray("horaxis-session 1\ndebut=2026-03-30T08:15:30.000\nnumero=2\nsauvegarde=2\n"
                                     "dateSauvegarde=2026-03-30T09:42:10.000\nfin=interrompue\n"));
    ASSERT_TRUE(lisEtatSession(fichier));
    EXPECT_TRUE(modifieDepuisSauvegarde(*lisEtatSession(fichier)));
    for (const QByteArray &mauvais :
         {QByteArray("autre chose\n"), QByteArray(bon).replace("numero=4", "numero=2"),
          QByteArray(bon).replace("fin=propre", "fin=peut-etre"), QByteArray(bon).replace("numero=4", "numero=x"),
          QByteArray(bon).replace("numero=4", "numero"), QByteArray(bon).append(QByteArray(70000, 'a'))}) {
        ecrireOctets(fichier, mauvais);
        EXPECT_FALSE(lisEtatSession(fichier)) << mauvais.left(200).toStdString();
    }
    // One that another user could have written is not read.
    ecrireOctets(fichier, bon);
    ASSERT_TRUE(lisEtatSession(fichier));
    ASSERT_TRUE(CopiesDeSecours::mode(fichier, 0666));
    EXPECT_FALSE(lisEtatSession(fichier));
}

// A record refused for its mode (one that others could write, or nobody could read) is written
// private at the run's next step: the next start reads it again.
TEST(SuiviSession, UnSuiviRefuseSeRepareALaProchaineEcriture)
{
    DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.session"));
    for (const mode_t refuse : {mode_t{0666}, mode_t{0}, mode_t{0644}})
        essaieLigne(QStringLiteral("mode %1").arg(refuse, 4, 8, QLatin1Char('0')), [&] {
            TSuiviSession ancien(fichier);
            ancien.demarre();
            ASSERT_TRUE(CopiesDeSecours::mode(fichier, refuse));
            TSuiviSession suivi(fichier);
            suivi.demarre();
            ASSERT_TRUE(CopiesDeSecours::mode(fichier, refuse));
            suivi.noteModification();
            struct stat etat
            {};
            ASSERT_EQ(::stat(QFile::encodeName(fichier).constData(), &etat), 0);
            EXPECT_EQ(etat.st_mode & 07777, 0600u);
            ASSERT_TRUE(lisEtatSession(fichier));
            EXPECT_TRUE(modifieDepuisSauvegarde(*lisEtatSession(fichier)));
        });
}

// An autosave pass keeps the number it took when it read the data: a save taken before it is
// noted comes after it, and its backup is no work newer than that save.
TEST(SuiviSession, UnePasseGardeLeNumeroDeSaLecture)
{
    DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("NE_SURTOUT_PAS_EFFACER.session"));
    TSuiviSession suivi(fichier);
    suivi.demarre();
    suivi.noteModification();
    suivi.reservePasseSauvegardeAutomatique();
    suivi.noteSauvegarde();
    suivi.notePasseSauvegardeAutomatique();
    suivi.noteSauvegardeAutomatique(QStringLiteral("/s/avant.hrxdonnees"));
    const auto relu = lisEtatSession(fichier);
    ASSERT_TRUE(relu);
    EXPECT_LT(relu->FNumeroSauvegardeAutomatique, relu->FNumeroSauvegarde);
    EXPECT_EQ(renvoieTravailNonSauve(*relu).toStdString(), "");
    // The next pass, after the save, is newer work.
    suivi.reservePasseSauvegardeAutomatique();
    suivi.notePasseSauvegardeAutomatique();
    suivi.noteSauvegardeAutomatique(QStringLiteral("/s/apres.hrxdonnees"));
    EXPECT_EQ(renvoieTravailNonSauve(*lisEtatSession(fichier)).toStdString(), "/s/apres.hrxdonnees");
}

// A run that cannot write its record says so at once, and again once it can; its witness in the
// lock file tells the next start whether the record speaks for it. Where it does not, the start
// says that the changes since the data file's last write may be lost, with that date and time.
TEST_F(CopiesDeSecours, UnSuiviQuiNeSuitPlusEstDitAuDemarrage)
{
    const QString session = renvoieNomFichierSession(FEmplacements);
    const QString perdues = QStringLiteral("depuis le dernier enregistrement de votre fichier de données, le "
                                           "29/03/2026 à 10:00, ont pu être perdues");
    struct Cas
    {
        const char *nom;
        std::function<void(TSuiviSession &)> etapes;
        const char *dit; // empty: nothing said
        bool signale;    // the run told that its record does not keep up, last
    };
    const auto refuse = [](TSuiviSession::TSuppression aSuppression) {
        return [aSuppression](TSuiviSession &s) {
            TSuiviSession::fixeRefusEcriture(QStringLiteral("le disque est plein"), aSuppression);
            s.noteModification();
            TSuiviSession::fixeRefusEcriture(QString());
        };
    };
    const Cas cas[] = {
        {"nothing changed", [](TSuiviSession &) {}, "", false},
        {"read-only folder: the record that said nothing changed stays", refuse(TSuiviSession::TSuppression::refusee),
         "", true},
        {"full folder: the record is removed", refuse(TSuiviSession::TSuppression::possible), "", true},
        {"the record writable again",
         [&](TSuiviSession &s) {
             refuse(TSuiviSession::TSuppression::refusee)(s);
             s.noteSauvegarde();
             s.noteModification();
         },
         "n'ont pas pu être gardées", false},
        {"a clean end that could not be written, after a change noted",
         [&](TSuiviSession &s) {
             s.noteModification();
             TSuiviSession::fixeRefusEcriture(QStringLiteral("le disque est plein"),
                                              TSuiviSession::TSuppression::refusee);
             s.noteFinPropre();
             TSuiviSession::fixeRefusEcriture(QString());
         },
         "", true},
        {"the record refused for its mode", [&](TSuiviSession &) { ASSERT_TRUE(mode(session, 0666)); }, "", false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(session);
        // The run before, which ended cleanly, nothing changed.
        {
            TSuiviSession avant(session);
            avant.demarre();
            avant.noteFinPropre();
        }
        QByteArray temoin;
        QStringList signalements;
        TSuiviSession suivi(session, [&temoin](const QByteArray &aOctets) {
            temoin = aOctets;
            return true;
        });
        suivi.fixeQuandSuiviPerdu([&signalements](const QString &aRaison) { signalements << aRaison; });
        suivi.demarre();
        c.etapes(suivi);
        EXPECT_EQ(suivi.suiviPerdu(), c.signale);
        if (c.signale) {
            EXPECT_FALSE(signalements.isEmpty()) << "no signal for the status bar";
            EXPECT_EQ(signalements.value(0).toStdString(), "le disque est plein");
        }

        const TReleveDemarrage releve = releveDemarrage(FEmplacements, temoin);
        const auto perdu = renvoieTravailPerdu(donnees(), releve);
        const QString texte = perdu ? messageTravailPerdu(*perdu) : QString();
        if (perdu)
            std::printf("%s\n", qPrintable(texte));
        const bool muet = QByteArray(c.nom).startsWith("read") || QByteArray(c.nom).startsWith("full") ||
                          QByteArray(c.nom).endsWith("mode");
        EXPECT_EQ(perdu.has_value(), *c.dit != '\0' || muet) << texte.toStdString();
        EXPECT_TRUE(texte.contains(muet ? perdues : QString::fromUtf8(c.dit))) << texte.toStdString();
        // Without the witness (an older run's lock), the record is all there is.
        EXPECT_EQ(releveDemarrage(FEmplacements).FSuiviMuet, false);
    }
    // A witness that an older run left, under a newer run's record (its lock refused): the record speaks.
    TSuiviSession ancien(session, [](const QByteArray &) { return true; });
    ancien.demarre();
    const QByteArray temoinAncien = octetsTemoin({QStringLiteral("1-1-0"), TTemoinSeance::TEtat::suivi});
    EXPECT_FALSE(releveDemarrage(FEmplacements, temoinAncien).FSuiviMuet);
    EXPECT_TRUE(releveDemarrage(FEmplacements, temoinAncien).FSession);
}

// In a data folder her group shares, what a colleague put at the record's name is never written
// through nor replaced, nor removed when the record cannot be written: the run says at once that
// it cannot note her changes, naming his entry. After a kill, the next start says that the record
// could not be read and why, whatever her run's witness says, not that her changes could not be
// noted.
TEST_F(CopiesDeSecours, CeQuUnCollegueAPoseAuNomDuSuiviResteTelQuelEtEstDit)
{
    EntreesPlantees plantees(FDossier.racine());
    const QString session = renvoieNomFichierSession(FEmplacements);
    // Not sticky: he could remove her record, and she his entry.
    ASSERT_TRUE(mode(renvoieRepertoireDonnees(FEmplacements), 02770));
    for (const EntreePlantee entree :
         {EntreePlantee::lienVersSesNotes, EntreePlantee::lienPendant, EntreePlantee::fichierDUnAutre})
        for (const bool ecritAvant : {false, true}) {
            // Put before her run began, or after it wrote its record (her run's witness then says
            // that it keeps up).
            const std::string ligne =
                std::string(EntreesPlantees::nom(entree)) + (ecritAvant ? ", posé après son écriture" : "");
            essaieLigne(ligne, [&] {
                QFile::remove(session);
                QByteArray temoin;
                QStringList signalements;
                TSuiviSession suivi(session, [&temoin](const QByteArray &aOctets) {
                    temoin = aOctets;
                    return true;
                });
                suivi.fixeQuandSuiviPerdu([&signalements](const QString &aRaison) { signalements << aRaison; });
                if (ecritAvant) {
                    suivi.demarre();
                    suivi.noteModification();
                    QFile::remove(session);
                }
                if (!plantees.pose(entree, session))
                    return preparationRefusee(ligne);
                if (!ecritAvant) {
                    suivi.demarre();
                    suivi.noteModification();
                    EXPECT_TRUE(suivi.suiviPerdu());
                    ASSERT_FALSE(signalements.isEmpty()) << "nothing told to the status bar";
                    EXPECT_TRUE(signalements.constLast().contains(nomAutreUtilisateur()))
                        << signalements.constLast().toStdString();
                    EXPECT_EQ(lisTemoin(temoin)->FEtat, TTemoinSeance::TEtat::perdu);
                }
                plantees.verifie();

                const TReleveDemarrage releve = releveDemarrage(FEmplacements, temoin);
                const auto perdu = renvoieTravailPerdu(donnees(), releve);
                ASSERT_TRUE(perdu);
                const QString texte = messageTravailPerdu(*perdu);
                std::printf("%s\n", qPrintable(texte));
                EXPECT_TRUE(texte.contains(QStringLiteral("«\u00A0%1\u00A0», n'a pas pu être lu, car ").arg(session)))
                    << texte.toStdString();
                EXPECT_TRUE(texte.contains(nomAutreUtilisateur())) << texte.toStdString();
                EXPECT_FALSE(texte.contains(QStringLiteral("non suivies"))) << texte.toStdString();
                EXPECT_TRUE(texte.contains(QStringLiteral("le 29/03/2026 à 10:00, ont pu être perdues")))
                    << texte.toStdString();
                plantees.verifie();
            });
        }
}

// After a run that ended badly, work that the start may not offer is told, with the reason and
// where it lies: the autosave that the record names, in a backup folder since opened to others,
// or the autosave's file left beside the data file because its copy was refused.
TEST_F(CopiesDeSecours, LeTravailRefuseEstSignale)
{
    const QString session = renvoieNomFichierSession(FEmplacements);
    const QString repertoire = renvoieRepertoireSauvegarde(FEmplacements);
    ASSERT_TRUE(mode(repertoire, 0700));
    const QString autosave =
        TSauvegardeAutomatique::sauveOctetsDansLesBackups(FEmplacements, TModesFonctionnement::tmfNormal, "travail");
    {
        TSuiviSession suivi(session);
        suivi.demarre();
        suivi.noteSauvegardeAutomatique(autosave);
    }
    EXPECT_TRUE(renvoieTravauxRefuses(FEmplacements).empty());
    ASSERT_TRUE(offre());

    ASSERT_TRUE(mode(repertoire, 0777));
    EXPECT_FALSE(offre());
    const std::vector<TTravailRefuse> refuses = renvoieTravauxRefuses(FEmplacements);
    ASSERT_EQ(refuses.size(), 1U);
    const TTravailRefuse *refuse = &refuses.front();
    EXPECT_EQ(refuse->FChemin, autosave);
    EXPECT_TRUE(refuse->FDansLesSauvegardes);
    const QString texte = messageTravailRefuse(*refuse);
    std::printf("%s\n", qPrintable(texte));
    EXPECT_TRUE(texte.contains(QStringLiteral("d'autres utilisateurs peuvent y écrire")));
    EXPECT_TRUE(texte.contains(autosave));
    EXPECT_TRUE(texte.contains(QStringLiteral("Restaurer un fichier de données sauvegardé automatiquement")));

    // The next autosave is refused there, and writes nothing beside the data file either.
    {
        TSuiviSession suivi(session);
        suivi.demarre();
        suivi.noteSauvegardeAutomatique(autosave);
    }
    try {
        TSauvegardeAutomatique::sauveOctetsDansLesBackups(FEmplacements, TModesFonctionnement::tmfNormal,
                                                          "travail suivant");
        ADD_FAILURE() << "written in a folder others may write";
    } catch (const zk::Exception &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("d'autres utilisateurs peuvent y écrire")))
            << e.message().toStdString();
    }
    EXPECT_EQ(tout(repertoire), QStringList{QFileInfo(autosave).fileName()});
    EXPECT_FALSE(QFileInfo::exists(renvoieNomFichierTemporaire(FEmplacements)));
    // The autosave's file that an older run left there is told with the record's autosave.
    ecrireOctets(renvoieNomFichierTemporaire(FEmplacements), "travail suivant");
    const std::vector<TTravailRefuse> deux = renvoieTravauxRefuses(FEmplacements);
    ASSERT_EQ(deux.size(), 2U);
    EXPECT_EQ(deux.front().FChemin, autosave);
    const TTravailRefuse *temporaire = &deux.back();
    EXPECT_EQ(temporaire->FChemin, renvoieNomFichierTemporaire(FEmplacements));
    EXPECT_EQ(lireOctets(temporaire->FChemin), QByteArray("travail suivant"));
    std::printf("%s\n", qPrintable(messageTravailRefuse(*temporaire)));
    EXPECT_TRUE(messageTravailRefuse(*temporaire).contains(renvoieNomFichierTemporaire(FEmplacements)));
    // The start's cleaning keeps it aside, out of the next autosave's way, and still tells it.
    QFile::remove(session);
    nettoieFichiersTemporaires(FEmplacements);
    const std::vector<TTravailRefuse> garde = renvoieTravauxRefuses(FEmplacements);
    ASSERT_EQ(garde.size(), 1U);
    const TTravailRefuse *aPart = &garde.front();
    EXPECT_TRUE(estNomFichierNonSauvegarde(QFileInfo(aPart->FChemin).fileName())) << aPart->FChemin.toStdString();
    EXPECT_EQ(lireOctets(aPart->FChemin), QByteArray("travail suivant"));
    ASSERT_TRUE(mode(repertoire, 0700));
}

// Before a restore or a recovery, the data file is kept in the first place that reading admits:
// among the backups, else beside the data file, else in the user's state folder; outside the
// backups under a name that the rotation never counts, that never replaces another file, and
// that « Récupérer un fichier de données » accepts (a damaged file keeps its own name). The
// place announced before is the place written, the copy is 0600 with the file's bytes and date.
TEST_F(CopiesDeSecours, LaCopieAvantRemplacementVaOuElleSeraRelue)
{
    const MasqueCreation masque(022);
    enum class Lieu { sauvegardes, donnees, etat };
    struct Cas
    {
        const char *nom;
        bool lienDonnees;     // the data folder a link into a folder others may write
        bool lienSauvegardes; // the backup folder a link into a folder others may write
        bool nomPris;         // a file already has the copy's name
        bool immuable;        // the backup folder, admitted, takes no file
        TModesFonctionnement modeFonctionnement;
        Lieu lieu;
        const char *prefixe; // of the name, before a backup's
        TRemplacementPar par = TRemplacementPar::restauration;
    };
    const auto normal = TModesFonctionnement::tmfNormal;
    const auto illisible = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
    const Cas cas[] = {
        {"backup folder admitted", false, false, false, false, normal, Lieu::sauvegardes, "avant_restauration_"},
        {"backup folder admitted, a recovery", false, false, false, false, normal, Lieu::sauvegardes,
         "avant_recuperation_", TRemplacementPar::recuperation},
        {"backup folder refused", false, true, false, false, normal, Lieu::donnees, "remplace_"},
        {"backup folder refused, a recovery", false, true, false, false, normal, Lieu::donnees, "remplace_",
         TRemplacementPar::recuperation},
        {"backup folder refused, the name taken", false, true, true, false, normal, Lieu::donnees, "remplace_"},
        {"backup folder refused, data file unreadable", false, true, false, false, illisible, Lieu::donnees,
         "endommage_"},
        {"backup folder admitted, taking no file", false, false, false, true, normal, Lieu::donnees, "remplace_"},
        {"beside the data file refused too", true, true, false, false, normal, Lieu::etat, "remplace_"},
    };
    int numero = 0;
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const QString racine = FDossier.chemin(QStringLiteral("cas%1").arg(++numero));
            const QString partage = racine + QStringLiteral("/partage");
            ASSERT_TRUE(QDir().mkpath(partage + QStringLiteral("/sauvegardes")) &&
                        QDir().mkpath(partage + QStringLiteral("/donnees")));
            const QString dossier = racine + QStringLiteral("/donnees");
            if (c.lienDonnees)
                ASSERT_TRUE(QFile::link(partage + QStringLiteral("/donnees"), dossier));
            else
                ASSERT_TRUE(QDir().mkpath(dossier));
            const QString sauvegardes = dossier + QStringLiteral("/sauvegardes");
            if (c.lienSauvegardes && !c.lienDonnees)
                ASSERT_TRUE(QFile::link(partage + QStringLiteral("/sauvegardes"), sauvegardes));
            else
                ASSERT_TRUE(QDir().mkpath(sauvegardes));
            // Through a link of the data folder, the backup folder inside it is refused as others may write it.
            ASSERT_TRUE(mode(partage, 0777) && mode(partage + QStringLiteral("/sauvegardes"), 0700) &&
                        mode(sauvegardes, c.lienDonnees ? 0777 : 0700));
            const TEmplacementsFichiers emplacements(dossier);
            const QString fichier = renvoieNomFichierDonnees(emplacements);
            ecrireOctets(fichier, "avant");
            {
                QFile f(fichier);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite) &&
                            f.setFileTime(DATE_DONNEES, QFileDevice::FileModificationTime));
            }
            std::optional<DossierImmuable> immuable;
            if (c.immuable && !immuable.emplace(sauvegardes).pose())
                return ligneSautee(c.nom, DossierImmuable::RAISON_IMPOSSIBLE);
            const std::vector<zk::TDossierPrive> secours = renvoieLieuxSecours(emplacements);
            const QString attendu = c.lieu == Lieu::sauvegardes ? renvoieRepertoireSauvegarde(emplacements)
                                    : c.lieu == Lieu::donnees   ? renvoieRepertoireDonnees(emplacements)
                                                                : secours.at(1).chemin();
            QDateTime date = DATE_DONNEES;
            if (c.nomPris) {
                ecrireOctets(attendu + QLatin1String(c.prefixe) + renvoieNomFichierBackup(date), "pas à moi");
                date = date.addSecs(1);
            }
            const QString annonce = renvoieCopieAvantRemplacement(fichier, c.modeFonctionnement, c.par, emplacements);
            const QString copie = conserveAvantRemplacement(fichier, c.modeFonctionnement, c.par, emplacements);
            EXPECT_EQ(copie.toStdString(),
                      (attendu + QLatin1String(c.prefixe) + renvoieNomFichierBackup(date)).toStdString());
            // A folder admitted that refuses the write is known only once written to: the box that
            // reports the restore names the place that took the copy.
            EXPECT_EQ(annonce, c.immuable ? renvoieRepertoireSauvegarde(emplacements) +
                                                renvoieNomCopie(TGenreCopie::avantRestauration, date)
                                          : copie);
            EXPECT_EQ(lireOctets(copie), QByteArray("avant"));
            EXPECT_EQ(modeDe(copie), 0600);
            EXPECT_EQ(QFileInfo(copie).lastModified(), DATE_DONNEES);
            if (c.nomPris)
                EXPECT_EQ(lireOctets(attendu + QLatin1String(c.prefixe) + renvoieNomFichierBackup(DATE_DONNEES)),
                          QByteArray("pas à moi"));
            // Nothing where reading refuses; the rotation never sees it, among the backups or not.
            if (c.lienSauvegardes)
                EXPECT_TRUE(tout(partage + QStringLiteral("/sauvegardes")).isEmpty() && tout(sauvegardes).isEmpty());
            EXPECT_FALSE(listeFichiersBackup(QFileInfo(copie).absolutePath()).contains(QFileInfo(copie).fileName()));
            if (c.lieu == Lieu::etat)
                EXPECT_EQ(raisonSauvegardeNonSure(copie, emplacements).toStdString(), "");
            // What the boxes say of it: nothing more among the backups, the full path elsewhere, with
            // « Récupérer » only for a file it takes back.
            const QString message = messageCopieHorsSauvegardes(copie, emplacements);
            std::printf("%s\n", qPrintable(message));
            EXPECT_EQ(message.isEmpty(), c.lieu == Lieu::sauvegardes);
            if (c.lieu != Lieu::sauvegardes) {
                EXPECT_TRUE(message.contains(QStringLiteral("«\u00A0%1\u00A0»").arg(copie))) << message.toStdString();
                EXPECT_EQ(message.contains(QStringLiteral("d'autres utilisateurs peuvent y écrire")),
                          c.lienSauvegardes);
                EXPECT_EQ(message.contains(QStringLiteral("Récupérer un fichier de données")),
                          c.modeFonctionnement == normal);
            }
            immuable.reset();
            ASSERT_TRUE(mode(partage, 0700) && mode(sauvegardes, 0700));
        });
}

namespace {

std::atomic<int> relectures{0};

// Counts the copies that the read-back checks, for the test's lifetime.
class CompteRelectures
{
public:
    CompteRelectures()
    {
        relectures = 0;
        fixeCrochetRelectureSauvegarde([](const QString &) { ++relectures; });
    }
    ~CompteRelectures() { fixeCrochetRelectureSauvegarde(nullptr); }
    CompteRelectures(const CompteRelectures &) = delete;
    CompteRelectures &operator=(const CompteRelectures &) = delete;
};

} // namespace

// After a run killed before any copy, the user's own folder of the temporary folder full of
// emergency copies' names: refused (another user made it first, or others may write it), it is
// checked once and nothing in it is looked at, however many names it holds; admitted, its names
// are tried from the newest down, the first one read back is offered.
TEST_F(CopiesDeSecours, UnLieuPleinDeNomsNEstVuQuUneFois)
{
    constexpr int NOMS = 400;
    const QString fixe = FDossier.chemin(QStringLiteral("tmp/Horaxis-%1").arg(::geteuid()));
    struct Cas
    {
        const char *nom;
        std::function<bool(const QString &aDossier)> gate; // false: cannot be tried here
        bool admis;
    };
    const Cas cas[] = {
        {"her own", [](const QString &) { return true; }, true},
        {"writable by all", [](const QString &d) { return mode(d, 0777); }, false},
        {"another user's", [](const QString &d) { return donneAUnAutreUtilisateur(d); }, false},
    };
    const QString session = renvoieNomFichierSession(FEmplacements);
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        videLieux();
        // The run saved, then wrote its copies: not one noted (its record's folder full).
        {
            TSuiviSession suivi(session);
            suivi.demarre();
            suivi.noteSauvegarde();
            suivi.noteModification();
        }
        QString derniere;
        for (int i = 0; i < NOMS; ++i)
            derniere = ecrisCopie(2, renvoieNomFichierSecours(DATE_DONNEES.addSecs(60 * (i + 1))));
        if (!c.gate(fixe)) {
            preparationRefusee(c.nom);
            continue;
        }
        const CompteRelectures compte;
        // What the start asks.
        const auto recente = offre();
        const std::vector<TTravailRefuse> refuses = renvoieTravauxRefuses(FEmplacements);
        const auto perdu = renvoieTravailPerdu(donnees(), FEmplacements);
        (void)nettoieFichiersTemporaires(FEmplacements);
        EXPECT_LE(relectures.load(), 3) << "names checked one by one";
        EXPECT_EQ(recente ? recente->FChemin.toStdString() : std::string(), c.admis ? derniere.toStdString() : "");
        EXPECT_TRUE(refuses.empty());
        // Nothing of that run lies where the start may read it: its changes are lost, and told.
        EXPECT_EQ(perdu.has_value(), !c.admis);
    }
}

// A run killed after its last save and before any copy: the next start says since when its
// changes are lost; not after a clean end, nor when a copy of the session holds them, nor when
// it changed nothing since its last save.
TEST_F(CopiesDeSecours, LesModificationsPerduesSansCopieSontDites)
{
    const QString session = renvoieNomFichierSession(FEmplacements);
    const QDateTime debut(QDate(2026, 3, 30), QTime(8, 15, 30));
    const QDateTime enregistrement(QDate(2026, 3, 30), QTime(9, 42, 10));
    const QString autosave = renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(enregistrement);
    const QString aPart = renvoieRepertoireDonnees(FEmplacements) + renvoieNomFichierNonSauvegarde(enregistrement);
    const QString autosaveAvant =
        renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierBackup(enregistrement.addSecs(-60));
    const QString secours = renvoieRepertoireSauvegarde(FEmplacements) + renvoieNomFichierSecours(enregistrement);
    const QString ini = renvoieNomFichierIni(FEmplacements);
    const auto date = [](const QString &aChemin, const QDateTime &aDate) {
        QFile f(aChemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(aDate, QFileDevice::FileModificationTime));
    };
    using Etapes = std::function<void(TSuiviSession &)>;
    struct Cas
    {
        const char *nom;
        Etapes etapes;                    // none: no record
        QString copie;                    // a copy of the session's work, written now
        const char *depuis;               // empty: nothing said
        std::function<void()> apres = {}; // once the copy and the record are written
        const char *refusee = "";         // the copy she refused, told as it stays
    };
    const Cas cas[] = {
        {"no record", nullptr, QString(), ""},
        {"killed after a save",
         [&](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteModification();
         },
         QString(), "faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées"},
        {"killed before any save", [](TSuiviSession &s) { s.noteModification(); }, QString(),
         "faites depuis son début, le 30/03/2026 à 08:15, n'ont pas pu être gardées"},
        {"killed after a save, nothing changed since", [&](TSuiviSession &s) { s.noteSauvegarde(); }, QString(), ""},
        {"killed before any save, nothing changed", [](TSuiviSession &) {}, QString(), ""},
        {"an autosave after the save",
         [&](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteSauvegardeAutomatique(autosave);
         },
         autosave, ""},
        {"a save after the autosave",
         [&](TSuiviSession &s) {
             s.noteSauvegardeAutomatique(autosaveAvant);
             s.noteSauvegarde();
             s.noteModification();
         },
         autosaveAvant, "faites depuis le 30/03/2026 à 09:42"},
        // There but not offered: told, with where it lies.
        {"an autosave the record could not note",
         [](TSuiviSession &s) { s.noteModification(); },
         autosave,
         "depuis le début de cette séance, le 30/03/2026 à 08:15, ne sont pas dans votre fichier de données",
         {},
         "qui ne vous a pas été proposée"},
        {"an emergency copy the record could not note",
         [](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteModification();
         },
         secours, ""},
        {"an emergency copy she refused at this run's start, then a change",
         [](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteModification();
         },
         secours, "faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées",
         [&] { ASSERT_TRUE(memoriseSauvegardeRefusee(ini, secours)); }, "que vous avez refusée"},
        {"the autosave it noted, then her « Non » to it",
         [&](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteModification();
             s.noteSauvegardeAutomatique(autosave);
         },
         autosave, "faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées",
         [&] { ASSERT_TRUE(memoriseSauvegardeRefusee(ini, autosave)); }},
        {"her « Non » to an autosave at a start, then that run killed with a change",
         [](TSuiviSession &s) { s.noteModification(); }, autosave, "faites depuis son début",
         [&] { ASSERT_TRUE(memoriseSauvegardeRefusee(ini, autosave)); }, "que vous avez refusée"},
        {"an earlier run's copy offered again (left unanswered), then a change",
         [&](TSuiviSession &s) {
             s.demarre(secours);
             s.noteModification();
         },
         secours, "faites depuis son début, le 30/03/2026 à 09:42, n'ont pas pu être gardées",
         [&] { date(secours, debut.addDays(-1)); }},
        {"another account's backup written after the save",
         [&](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteModification();
         },
         autosave, "faites depuis le 30/03/2026 à 09:42 n'ont pas pu être gardées",
         [&] { donneAUnAutreUtilisateur(autosave); }},
        {"the autosave's file kept aside by the start", [](TSuiviSession &s) { s.noteModification(); }, aPart, ""},
        {"clean end",
         [&](TSuiviSession &s) {
             s.noteSauvegarde();
             s.noteFinPropre();
         },
         QString(), ""},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        for (const QString &fichier : {session, autosave, aPart, autosaveAvant, secours, ini})
            QFile::remove(fichier);
        if (!c.copie.isEmpty())
            ecrireOctets(c.copie, "travail");
        if (c.etapes) {
            TSuiviSession suivi(session);
            {
                const zk::THorlogeFixee horloge(debut);
                suivi.demarre();
            }
            const zk::THorlogeFixee horloge(enregistrement);
            c.etapes(suivi);
        }
        if (c.apres)
            c.apres();
        if (QByteArray(c.nom).startsWith("another") && QFileInfo(c.copie).ownerId() == ::geteuid()) {
            preparationRefusee(c.nom);
            continue;
        }
        const auto perdu = renvoieTravailPerdu(donnees(), FEmplacements);
        const QString texte = perdu ? messageTravailPerdu(*perdu) : QString();
        if (perdu)
            std::printf("%s\n", qPrintable(texte));
        EXPECT_EQ(perdu.has_value(), *c.depuis != '\0');
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.depuis))) << texte.toStdString();
        EXPECT_EQ(texte.contains(QString::fromUtf8(c.refusee)), true) << texte.toStdString();
        if (*c.refusee)
            EXPECT_TRUE(texte.contains(c.copie)) << "where it stays";
    }
}

// Of the copies of hers that the start does not offer (written after the run's start, which its
// record could not note), the one named is the newest, whatever order the folder lists them in:
// swept over counts and times drawn with a fixed seed.
TEST_F(CopiesDeSecours, LaCopieNonProposeeNommeeEstLaPlusRecente)
{
    const QString session = renvoieNomFichierSession(FEmplacements);
    const QDateTime debut(QDate(2026, 3, 30), QTime(8, 15, 30));
    zk::TAleatoire::fixeGraine(99);
    for (int tour = 0; tour < 12; ++tour)
        essaieLigne("draw " + std::to_string(tour), [&] {
            videLieux();
            QFile::remove(session);
            {
                TSuiviSession suivi(session);
                const zk::THorlogeFixee horloge(debut);
                suivi.demarre();
                suivi.noteModification();
            }
            const int nombre = zk::TAleatoire::entreBornes(2, 8);
            std::set<int> minutes;
            while (static_cast<int>(minutes.size()) < nombre)
                minutes.insert(zk::TAleatoire::entier(180));
            QString plusRecente;
            for (const int minute : minutes) {
                plusRecente = renvoieRepertoireSauvegarde(FEmplacements) +
                              renvoieNomFichierBackup(QDateTime(QDate(2026, 3, 30), QTime(9, 0)).addSecs(60 * minute));
                ecrireOctets(plusRecente, "travail " + QByteArray::number(minute));
            }
            const auto perdu = renvoieTravailPerdu(donnees(), FEmplacements);
            ASSERT_TRUE(perdu);
            EXPECT_EQ(perdu->FCopieNonProposee.toStdString(), plusRecente.toStdString()) << nombre << " copies";
        });
}

// A run killed while it kept a copy (the data file before a replacement, an emergency copy) left
// the copy's temporary file in the place it was writing: the next start's cleaning removes it
// from each place it admits, and leaves alone one in a place it refuses.
TEST_F(CopiesDeSecours, LeDemarrageRetireLesTemporairesDesCopiesGardees)
{
    const QDateTime date = DATE_DONNEES.addSecs(60);
    const auto temporaire = [](const QString &aDossier, const QString &aCible) {
        const QString chemin = aDossier + zk::TFichierAtomique::nomFichierTemporaire(aCible);
        ecrireOctets(chemin, "coupé");
        return chemin;
    };
    for (int lieu = 0; lieu < 3; ++lieu)
        EXPECT_EQ(renvoieLieuxSecours(FEmplacements).at(lieu).raison(zk::TCreationDossier::avec).toStdString(), "");
    const std::vector<zk::TDossierPrive> lieux = renvoieLieuxSecours(FEmplacements);
    const QString aCote = renvoieRepertoireDonnees(FEmplacements);
    const QStringList retires{
        temporaire(aCote, renvoieNomFichierRemplace(date)),
        temporaire(aCote, renvoieNomFichierEndommage(date)),
        temporaire(lieux.at(0).chemin(), renvoieNomFichierBackup(date)),
        temporaire(lieux.at(0).chemin(), renvoieNomFichierSecours(date)),
        temporaire(lieux.at(1).chemin(), renvoieNomFichierRemplace(date)),
        temporaire(lieux.at(1).chemin(), renvoieNomFichierSecours(date)),
        temporaire(lieux.at(2).chemin(), renvoieNomFichierEndommage(date)),
    };
    // Not a copy's.
    const QStringList laisses{temporaire(lieux.at(1).chemin(), QStringLiteral("notes.txt")),
                              temporaire(aCote, QStringLiteral("notes.txt"))};
    QStringList faits = nettoieFichiersTemporaires(FEmplacements);
    for (const QString &chemin : retires) {
        EXPECT_FALSE(QFileInfo::exists(chemin)) << chemin.toStdString();
        EXPECT_TRUE(faits.contains(chemin)) << chemin.toStdString();
    }
    for (const QString &chemin : laisses)
        EXPECT_TRUE(QFileInfo::exists(chemin)) << chemin.toStdString();

    // The user's own folder of the temporary folder opened to others: nothing removed from it.
    const QString fixe = FDossier.chemin(QStringLiteral("tmp/Horaxis-%1").arg(::geteuid()));
    const QString refuse = temporaire(lieux.at(2).chemin(), renvoieNomFichierRemplace(date));
    ASSERT_TRUE(mode(fixe, 0777));
    faits = nettoieFichiersTemporaires(FEmplacements);
    EXPECT_TRUE(QFileInfo::exists(refuse));
    EXPECT_FALSE(faits.contains(refuse));
    ASSERT_TRUE(mode(fixe, 0700));
}

// Her copy saved elsewhere is read no further than a year may weigh, as every read of a year: one
// noted larger (a file grown since, or a note that lies) is refused before anything is read.
TEST_F(CopiesDeSecours, UneCopieAilleursNeSeLitPasAuDelaDUneAnnee)
{
    const QString chemin = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // Sparse: no disk taken for it.
    ASSERT_TRUE(fichier.resize(zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER + 1));
    fichier.close();
    struct stat etat
    {};
    ASSERT_EQ(::stat(QFile::encodeName(chemin).constData(), &etat), 0);
    TCopieAilleurs copie;
    copie.FChemin = chemin;
    copie.FDate = QDateTime::currentDateTime();
    copie.FPeripherique = etat.st_dev;
    copie.FInode = etat.st_ino;
    copie.FEmpreinte = {etat.st_size, QByteArray(32, '\0')};
    const TCopieAilleursRelue relue = relisCopieAilleurs(copie);
    EXPECT_TRUE(relue.FOctets.isEmpty());
    EXPECT_TRUE(relue.FRaison.contains(QStringLiteral("trop volumineuse"))) << relue.FRaison.toStdString();
}

// Her year saved elsewhere as her record beside the data file names it is taken when her notes name
// none (the first start after an upgrade, or notes that could not be written at that close) or an
// older one, and never on a share that shows one owner, where anybody may write that record.
TEST_F(CopiesDeSecours, LaCopieAilleursDuSuiviCompteQuandSesNotesNEnDisentRien)
{
    TCopieAilleurs copie;
    copie.FChemin = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    copie.FDate = QDateTime::currentDateTime();
    copie.FPeripherique = 1;
    copie.FInode = 2;
    copie.FEmpreinte = zk::TEmpreinteOctets::de("copie");
    {
        TSuiviSession suivi(renvoieNomFichierSession(FEmplacements));
        suivi.demarre();
        suivi.noteCopieAilleurs(copie);
    }
    struct stat dossier
    {};
    ASSERT_EQ(::stat(QFile::encodeName(renvoieRepertoireDonnees(FEmplacements)).constData(), &dossier), 0);
    TCopieAilleurs plusRecente = copie;
    plusRecente.FChemin = FDossier.chemin(QStringLiteral("cle2/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    plusRecente.FDate = copie.FDate.addSecs(60);
    TCopieAilleurs plusAncienne = plusRecente;
    plusAncienne.FDate = copie.FDate.addSecs(-60);
    enum class Notes { aucune, sansCopie, copiePlusRecente, copiePlusAncienne };
    struct Cas
    {
        const char *nom;
        Notes notes;
        bool partage;
        std::optional<TCopieAilleurs> lue;
    };
    const Cas cas[] = {
        {"sans notes", Notes::aucune, false, copie},
        {"ses notes n'en nomment aucune", Notes::sansCopie, false, copie},
        {"ses notes en nomment une plus récente", Notes::copiePlusRecente, false, plusRecente},
        {"ses notes en nomment une plus ancienne", Notes::copiePlusAncienne, false, copie},
        {"sur un partage à un seul propriétaire", Notes::aucune, true, std::nullopt},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QFile::remove(renvoieNomFichierNotes(FEmplacements));
            if (c.notes != Notes::aucune)
                ASSERT_TRUE(noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de("donnees")));
            if (c.notes == Notes::copiePlusRecente || c.notes == Notes::copiePlusAncienne)
                ASSERT_TRUE(noteCopieAilleursPersonnelle(
                    FEmplacements, c.notes == Notes::copiePlusRecente ? plusRecente : plusAncienne));
            if (c.partage)
                zk::fixeProprietaireUnique(dossier.st_dev, ::geteuid());
            const TReleveDemarrage releve = releveDemarrage(FEmplacements);
            zk::oublieProprietairesASoi();
            EXPECT_EQ(releve.FCopieAilleurs.estNotee(), c.lue.has_value());
            if (c.lue)
                EXPECT_EQ(releve.FCopieAilleurs.FChemin, c.lue->FChemin);
        });
}

// Who saved the data file since her copy elsewhere: in a sticky folder another account saves in
// place, so the owner of a file its group may write names only who made it, never its last writer;
// her notes still know her own bytes, and only those: a later save of other bytes is not hers.
TEST_F(CopiesDeSecours, DansUnDossierCollantLeProprietaireNeDitPasQuiAEnregistre)
{
    TCopieAilleurs copie;
    copie.FChemin = FDossier.chemin(QStringLiteral("cle/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    copie.FDate = DATE_DONNEES.addSecs(-60);
    const QString dossier = renvoieRepertoireDonnees(FEmplacements);
    struct Cas
    {
        const char *nom;
        mode_t dossier;
        mode_t fichier;
        // The bytes of her last save as her notes know them (none: no save noted).
        const char *octetsNotes;
        const char *auteur;
        // On a share that shows her as the one owner of every file.
        bool partage = false;
    };
    const Cas cas[] = {
        {"dossier à elle seule", 0700, 0600, nullptr, "vous"},
        {"partage à un seul propriétaire, ses notes connaissent ces octets", 0700, 0600, "donnees", "vous", true},
        {"partage à un seul propriétaire, enregistré depuis par un collègue", 0700, 0600, "ses donnees",
         "un compte que ce partage ne nomme pas", true},
        {"dossier collant, fichier que le groupe peut écrire", 01770, 0660, nullptr, "une autre séance du programme"},
        {"dossier collant, ses notes connaissent ces octets", 01770, 0660, "donnees", "vous"},
        {"dossier collant, enregistré depuis par un collègue", 01770, 0660, "ses donnees", "une autre séance du programme"},
        {"dossier collant, fichier à elle seule", 01770, 0600, nullptr, "vous"},
        {"dossier du groupe sans collant", 02770, 0660, nullptr, "vous"},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            QFile::remove(renvoieNomFichierNotes(FEmplacements));
            if (c.octetsNotes)
                ASSERT_TRUE(noteSauvegardeDonnees(FEmplacements, zk::TEmpreinteOctets::de(c.octetsNotes)));
            ASSERT_TRUE(mode(dossier, c.dossier));
            ASSERT_TRUE(mode(donnees(), c.fichier));
            struct Oubli
            {
                ~Oubli() { zk::oublieProprietairesASoi(); }
            } oubli;
            struct stat etat
            {};
            ASSERT_EQ(::stat(QFile::encodeName(dossier).constData(), &etat), 0);
            if (c.partage)
                zk::fixeProprietaireUnique(etat.st_dev, ::geteuid());
            const TDonneesDepuisCopieAilleurs depuis =
                donneesDepuisCopieAilleurs(donnees(), copie, releveDemarrage(FEmplacements).FNotes);
            ASSERT_TRUE(depuis.FEnregistreesDepuis);
            EXPECT_EQ(depuis.FAuteur.toStdString(), c.auteur);
        });
    ASSERT_TRUE(mode(dossier, 0700));
}
