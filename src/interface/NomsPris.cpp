/*
 * Finds what already stands at a name in a folder, puts it into words, and decides how a file
 * chosen in a save dialog is to be written. nomPris is the base of it all: it looks at the entry
 * without following a link and records its kind, its owner and, for a link, its target. The
 * descriptions and the question are built from that record alone. The three functions for save
 * dialogs each look at the disk again, so they judge the name as it stands at the moment of their
 * call.
 */
#include "src/interface/NomsPris.h"

#include "zk/src/AuteurLienInconnu.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

std::optional<TNomPris> nomPris(const QString &aDossier, const QString &aNom)
{
    // No notes: on a share that shows one owner, no file can then be recognised as hers. It is
    // static so that the reference passed on stays valid.
    static const TNotesPersonnelles AUCUNE;
    return nomPris(aDossier, aNom, AUCUNE);
}

std::optional<TNomPris> nomPris(const QString &aDossier, const QString &aNom, const TNotesAuBesoin &aNotes)
{
    const QString chemin = QDir(aDossier).filePath(aNom);
    struct stat etat
    {};
    // lstat describes a link itself, where stat would describe its target and report a broken link
    // as a free name. Any failure of the call gives nothing.
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return std::nullopt;
    TNomPris p;
    p.FNom = aNom;
    // This first answer stands for folders and special files; links and regular files replace it
    // below by their own rule.
    p.FASoi = zk::estProprietaireASoi(etat);
    if (S_ISLNK(etat.st_mode)) {
        const zk::TAuteurLien auteur = zk::auteurLien(chemin);
        p.FASoi = auteur == zk::TAuteurLien::soi;
        p.FAuteurInconnu = auteur == zk::TAuteurLien::inconnu;
        // Only asked when the author is unknown, since it serves to word the reason for that.
        p.FMontagePresume = p.FAuteurInconnu && zk::estProprietaireUniquePresume(etat.st_dev);
    } else if (S_ISREG(etat.st_mode)) {
        // Its folder probed as it stands: on a share that shows one owner, that owner says nothing.
        p.FAuteur = auteurCopie(etat, chemin, aNotes);
        p.FASoi = p.FAuteur.estSoi();
    }
    // Filled only for what is not hers, so it must not be shown when FASoi is true.
    if (!p.FASoi)
        p.FProprietaire = zk::nommeUtilisateur(zk::proprietaireDe(etat));
    // A regular file goes through none of these branches and keeps the default kind, fichier.
    if (S_ISLNK(etat.st_mode)) {
        p.FGenre = TGenreNomPris::lien;
        p.FCible = QFile::symLinkTarget(chemin);
        struct stat cible
        {};
        // stat follows the link this time: a failure means that nothing can be reached at its end,
        // as with a broken link or a loop.
        p.FCibleExiste = ::stat(QFile::encodeName(chemin).constData(), &cible) == 0;
    } else if (S_ISDIR(etat.st_mode)) {
        p.FGenre = TGenreNomPris::dossier;
    } else if (!S_ISREG(etat.st_mode)) {
        p.FGenre = TGenreNomPris::autre;
    }
    return p;
}

std::vector<TNomPris> nomsPris(const QString &aDossier, const QStringList &aNoms)
{
    std::vector<TNomPris> pris;
    // Free names are skipped, so the result may be shorter than aNoms, or empty.
    for (const QString &nom : aNoms)
        if (std::optional<TNomPris> p = nomPris(aDossier, nom))
            pris.push_back(std::move(*p));
    return pris;
}

QString descriptionNomPris(const TNomPris &aPris)
{
    // Built once for all kinds, but used only where the owner is known to be another account.
    const QString autreCompte = QStringLiteral("d'un autre compte que le vôtre (%1)").arg(aPris.FProprietaire);
    switch (aPris.FGenre) {
    case TGenreNomPris::fichier:
        switch (aPris.FAuteur.FGenre) {
        case zk::TAuteurCopie::TGenre::soi:
            return QStringLiteral("un de vos fichiers");
        case zk::TAuteurCopie::TGenre::inconnu:
            return QStringLiteral("un fichier dont rien ne dit qui l'a écrit (ce partage montre un même "
                                  "propriétaire pour tous ses fichiers)");
        case zk::TAuteurCopie::TGenre::modifiee:
            return QStringLiteral("un fichier ") + ecriteParAutreCompte(aPris.FAuteur, TAccord::masculin);
        case zk::TAuteurCopie::TGenre::autreCompte:
            // Leaves the inner switch for the shared sentence below it, which names the other
            // account.
            break;
        }
        return QStringLiteral("un fichier ") + autreCompte;
    case TGenreNomPris::dossier:
        return aPris.FASoi ? QStringLiteral("un de vos dossiers") : QStringLiteral("un dossier ") + autreCompte;
    case TGenreNomPris::autre:
        return aPris.FASoi ? QStringLiteral("un de vos fichiers spéciaux")
                           : QStringLiteral("un fichier spécial ") + autreCompte;
    case TGenreNomPris::lien:
        // Links are described after the switch, as their sentence is put together from several
        // parts.
        break;
    }
    const zk::TPartageAuteurInconnu partage{aPris.FMontagePresume};
    // The unknown author is tested before the other account: in both cases FASoi is false, and the
    // owner the share shows would mislead.
    QString lien = aPris.FASoi            ? QStringLiteral("un de vos liens symboliques")
                   : aPris.FAuteurInconnu ? QStringLiteral("un lien symbolique qui mène %1 (%2)")
                                                .arg(zk::horsDuPartage(partage), zk::raisonAuteurLienInconnu(partage))
                                          : QStringLiteral("un lien symbolique ") + autreCompte;
    if (!aPris.FCible.isEmpty())
        lien += QStringLiteral(", vers «\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(aPris.FCible));
    // Follows the target, as in « un de vos liens symboliques, vers « /a/b », qui n'existe pas ».
    if (!aPris.FCibleExiste)
        lien += QStringLiteral(", qui n'existe pas");
    return lien;
}

QString questionNomsPris(const QString &aDossier, const std::vector<TNomPris> &aPris, const QString &aParQuoi,
                         const QString &aSuite)
{
    const QString dossier = QDir::toNativeSeparators(aDossier);
    const bool un = aPris.size() == 1;
    QString texte;
    if (un) {
        // The three texts go through a single arg call, so a "%2" inside a file name stays as it
        // is instead of being taken for a place to fill.
        texte = QStringLiteral("Le nom «\u00A0%1\u00A0» existe déjà dans le dossier «\u00A0%2\u00A0»\u00A0: c'est %3.")
                    .arg(aPris.front().FNom, dossier, descriptionNomPris(aPris.front()));
    } else {
        texte = QStringLiteral("Ces %1 noms existent déjà dans le dossier «\u00A0%2\u00A0»\u00A0:")
                    .arg(QString::number(aPris.size()), dossier);
        for (const TNomPris &p : aPris)
            texte += QStringLiteral("\n– «\u00A0%1\u00A0»\u00A0: %2").arg(p.FNom, descriptionNomPris(p));
    }
    // With aParQuoi "par la copie" and two names, this becomes « Voulez-vous les remplacer par la
    // copie ? ».
    QString question = un ? QStringLiteral("Voulez-vous le remplacer") : QStringLiteral("Voulez-vous les remplacer");
    if (!aParQuoi.isEmpty())
        question += QLatin1Char(' ') + aParQuoi;
    texte += QStringLiteral("\n\n") + question + QStringLiteral("\u00A0?");
    // One link among the names is enough to add the sentence about links.
    const bool lien =
        std::any_of(aPris.begin(), aPris.end(), [](const TNomPris &p) { return p.FGenre == TGenreNomPris::lien; });
    if (lien)
        texte += un ? QStringLiteral(" Le lien lui-même sera remplacé, jamais ce vers quoi il pointe.")
                    : QStringLiteral(" Un lien est remplacé lui-même, jamais ce vers quoi il pointe.");
    if (!aSuite.isEmpty())
        texte += QLatin1Char(' ') + aSuite;
    return texte;
}

namespace {

// A link of hers leading to a file: the one link that her choice in a save dialog follows.
bool lienASoiVersFichier(const QFileInfo &aInfo, const TNomPris &aPris)
{
    // isFile follows the link, so a link to a folder or to nothing is refused here.
    return aPris.FGenre == TGenreNomPris::lien && aPris.FASoi && aInfo.isFile();
}

} // namespace

bool dialogueADemande(const QString &aFichier)
{
    // Made absolute, so that a bare file name is looked for in the current folder.
    const QFileInfo info(aFichier);
    const std::optional<TNomPris> pris = nomPris(info.absolutePath(), info.fileName());
    // Its « existe déjà » names neither a link nor its owner nor where it leads: her word on a
    // file, or on a link of her own, not on what another account put there.
    return pris && (pris->FGenre == TGenreNomPris::fichier || lienASoiVersFichier(info, *pris));
}

bool confirmeFichierChoisi(const QString &aFichier, const QString &aParQuoi)
{
    // The dialog's own question was enough, so she is not asked twice.
    if (dialogueADemande(aFichier))
        return true;
    const QFileInfo info(aFichier);
    const std::optional<TNomPris> pris = nomPris(info.absolutePath(), info.fileName());
    // A free name needs no question and counts as agreed.
    return !pris || zk::demandeConfirmation(questionNomsPris(info.absolutePath(), {*pris}, aParQuoi));
}

zk::TPlacement placementFichierChoisi(const QString &aFichier)
{
    const QFileInfo info(aFichier);
    const std::optional<TNomPris> pris = nomPris(info.absolutePath(), info.fileName());
    if (!pris)
        return zk::TPlacement::nouveau;
    // Tested before the general case: any other entry at the name, a regular file or another
    // account's link included, is replaced itself.
    if (lienASoiVersFichier(info, *pris))
        return zk::TPlacement::lienSuivi;
    return zk::TPlacement::nomRemplace;
}

} // namespace thrx
