// A save killed while it rewrote the data file in place: the data file is half-written, and every
// start, whoever's, offers the newest whole copy of the year that lies on disk, naming its writer,
// until the data file is whole again; never a copy older than the last good save, nor one that
// somebody who may not write the data file could have written. A colleague's file never hides hers,
// and a name's date never outranks a copy truly newer.
#include "src/classes/copies/OffreDonneesIllisibles.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SuiviSession.h"
#include "tests/support/CopieNoteeSienne.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Ecrivains.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

namespace {

// A data folder of the test's own, with its backup folder, and state and temporary folders that
// no other test shares.
struct Lieux
{
    const DossierTemporaire dossier;
    const VariableEnvironnement etat{"XDG_STATE_HOME", dossier.chemin(QStringLiteral("etat"))};
    const VariableEnvironnement temporaire{"TMPDIR", dossier.chemin(QStringLiteral("tmp"))};
    const bool tmpCree = QDir().mkpath(dossier.chemin(QStringLiteral("tmp")));
    const TEmplacementsFichiers emplacements{dossier.chemin(QStringLiteral("donnees"))};
    const QString sauvegardes = renvoieRepertoireSauvegarde(emplacements);
    const bool sauvegardesCree = QDir().mkpath(sauvegardes);
    const QString donnees = renvoieNomFichierDonnees(emplacements);

    // Her whole emergency copy taken at aDate, noted as hers; empty when it could not be dated.
    QString copieSienneNotee(const QDateTime &aDate) const
    {
        const QString sienne = sauvegardes + renvoieNomFichierSecours(aDate);
        ecrireOctets(sienne, "son travail entier");
        if (!fixeDateEcriture(sienne, aDate))
            return QString();
        testsupport::noteCommeSienne(emplacements, sienne);
        return sienne;
    }
};

// The data folder of aLieux on a share that shows her as the one owner of every file, until the end.
class PartageForce
{
public:
    explicit PartageForce(const Lieux &aLieux)
    {
        struct stat dossier
        {};
        FInscrit = ::stat(QFile::encodeName(renvoieRepertoireDonnees(aLieux.emplacements)).constData(), &dossier) == 0;
        if (FInscrit)
            zk::fixeProprietaireUnique(dossier.st_dev, ::geteuid());
    }
    ~PartageForce() { zk::oublieProprietairesASoi(); }
    PartageForce(const PartageForce &) = delete;
    PartageForce &operator=(const PartageForce &) = delete;
    bool inscrit() const { return FInscrit; }

private:
    bool FInscrit = false;
};

} // namespace

TEST(OffreDonneesIllisibles, LaCopieEntiereLaPlusRecenteEstProposeeAvecSonEcrivain)
{
    const Lieux lieux;
    const TEmplacementsFichiers &emplacements = lieux.emplacements;
    const QString &sauvegardes = lieux.sauvegardes;
    ASSERT_EQ(::chmod(QFile::encodeName(renvoieRepertoireDonnees(emplacements)).constData(), 02775), 0);
    const QString &donnees = lieux.donnees;
    const QString session = renvoieNomFichierSession(emplacements);
    const QString ini = renvoieNomFichierIni(emplacements);
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QString sienne = sauvegardes + renvoieNomFichierSecours(maintenant.addSecs(-120));
    const QString collegue = sauvegardes + renvoieNomFichierSecours(maintenant.addSecs(-60));
    const QString sauvegarde = sauvegardes + renvoieNomFichierBackup(maintenant.addSecs(-30));
    // A backup whose name's date is not to be believed: after now, or long after its write.
    const QString future = sauvegardes + QStringLiteral("2099_01_01_00_00_00_NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    const QString renommee = sauvegardes + renvoieNomFichierBackup(maintenant.addSecs(-10));
    // An autosave pass of the second before hers, its name taken: moved on by a second.
    const QString deplacee = sauvegardes + renvoieNomFichierBackup(maintenant.addSecs(-119));
    enum class Attendue { aucune, sienne, collegue, lesDeux };
    // A backup planted beside her copy: its name, its last write, whether it is the colleague's.
    struct Plantee
    {
        QString chemin;
        QDateTime ecriture;
        bool deCollegue;
    };
    struct Cas
    {
        const char *nom;
        bool siennePresente;
        bool sienneEntiere;   // hers reads as a year
        bool deCollegue;      // a colleague's newer emergency copy is there
        bool collegueEntiere; // his reads as a year
        bool collegueAdmis;   // his group lists him: he may write the data file
        bool sauvegardeApres; // a whole backup newer than every emergency copy
        bool enregistreApres; // her record notes a save of the data file after every copy
        bool refusee;         // her « Non » to the copy offered
        Attendue attendue;
        std::optional<Plantee> plantee = std::nullopt;
    };
    const Cas cas[] = {
        {"her save killed in the middle of the rewrite", true, true, false, false, false, false, false, false,
         Attendue::sienne},
        {"his save killed: his copy, named as his", false, false, true, true, true, false, false, false,
         Attendue::collegue},
        {"his copy newer than hers: both named, hers first", true, true, true, true, true, false, false, false,
         Attendue::lesDeux},
        {"his copy not whole: hers, older", true, true, true, false, true, false, false, false, Attendue::sienne},
        {"an account outside the group: never offered", false, false, true, true, false, false, false, false,
         Attendue::aucune},
        {"a whole backup newer: the last good save", true, true, false, false, false, true, false, false,
         Attendue::aucune},
        {"her save noted after the copy: the ordinary unreadable file", true, true, false, false, false, false, true,
         false, Attendue::aucune},
        {"hers not whole, nothing older", true, false, false, false, false, false, false, false, Attendue::aucune},
        {"refused by her: named, not offered again", true, true, false, false, false, false, false, true,
         Attendue::sienne},
        {"his backup named in the future, copied there just now", true, true, false, false, true, false, false, false,
         Attendue::sienne, Plantee{future, maintenant, true}},
        {"his backup named long after its write", true, true, false, false, true, false, false, false, Attendue::sienne,
         Plantee{renommee, maintenant.addSecs(-3600), true}},
        {"his whole backup, truly newer: the last good save", true, true, false, false, true, false, false, false,
         Attendue::aucune, Plantee{sauvegarde, maintenant.addSecs(-30), true}},
        {"her backup renamed to a date in the future", true, true, false, false, false, false, false, false,
         Attendue::sienne, Plantee{future, maintenant.addSecs(-3600), false}},
        {"her backup named long after its write", true, true, false, false, false, false, false, false,
         Attendue::sienne, Plantee{renommee, maintenant.addSecs(-3600), false}},
        {"her backup written before her copy, its name moved on by a taken one", true, true, false, false, false, false,
         false, false, Attendue::sienne, Plantee{deplacee, maintenant.addSecs(-121), false}},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            for (const QString &f : {sienne, collegue, sauvegarde, future, renommee, deplacee, session, ini})
                QFile::remove(f);
            if (c.siennePresente) {
                ecrireOctets(sienne, c.sienneEntiere ? QByteArray("son travail entier") : QByteArray("illisible"));
                ASSERT_TRUE(fixeDateEcriture(sienne, maintenant.addSecs(-120)));
            }
            if (c.deCollegue) {
                ecrireOctets(collegue, c.collegueEntiere ? QByteArray("le sien") : QByteArray("illisible"));
                if (!donneAUnCollegue(collegue))
                    return preparationRefusee(c.nom);
            }
            if (c.sauvegardeApres)
                ecrireOctets(sauvegarde, "une sauvegarde entière");
            if (c.plantee) {
                // Any year of his, whole, under a backup's name.
                ecrireOctets(c.plantee->chemin, "une année entière");
                ASSERT_TRUE(fixeDateEcriture(c.plantee->chemin, c.plantee->ecriture));
                if (c.plantee->deCollegue && !donneAUnCollegue(c.plantee->chemin))
                    return preparationRefusee(c.nom);
            }
            const std::optional<AnnuaireGroupesFactice> annuaire(
                std::in_place, std::map<gid_t, std::set<uid_t>>{
                                   {::getegid(), c.collegueAdmis ? std::set<uid_t>{::geteuid(), autreUtilisateur()}
                                                                 : std::set<uid_t>{::geteuid()}}});
            TSuiviSession suivi(session);
            suivi.demarre();
            suivi.noteModification();
            if (c.siennePresente)
                suivi.noteCopieSecours(sienne);
            if (c.enregistreApres)
                suivi.noteSauvegarde();
            // Half of the bytes over the old file, written after the copies.
            ecrireOctets(donnees, "son trav");
            if (c.refusee)
                ASSERT_TRUE(memoriseSauvegardeRefusee(ini, sienne));
            TReleveDemarrage releve = releveDemarrage(emplacements);
            releve.FLisible = [](const QString &, const QByteArray &aOctets) { return aOctets != "illisible"; };
            QStringList attendues;
            if (c.attendue == Attendue::sienne || c.attendue == Attendue::lesDeux)
                attendues << sienne;
            if (c.attendue == Attendue::collegue || c.attendue == Attendue::lesDeux)
                attendues << collegue;
            // The newest whole copies, hers first, named by the panel whenever they exist, her « Non » or not.
            const std::vector<TSauvegardePlusRecente> entieres = copiesEntieresDonneesIllisibles(donnees, releve);
            QStringList trouvees;
            for (const TSauvegardePlusRecente &e : entieres)
                trouvees << e.FChemin;
            EXPECT_EQ(trouvees.join(u' ').toStdString(), attendues.join(u' ').toStdString());
            // What the start offers, from that one search: never a copy she refused.
            QStringList offertes;
            for (const TSauvegardePlusRecente &o : offresDonneesIllisibles(donnees, entieres, releve))
                offertes << o.FChemin;
            EXPECT_EQ(offertes.join(u' ').toStdString(),
                      c.refusee ? std::string() : attendues.join(u' ').toStdString());
            for (const TSauvegardePlusRecente &entiere : entieres) {
                EXPECT_EQ(entiere.FOctets, lireOctets(entiere.FChemin));
                // Its writer: « vous » only when it is hers.
                const bool sienneTrouvee = entiere.FChemin == sienne;
                EXPECT_EQ(entiere.FAuteur.estSoi(), sienneTrouvee);
                EXPECT_EQ(ecrivainCopie(entiere.FAuteur).toStdString(),
                          sienneTrouvee ? std::string("vous")
                                        : QStringLiteral("un autre compte que le vôtre (%1)")
                                              .arg(zk::nommeUtilisateur(autreUtilisateur()))
                                              .toStdString());
                EXPECT_TRUE(texteCopieEntiere(entiere).contains(QDir::toNativeSeparators(entiere.FChemin)));
            }
        });
}

// On a share that shows one owner, anybody may write her record beside the data file: a save
// noted there after her copy never hides it. Her notes, which only she writes, say when she saved.
// Her copy rewritten since by somebody, its size and date kept, is named, never as written by her.
TEST(OffreDonneesIllisibles, SurUnPartageSeulesSesNotesDatentSonDernierEnregistrement)
{
    struct Cas
    {
        const char *nom;
        bool enregistreAuSuivi;  // a save noted in the record beside the data file, after her copy
        bool enregistreAuxNotes; // her own save noted in her notes, after her copy
        bool proposee;
        bool reecrite = false; // her copy rewritten in place since, dated back
    };
    const Cas cas[] = {
        {"a save forged in her record: her copy still offered", true, false, true},
        {"her own save noted after the copy: nothing offered", false, true, false},
        {"her copy rewritten since by somebody: named, not as hers", false, false, true, true},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            const Lieux lieux;
            const TEmplacementsFichiers &emplacements = lieux.emplacements;
            const QString &donnees = lieux.donnees;
            const PartageForce partage(lieux);
            ASSERT_TRUE(partage.inscrit());
            const QString sienne = lieux.copieSienneNotee(QDateTime::currentDateTime().addSecs(-120));
            ASSERT_FALSE(sienne.isEmpty());
            if (c.reecrite)
                reecritSurPlace(sienne, "SON TRAVAIL ENTIER");
            TSuiviSession suivi(renvoieNomFichierSession(emplacements));
            suivi.demarre();
            suivi.noteModification();
            if (c.enregistreAuSuivi)
                suivi.noteSauvegarde();
            if (c.enregistreAuxNotes)
                ASSERT_TRUE(noteSauvegardeDonnees(emplacements, {}));
            ecrireOctets(donnees, "son trav");
            TReleveDemarrage releve = releveDemarrage(emplacements);
            releve.FLisible = [](const QString &, const QByteArray &) { return true; };
            const std::vector<TSauvegardePlusRecente> entieres = copiesEntieresDonneesIllisibles(donnees, releve);
            if (!c.proposee) {
                EXPECT_TRUE(entieres.empty()) << entieres.front().FChemin.toStdString();
                return;
            }
            ASSERT_EQ(entieres.size(), 1U);
            EXPECT_EQ(entieres.front().FChemin, sienne);
            EXPECT_EQ(entieres.front().FAuteur,
                      c.reecrite ? zk::TAuteurCopie::modifiee() : zk::TAuteurCopie::soi());
            const QString texte = texteCopieEntiere(entieres.front());
            EXPECT_EQ(texte.contains(QStringLiteral("écrite par vous")), !c.reecrite) << texte.toStdString();
        });
}

namespace {

int gLecturesNotes = 0;
void compteLectureNotes(const QString &)
{
    ++gLecturesNotes;
}

} // namespace

// However many copies a start judges on a share that shows one owner, it reads her notes once.
TEST(OffreDonneesIllisibles, LeDemarrageLitSesNotesUneFois)
{
    const Lieux lieux;
    const TEmplacementsFichiers &emplacements = lieux.emplacements;
    const QString &sauvegardes = lieux.sauvegardes;
    const QString &donnees = lieux.donnees;
    const PartageForce partage(lieux);
    ASSERT_TRUE(partage.inscrit());
    struct Oubli
    {
        ~Oubli() { fixeCrochetLectureNotes(nullptr); }
    } oubli;
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QString sienne = lieux.copieSienneNotee(maintenant.addSecs(-300));
    ASSERT_FALSE(sienne.isEmpty());
    // Newer copies that no note names: anybody's.
    for (int i = 1; i <= 3; ++i) {
        const QString autre = sauvegardes + renvoieNomFichierSecours(maintenant.addSecs(-300 + 60 * i));
        ecrireOctets(autre, QByteArray("une autre année ") + QByteArray::number(i));
        ASSERT_TRUE(fixeDateEcriture(autre, maintenant.addSecs(-300 + 60 * i)));
    }
    ecrireOctets(donnees, "son trav");
    gLecturesNotes = 0;
    fixeCrochetLectureNotes(compteLectureNotes);
    TReleveDemarrage releve = releveDemarrage(emplacements);
    releve.FLisible = [](const QString &, const QByteArray &) { return true; };
    (void)nettoieFichiersTemporaires(releve);
    const std::vector<TSauvegardePlusRecente> entieres = copiesEntieresDonneesIllisibles(donnees, releve);
    (void)offresDonneesIllisibles(donnees, entieres, releve);
    (void)bilanDemarrage(donnees, releve);
    EXPECT_EQ(gLecturesNotes, 1);
    // Hers named as hers, the newest named as nobody the share can tell.
    ASSERT_EQ(entieres.size(), 2U);
    EXPECT_EQ(entieres.front().FChemin, sienne);
    EXPECT_TRUE(entieres.front().FAuteur.estSoi());
    EXPECT_EQ(entieres.back().FAuteur, zk::TAuteurCopie::inconnu());
}
