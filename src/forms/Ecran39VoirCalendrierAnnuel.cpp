/*
 * Builds and shows a modal dialog holding a school-year calendar that can be looked at but not
 * changed. The constructor makes the helper first, because its main panel is the parent of the
 * layout and of the calendar frame. It then fills a context, creates the frame from it and freezes
 * the frame. The opening function records the opening before it enters the modal loop.
 */
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/forms/Ecran08CreerCalendrierScolaire.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/TFormHelper.h"

#include <QVBoxLayout>

namespace thrx {

TFormCalendrierAnnuel::TFormCalendrierAnnuel(QWidget *aOwner, const TTheme &aTheme,
                                             const TAnneeScolaire &aAnneeScolaire,
                                             const TIdentiteEtablissement *aIdentite,
                                             bool aConfigurerExplicitementPileSSL, const TCommandLine *aCommandLine)
    : QDialog(aOwner)
{
    ZK_TRACE_ROUTINE("TFormCalendrierAnnuel.Create");
    setObjectName(QStringLiteral("Ecran39VoirCalendrierAnnuel"));
    resize(1628, 803);
    // A null identity gives an empty academy, so the caption then starts with " - ". Both texts go
    // to one arg call, which replaces the markers in a single pass.
    const QString academie = aIdentite ? aIdentite->academie().nomComplet() : QString();
    FHelper = creeFormHelperFermer(this, QStringLiteral("%1 - %2").arg(academie, aAnneeScolaire.chaine()), QString(),
                                   [](zk::TFormHelper &aHelper) {
                                       aHelper.retaillable = true;
                                       aHelper.largeurMinimale = LARGEUR_MINIMALE_CALENDRIER;
                                       aHelper.hauteurMinimale = HAUTEUR_MINIMALE_CALENDRIER;
                                   });

    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(0, 0, 0, 0);
    // The context carries addresses of the caller's theme, identity and weekly organisation, so
    // these must outlive the dialog.
    TContexteCalendrier contexte;
    contexte.FTheme = &aTheme;
    contexte.FOrganisationSemaine = &aAnneeScolaire.organisationHebdomadaire();
    contexte.FIdentiteEtablissement = aIdentite;
    contexte.FConfigurerExplicitementPileSSL = aConfigurerExplicitementPileSSL;
    contexte.FCommandLine = aCommandLine;
    // The calendar is passed on only when it is loaded; otherwise the grid is laid out from the
    // year's start and first month.
    if (aAnneeScolaire.calendrierScolaireCharge())
        FFrameCalendrierAnnuel =
            new TFrameCalendrierScolaire(FHelper->panneauPrincipal(), contexte, aAnneeScolaire.calendrierScolaire());
    else
        FFrameCalendrierAnnuel = new TFrameCalendrierScolaire(FHelper->panneauPrincipal(), contexte,
                                                              aAnneeScolaire.debut(), aAnneeScolaire.premierMois());
    // Nothing done here reaches the data: no menu, no stretch.
    FFrameCalendrierAnnuel->gele(true);
    disposition->addWidget(FFrameCalendrierAnnuel);
}

bool afficheEcran39VoirCalendrierAnnuel(QWidget *aOwner, const TTheme &aTheme, TActionsCollector &aCollector,
                                        const TAnneeScolaire &aAnneeScolaire, const TIdentiteEtablissement *aIdentite,
                                        bool aConfigurerExplicitementPileSSL, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran39VoirCalendrierAnnuel");
    // The form lives on the stack, so the dialog and its child widgets are destroyed on return.
    TFormCalendrierAnnuel form(aOwner, aTheme, aAnneeScolaire, aIdentite, aConfigurerExplicitementPileSSL,
                               aCommandLine);
    aCollector.actionOuvrirEcran39VoirCalendrierAnnuel();
    return form.exec() == QDialog::Accepted;
}

} // namespace thrx
