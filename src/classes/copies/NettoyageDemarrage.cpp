#include "src/classes/copies/NettoyageDemarrage.h"

#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/CopiesInterne.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SuiviSession.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace thrx {

namespace {

// The whole years among the temporary files of hers that a killed save left (a kill during their
// sync leaves them whole): each is kept as an emergency copy of hers before it goes, so that a
// « Non » to the offer, a box closed unanswered, or a save of the data file that came since (by a
// colleague, after his « Non ») leaves her work on disk, listed by the restore screen and told by
// her start. A file that is no year (cut in the middle), holding the data file's very bytes, or
// already kept from another temporary file, simply goes: a whole copy of those bytes stays.
class TTravauxCoupes
{
public:
    explicit TTravauxCoupes(TReleveDemarrage &aReleve) : FReleve(aReleve) {}

    // Whether the temporary file aNom of aDossier (its writers aAdmis) may go: no whole year of
    // hers to keep, or kept. A whole year that no place took stays where it is (traced), offered there.
    bool peutPartir(const zk::TDossierOuvert &aDossier, const QString &aNom, const zk::TEcrivains &aAdmis)
    {
        // Without a reader of years, none is taken for one: cleaned as any leftover.
        if (!FReleve.FLisible)
            return true;
        // On a share that shows one owner, no note names a temporary file: a whole year there may be
        // anybody's, so it stays, offered as such, never kept as hers.
        const zk::TCopieRelue relue = zk::relisCopie(aDossier, aNom, aAdmis, zk::TLectureOctets::avec,
                                                     zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER,
                                                     jugeAuteur(FReleve.FNotes));
        if (!relue.estSure() || !FReleve.FLisible(aDossier.chemin(aNom), relue.FOctets))
            return true;
        const zk::TEmpreinteOctets empreinte = zk::TEmpreinteOctets::de(relue.FOctets);
        if (octetsDesDonnees(empreinte))
            return true;
        if (!relue.estASoi()) {
            ZK_TRACE(u"Travail entier d'une sauvegarde interrompue d'un autre compte laissé en place", aDossier.chemin(aNom));
            return false;
        }
        if (FGardes.contains(empreinte))
            return true;
        for (TLieuReleve &lieu : FReleve.FLieux) {
            if (!lieu.FRaison.isEmpty())
                continue;
            try {
                // Named and dated by its write, as an emergency copy is by the time it is taken.
                const QString nom = ecrisCopieASoi(
                    FReleve.FEmplacements, FReleve.FNotes, lieu.FDossier,
                    renvoieNomsCopie(TGenreCopie::secours, relue.FDerniereEcriture), relue.FOctets,
                    relue.FDerniereEcriture);
                ZK_TRACE(QStringLiteral("Travail d'une sauvegarde interrompue \"%1\" gardé").arg(aDossier.chemin(aNom)),
                         lieu.FChemin + nom);
                // Listed once the cleaning of the places is through: it may be walking that very list.
                FNomsGardes.append({&lieu, nom});
                FNotesChangees = true;
                FGardes << empreinte;
                return true;
            } catch (const zk::Exception &e) {
                ZK_TRACE(u"Travail d'une sauvegarde interrompue non gardé dans ce lieu", e.message());
            }
        }
        ZK_TRACE(u"Travail d'une sauvegarde interrompue laissé en place", aDossier.chemin(aNom));
        return false;
    }
    // Whether a copy kept was noted in her notes, which the look then reads again.
    bool notesChangees() const { return FNotesChangees; }
    // The copies kept since the last call added to the names of their places.
    void listeCopiesGardees()
    {
        for (const auto &[lieu, nom] : std::as_const(FNomsGardes))
            if (!lieu->FNoms.contains(nom))
                lieu->FNoms << nom;
        FNomsGardes.clear();
    }

private:
    // Whether aEmpreinte is that of the data file's very bytes: nothing of it is lost with it. Through her
    // links only: another account's link on the way is not read through.
    bool octetsDesDonnees(const zk::TEmpreinteOctets &aEmpreinte)
    {
        if (!FDonnees) {
            FDonnees.emplace();
            const QString donnees = renvoieNomFichierDonnees(FReleve.FEmplacements);
            if (QFileInfo(donnees).isFile() && !lienAutreCompte(donnees)) {
                QFile fichier(donnees);
                if (fichier.open(QIODevice::ReadOnly))
                    *FDonnees = zk::TEmpreinteOctets::de(fichier.readAll());
            }
        }
        return aEmpreinte == *FDonnees;
    }

    TReleveDemarrage &FReleve;
    // The data file's bytes, looked at once, at the first whole year.
    std::optional<zk::TEmpreinteOctets> FDonnees;
    // What was kept: the same year left by two temporary files (a save in place writes it twice) is kept once.
    QList<zk::TEmpreinteOctets> FGardes;
    // Each copy kept, with its place, not yet in that place's names.
    QList<std::pair<TLieuReleve *, QString>> FNomsGardes;
    bool FNotesChangees = false;
};

// Removes from aDossier (named aChemin, ending with "/"), whose names are aNoms, the temporary
// files whose target's name passes aCible, hers only (effaceCopieASoi, by aNotes: another account's
// file or a link stays, and on a share that shows one owner, where no note names a temporary file,
// every one), once aPeutPartir(name) says so; adds the removed ones to aSupprimes and takes them out
// of aNoms.
template <typename F, typename P>
void supprimeTemporaires(const zk::TDossierOuvert &aDossier, const QString &aChemin, QStringList &aNoms, F aCible,
                         P aPeutPartir, const TNotesPersonnelles &aNotes, QStringList &aSupprimes)
{
    aNoms.removeIf([&](const QString &aNom) {
        const QString cible = zk::TFichierAtomique::cibleDuFichierTemporaire(aNom);
        if (cible.isEmpty() || !aCible(cible) || !aPeutPartir(aNom))
            return false;
        if (const QString raison = effaceCopieASoi(aDossier, aNom, aNotes); !raison.isEmpty()) {
            ZK_TRACE(QStringLiteral("Fichier temporaire laissé en place \"%1\" : %2").arg(aChemin + aNom, raison));
            return false;
        }
        aSupprimes << aChemin + aNom;
        return true;
    });
}

// The temporary files of copies cut short in the places where copies are written (the backup
// folder, the state folder, the user's own folders of the temporary folder), removed from each
// folder as the start opened and checked it: a place refused is left alone, nothing in it looked at.
void supprimeTemporairesDesLieux(TReleveDemarrage &aReleve, TTravauxCoupes &aTravaux, QStringList &aSupprimes)
{
    for (TLieuReleve &lieu : aReleve.FLieux) {
        if (!lieu.FRaison.isEmpty()) {
            ZK_TRACE(u"Fichiers temporaires des copies laissés en place", lieu.FRaison);
            continue;
        }
        supprimeTemporaires(
            lieu.FDossier, lieu.FChemin, lieu.FNoms,
            [](const QString &aCible) { return genreCopie(aCible).has_value(); },
            [&](const QString &aNom) {
                return !estTemporaireDeCopieOfferte(aNom) ||
                       aTravaux.peutPartir(lieu.FDossier, aNom, lieu.FLieu.FAdmis);
            },
            aReleve.FNotes, aSupprimes);
        aTravaux.listeCopiesGardees();
    }
}

// A leftover beside the data file (the autosave's file, a copy kept aside), read back when it is
// hers by the rule of whose a copy is (judged on the descriptor read: a regular file she owns, never
// a link; on a share that shows one owner, one that aNotes name): the start takes nothing else as
// its own.
// None otherwise, traced with why: it stays where it is.
std::optional<zk::TCopieRelue> resteASoi(const zk::TDossierOuvert &aDossier, const QString &aNom,
                                        const TEmplacementsFichiers &aEmplacements, const TNotesPersonnelles &aNotes)
{
    // On a share that shows one owner, hers only as her notes say.
    const zk::TCopieRelue relue =
        zk::relisCopie(aDossier, aNom, renvoieEcrivainsDonnees(aEmplacements), zk::TLectureOctets::avec,
                       zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER, jugeAuteur(aNotes));
    if (relue.estSure() && relue.estASoi())
        return relue;
    // A sure copy's reason names no file: the trace names it.
    ZK_TRACE(u"Laissé en place, ce n'est pas un fichier à soi",
             relue.estSure() ? zk::raisonSurChemin(aDossier.chemin(aNom), relue.raisonPasASoi()) : relue.FRaison);
    return std::nullopt;
}

// The autosave's file aNom, read as aRelue, kept aside beside the data file out of the way of this
// run's autosave: copied as every copy is (never over a file or through a link; a name taken moves
// on by a second), then removed. Its bare name, empty when it stays where it was (traced).
QString metDeCoteNonSauvegarde(const zk::TDossierOuvert &aDossier, const QString &aNom, const zk::TCopieRelue &aRelue,
                               const TEmplacementsFichiers &aEmplacements)
{
    try {
        const QString nom = ecrisCopieASoi(aEmplacements, TNotesAuBesoin(aEmplacements), aDossier,
                                           renvoieNomsCopie(TGenreCopie::nonSauvegarde, aRelue.FDerniereEcriture),
                                           aRelue.FOctets, aRelue.FDerniereEcriture);
        if (const QString raison = zk::effaceCopieRelue(aDossier, aNom, aRelue); !raison.isEmpty())
            ZK_TRACE(u"Le fichier de la sauvegarde automatique reste aussi en place", raison);
        return nom;
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Impossible de mettre de côté le fichier de la sauvegarde automatique", e.message());
        return QString();
    }
}

// Her emergency copies that she declined, in the places admitted, past NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES:
// the oldest deleted first, by the date that orders the copies, the newest always kept. Only a
// regular file of hers (on a share that shows one owner, one her notes name as the very file she
// wrote) that her « Non » names, not written since; never a copy not offered yet, nor another
// account's. Those deleted are added to aSupprimes and taken out of the names of their place.
void borneCopiesSecoursRefusees(TReleveDemarrage &aReleve, QStringList &aSupprimes)
{
    struct TRefusee
    {
        TLieuReleve *FLieu;
        QString FNom;
        QDateTime FDate;
        // The very file judged: what goes is that file, or nothing.
        TCopieJugee FJugee;
    };
    std::vector<TRefusee> refusees;
    for (TLieuReleve &lieu : aReleve.FLieux) {
        if (!lieu.FRaison.isEmpty())
            continue;
        for (const QString &nom : std::as_const(lieu.FNoms)) {
            if (!estNomFichierSecours(nom))
                continue;
            const QString chemin = lieu.FChemin + nom;
            // Her « Non » first: on a share that shows one owner, whose a copy is reads its bytes.
            if (!estRefuseeAuReleve(aReleve, chemin))
                continue;
            const TCopieJugee jugee = jugeCopie(lieu.FDossier, nom, aReleve.FNotes);
            if (!jugee.estASoi())
                continue;
            refusees.push_back({&lieu, nom,
                                dateCopieCroyable(nom, jugee.FVu.derniereEcriture()),
                                jugee});
        }
    }
    if (refusees.size() <= static_cast<std::size_t>(NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES))
        return;
    std::sort(refusees.begin(), refusees.end(), [](const TRefusee &a, const TRefusee &b) {
        return std::tie(a.FDate, a.FNom) < std::tie(b.FDate, b.FNom);
    });
    refusees.resize(refusees.size() - NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES);
    for (const TRefusee &r : refusees) {
        const QString chemin = r.FLieu->FChemin + r.FNom;
        if (const QString raison = effaceCopieJugee(r.FLieu->FDossier, r.FNom, r.FJugee); !raison.isEmpty()) {
            ZK_TRACE(QStringLiteral("Copie de secours refusée laissée en place \"%1\" : %2").arg(chemin, raison));
            continue;
        }
        ZK_TRACE(u"Copie de secours refusée effacée, au-delà des plus récentes", chemin);
        aSupprimes << chemin;
        r.FLieu->FNoms.removeOne(r.FNom);
    }
}

} // namespace

QStringList nettoieFichiersTemporaires(const TEmplacementsFichiers &aEmplacements)
{
    TReleveDemarrage releve = releveDemarrage(aEmplacements);
    return nettoieFichiersTemporaires(releve);
}

QStringList nettoieFichiersTemporaires(TReleveDemarrage &aReleve)
{
    ZK_TRACE_ROUTINE("nettoieFichiersTemporaires");
    const TEmplacementsFichiers &emplacements = aReleve.FEmplacements;
    QStringList supprimes;
    const QString temporaire = renvoieNomFichierTemporaire(emplacements);
    // The names to clean, by folder: the four files usually share one, read once.
    QMap<QString, QSet<QString>> cibles;
    for (const QString &fichier :
         {renvoieNomFichierDonnees(emplacements), renvoieNomFichierActions(emplacements), temporaire,
          renvoieNomFichierSession(emplacements), renvoieNomFichierSessionBis(emplacements),
          renvoieNomFichierSessionAncien(emplacements), renvoieNomFichierNotes(emplacements),
          renvoieNomFichierCheminNotes(emplacements)}) {
        // Beside the file, and beside the file her links point at, where its saves write.
        QStringList chemins{fichier};
        try {
            chemins << zk::suisLiensASoi(fichier).FChemin;
        } catch (const zk::Exception &e) {
            ZK_TRACE(e.message());
        }
        for (const QString &chemin : chemins) {
            const QFileInfo info(chemin);
            cibles[info.absolutePath()].insert(info.fileName());
        }
    }
    // Beside the data file lie the copies kept aside too (a replaced data file among them): its
    // names as the start listed them.
    const QString dossierDonnees = QFileInfo(renvoieNomFichierDonnees(emplacements)).absolutePath();
    TTravauxCoupes travaux(aReleve);
    const zk::TEcrivains ecrivainsDonnees = renvoieEcrivainsDonnees(emplacements);
    // The data file's saves write beside it, and beside the file her own links lead it to.
    QList<QFileInfo> donneesEcrites{QFileInfo(renvoieNomFichierDonnees(emplacements))};
    try {
        if (const zk::TLiensASoi liens = zk::suisLiensASoi(renvoieNomFichierDonnees(emplacements)); !liens.FRefuse)
            donneesEcrites << QFileInfo(liens.FChemin);
    } catch (const zk::Exception &e) {
        ZK_TRACE(e.message());
    }
    const auto sauvegardeDesDonnees = [&donneesEcrites](const QString &aDossier, const QString &aNom) {
        const QString cible = zk::TFichierAtomique::cibleDuFichierTemporaire(aNom);
        return std::any_of(donneesEcrites.cbegin(), donneesEcrites.cend(), [&](const QFileInfo &aDonnees) {
            return aDonnees.absolutePath() == aDossier && aDonnees.fileName() == cible;
        });
    };
    for (auto it = cibles.cbegin(); it != cibles.cend(); ++it) {
        const QSet<QString> &noms = it.value();
        const bool copies = it.key() == dossierDonnees;
        const zk::TDossierOuvert dossier = zk::ouvreDossierTel(it.key());
        if (!dossier.FDescripteur.estOuvert())
            continue;
        QStringList ailleurs = copies ? QStringList() : listeACote(it.key());
        // A save of the data file cut short, there or where her links lead it: its year kept first.
        supprimeTemporaires(
            dossier, it.key() + QLatin1Char('/'), copies ? aReleve.FACote : ailleurs,
            [&noms, copies](const QString &aCible) { return noms.contains(aCible) || (copies && genreCopie(aCible)); },
            [&](const QString &aNom) {
                return !sauvegardeDesDonnees(it.key(), aNom) || travaux.peutPartir(dossier, aNom, ecrivainsDonnees);
            },
            aReleve.FNotes, supprimes);
        travaux.listeCopiesGardees();
    }
    // The autosave's file, then the copies kept beside the data file until the backups take
    // them: hers only, copied into the backups from the bytes read, then removed. Another
    // account's file, or a link, stays where it is, untouched.
    QStringList aCopier;
    for (const QString &nom : std::as_const(aReleve.FACote))
        if (estCopie(nom, &TDescriptionGenreCopie::FVersSauvegardes))
            aCopier << nom;
    const QString nomTemporaire = QFileInfo(temporaire).fileName();
    if (aReleve.FACote.contains(nomTemporaire))
        aCopier.prepend(nomTemporaire);
    zk::TDossierOuvert dossier;
    try {
        if (!aCopier.isEmpty())
            dossier = ouvreDossierDonnees(emplacements);
    } catch (const zk::Exception &e) {
        // Nothing of them copied: told, with where the newest lies, as when the copy fails.
        ZK_TRACE(u"Copies gardées à côté du fichier de données laissées en place", e.message());
        aReleve.FRaisonDossierDonnees = e.message();
        aCopier.clear();
    }
    TLieuReleve &sauvegardes = aReleve.FLieux.front();
    for (const QString &nom : std::as_const(aCopier)) {
        const std::optional<zk::TCopieRelue> relue = resteASoi(dossier, nom, emplacements, aReleve.FNotes);
        if (!relue)
            continue;
        try {
            const QString backup = dansRepertoireSauvegarde(
                emplacements, TRotationSauvegardes::avant,
                [&relue, &emplacements](const QString &aRepertoire, const zk::TDossierOuvert &aSauvegardes) {
                    return ecrisSauvegarde(relue->FOctets, relue->FDerniereEcriture, aRepertoire, aSauvegardes,
                                           emplacements);
                });
            if (!sauvegardes.FNoms.contains(QFileInfo(backup).fileName()))
                sauvegardes.FNoms << QFileInfo(backup).fileName();
            if (nom == nomTemporaire)
                aReleve.FSauvegardePasse = backup;
            if (const QString raison = zk::effaceCopieRelue(dossier, nom, *relue); raison.isEmpty()) {
                supprimes << renvoieRepertoireDonnees(emplacements) + nom;
                aReleve.FACote.removeOne(nom);
            } else {
                ZK_TRACE(u"Copié dans les sauvegardes, laissé en place", raison);
            }
        } catch (const zk::Exception &e) {
            // Kept: it may hold the only copy of the last changes, out of the way of this run's
            // autosave, which would write its file again. Told, with where it lies.
            ZK_TRACE(u"Le fichier de la sauvegarde automatique reste en place", e.message());
            aReleve.FEchecVersSauvegardes = e.message();
            if (nom != nomTemporaire)
                continue;
            if (const QString aPart = metDeCoteNonSauvegarde(dossier, nom, *relue, emplacements); !aPart.isEmpty()) {
                aReleve.FACote.removeOne(nom);
                aReleve.FACote << aPart;
            }
        }
    }
    supprimeTemporairesDesLieux(aReleve, travaux, supprimes);
    borneCopiesSecoursRefusees(aReleve, supprimes);
    // The copies it wrote are in her notes: the look says so too.
    if (!aCopier.isEmpty() || travaux.notesChangees())
        aReleve.FNotes = lisNotesPersonnelles(emplacements);
    return supprimes;
}

} // namespace thrx
