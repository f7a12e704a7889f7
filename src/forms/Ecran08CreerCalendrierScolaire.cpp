#include "src/forms/Ecran08CreerCalendrierScolaire.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace thrx {

namespace {

constexpr int DEPARTEMENT_MOSELLE = 57;

// The notices over the calendar: as high as their text at the window's width, within the room the
// window leaves them (aPlace); beyond, their text scrolls (a small screen): their end is always
// reached. Never lower than that: the calendar under them scrolls instead.
class TZoneAvis : public QScrollArea
{
public:
    TZoneAvis(QWidget *aParent, std::function<int()> aPlace) : QScrollArea(aParent), FPlace(std::move(aPlace))
    {
        zk::prepareZoneDefilante(*this);
        setObjectName(QStringLiteral("zoneDefilante"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    void setWidget(QWidget *aContenu)
    {
        QScrollArea::setWidget(aContenu);
        aContenu->installEventFilter(this);
    }

    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), hauteur()}; }
    QSize minimumSizeHint() const override { return {0, hauteur()}; }

protected:
    void resizeEvent(QResizeEvent *aEvenement) override
    {
        QScrollArea::resizeEvent(aEvenement);
        if (aEvenement->oldSize().width() != aEvenement->size().width())
            updateGeometry();
    }
    // A notice shown, hidden or given another text: the height it asks changes.
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aObjet == widget() && aEvenement->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(aObjet, aEvenement);
    }

private:
    // Its whole text where the room allows, else the room, four lines at least.
    int hauteur() const
    {
        const int quatreLignes = 4 * fontMetrics().lineSpacing() + 2 * frameWidth();
        return std::min(hauteurTexte(), std::max(quatreLignes, FPlace()));
    }
    // The text's height at the area's width, the scroll bar's room counted whether it shows or
    // not: the bar that shows or hides never changes the height asked.
    int hauteurTexte() const
    {
        if (widget() == nullptr)
            return 0;
        const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int largeur = std::max(1, width() - 2 * frameWidth() - barre);
        return widget()->heightForWidth(largeur) + 2 * frameWidth();
    }

    std::function<int()> FPlace;
};

} // namespace

QString grandeZoneAssistant(const TAssistantDemarrage &aAssistantDemarrage)
{
    const TIdentiteEtablissement *identite = aAssistantDemarrage.identiteEtablissement();
    if (!identite)
        return QString();
    return TCalendrierScolaireAssistant::renvoieGrandeZoneVacancesScolaires(
        identite->academie().nom(), identite->etablissement().typeEtablissement(),
        identite->departement().codeInterne() == DEPARTEMENT_MOSELLE);
}

QString texteVacancesAAjouter()
{
    return QStringLiteral(
        "Ce calendrier, créé à partir des cinq dates, ne contient que les grandes vacances\u00A0: ajoutez-y maintenant "
        "les vacances scolaires de l'année (Toussaint, Noël, hiver, printemps), d'un clic droit sur le premier jour de "
        "chacune puis «\u00A0Ajouter une période de vacances à partir du…\u00A0». Sans elles, le semainier prévoit du "
        "service pendant ces semaines et les totaux annuels les comptent. Une fois l'année créée, son calendrier (menu "
        "«\u00A0Année scolaire\u00A0» > «\u00A0Calendrier scolaire actuel\u00A0») se consulte sans se modifier.");
}

QString texteJoursFeriesAAjouter(const std::vector<TJourFerieNational> &aJours)
{
    // Day and month: the school year says the year.
    QStringList jours;
    for (const TJourFerieNational &j : aJours)
        jours << QStringLiteral("%1 (%2)").arg(j.FNom, j.FDate.toString(QStringLiteral("dd/MM")));
    // The board still plans the usual service on a public holiday, its bars marked as gifts and
    // counted: the notice promises no more than the names, which the board shows only in the
    // tooltip of their date.
    return QStringLiteral("Il manque à ce calendrier les jours fériés de l'année scolaire\u00A0: %1. Ajoutés, ils sont "
                          "nommés sur le calendrier, et dans le semainier par la bulle de leur date, au survol de la "
                          "souris\u00A0; le semainier y prévoit toujours le service "
                          "habituel\u00A0: leurs barrettes, marquées «\u00A0cadeau\u00A0», comptent dans les "
                          "heures des AED et dans les totaux comme les autres. Pour qu'un jour férié ne "
                          "compte pas, supprimez ses barrettes du semainier. Chaque jour férié ajouté se renomme ou se "
                          "supprime d'un clic droit sur son jour.")
        .arg(jours.join(QStringLiteral(", ")));
}

TFormVacancesScolaires::TFormVacancesScolaires(QWidget *aOwner, const TTheme &aTheme,
                                               TAssistantDemarrage &aAssistantDemarrage,
                                               bool aConfigurerExplicitementPileSSL, bool aModeNouvelleAnneeScolaire,
                                               const TCommandLine *aCommandLine)
    : QDialog(aOwner)
{
    ZK_TRACE_ROUTINE("TFormVacancesScolaires.Create");
    setObjectName(QStringLiteral("Ecran08CreerCalendrierScolaire"));
    resize(1757, 939);
    const int annee = aAssistantDemarrage.anneeDebutAnneeScolaire();
    FHelper = new zk::TFormHelper(
        this, titreFenetre(aModeNouvelleAnneeScolaire ? 71 : 8, aCommandLine, TAnneeScolaire::chaine(annee)),
        renvoieURLPageAide(QStringLiteral("02_05_creer_calendrier_scolaire.php")));
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->retaillable = true;
    FHelper->largeurMinimale = LARGEUR_MINIMALE_CALENDRIER;
    FHelper->hauteurMinimale = HAUTEUR_MINIMALE_CALENDRIER;
    FHelper->onEvenementResize = [this] {
        if (FFrameCalendrierAnnuel)
            FFrameCalendrierAnnuel->recentrer();
        // The notices' share follows the window's height.
        if (FZoneAvis)
            FZoneAvis->updateGeometry();
    };
    FHelper->configurerAffichage();

    // The calendar scrolls, both ways, where the window is smaller than it: the notices above it keep
    // their room, and nothing of it is cut.
    auto *cadre = new QVBoxLayout(FHelper->panneauPrincipal());
    cadre->setContentsMargins(0, 0, 0, 0);
    auto *defilement = new QScrollArea(FHelper->panneauPrincipal());
    defilement->setObjectName(QStringLiteral("zoneCalendrier"));
    zk::prepareZoneDefilante(*defilement);
    cadre->addWidget(defilement);
    auto *principal = new QWidget;
    principal->setAutoFillBackground(false);
    defilement->setWidget(principal);
    auto *disposition = new QVBoxLayout(principal);
    disposition->setContentsMargins(0, 0, 0, 0);
    TContexteCalendrier contexte;
    contexte.FTheme = &aTheme;
    contexte.FOrganisationSemaine = aAssistantDemarrage.organisationHebdomadaire();
    contexte.FAfficherBarreOptionsAffichage = true;
    contexte.FIdentiteEtablissement = aAssistantDemarrage.identiteEtablissement();
    contexte.FConfigurerExplicitementPileSSL = aConfigurerExplicitementPileSSL;
    contexte.FCommandLine = aCommandLine;
    if (aAssistantDemarrage.etape4Validee() && aAssistantDemarrage.calendrierScolaire()) {
        FFrameCalendrierAnnuel =
            new TFrameCalendrierScolaire(principal, contexte, *aAssistantDemarrage.calendrierScolaire());
    } else {
        const TIdentiteEtablissement *identite = aAssistantDemarrage.identiteEtablissement();
        const int premierMois = identite ? identite->academie().premierMois() : 9;
        FFrameCalendrierAnnuel = new TFrameCalendrierScolaire(principal, contexte, annee,
                                                              grandeZoneAssistant(aAssistantDemarrage), premierMois);
    }
    // Above the calendar's panel, outside what scrolls with it: the notice stays in view, wrapped to
    // the window's width, on a screen smaller than the calendar (in an area of its own that scrolls it
    // where the window is too low for it).
    FAvisVacances = new QLabel(texteVacancesAAjouter(), this);
    FAvisVacances->setObjectName(QStringLiteral("lblVacancesAAjouter"));
    FAvisVacances->setWordWrap(true);
    FAvisVacances->setTextFormat(Qt::PlainText);
    FAvisVacances->setContentsMargins(8, 6, 8, 6);
    QFont gras = FAvisVacances->font();
    gras.setBold(true);
    FAvisVacances->setFont(gras);
    // The public holidays its school weeks lack, beside the button that adds them.
    FAvisJoursFeries = new QWidget(this);
    FAvisJoursFeries->setObjectName(QStringLiteral("pnlJoursFeriesAAjouter"));
    auto *ligne = new QHBoxLayout(FAvisJoursFeries);
    ligne->setContentsMargins(8, 0, 8, 6);
    FTexteJoursFeries = new QLabel(FAvisJoursFeries);
    FTexteJoursFeries->setObjectName(QStringLiteral("lblJoursFeriesAAjouter"));
    FTexteJoursFeries->setWordWrap(true);
    FTexteJoursFeries->setTextFormat(Qt::PlainText);
    FTexteJoursFeries->setFont(gras);
    FBtnAjouterJoursFeries = new QPushButton(QStringLiteral("Ajouter ces jours fériés"), FAvisJoursFeries);
    FBtnAjouterJoursFeries->setObjectName(QStringLiteral("btnAjouterJoursFeries"));
    ligne->addWidget(FTexteJoursFeries, 1);
    ligne->addWidget(FBtnAjouterJoursFeries, 0, Qt::AlignVCenter);
    auto *zone = new TZoneAvis(this, [this] { return placeAvis(); });
    auto *avis = new QWidget;
    avis->setObjectName(QStringLiteral("pnlAvis"));
    avis->setAutoFillBackground(false);
    auto *colonne = new QVBoxLayout(avis);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);
    colonne->addWidget(FAvisVacances);
    colonne->addWidget(FAvisJoursFeries);
    zone->setWidget(avis);
    FZoneAvis = zone;
    if (auto *fenetre = qobject_cast<QBoxLayout *>(layout()))
        fenetre->insertWidget(0, FZoneAvis);
    disposition->addWidget(FFrameCalendrierAnnuel);
    // What she entered here is asked for before « Annuler », Escape or the close box drop it.
    FHelper->questionAvantAnnulation = [this] {
        return FFrameCalendrierAnnuel->saisieAPerdre()
                   ? QStringLiteral("Fermer cette étape sans la valider\u00A0? Les dates et les périodes de vacances "
                                    "saisies seront perdues.")
                   : QString();
    };
    FFrameCalendrierAnnuel->FOnCalendrierCree = [this] { gererGUI(); };
    // Each holiday added or removed may settle the notice.
    FFrameCalendrierAnnuel->FOnCalendrierRempli = [this] { gererGUI(); };
    connect(FBtnAjouterJoursFeries, &QPushButton::clicked, this, [this] {
        executeAvecGarde("TFormVacancesScolaires.btnAjouterJoursFeriesClick",
                         [this] { FFrameCalendrierAnnuel->ajouteJoursFeriesManquants(); });
    });
    gererGUI();
}

int TFormVacancesScolaires::placeAvis() const
{
    // The calendar keeps a third of the window in view above the bar that scrolls it across, the
    // buttons' panel its height.
    const QWidget *bas = FHelper->panneauDuBas();
    const int boutons = bas != nullptr && !bas->isHidden() ? bas->minimumHeight() : 0;
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return height() - boutons - (height() + 2) / 3 - barre;
}

void TFormVacancesScolaires::gererGUI()
{
    const TCalendrierScolaire *calendrier = FFrameCalendrierAnnuel ? FFrameCalendrierAnnuel->calendrier() : nullptr;
    FHelper->boutonValider()->setEnabled(calendrier != nullptr);
    FAvisVacances->setVisible(calendrier != nullptr && seulesLesGrandesVacances(*calendrier));
    // A built-in or downloaded calendar brings its own, and cannot be changed.
    const std::vector<TJourFerieNational> jours =
        calendrier != nullptr && calendrier->typeCalendrierScolaire() == TTypesCalendrierScolaire::tcsManuel &&
                !FFrameCalendrierAnnuel->gele()
            ? joursFeriesAAjouter(*calendrier)
            : std::vector<TJourFerieNational>();
    FTexteJoursFeries->setText(jours.empty() ? QString() : texteJoursFeriesAAjouter(jours));
    FAvisJoursFeries->setVisible(!jours.empty());
    FZoneAvis->setVisible(!FAvisVacances->isHidden() || !FAvisJoursFeries->isHidden());
}

bool afficheEcran08CreerCalendrierScolaire(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                           TAssistantDemarrage &aAssistantDemarrage,
                                           bool aConfigurerExplicitementPileSSL, bool aModeNouvelleAnneeScolaire,
                                           const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle)
{
    ZK_TRACE_ROUTINE("afficheEcran08CreerCalendrierScolaire");
    TFormVacancesScolaires form(aOwner, aTheme, aAssistantDemarrage, aConfigurerExplicitementPileSSL,
                                aModeNouvelleAnneeScolaire, aCommandLine);
    zk::retaille(&form, aAfficherMessageMiseEchelle);
    aCollector.actionOuvrirEcran08CreerCalendrierScolaire();
    if (form.exec() != QDialog::Accepted || !form.frame()->calendrier())
        return false;
    aAssistantDemarrage.fixeCalendrierScolaire(*form.frame()->calendrier());
    return true;
}

} // namespace thrx
