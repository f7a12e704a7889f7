#pragma once
// A school year: everything the user plans for it. The business parameters, the week
// organisation and the posts, the staff meetings and projects, the weekly plannings with
// the active one, the school calendar, the AED team and, once generated, the
// working-week board. The board uses the year's week organisation and calendar, which
// the year keeps for as long as the board lives.
//
// Record (after the object header with identifier): first month, start year, business
// parameters, week organisation, posts, meetings, projects, weekly plannings, active
// planning identifier, a Boolean then the calendar when there is one, the team, a
// Boolean then the board when there is one. A read takes the whole record or changes
// nothing; a first month outside 1..12, or a board without a calendar, fails it.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListePlanningsHebdomadaires.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/classes/readWrite/listes/ListeProjetsVieScolaire.h"
#include "src/classes/readWrite/listes/ListeReunionsVieScolaire.h"

#include "zk/src/Types.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace thrx {

class IEvenementsProgression;
class TAssistantDemarrage;

class TAnneeScolaire : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TAnneeScolaire)

    inline static const QString INTITULE_PLANNING_RENTREE = QStringLiteral("Planning hebdomadaire de rentrée");
    inline static const QString COMMENTAIRE_PLANNING_RENTREE =
        QStringLiteral("Premier planning hebdomadaire de travail");

    // An empty year (serves for reading): default parameters and organisation, empty
    // lists and team, no calendar, no board, no active planning.
    TAnneeScolaire();
    // The year a completed wizard describes: copies of its parameters, organisation,
    // calendar and team (identifiers kept), its posts with "<Aucun poste>" in
    // aCouleurAucunPoste, and one empty active planning "Planning hebdomadaire de
    // rentrée". A wizard whose six steps are not done, or without a school identity,
    // fails the assertion.
    TAnneeScolaire(const TAssistantDemarrage &aAssistantDemarrage, zk::TColor aCouleurAucunPoste);
    explicit TAnneeScolaire(zk::IReadFlow &aFlux);
    ~TAnneeScolaire() override;
    TAnneeScolaire(const TAnneeScolaire &) = delete;
    TAnneeScolaire &operator=(const TAnneeScolaire &) = delete;

    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

    // "2024/2025" for a year starting in 2024.
    QString chaine() const;
    static QString chaine(int aAnneeDebutAnneeScolaire);

    int debut() const { return FAnneeDebutAnneeScolaire; }
    // The first month of the school year (1..12), from the académie.
    int premierMois() const { return FPremierMois; }

    // The year's parts: const through a const year, editable through the others.
    TParametresMetier &parametresMetier() { return *FParametresMetier; }
    const TParametresMetier &parametresMetier() const { return *FParametresMetier; }
    TOrganisationSemaine &organisationHebdomadaire() { return *FOrganisationSemaine; }
    const TOrganisationSemaine &organisationHebdomadaire() const { return *FOrganisationSemaine; }
    TListePostes &listeDesPostes() { return *FListeDesPostes; }
    const TListePostes &listeDesPostes() const { return *FListeDesPostes; }
    TListeReunionsVieScolaire &listeDesReunionsVieScolaire() { return *FListeReunionsVieScolaire; }
    const TListeReunionsVieScolaire &listeDesReunionsVieScolaire() const { return *FListeReunionsVieScolaire; }
    TListeProjetsVieScolaire &listeProjetsVieScolaire() { return *FListeProjetsVieScolaire; }
    const TListeProjetsVieScolaire &listeProjetsVieScolaire() const { return *FListeProjetsVieScolaire; }
    TListePlanningsHebdomadaires &listePlanningsHebdomadaires() { return *FListePlanningsHebdomadaires; }
    const TListePlanningsHebdomadaires &listePlanningsHebdomadaires() const { return *FListePlanningsHebdomadaires; }
    TEquipe &equipe() { return *FEquipe; }
    const TEquipe &equipe() const { return *FEquipe; }
    // Throws zk::Exception "TAnneeScolaire.renvoieCalendrierScolaire : FCalendrierScolaire
    // est égal à nil" when the year has none.
    TCalendrierScolaire &calendrierScolaire()
    {
        return const_cast<TCalendrierScolaire &>(std::as_const(*this).calendrierScolaire());
    }
    const TCalendrierScolaire &calendrierScolaire() const;
    bool calendrierScolaireCharge() const { return FCalendrierScolaire != nullptr; }
    // The board, nullptr until generated.
    TSemainier *semainier() { return FSemainier.get(); }
    const TSemainier *semainier() const { return FSemainier.get(); }
    bool semainierCree() const { return FSemainier != nullptr; }

    // Weekly plannings.
    int renvoieNombrePlanningsHebdomadaires() const;
    // Index outside the list fails the assertion "Index de liste hors limites".
    TPlanningHebdomadaire *renvoiePlanningHebdomadaire(int aIndex)
    {
        return const_cast<TPlanningHebdomadaire *>(std::as_const(*this).renvoiePlanningHebdomadaire(aIndex));
    }
    const TPlanningHebdomadaire *renvoiePlanningHebdomadaire(int aIndex) const;
    TPlanningHebdomadaire *renvoiePlanningHebdomadaireParId(qint64 aPlanningID)
    {
        return const_cast<TPlanningHebdomadaire *>(std::as_const(*this).renvoiePlanningHebdomadaireParId(aPlanningID));
    }
    const TPlanningHebdomadaire *renvoiePlanningHebdomadaireParId(qint64 aPlanningID) const;
    // The first planning titled exactly aIntitule, or nullptr.
    TPlanningHebdomadaire *renvoiePlanningHebdomadaireParIntitule(const QString &aIntitule)
    {
        return const_cast<TPlanningHebdomadaire *>(
            std::as_const(*this).renvoiePlanningHebdomadaireParIntitule(aIntitule));
    }
    const TPlanningHebdomadaire *renvoiePlanningHebdomadaireParIntitule(const QString &aIntitule) const;
    // The active planning; nullptr (and a trace line) when the active identifier names
    // none: the caller decides what to tell the user.
    TPlanningHebdomadaire *renvoiePlanningHebdomadaireActif()
    {
        return const_cast<TPlanningHebdomadaire *>(std::as_const(*this).renvoiePlanningHebdomadaireActif());
    }
    const TPlanningHebdomadaire *renvoiePlanningHebdomadaireActif() const;
    // Kept in 32 bits, as the record holds it.
    void fixePlanningHebdomadaireActif(qint64 aPlanningId);
    qint32 idPlanningHebdomadaireActif() const { return FIdPlanningHebdomadaireActif; }
    QStringList renvoieIntitulesPlanningsHebdomadaires(const QString &aIntituleAIgnorer) const;
    // A new empty planning with the organisation's boarding nights; its identifier.
    qint64 ajouteNouveauPlanningHebdomadaireVide(const QString &aIntitule, const QString &aCommentaire,
                                                 TGranularites aGraduation);
    // A copy of the planning aIdPlanningHebdomadaire (which must exist) for the marked
    // weekdays, with that title and comment, unlocked; its identifier.
    qint64 ajouteNouveauPlanningHebdomadaire(const QString &aIntitule, const QString &aCommentaire,
                                             qint64 aIdPlanningHebdomadaire,
                                             const TJoursAImporter &aListeJoursAImporter, TGranularites aGraduation);
    // A new planning holding the board's week of aDate: its day bars on their weekdays and
    // the AED of its nights. Without a board the planning stays empty.
    qint64 ajouteNouveauPlanningHebdomadaire(const QString &aIntitule, const QString &aCommentaire, const QDate &aDate,
                                             TGranularites aGraduation);
    // Deletes the planning and answers the identifier of the one now at the previous
    // index (0 at least); -1, with nothing deleted, for the only planning or an unknown
    // identifier. The active identifier is left to the caller.
    qint64 supprimerPlanningHebdomadaire(qint64 aPlanningID);

    // Generates the board from the planning over aDateDebut..aDateFin for the team
    // aEquipe, replacing the one there was. Needs a calendar; an unknown planning fails
    // the assertion. aInterfaceProgression may be null.
    TSemainier *initialiseSemainier(IEvenementsProgression *aInterfaceProgression, const TEquipe &aEquipe,
                                    qint64 aPlanningHebdomadaireID, const QDate &aDateDebut, const QDate &aDateFin);
    void supprimeSemainier();

    // Deletes the AED of the team with everything that names it: its day bars and nights
    // in every weekly planning, its bars on the board (nights and exceptional bars
    // included) and its place in the display groups. The undo and redo histories of every
    // planning and board week are emptied, so that no undo brings back a bar of an AED
    // that no longer exists. False, with nothing changed, when the team has no such AED.
    bool supprimeAED(qint64 aAEDId);

    // The distinct posts of the plannings' day bars, first appearance first; then, when
    // asked and there is a board, those of the board not listed yet.
    zk::TListeIdentifiants renvoieListeIdPostesUtilises(bool aAvecSemainier) const;

private:
    int FPremierMois = 8;
    int FAnneeDebutAnneeScolaire = 0;
    std::unique_ptr<TParametresMetier> FParametresMetier;
    std::unique_ptr<TOrganisationSemaine> FOrganisationSemaine;
    std::unique_ptr<TListePostes> FListeDesPostes;
    std::unique_ptr<TListeReunionsVieScolaire> FListeReunionsVieScolaire;
    std::unique_ptr<TListeProjetsVieScolaire> FListeProjetsVieScolaire;
    std::unique_ptr<TListePlanningsHebdomadaires> FListePlanningsHebdomadaires;
    qint32 FIdPlanningHebdomadaireActif = -1;
    // Declared before the board, which uses it: destroyed after it.
    std::unique_ptr<TCalendrierScolaire> FCalendrierScolaire;
    std::unique_ptr<TEquipe> FEquipe;
    std::unique_ptr<TSemainier> FSemainier;
};

} // namespace thrx
