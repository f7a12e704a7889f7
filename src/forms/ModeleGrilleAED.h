#pragma once
// The AED dashboard's table: one row per AED of the school year's team (those of one
// service ratio when filtered), in display-name order, 18 columns placed by the settings
// page; and the sort proxy that orders the rows with the model's comparers and numbers
// them in the order shown.
//
// The model holds ids, never pointers: a row looks its AED up when asked. The weekly
// minutes are computed once per refill and cached for the cells and the comparers.
#include "src/classes/modele/Enumerations.h"

#include "zk/src/Configuration.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QSortFilterProxyModel>

#include <vector>

namespace thrx {

class TAnneeScolaire;
class TParametresApplicationTableauDeBordAED;
class TSurveillant;
class TTheme;

class TModeleGrilleAED : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int NOMBRE_COLONNES = 18;
    // The AED's id (qint64) of a row, in every column.
    static constexpr int ROLE_ID_AED = Qt::UserRole + 1;

    TModeleGrilleAED(const TAnneeScolaire &aAnnee, const TParametresApplicationTableauDeBordAED &aParametres,
                     const TTheme &aTheme, QObject *aParent = nullptr);

    // Rebuilds the rows: the AED of ratio aFiltre (-1: all), by display name.
    void remplir(int aFiltre);
    // Rewrites the cells of the AED's row (its texts and colours) without a refill.
    void rafraichitAED(qint64 aId);
    int filtre() const { return FFiltre; }

    int rowCount(const QModelIndex &aParent = {}) const override;
    int columnCount(const QModelIndex &aParent = {}) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

    // The kind of the column at that position (0: number, 1: name, others by the settings).
    TTypeColonneTableauDeBordAED typeColonne(int aColonne) const;
    int colonne(TTypeColonneTableauDeBordAED aType) const;
    // The AED of a row, nullptr when the id no longer resolves.
    const TSurveillant *aed(int aLigne) const;
    qint64 idAED(int aLigne) const { return FLignes[static_cast<std::size_t>(aLigne)].id; }
    int minutesHebdomadaires(int aLigne) const { return FLignes[static_cast<std::size_t>(aLigne)].minutes; }
    // The row of that AED, -1 when it is not shown.
    int ligne(qint64 aId) const;

    const TAnneeScolaire &annee() const { return *FAnnee; }
    const TParametresApplicationTableauDeBordAED &parametres() const { return *FParametres; }
    const TTheme &theme() const { return *FTheme; }
    // The row's background by the colouring mode; aLigneAffichee counts the rows shown.
    zk::TColor couleurFond(const TSurveillant &aAED, int aLigneAffichee) const;

private:
    struct TLigne
    {
        qint64 id;
        int minutes;
    };
    QVariant texte(const TSurveillant &aAED, TTypeColonneTableauDeBordAED aType, int aLigne) const;
    QIcon image(const TSurveillant &aAED, TTypeColonneTableauDeBordAED aType) const;

    const TAnneeScolaire *FAnnee;
    const TParametresApplicationTableauDeBordAED *FParametres;
    const TTheme *FTheme;
    std::vector<TLigne> FLignes;
    int FFiltre = -1;
    QIcon FImageCoche;
    QIcon FImageCouleurPersonnalisee;
};

// Sorts on the sortable columns with the comparers of the AED; the number column reads
// 1, 2, ... from the top whatever the order.
class TProxyTriGrilleAED : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TProxyTriGrilleAED(TModeleGrilleAED &aModele, QObject *aParent = nullptr);

    static bool colonneTriable(TTypeColonneTableauDeBordAED aType);
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex &aGauche, const QModelIndex &aDroite) const override;

private:
    TModeleGrilleAED *FModele;
};

} // namespace thrx
