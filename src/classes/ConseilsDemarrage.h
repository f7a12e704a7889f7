#pragma once
// The tips of the start-up window (screen 30): their texts and which one to show.
#include <QString>
#include <QStringList>

#include <functional>

namespace thrx {

inline constexpr int NOMBRE_CONSEILS = 22;

// The images of the tips, by index of the window's image list.
enum class TImageConseil : int {
    ticRaccourcisClavier,
    ticConfiguration,
    ticImporterBarrettes,
    ticModeCouleur,
    ticModeInformation,
    ticCopierFichierDonnees,
    ticRecupererFichierDonnees,
    ticRestaurerFichierDonnees,
    ticVueAED,
    ticVuePostes,
    ticOutils,
    ticPlanningHebdomadaire,
    ticSemainier,
    ticTableauDeBordAED,
    ticTableauDeBordPostes,
};

// The HTML of an image of the list.
using TImageHtmlConseil = std::function<QString(TImageConseil)>;

// The 22 tips, each "<br>Conseil ou astuce n°%d sur %d<br><br><br><br>%s"; texts are
// escaped, images come from aImage.
QStringList textesConseils(const TImageHtmlConseil &aImage);

// The first tip shown: the one after the last seen when asked to advance, else the last
// seen; out of range gives the first.
int premierConseilAffiche(int aNumeroDernierConseilAffiche, bool aAvancer);
// aNumero when it is a tip, else the first.
int conseilValide(int aNumero);

} // namespace thrx
