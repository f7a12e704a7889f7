#pragma once
// What a data file holds, read on its own, read only, apart from the program's data: the
// restore dialog shows it for the selected backup, the recover dialog uses it to accept or
// refuse a file.
//
// The file is read into a program-data object of its own, from its bytes: reading an old
// backup never changes the format the open data are saved in. A failure of any kind
// (missing, too large, truncated, wrong signature, newer format) leaves the data
// unreadable and the reading steps telling how far it went; it is never thrown.
#include "src/classes/DonneesProgramme.h"

#include <QString>

#include <memory>
#include <vector>

namespace thrx {

class TActionUtilisateur;

// The kinds of rows of the preview grid.
enum class TTypeLigneApercu { tlaSection, tlaLibelleValeur, tlaLibelle, tlaNumerotee, tlaOuiNon };

struct TLigneApercu
{
    TTypeLigneApercu FType = TTypeLigneApercu::tlaLibelleValeur;
    QString FNumero; // "n°%d" for a numbered row, else empty
    QString FLibelle;
    QString FValeur;

    bool operator==(const TLigneApercu &) const = default;
};

class TApercuDonnees
{
public:
    // Actions listed at most.
    static constexpr int NOMBRE_MAXIMUM_ACTIONS = 5000;

    explicit TApercuDonnees(const QString &aCheminCompletFichierDeDonnees);
    // From the bytes of the file, already read (a read-back: zk::relisCopie): the preview
    // shows exactly them, the file is not opened again.
    TApercuDonnees(const QString &aCheminCompletFichierDeDonnees, const QByteArray &aOctets);
    ~TApercuDonnees();
    TApercuDonnees(const TApercuDonnees &) = delete;
    TApercuDonnees &operator=(const TApercuDonnees &) = delete;

    bool donneesLisibles() const { return FDonneesLisibles; }
    const TEtapesLectureDonnees &etapesLecture() const { return FEtapesLectureDonnees; }
    // nullptr when unreadable.
    const TDonneesProgramme *donnees() const { return FDonnees.get(); }

    // The file name without its folder.
    QString renvoieNomFichier() const;
    // "%d Ko": the size divided by 1024, plus 1 (0 bytes: "1 Ko").
    QString renvoieTailleFichierFormatee() const;
    static QString tailleFormatee(qint64 aOctets);
    // The journal's actions that are not private, newest first, at most aNombreMaximum;
    // empty when unreadable.
    std::vector<const TActionUtilisateur *> renvoieDernieresActions(int aNombreMaximum) const;

    // The grid's rows, one information per row. The developer's rows add the start dates,
    // the marker, the library's switches and the active user; a password is only ever
    // told "défini" or "non défini".
    std::vector<TLigneApercu> lignes(bool aModeDeveloppeur) const;

private:
    void lisOctets(const QByteArray &aOctets);
    void ajouteLignesAnneeScolaire(std::vector<TLigneApercu> &aLignes) const;

    QString FCheminCompletDonnees;
    std::unique_ptr<TDonneesProgramme> FDonnees;
    TEtapesLectureDonnees FEtapesLectureDonnees;
    bool FDonneesLisibles = false;
    qint64 FTaille = -1; // of the bytes read, -1 when none were
};

// "dd/MM/yyyy à hh:mm:ss".
QString formateDateHeureApercu(const QDateTime &aMoment);

} // namespace thrx
