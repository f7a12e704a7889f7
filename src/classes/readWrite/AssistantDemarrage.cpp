/*
 * Holds what the user enters in a six-step start-up wizard until a school year can be built from
 * it. Each fixe method stores its step's data and then raises that step's flag, and once all six
 * are raised TAnneeScolaire may copy the result. Write and Read depend on this pairing of flags
 * and objects: a flag without its object, or the reverse, would shift the rest of the record. The
 * school identity is supplied by the creator and is not part of the record.
 */
#include "src/classes/readWrite/AssistantDemarrage.h"

#include "src/classes/modele/LectureValidee.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_ASSISTANT_DEMARRAGE = "TAssistantDemarrage.Read";

// Trace labels, in the order of the flags: index 0 is step 1.
const char *const NOMS_ETAPES[TAssistantDemarrage::NOMBRE_ETAPES] = {
    "FEtape1Validee", "FEtape2Validee", "FEtape3Validee", "FEtape4Validee", "FEtape5Validee", "FEtape6Validee"};

// Reads the object of a step only when its flag says it was written.
template <typename T>
std::unique_ptr<T> lireSiValidee(bool aValidee, zk::IReadFlow &aFlux)
{
    // When the flag is false nothing is taken from the stream, so the next object is read from the
    // same position.
    return aValidee ? std::make_unique<T>(aFlux) : nullptr;
}

} // namespace

TAssistantDemarrage::TAssistantDemarrage() : zk::TReadWriteObject(1) {}

TAssistantDemarrage::TAssistantDemarrage(TIdentiteEtablissement *aIdentiteEtablissement) : TAssistantDemarrage()
{
    FIdentiteEtablissement = aIdentiteEtablissement;
}

// The identity is set before reading and Read leaves it alone, since the record does not contain
// it.
TAssistantDemarrage::TAssistantDemarrage(TIdentiteEtablissement *aIdentiteEtablissement, zk::IReadFlow &aFlux)
    : TAssistantDemarrage(aIdentiteEtablissement)
{
    Read(aFlux);
}

TAssistantDemarrage::~TAssistantDemarrage() = default;

void TAssistantDemarrage::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    // The six flags come before the objects because Read needs them to know which objects follow.
    for (const bool validee : FEtapesValidees)
        aFlux.WriteBoolean(validee);
    aFlux.WriteBoolean(FAssistantDemarrageValide);
    aFlux.WriteBoolean(FAfficherMessageInformationsApresValidation);
    aFlux.WriteInteger(FDebutAnneeScolaire);
    // The flags of steps 2 to 6 follow their objects, so each object is written exactly
    // when its flag is.
    if (FOrganisationHebdomadaire)
        FOrganisationHebdomadaire->Write(aFlux);
    if (FParametresMetier)
        FParametresMetier->Write(aFlux);
    if (FCalendrierScolaire)
        FCalendrierScolaire->Write(aFlux);
    if (FListePostesVieScolaire)
        FListePostesVieScolaire->Write(aFlux);
    if (FEquipe)
        FEquipe->Write(aFlux);
}

// Fills local variables first and assigns the members only at the end, so a record that fails on a
// field or an object leaves the wizard's steps as they were.
void TAssistantDemarrage::Read(zk::IReadFlow &aFlux)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.Read");
    StartRead(aFlux);
    std::array<bool, NOMBRE_ETAPES> etapes{};
    for (bool &validee : etapes)
        validee = aFlux.ReadBoolean();
    const bool valide = aFlux.ReadBoolean();
    const bool afficherMessage = aFlux.ReadBoolean();
    for (int i = 0; i < NOMBRE_ETAPES; ++i)
        ZK_TRACE(QLatin1StringView(NOMS_ETAPES[i]), etapes[static_cast<std::size_t>(i)]);
    ZK_TRACE(u"FAssistantDemarrageValide", valide);
    ZK_TRACE(u"FAfficherMessageInformations", afficherMessage);

    // The interval starts at ANNEE_NON_FIXEE so that a wizard saved before step 1 can be read
    // back. The test that follows refuses the values lying between that marker and ANNEE_MINIMALE.
    const int debut =
        static_cast<int>(lireEntierDansIntervalle(aFlux, ANNEE_NON_FIXEE, ANNEE_MAXIMALE, METHODE_LECTURE_ASSISTANT_DEMARRAGE));
    if (debut != ANNEE_NON_FIXEE && debut < ANNEE_MINIMALE)
        throw zk::EErreurLectureFlux(METHODE_LECTURE_ASSISTANT_DEMARRAGE);

    // Step 1 has no object, its data being the year already read, so the objects start at index 1
    // for step 2. Their order must be that of Write.
    auto organisation = lireSiValidee<TOrganisationSemaine>(etapes[1], aFlux);
    auto parametres = lireSiValidee<TParametresMetier>(etapes[2], aFlux);
    auto calendrier = lireSiValidee<TCalendrierScolaire>(etapes[3], aFlux);
    auto postes = lireSiValidee<TListePostes>(etapes[4], aFlux);
    auto equipe = lireSiValidee<TEquipe>(etapes[5], aFlux);

    // Flags and objects are replaced together, which keeps each flag in step with its object.
    FEtapesValidees = etapes;
    FAssistantDemarrageValide = valide;
    FAfficherMessageInformationsApresValidation = afficherMessage;
    FDebutAnneeScolaire = debut;
    FOrganisationHebdomadaire = std::move(organisation);
    FParametresMetier = std::move(parametres);
    FCalendrierScolaire = std::move(calendrier);
    FListePostesVieScolaire = std::move(postes);
    FEquipe = std::move(equipe);
}

// An aPremierMois of -1 leaves the first month as it is, and only then may the identity be
// missing. The year is checked before anything changes, so a refused year does not alter the month
// either.
void TAssistantDemarrage::fixeDebutAnneeScolaire(int aDebutAnneeScolaire, int aPremierMois)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.fixeDebutAnneeScolaire");
    zk::Assert(aDebutAnneeScolaire >= ANNEE_MINIMALE && aDebutAnneeScolaire <= ANNEE_MAXIMALE,
               QStringLiteral("Année de début d'année scolaire hors limites (%1)").arg(aDebutAnneeScolaire));
    if (aPremierMois != -1) {
        zk::Assert(FIdentiteEtablissement != nullptr,
                   QStringLiteral("Aucune identité d'établissement dont fixer le premier mois"));
        // The month goes straight into the identity given to the wizard, so other holders of that
        // object see it at once, even if the wizard is never finished.
        FIdentiteEtablissement->academie().modifiePremierMois(aPremierMois);
    }
    FDebutAnneeScolaire = aDebutAnneeScolaire;
    FEtapesValidees[0] = true;
}

// The copy is complete before the old object is replaced and the flag raised: if copying throws,
// the step stays as it was. Calling again replaces the earlier choice. The other setters that
// store a copy work in the same way.
void TAssistantDemarrage::fixeOrganisationHebdomadaire(const TOrganisationSemaine &aOrganisationHebdomadaire)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.fixeOrganisationHebdomadaire");
    FOrganisationHebdomadaire = std::make_unique<TOrganisationSemaine>(aOrganisationHebdomadaire);
    FEtapesValidees[1] = true;
}

void TAssistantDemarrage::fixeParametresMetier(const TParametresMetier &aParametresMetier)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.fixeParametresMetier");
    FParametresMetier = std::make_unique<TParametresMetier>(aParametresMetier);
    FEtapesValidees[2] = true;
}

void TAssistantDemarrage::fixeCalendrierScolaire(const TCalendrierScolaire &aCalendrierScolaire)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.fixeCalendrierScolaire");
    FCalendrierScolaire = std::make_unique<TCalendrierScolaire>(aCalendrierScolaire);
    FEtapesValidees[3] = true;
}

// The copy is made without an "<Aucun poste>" entry; the year adds its own, in the colour it is
// given, when it is built from the wizard.
void TAssistantDemarrage::fixeListePostesVieScolaire(const TListePostes &aListePostesVieScolaire)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.fixeListePostesVieScolaire");
    // The colour is that of an "<Aucun poste>" entry, which is not added here.
    FListePostesVieScolaire = std::make_unique<TListePostes>(aListePostesVieScolaire, false, zk::TColor{0});
    FEtapesValidees[4] = true;
}

void TAssistantDemarrage::fixeEquipe(const TEquipe &aEquipe)
{
    ZK_TRACE_ROUTINE("TAssistantDemarrage.fixeEquipe");
    FEquipe = std::make_unique<TEquipe>(aEquipe);
    FEtapesValidees[5] = true;
}

// Looks at the six step flags only. FAssistantDemarrageValide is a separate value and plays no
// part in the answer.
bool TAssistantDemarrage::assistantDeDemarrageTermine() const
{
    for (const bool validee : FEtapesValidees)
        if (!validee)
            return false;
    return true;
}

// Steps are numbered from 1 and flags from 0, so step 6 is at index 5; 0 or 7 fails the assertion.
bool TAssistantDemarrage::etapeValidee(int aEtape) const
{
    zk::Assert(aEtape >= 1 && aEtape <= NOMBRE_ETAPES, QStringLiteral("Étape inconnue (%1)").arg(aEtape));
    return FEtapesValidees[static_cast<std::size_t>(aEtape - 1)];
}

QString TAssistantDemarrage::titreEtape(int aEtape)
{
    // The order must follow that of the step flags. The accented letters are stored as UTF-8,
    // hence fromUtf8 below: a Latin-1 conversion would turn each one into two characters.
    static const char *const TITRES[NOMBRE_ETAPES] = {
        "Choisir la nouvelle année scolaire",
        "Définir vos plages horaires quotidiennes",
        "Fixer vos critères de calcul des horaires",
        "Créer le calendrier scolaire",
        "Créer votre liste des postes \"Vie Scolaire\"",
        "Créer votre équipe d'AED",
    };
    zk::Assert(aEtape >= 1 && aEtape <= NOMBRE_ETAPES);
    return QString::fromUtf8(TITRES[aEtape - 1]);
}

} // namespace thrx
