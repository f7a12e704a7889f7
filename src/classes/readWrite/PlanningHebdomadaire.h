#pragma once
// A weekly planning: a template week holding, for each weekday, the day services of the
// AED at their posts and, for each weekday that opens a boarding night, the AED placed
// on that night; with its title, comment, lock and its two display configurations (main
// view, detached window).
//
// Night operations act only on the weekdays that have a night (nuitsSemaine); on the
// others they do nothing and count 0. The lock is for the views to respect: the model
// does not refuse changes to a locked planning.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/ConfigurationPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include "zk/src/DateTime.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

namespace thrx {

class TPlanningHebdomadaire : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TPlanningHebdomadaire)

    // The undo depth of a planning's bar list.
    static constexpr int TAILLE_MAXI_PILE_UNDO = 10;

    // Empty planning (seven empty nights, no night in the week), as reading starts.
    TPlanningHebdomadaire();
    // A new planning: created now, not locked, two new configurations with the given
    // granularity.
    TPlanningHebdomadaire(const TNuitsSemaine &aNuitsSemaine, const QString &aIntitule, const QString &aCommentaire,
                          TGranularites aGraduationOptimale);
    // A copy of aSource for the marked weekdays: their day bars and the AED on their
    // nights; the title, comment, lock and nights of the week; configurations copied
    // (one-day choice and sizes) with the given granularity. Created now.
    TPlanningHebdomadaire(const TPlanningHebdomadaire &aSource, const TJoursAImporter &aListeJoursAImporter,
                          TGranularites aGraduationOptimale);
    explicit TPlanningHebdomadaire(zk::IReadFlow &aFlux);
    ~TPlanningHebdomadaire() override;

    // Header with identifier, creation, title, comment, lock, the seven nights of the
    // week (Monday first), the bar list, then both configurations. A read that fails
    // leaves the planning as it was.
    void Write(zk::IWriteFlow &aFlux) const override;
    void Read(zk::IReadFlow &aFlux) override;

    zk::TDateTime dateCreation() const { return FDateCreation; }
    void setDateCreation(zk::TDateTime a) { FDateCreation = a; }
    const QString &intitule() const { return FIntitule; }
    void setIntitule(const QString &a) { FIntitule = zk::verifieTexteEnregistrable(a, zk::TLigneUnique::oui); }
    const QString &commentaire() const { return FCommentaire; }
    void setCommentaire(const QString &a) { FCommentaire = zk::verifieTexteEnregistrable(a); }
    bool verrouille() const { return FVerrouille; }
    void setVerrouille(bool a) { FVerrouille = a; }
    const TNuitsSemaine &nuitsSemaine() const { return FNuitsSemaine; }
    TListeBarrettesPlanningHebdomadaire &listeDesBarrettes() { return *FListeDesBarrettes; }
    const TListeBarrettesPlanningHebdomadaire &listeDesBarrettes() const { return *FListeDesBarrettes; }
    TConfigurationPlanningHebdomadaire &configuration() { return *FConfiguration; }
    const TConfigurationPlanningHebdomadaire &configuration() const { return *FConfiguration; }
    TConfigurationPlanningHebdomadaire &configurationDetachee() { return *FConfigurationDetachee; }
    const TConfigurationPlanningHebdomadaire &configurationDetachee() const { return *FConfigurationDetachee; }

    // A boarding night starts on that weekday's evening.
    bool uneNuit(zk::TJours aJour) const { return FNuitsSemaine[aJour]; }
    // The AED is on that weekday's night (any contract); ...Precedente: on the night
    // before (Monday's is Sunday's).
    bool estPositionneSurNuit(zk::TJours aJour, qint64 aAEDId) const;
    bool estPositionneSurNuitPrecedente(zk::TJours aJour, qint64 aAEDId) const;

    // Places the AED (no contract) on that weekday's night; snapshot when asked even
    // when it is already there.
    void positionneAEDSurNuit(zk::TJours aJour, qint64 aAEDid, bool aMiseAJourListeUndo);
    // Places the AED on every night it is not on yet; one snapshot when asked and at
    // least one placement is to be made.
    void positionneAEDSurNuits(qint64 aAEDid, bool aMiseAJourListeUndo);
    // Empties that weekday's night when someone is on it.
    void positionneAucunAEDSurNuit(zk::TJours aJour, bool aMiseAJourListeUndo);
    // Removes the AED from that weekday's night when it is on it.
    void supprimeAEDNuit(zk::TJours aJour, qint64 aAEDid, bool aMiseAJourListeUndo);
    // Empties every night; false (and no snapshot) when nobody is on any.
    bool supprimeNuits(bool aMiseAJourListeUndo);
    // Removes the AED from every night it is on.
    void supprimeNuits(qint64 aAEDid, bool aMiseAJourListeUndo);
    // Removes every other AED from every night.
    void supprimeNuitsSaufAED(qint64 aAEDid, bool aMiseAJourListeUndo);
    // One snapshot, then each AED is on the nights the other was on, and on no other.
    void permuteNuits(qint64 aAEDid1, qint64 aAEDid2);

    int renvoieNombreAEDPositionnesNuit(zk::TJours aJour) const;
    int renvoieNombreAEDPositionnesNuitPrecedente(zk::TJours aJour) const;
    int renvoieNombreAEDPositionnesSurNuits() const;
    int renvoieTotalAEDPositionnesSurNuitsSauf(zk::TJours aJour) const;
    // Nights of the week the AED is on.
    int renvoieNombreNuits(qint64 aAEDId) const;
    // The AED of participant aIndex of that weekday's night (index error when there is
    // none); -1 when the weekday has no night.
    qint64 renvoieIdSurveillantPositionne(zk::TJours aJour, int aIndex) const;

    // The day bars of that weekday in list order; they stay owned by the planning.
    QList<const TBarrette *> renvoieBarrettes(zk::TJours aJour) const;
    // The distinct posts of the day bars, in order of first appearance.
    QList<qint64> renvoieListeIdentifiantsPostesUtilises() const;
    // The weekday has day bars or AED on its night.
    bool desBarrettesCeJour(zk::TJours aJour) const;
    // Every day bar (if any) has the post aIDPosteAucunPoste.
    bool aucuneBarretteExternatIncomplete(qint64 aIDPosteAucunPoste) const;

private:
    TPlanningHebdomadaire(const TPlanningHebdomadaire &) = delete;
    TPlanningHebdomadaire &operator=(const TPlanningHebdomadaire &) = delete;

    // The night bar of a weekday that has a night, or nullptr.
    TBarrette *nuit(zk::TJours aJour) { return const_cast<TBarrette *>(std::as_const(*this).nuit(aJour)); }
    const TBarrette *nuit(zk::TJours aJour) const;
    void miseAJourUndo(bool aMiseAJourListeUndo);

    zk::TDateTime FDateCreation = 0.0;
    QString FIntitule;
    QString FCommentaire;
    bool FVerrouille = false;
    TNuitsSemaine FNuitsSemaine;
    std::unique_ptr<TListeBarrettesPlanningHebdomadaire> FListeDesBarrettes;
    std::unique_ptr<TConfigurationPlanningHebdomadaire> FConfiguration;
    std::unique_ptr<TConfigurationPlanningHebdomadaire> FConfigurationDetachee;
};

} // namespace thrx
