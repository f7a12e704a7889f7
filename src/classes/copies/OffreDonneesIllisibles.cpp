#include "src/classes/copies/OffreDonneesIllisibles.h"

#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/GenresCopies.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>
#include <vector>

namespace thrx {

namespace {

struct TCandidate
{
    QDateTime FDate; // of its name
    bool FSecours;
    QString FChemin;
};

// Every copy that may hold the newest year, newest first: the emergency copies in every place
// admitted, the backups in the backup folder; an emergency copy before a backup of the same second.
std::vector<TCandidate> candidates(const TReleveDemarrage &aReleve)
{
    std::vector<TCandidate> liste;
    for (const TLieuReleve &lieu : aReleve.FLieux) {
        if (!lieu.FRaison.isEmpty())
            continue;
        for (const QString &nom : lieu.FNoms) {
            const std::optional<TGenreCopie> genre = genreCopie(nom);
            const bool secours = genre == TGenreCopie::secours;
            if (secours || (genre == TGenreCopie::sauvegarde && lieu.FParmiSauvegardes))
                liste.push_back({dateNomCopie(nom), secours, lieu.FChemin + nom});
        }
    }
    std::sort(liste.begin(), liste.end(), [](const TCandidate &a, const TCandidate &b) {
        return std::tie(a.FDate, a.FSecours, a.FChemin) > std::tie(b.FDate, b.FSecours, b.FChemin);
    });
    return liste;
}

} // namespace

std::optional<TSauvegardePlusRecente> copieEntiereDonneesIllisibles(const QString &aCheminCompletFichier,
                                                                    const TReleveDemarrage &aReleve)
{
    ZK_TRACE_ROUTINE("copieEntiereDonneesIllisibles");
    ZK_TRACE(u"Fichier de données illisible", aCheminCompletFichier);
    // Her last save noted, to the second of a copy's name: what was taken before it is older.
    QDateTime sauvegarde = aReleve.FDerniereSauvegardeNotee;
    if (sauvegarde.isValid())
        sauvegarde = sauvegarde.addMSecs(-sauvegarde.time().msec());
    for (const TCandidate &c : candidates(aReleve)) {
        if (sauvegarde.isValid() && c.FDate < sauvegarde) {
            ZK_TRACE(u"Aucune copie entière prise après le dernier enregistrement noté du fichier de données",
                     sauvegarde.toString(Qt::ISODate));
            return std::nullopt;
        }
        const zk::TCopieRelue copie = relisSauvegardeAuReleve(c.FChemin, aReleve, zk::TLectureOctets::avec);
        if (!copie.estSure()) {
            ZK_TRACE(u"Copie non proposée : un autre utilisateur pourrait l'avoir écrite", copie.FRaison);
            continue;
        }
        if (aReleve.FLisible && !aReleve.FLisible(c.FChemin, copie.FOctets)) {
            ZK_TRACE(u"Copie non proposée : elle ne se lit pas comme une année entière", c.FChemin);
            continue;
        }
        if (!c.FSecours) {
            ZK_TRACE(u"La copie entière la plus récente est une sauvegarde : aucune copie de secours plus récente",
                     c.FChemin);
            return std::nullopt;
        }
        TSauvegardePlusRecente offre;
        offre.FChemin = c.FChemin;
        offre.FDate = c.FDate;
        offre.FSecours = true;
        offre.FOctets = copie.FOctets;
        offre.FDerniereEcriture = copie.FDerniereEcriture;
        offre.FASoi = copie.FASoi;
        offre.FProprietaire = copie.FProprietaire;
        ZK_TRACE(u"Copie entière la plus récente du fichier de données illisible", c.FChemin);
        return offre;
    }
    ZK_TRACE(u"Aucune copie entière du fichier de données illisible");
    return std::nullopt;
}

std::optional<TSauvegardePlusRecente> offreDonneesIllisibles(const QString &aCheminCompletFichier,
                                                             const TReleveDemarrage &aReleve)
{
    if (std::optional<TSauvegardePlusRecente> copie = copieEntiereDonneesIllisibles(aCheminCompletFichier, aReleve)) {
        if (!estRefuseeAuReleve(aReleve, copie->FChemin))
            return copie;
        // Refused by her: the panel still names it, her next « Oui » there restores it.
        ZK_TRACE(u"Copie entière déjà refusée : non proposée à nouveau", copie->FChemin);
        return std::nullopt;
    }
    // Her autosave that her record names; an emergency copy is the rule above's to decide.
    std::optional<TSauvegardePlusRecente> offre = renvoieSauvegardePlusRecente(aCheminCompletFichier, aReleve);
    if (offre && (!offre->FASoi || offre->FSecours)) {
        ZK_TRACE(u"Copie non proposée à la place du fichier de données illisible", offre->FChemin);
        return std::nullopt;
    }
    return offre;
}

QString ecrivainCopie(const TSauvegardePlusRecente &aCopie)
{
    return aCopie.FASoi ? QStringLiteral("vous")
                        : QStringLiteral("un autre compte que le vôtre (%1)")
                              .arg(nommeAuteurCopie(aCopie.FProprietaire));
}

QString texteCopieEntiere(const TSauvegardePlusRecente &aCopie)
{
    return QStringLiteral("Une copie entière de ce fichier de données, écrite par %1 le %2, se trouve dans « %3 ».")
        .arg(ecrivainCopie(aCopie), aCopie.FDate.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")),
             QDir::toNativeSeparators(aCopie.FChemin));
}

} // namespace thrx
