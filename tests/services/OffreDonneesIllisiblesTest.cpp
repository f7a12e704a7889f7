// A run of hers killed while it rewrote the data file in place: the data file is half-written,
// and the start offers the whole copy of her work that her record names, never a colleague's.
#include "src/classes/OffreDonneesIllisibles.h"
#include "src/classes/CopiesGardees.h"
#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/LectureCopies.h"
#include "src/classes/SuiviSession.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace thrx;
using namespace testsupport;

TEST(OffreDonneesIllisibles, SaCopieEntiereSeuleEstProposee)
{
    const DossierTemporaire dossier;
    const VariableEnvironnement etat("XDG_STATE_HOME", dossier.chemin(QStringLiteral("etat")));
    const VariableEnvironnement temporaire("TMPDIR", dossier.chemin(QStringLiteral("tmp")));
    QDir().mkpath(dossier.chemin(QStringLiteral("tmp")));
    const TEmplacementsFichiers emplacements(dossier.chemin(QStringLiteral("donnees")));
    const QString sauvegardes = renvoieRepertoireSauvegarde(emplacements);
    QDir().mkpath(sauvegardes);
    const gid_t groupe = ::getegid();
    const AnnuaireGroupesFactice annuaire({{groupe, {::geteuid(), autreUtilisateur()}}});
    const QString dossierDonnees = renvoieRepertoireDonnees(emplacements);
    ASSERT_EQ(::chmod(QFile::encodeName(dossierDonnees).constData(), 02775), 0);
    const QString donnees = renvoieNomFichierDonnees(emplacements);
    const QString session = renvoieNomFichierSession(emplacements);
    const QDateTime maintenant = QDateTime::currentDateTime();
    const QString sienne = sauvegardes + renvoieNomFichierSecours(maintenant.addSecs(-120));
    const QString collegue = sauvegardes + renvoieNomFichierSecours(maintenant.addSecs(-60));
    struct Cas
    {
        const char *nom;
        bool siennePresente;
        bool notee;      // her record names her copy, the save in place not ended
        bool propre;     // her run ended cleanly
        bool deCollegue; // a colleague's newer emergency copy is there
        bool ancien;     // the damaged data file is older than every copy
        bool offerte;    // hers is offered
    };
    const Cas cas[] = {
        {"killed in the middle of the rewrite", true, true, false, false, false, true},
        {"a colleague's copy newer than hers", true, true, false, true, false, true},
        {"the colleague's copy alone, newer than the data file", false, false, false, true, true, false},
        {"a clean end: the ordinary unreadable file", true, true, true, false, false, false},
    };
    for (const Cas &c : cas)
        essaieLigne(c.nom, [&] {
            for (const QString &f : {sienne, collegue, session})
                QFile::remove(f);
            if (c.siennePresente)
                ecrireOctets(sienne, "son travail entier");
            if (c.deCollegue) {
                ecrireOctets(collegue, "le sien");
                if (!donneAUnCollegue(collegue))
                    return preparationRefusee(c.nom);
            }
            TSuiviSession suivi(session);
            suivi.demarre();
            suivi.noteModification();
            if (c.notee)
                suivi.noteCopieSecours(sienne);
            if (c.propre)
                suivi.noteFinPropre();
            // Half of her bytes over the old file, written after the copy.
            ecrireOctets(donnees, "son trav");
            if (c.ancien) {
                QFile f(donnees);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(maintenant.addSecs(-7200), QFileDevice::FileModificationTime));
            }
            const auto offre = offreDonneesIllisibles(donnees, releveDemarrage(emplacements));
            EXPECT_EQ(offre ? offre->FChemin.toStdString() : std::string(),
                      c.offerte ? sienne.toStdString() : std::string());
            if (offre)
                EXPECT_EQ(offre->FOctets, QByteArray("son travail entier"));
        });
}
