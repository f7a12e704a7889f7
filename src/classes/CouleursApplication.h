#pragma once
// The colour table of the planner grids, summaries, dashboards, charts, PDF exports,
// start-up wizard and action journal: 130 colour parameters known by their numeric
// identifier (stored as decimal text) in 11 categories. A new table holds the
// built-ins; a table read from an older file that lacks an identifier gets it back from
// the built-ins, appended at the end, the first time it is asked for.
//
// Its block in the data file also carries the look of dialogs and HTML panels (the
// process-wide values of zk/src/Configuration.h): after the list, the three background
// colours (main dialog panel, bottom dialog panel, HTML body), then the eight HTML
// colour texts (tooltip background and text, links, button under the mouse,
// information icon, "attention", "information", body border).
//
// Colours are zk::TColor values (red in the low byte; negative values name system
// colours, painted with a palette role by zk/src/gui/Couleurs.h).
#include "zk/src/Configuration.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TListeParametresCouleurs.h"

#include <QHash>

#include <array>
#include <memory>

namespace thrx {

struct TCouleurIntegree
{
    int identifiant;
    int categorie;
    zk::TColor couleur;
};

inline constexpr int NOMBRE_COULEURS_APPLICATION = 130;
inline constexpr int NOMBRE_CATEGORIES_COULEURS = 11;

// The built-in colours in the order a new table holds them.
const std::array<TCouleurIntegree, NOMBRE_COULEURS_APPLICATION> &couleursIntegrees();

class TCouleursApplication : public zk::IReadWrite
{
public:
    ZK_CLASSNAME(TCouleursApplication)

    // The 130 built-ins.
    TCouleursApplication();
    // An empty table for Read to fill: building the built-ins that it replaces would be
    // wasted. Asked for a colour, it gets it back from the built-ins, as a table read from
    // an older file does.
    struct TAvantLecture
    {};
    explicit TCouleursApplication(TAvantLecture);
    ~TCouleursApplication() override;
    TCouleursApplication(const TCouleursApplication &) = delete;
    TCouleursApplication &operator=(const TCouleursApplication &) = delete;

    // The colour in use for a built-in identifier; one the table lacks is appended from
    // the built-ins first. An identifier that is not a built-in throws EAssertionFailed.
    zk::TColor couleur(int aIdentifiant);

    // Every colour, or those of one category, back to its default.
    void valeursParDefaut();
    void valeursParDefaut(int aCategorie);

    // Replaces the list by the one read, then reads the look values into the
    // process-wide variables. An HTML colour text other than "#RRGGBB" or a colour name
    // takes its default. A read that fails changes nothing.
    void Read(zk::IReadFlow &flux) override;
    // The list, then the look values from the process-wide variables.
    void Write(zk::IWriteFlow &flux) const override;

    const zk::TListeParametresCouleurs &listeCouleurs() const { return *FListeCouleurs; }
    // For editing entries in place; entries are never added or removed through it.
    zk::TListeParametresCouleurs &listeCouleurs() { return *FListeCouleurs; }

private:
    void reconstruitIndex();

    std::unique_ptr<zk::TListeParametresCouleurs> FListeCouleurs;
    // Identifier -> entry of the list, so that a colour role costs no search.
    QHash<int, zk::TParametreCouleur *> FIndex;
};

} // namespace thrx
