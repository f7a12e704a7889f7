#pragma once
// Screen 8: step 4 of both wizards, the school calendar of the year chosen at step 1 for
// the school's holiday zone. "Valider" is on exactly when the frame holds a calendar
// (built in, downloaded, or made from the five dates); the wizard state then takes a copy.
// « Annuler », Escape and the close box ask first while the step holds dates or periods she
// entered; with nothing of hers they close at once.
#include "src/classes/calculs/CalendrierScolaireAssistant.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TActionsCollector;
class TAssistantDemarrage;
class TFrameCalendrierScolaire;
class TTheme;
struct TCommandLine;

// The smallest calendar window: a year's thirteen months still readable, and within a
// 1366 x 768 screen once the window manager's frame and panel are counted.
inline constexpr int LARGEUR_MINIMALE_CALENDRIER = 1000;
inline constexpr int HAUTEUR_MINIMALE_CALENDRIER = 600;

// The zone title of the school of the wizard state ("" without identity).
QString grandeZoneAssistant(const TAssistantDemarrage &aAssistantDemarrage);

class TFormVacancesScolaires : public QDialog
{
    Q_OBJECT
public:
    TFormVacancesScolaires(QWidget *aOwner, const TTheme &aTheme, TAssistantDemarrage &aAssistantDemarrage,
                           bool aConfigurerExplicitementPileSSL, bool aModeNouvelleAnneeScolaire,
                           const TCommandLine *aCommandLine);

    zk::TFormHelper *helper() const { return FHelper; }
    TFrameCalendrierScolaire *frame() const { return FFrameCalendrierAnnuel; }
    // The area that holds the two notices below, shown while one of them is.
    QScrollArea *zoneAvis() const { return FZoneAvis; }
    // Shown while the calendar, made from the five dates, holds no holidays but the summer.
    QLabel *avisVacances() const { return FAvisVacances; }
    // Shown, with the button that adds them, while a calendar made by hand lacks public holidays
    // of its school weeks.
    QWidget *avisJoursFeries() const { return FAvisJoursFeries; }
    QLabel *texteJoursFeries() const { return FTexteJoursFeries; }
    QPushButton *btnAjouterJoursFeries() const { return FBtnAjouterJoursFeries; }
    void gererGUI();

private:
    // The height the notices may take: what the window leaves once its buttons and a third for
    // the calendar are counted.
    int placeAvis() const;

    zk::TFormHelper *FHelper;
    TFrameCalendrierScolaire *FFrameCalendrierAnnuel = nullptr;
    // The notices, in an area that scrolls them where the window is too low for them.
    QScrollArea *FZoneAvis = nullptr;
    QLabel *FAvisVacances = nullptr;
    QWidget *FAvisJoursFeries = nullptr;
    QLabel *FTexteJoursFeries = nullptr;
    QPushButton *FBtnAjouterJoursFeries = nullptr;
};

// What the notice says of a calendar made from the five dates: the holidays to add, where and why.
QString texteVacancesAAjouter();
// What the notice says of the public holidays a calendar made by hand lacks: each named with its
// day, why they matter, and how to add, rename or remove them.
QString texteJoursFeriesAAjouter(const std::vector<TJourFerieNational> &aJours);

// Shows screen 8; on "Valider" the wizard state takes a copy of the frame's calendar.
bool afficheEcran08CreerCalendrierScolaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                           TAssistantDemarrage &aAssistantDemarrage,
                                           bool aConfigurerExplicitementPileSSL, bool aModeNouvelleAnneeScolaire,
                                           const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle);

} // namespace thrx
