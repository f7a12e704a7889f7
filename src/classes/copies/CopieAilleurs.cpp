/*
 * Turns the note of a copy placed elsewhere into key and value lines, and back. Both functions
 * must use the same keys. Reading accepts the copy's own lines as a whole or not at all, while
 * those on the data file may be missing.
 */
#include "src/classes/copies/CopieAilleurs.h"

#include "src/classes/copies/LignesSuivi.h"

#include <QList>

namespace thrx {

TCopieAilleurs lisLignesCopieAilleurs(const QMap<QByteArray, QByteArray> &aValeurs)
{
    TCopieAilleurs copie;
    copie.FChemin = texteDeLigne(aValeurs.value("copieAilleurs"));
    copie.FDate = QDateTime::fromString(QString::fromLatin1(aValeurs.value("dateCopieAilleurs")), Qt::ISODateWithMs);
    // "12:345" gives device 12 and inode 345; a missing key, "12" or "12:x" gives false, so an
    // identity of zeros is never mistaken for one read.
    const auto identite = [&aValeurs](const char *aCle, quint64 &aPeripherique, quint64 &aInode) {
        const QList<QByteArray> parties = aValeurs.value(aCle).split(':');
        bool peripherique = false;
        bool inode = false;
        if (parties.size() == 2) {
            aPeripherique = parties.at(0).toULongLong(&peripherique);
            aInode = parties.at(1).toULongLong(&inode);
        }
        return peripherique && inode;
    };
    const bool vue = identite("identiteCopieAilleurs", copie.FPeripherique, copie.FInode);
    copie.FEmpreinte = zk::TEmpreinteOctets::deTexte(aValeurs.value("empreinteCopieAilleurs"));
    // One unusable value drops the whole note, since the copy could no longer be found or checked
    // against its bytes.
    if (copie.FChemin.isEmpty() || !copie.FDate.isValid() || !vue || !copie.FEmpreinte.estConnue())
        return {};
    // The data file then: its bytes unknown only when she had none (no identity either).
    copie.FDonneesConnues = identite("donneesCopieAilleurs", copie.FPeripheriqueDonnees, copie.FInodeDonnees);
    copie.FEmpreinteDonnees = zk::TEmpreinteOctets::deTexte(aValeurs.value("empreinteDonneesCopieAilleurs"));
    return copie;
}

void ecrisLignesCopieAilleurs(const TCopieAilleurs &aCopie,
                              const std::function<void(const char *, const QByteArray &)> &aLigne)
{
    // With no line written, a later read finds an empty path and answers a copy not noted.
    if (!aCopie.estNotee())
        return;
    aLigne("copieAilleurs", texteEnLigne(aCopie.FChemin));
    aLigne("dateCopieAilleurs", dateEnLigne(aCopie.FDate));
    aLigne("identiteCopieAilleurs", QByteArray::number(aCopie.FPeripherique) + ':' + QByteArray::number(aCopie.FInode));
    aLigne("empreinteCopieAilleurs", aCopie.FEmpreinte.texte());
    // Leaving the identity line out is what makes a later read set FDonneesConnues to false again.
    if (!aCopie.FDonneesConnues)
        return;
    aLigne("donneesCopieAilleurs",
           QByteArray::number(aCopie.FPeripheriqueDonnees) + ':' + QByteArray::number(aCopie.FInodeDonnees));
    aLigne("empreinteDonneesCopieAilleurs", aCopie.FEmpreinteDonnees.texte());
}

} // namespace thrx
