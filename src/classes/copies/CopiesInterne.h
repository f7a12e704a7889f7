#pragma once
// The helpers that the units of the backups, of the copies kept by the boxes, of their reading
// and of the start's cleaning share; included only by them.
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/NotesPersonnelles.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

// True when aNom (bare name) is that of a copy of a kind that passes aPropriete.
bool estCopie(const QString &aNom, bool TDescriptionGenreCopie::*aPropriete);
// True when aNom (bare name) is the temporary file of a save of the data file (zk::TFichierAtomique):
// cut short during its sync, it holds that save's year whole.
bool estTemporaireDesDonnees(const QString &aNom, const TEmplacementsFichiers &aEmplacements);

// The backup folder opened and checked, as reading opens it (made when missing with
// TCreationDossier::avec). Fails with a zk::Exception that gives the reason of the refusal.
zk::TDossierOuvert ouvreRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements,
                                             zk::TCreationDossier aCreation);

// The data file (or the autosave's file beside it) opened for a copy: the folder it lies in is
// the user's data folder, trusted as it is; only her own links are followed there.
class TSourceSauvegarde
{
public:
    explicit TSourceSauvegarde(const QString &aChemin) : FChemin(aChemin), FFichier(ouvre(aChemin))
    {
        struct stat etat{};
        if (!FFichier.estOuvert() || ::fstat(FFichier.get(), &etat) != 0)
            throw echec(errno);
        FDerniereEcriture = zk::derniereEcritureDe(etat);
    }
    const QDateTime &derniereEcriture() const { return FDerniereEcriture; }
    // Read until the system says end of file: the size that a file reports is not trusted.
    zk::TSourceCopie lecture() const
    {
        return [this](char *aTampon, qint64 aTaille) -> qint64 {
            for (;;) {
                const ssize_t lus = ::read(FFichier.get(), aTampon, static_cast<size_t>(aTaille));
                if (lus >= 0)
                    return lus;
                if (errno != EINTR)
                    throw echec(errno);
            }
        };
    }

private:
    // Her links followed to their end, which is opened without following anything more.
    static zk::TDescripteur ouvre(const QString &aChemin)
    {
        const zk::TLiensASoi liens = zk::suisLiensASoi(aChemin);
        if (liens.FRefuse)
            throw refus(aChemin, liens.raison(aChemin));
        return zk::TDescripteur(
            ::open(QFile::encodeName(liens.FChemin).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    }

    static zk::Exception refus(const QString &aChemin, const QString &aRaison)
    {
        return zk::Exception(QStringLiteral("Impossible de lire le fichier \"%1\"\u00A0: %2").arg(aChemin, aRaison));
    }
    zk::Exception echec(int aErreur) const { return refus(FChemin, zk::messageErreurSysteme(aErreur)); }

    QString FChemin;
    zk::TDescripteur FFichier;
    QDateTime FDerniereEcriture;
};

// The dated backup of what aSource gives, last written at aDerniereEcriture, in the backup folder
// aDossier (aRepertoire as the user names it) of aEmplacements, noted in her notes as hers; answers
// its full name.
template <typename S>
QString ecrisSauvegarde(const S &aSource, const QDateTime &aDerniereEcriture, const QString &aRepertoire,
                        const zk::TDossierOuvert &aDossier, const TEmplacementsFichiers &aEmplacements)
{
    // As a copy made by the system, the backup keeps the source's last-write time; a colleague's
    // backup of the same year at its name is his, and hers takes the next.
    const QString nom = ecrisCopieASoi(aEmplacements, TNotesAuBesoin(aEmplacements), aDossier,
                                       renvoieNomsCopie(TGenreCopie::sauvegarde, aDerniereEcriture), aSource,
                                       aDerniereEcriture);
    ZK_TRACE(u"nomCompletFichierBackup", aRepertoire + nom);
    return aRepertoire + nom;
}

// The dated copy of aCheminCompletFichier in the backup folder aDossier; answers its full name.
QString copieSauvegarde(const QString &aCheminCompletFichier, const QString &aRepertoire,
                        const zk::TDossierOuvert &aDossier, const TEmplacementsFichiers &aEmplacements);

// The data file's folder as a place for copies: it admits whoever may write the data file, and
// may be a link.
zk::TDossierPrive lieuACoteDesDonnees(const TEmplacementsFichiers &aEmplacements);
// That folder opened and checked. Fails with a zk::Exception that gives the reason.
zk::TDossierOuvert ouvreDossierDonnees(const TEmplacementsFichiers &aEmplacements);

// This data folder's own folder in the places that every data folder of the user shares:
// named after the folder itself, whatever link it was reached through.
QString dossierSecoursPropre(const TEmplacementsFichiers &aEmplacements);
// The user's own folder of the temporary folder; the folders made when it is refused add
// "-XXXXXX" to its name.
QString nomDossierTemporaire();
// The form of the names that mkdtemp gives: the prefix, then six letters or digits.
bool estNomDossierImprevisible(const QString &aNom);
// The place that the folder aNom of the temporary folder gives this data folder.
zk::TDossierPrive lieuImprevisible(const QString &aNom, const TEmplacementsFichiers &aEmplacements);
// Why the folder aNom of the temporary folder is not one of those the program makes there when
// the fixed one is refused (in French), empty when it is: its form of name, then, opened from
// the temporary folder, the user's own, nobody else writing there, no link, mode 0700.
QString raisonDossierImprevisible(const QString &aNom);

// The bare names of the files of aDossier, hidden and special ones included, by name.
QStringList listeACote(const QString &aDossier);

} // namespace thrx
