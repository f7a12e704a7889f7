/*
 * Keeps the school years together with the identifier of the current one, and streams both with
 * the set-up flag. Adding, activating and removing a year all end in fixeAnneeCourante, which
 * holds the choice as an identifier, so sorting the list does not disturb it.
 * renvoieAnneeScolaireCourante turns that identifier back into a year. Lookups by start year take
 * the first match in list order.
 */
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/readWrite/AssistantDemarrage.h"

#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_LISTE_ANNEES_SCOLAIRES = "TListeAnneesScolaires.Read";

} // namespace

TListeAnneesScolaires::TListeAnneesScolaires() = default;

TListeAnneesScolaires::TListeAnneesScolaires(zk::IReadFlow &aFlux)
{
    Read(aFlux);
}

TListeAnneesScolaires::~TListeAnneesScolaires() = default;

void TListeAnneesScolaires::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TListeAnneesScolaires.Read");
    // Everything goes into locals first, in the order Write emits it. The members change only
    // after the check below, so a stream that fails midway leaves them as they were.
    TElements lues = lireElements(aFlux);
    const qint64 racine = lireRacine(aFlux);
    const qint32 idCourante = lireEntier32(aFlux, METHODE_LECTURE_LISTE_ANNEES_SCOLAIRES);
    const bool creationEnCours = aFlux.ReadBoolean();
    // The current year is one of the list (those read, or those already held), or none.
    bool trouvee = idCourante == AUCUNE_ANNEE_COURANTE || renvoieIndice(idCourante) >= 0;
    // The years just read are still in lues and not yet in the list, so they need a search of
    // their own.
    for (const auto &annee : lues)
        trouvee = trouvee || annee->id() == idCourante;
    if (!trouvee)
        throw zk::EErreurLectureFlux(METHODE_LECTURE_LISTE_ANNEES_SCOLAIRES);
    // The move gives up the contents of lues, so the search for the current year has to come
    // before it.
    integreElementsLus(std::move(lues));
    fixeRacineLue(racine);
    FIdAnneeScolaireCourante = idCourante;
    FCreationNouvelleAnneeScolaireEnCours = creationEnCours;
    ZK_TRACE(u"FIdAnneeScolaireCourante", FIdAnneeScolaireCourante);
    ZK_TRACE(u"FCreationNouvelleAnneeScolaireEnCours", FCreationNouvelleAnneeScolaireEnCours);
}

void TListeAnneesScolaires::Write(zk::IWriteFlow &aFlux) const
{
    zk::TListeGenerique<TAnneeScolaire>::Write(aFlux);
    aFlux.WriteInteger(FIdAnneeScolaireCourante);
    aFlux.WriteBoolean(FCreationNouvelleAnneeScolaireEnCours);
}

TAnneeScolaire *TListeAnneesScolaires::ajouteAnneeScolaire(const TAssistantDemarrage &aAssistantDemarrage,
                                                           zk::TColor aCouleurAucunPoste)
{
    ZK_TRACE_ROUTINE("TListeAnneesScolaires.ajouteAnneeScolaire");
    TAnneeScolaire *annee = ajoute(std::make_unique<TAnneeScolaire>(aAssistantDemarrage, aCouleurAucunPoste), true);
    fixeAnneeCourante(annee);
    return annee;
}

bool TListeAnneesScolaires::anneeScolaireDejaDansLaListe(int aDebutAnneeScolaire) const
{
    return renvoieAnneeScolaire(aDebutAnneeScolaire) != nullptr;
}

const TAnneeScolaire *TListeAnneesScolaires::renvoieAnneeScolaire(int aDebutAnneeScolaire) const
{
    for (const TAnneeScolaire *annee : elements())
        if (annee->debut() == aDebutAnneeScolaire)
            return annee;
    return nullptr;
}

TAnneeScolaire *TListeAnneesScolaires::activeAnneeScolaire(int aDebutAnneeScolaire)
{
    ZK_TRACE_ROUTINE("TListeAnneesScolaires.activeAnneeScolaire");
    TAnneeScolaire *annee = renvoieAnneeScolaire(aDebutAnneeScolaire);
    fixeAnneeCourante(annee);
    return annee;
}

const TAnneeScolaire *TListeAnneesScolaires::renvoieAnneeScolaireCourante() const
{
    if (FIdAnneeScolaireCourante == AUCUNE_ANNEE_COURANTE)
        return nullptr;
    return objetParId(FIdAnneeScolaireCourante);
}

TAnneeScolaire *TListeAnneesScolaires::supprimeAnneeScolaire(int aDebutAnneeScolaire)
{
    ZK_TRACE_ROUTINE("TListeAnneesScolaires.supprimeAnneeScolaire");
    ZK_TRACE(u"aDebutAnneeScolaire", aDebutAnneeScolaire);
    // The search goes by start year but the removal by identifier; annee must not be used after
    // it.
    if (const TAnneeScolaire *annee = renvoieAnneeScolaire(aDebutAnneeScolaire))
        supprimeObjetParId(annee->id());
    // The first year left becomes current even if the removed year was not the current one.
    TAnneeScolaire *premiere = effectif() > 0 ? renvoieObjet(0) : nullptr;
    fixeAnneeCourante(premiere);
    return premiere;
}

QStringList TListeAnneesScolaires::renvoieListeAnneesScolairesExistantes() const
{
    QStringList resultat;
    for (const TAnneeScolaire *annee : elements())
        resultat.append(annee->chaine());
    return resultat;
}

void TListeAnneesScolaires::trier()
{
    // A negative difference puts a first: 2023 - 2024 = -1 sets 2023 before 2024.
    zk::TListeGenerique<TAnneeScolaire>::trier(
        [](const TAnneeScolaire &a, const TAnneeScolaire &b) { return a.debut() - b.debut(); });
}

void TListeAnneesScolaires::fixeAnneeCourante(const TAnneeScolaire *aAnnee)
{
    // The stream holds this identifier as a 32-bit integer, so it is narrowed here and has to fit
    // in that range.
    FIdAnneeScolaireCourante = aAnnee ? static_cast<qint32>(aAnnee->id()) : AUCUNE_ANNEE_COURANTE;
    ZK_TRACE(u"FIdAnneeScolaireCourante", FIdAnneeScolaireCourante);
}

} // namespace thrx
