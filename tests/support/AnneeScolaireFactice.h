#pragma once
// A large, realistic school year for tests and benchmarks, built the way the program
// builds one: a completed start-up wizard (Lyon, zone A, 2025/2026, built-in calendar),
// the year made from it, its weekly plannings filled, the working-week board generated
// from the start-of-year planning for the whole year, then edited: absences, services
// out of contract and exceptional events and openings; a few meetings and projects.
//
// With the default options: 60 AED (full time, 75 % and 50 %, some hired in October, a
// few in training, one contract closed in February), 25 posts, 20 plannings, boarding
// nights from Monday to Thursday. The random draws come from zk::TAleatoire with a
// fixed seed (the generator is reseeded: draws made after the call continue from
// there) and the clock is fixed while the year is built, so the same options always give
// the same year, byte for byte. Over 10,000 day bars on the board with the defaults.
//
// Header-only: include it from any test or benchmark program.
//     auto annee = testsupport::anneeScolaireFactice();            // everything
//     auto petite = testsupport::anneeScolaireFactice({.nombreAED = 6, .nombrePlannings = 2});
#include "src/classes/calculs/CalendrierScolaireAssistant.h"
#include "src/classes/readWrite/Academie.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Departement.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "tests/support/SemainierFactice.h"

#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/THorloge.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace testsupport {

struct TOptionsAnneeScolaireFactice
{
    int nombreAED = 60;
    // At most 25 (the year adds "<Aucun poste>").
    int nombrePostes = 25;
    // The start-of-year planning included; at least 1.
    int nombrePlannings = 20;
    // The board, generated for the whole year from the start-of-year planning.
    bool avecSemainier = true;
    // Absences, services out of contract, events and openings on the board.
    bool avecEvenements = true;
    std::uint64_t graine = 20252026;
};

namespace annee_factice {

using thrx::TBarrette;
using thrx::TPlanningHebdomadaire;
using zk::TJours;

inline constexpr int ANNEE = 2025;

inline int minutes(int aHeures, int aMinutes = 0)
{
    return aHeures * 60 + aMinutes;
}

inline QDate date(int aJour, int aMois, int aAnnee)
{
    return QDate(aAnnee, aMois, aJour);
}

// A public secondary school of the académie of Lyon (zone A, year from August).
inline std::unique_ptr<thrx::TIdentiteEtablissement> identite()
{
    return std::make_unique<thrx::TIdentiteEtablissement>(
        thrx::TAcademie(QStringLiteral("Lyon"), QStringLiteral("Académie de Lyon"), 10),
        thrx::TDepartement(QStringLiteral("Rhône"), 69),
        thrx::TEtablissement(QStringLiteral("Lycée Ampère"), thrx::TTypesEtablissements::tteLycee),
        QStringLiteral("vie.scolaire@lycee-ampere.example"));
}

// The board fixture's week (Monday to Friday, 7:30 to 18:30, boarding nights from
// Monday to Thursday) with Wednesday afternoons off.
inline std::unique_ptr<thrx::TOrganisationSemaine> organisation()
{
    auto o = creeOrganisationFactice(minutes(7, 30), minutes(18, 30), 4);
    o->fixePlageHoraire(TJours::tjourMercredi, std::make_unique<thrx::TPlageHoraireQuotidienne>(
                                                   TJours::tjourMercredi, minutes(7, 30), minutes(13)));
    o->calculeJoursActifs();
    return o;
}

inline const QStringList &intitulesPostes()
{
    static const QStringList intitules = {QStringLiteral("Accueil"),
                                          QStringLiteral("Vie scolaire"),
                                          QStringLiteral("Cour de récréation"),
                                          QStringLiteral("Cantine"),
                                          QStringLiteral("Permanence 1"),
                                          QStringLiteral("Permanence 2"),
                                          QStringLiteral("CDI"),
                                          QStringLiteral("Internat garçons"),
                                          QStringLiteral("Internat filles"),
                                          QStringLiteral("Entrée principale"),
                                          QStringLiteral("Portail sud"),
                                          QStringLiteral("Self"),
                                          QStringLiteral("Étude du soir"),
                                          QStringLiteral("Foyer des élèves"),
                                          QStringLiteral("Infirmerie"),
                                          QStringLiteral("Bus scolaires"),
                                          QStringLiteral("Gymnase"),
                                          QStringLiteral("Préau"),
                                          QStringLiteral("Bureau des CPE"),
                                          QStringLiteral("Salle polyvalente"),
                                          QStringLiteral("Appels absences"),
                                          QStringLiteral("Casiers"),
                                          QStringLiteral("Parking vélos"),
                                          QStringLiteral("Club lecture"),
                                          QStringLiteral("Atelier devoirs")};
    return intitules;
}

inline std::unique_ptr<thrx::TListePostes> postes(int aNombre)
{
    zk::Assert(aNombre >= 0 && aNombre <= thrx::TListePostes::nombreMaximumPostes());
    auto liste = std::make_unique<thrx::TListePostes>();
    for (int i = 0; i < aNombre; ++i)
        liste->ajoutePoste(intitulesPostes()[i]);
    return liste;
}

// The contract of the k-th AED: mostly full time for the year, every fourth at 50 %,
// every seventh at 75 %; every ninth hired on 1 October; every eleventh in training with
// the credit counted; the thirteenth's contract closed on 13 February.
inline thrx::TDonneesContrat contrat(int k)
{
    const int quotite = k % 4 == 3 ? 50 : (k % 7 == 5 ? 75 : 100);
    thrx::TDonneesContrat c{.anneeScolaire = ANNEE,
                            .dateDebut = k % 9 == 8 ? date(1, 10, ANNEE) : date(1, 9, ANNEE),
                            .dateFin = date(31, 8, ANNEE + 1),
                            .quotite = quotite,
                            .nombreHeures = 1607 * quotite / 100,
                            .nombreSemainesTravaillees = k % 5 == 4 ? 39 : 41,
                            .soldeTempsInitial = (k % 6) * 30,
                            .enFormation = k % 11 == 10,
                            .prendreEnCompteCreditFormation = k % 11 == 10,
                            .remarque = k % 10 == 0 ? QStringLiteral("Reconduit") : QString()};
    if (k == 12) {
        c.cloture = true;
        c.dateCloture = date(13, 2, ANNEE + 1);
    }
    return c;
}

inline std::unique_ptr<thrx::TEquipe> equipe(int aNombre)
{
    static const std::array<const char16_t *, 30> noms = {
        u"Martin",   u"Bernard", u"Thomas",   u"Petit",   u"Robert",   u"Richard", u"Durand",  u"Dubois",
        u"Moreau",   u"Laurent", u"Simon",    u"Michel",  u"Lefebvre", u"Leroy",   u"Roux",    u"David",
        u"Bertrand", u"Morel",   u"Fournier", u"Girard",  u"Bonnet",   u"Dupont",  u"Lambert", u"Fontaine",
        u"Rousseau", u"Vincent", u"Muller",   u"Lefèvre", u"Faure",    u"André"};
    struct TPrenom
    {
        const char16_t *prenom;
        bool femme;
    };
    static const std::array<TPrenom, 30> prenoms = {{
        {u"Léa", true},     {u"Hugo", false},   {u"Chloé", true},    {u"Lucas", false},  {u"Emma", true},
        {u"Louis", false},  {u"Manon", true},   {u"Nathan", false},  {u"Camille", true}, {u"Enzo", false},
        {u"Inès", true},    {u"Jules", false},  {u"Sarah", true},    {u"Théo", false},   {u"Jade", true},
        {u"Tom", false},    {u"Zoé", true},     {u"Noah", false},    {u"Lina", true},    {u"Adam", false},
        {u"Clara", true},   {u"Arthur", false}, {u"Louise", true},   {u"Paul", false},   {u"Alice", true},
        {u"Victor", false}, {u"Anaïs", true},   {u"Raphaël", false}, {u"Margaux", true}, {u"Mathis", false},
    }};
    auto e = std::make_unique<thrx::TEquipe>();
    for (int k = 0; k < aNombre; ++k) {
        const TPrenom &p = prenoms[static_cast<std::size_t>((k + (k / 30) * 11) % 30)];
        const QString prenom = QString::fromUtf16(p.prenom);
        thrx::TDonneesSurveillant identite{.femme = p.femme,
                                           .nom = QString::fromUtf16(noms[static_cast<std::size_t>(k % 30)]).toUpper(),
                                           .prenom = prenom,
                                           .diminutif = k >= 30 ? prenom + QStringLiteral(" ") + QString::number(k / 30)
                                                                : prenom,
                                           .dateNaissance = QStringLiteral("%1/%2/%3")
                                                                .arg(1 + k % 28, 2, 10, QLatin1Char('0'))
                                                                .arg(1 + k % 12, 2, 10, QLatin1Char('0'))
                                                                .arg(1995 + k % 10),
                                           .email = QStringLiteral("aed%1@lycee-ampere.example").arg(k + 1),
                                           .portable = QStringLiteral("06 12 34 %1 %2")
                                                           .arg(k / 10, 2, 10, QLatin1Char('0'))
                                                           .arg(k % 100, 2, 10, QLatin1Char('0')),
                                           .anneesExperience = k % 6,
                                           .cdi = k % 15 == 0};
        e->ajouteSurveillant(identite, contrat(k));
    }
    return e;
}

// The wizard with its six steps done.
inline std::unique_ptr<thrx::TAssistantDemarrage> assistant(thrx::TIdentiteEtablissement &aIdentite,
                                                            const TOptionsAnneeScolaireFactice &aOptions)
{
    auto a = std::make_unique<thrx::TAssistantDemarrage>(&aIdentite);
    a->fixeDebutAnneeScolaire(ANNEE, -1);
    a->fixeOrganisationHebdomadaire(*organisation());
    a->fixeParametresMetier(thrx::TParametresMetier());
    const auto calendrier =
        thrx::TCalendrierScolaireAssistant::renvoieCalendrierScolaire(ANNEE, QStringLiteral("Zone A"));
    zk::Assert(calendrier != nullptr, QStringLiteral("Pas de calendrier intégré pour la zone A %1").arg(ANNEE));
    a->fixeCalendrierScolaire(*calendrier);
    a->fixeListePostesVieScolaire(*postes(aOptions.nombrePostes));
    a->fixeEquipe(*equipe(aOptions.nombreAED));
    return a;
}

// A post drawn at random; now and then "<Aucun poste>", as in a planning being made.
inline qint64 posteAuHasard(const thrx::TListePostes &aPostes)
{
    if (aPostes.effectif() == 0)
        return -1;
    if (zk::TAleatoire::entier(25) == 0)
        return aPostes.renvoieIDAucunPoste();
    return aPostes.renvoieObjet(zk::TAleatoire::entier(aPostes.effectif()))->id();
}

// Fills a planning: each active AED works the days its ratio gives, mornings and
// afternoons split in one to three services at various posts; variante shifts the
// hours, the days and the AED of the nights from one planning to the next.
inline void remplitPlanning(const thrx::TAnneeScolaire &aAnnee, TPlanningHebdomadaire &aPlanning, int aVariante)
{
    const thrx::TOrganisationSemaine &o = aAnnee.organisationHebdomadaire();
    const thrx::TListePostes &lesPostes = aAnnee.listeDesPostes();
    thrx::TListeBarrettesPlanningHebdomadaire &barrettes = aPlanning.listeDesBarrettes();
    int k = 0;
    for (const thrx::TSurveillant *aed : aAnnee.equipe().elements()) {
        const int quotite = aed->contratActuel()->quotite();
        const qint64 contrat = aed->contratActuel()->id();
        for (int j = 0; j < 5; ++j) {
            const auto jour = static_cast<TJours>(j);
            const thrx::TPlageHoraireQuotidienne *plage = o.renvoiePlageHoraire(jour);
            if (plage == nullptr)
                continue;
            // 50 %: two or three days; 75 %: four; full time: all five.
            const int jourDecale = (j + k + aVariante) % 5;
            if ((quotite <= 50 && jourDecale >= 2 + (k % 2)) || (quotite <= 75 && jourDecale == 4))
                continue;
            const int debut = plage->heureDebutEnMinutes() + 30 * ((k + aVariante) % 3);
            const int fin = plage->heureFinEnMinutes() - 30 * ((k + 2 * aVariante) % 4);
            const int midi = std::min(minutes(12), fin);
            // Morning: one or two services.
            if (zk::TAleatoire::entier(3) == 0 && midi - debut >= 120) {
                const int coupure = debut + 60 * (1 + zk::TAleatoire::entier((midi - debut) / 60 - 1));
                barrettes.ajouteBarrette(jour, aed->id(), contrat, posteAuHasard(lesPostes), debut, coupure, 1.0f,
                                         QString(), false);
                barrettes.ajouteBarrette(jour, aed->id(), contrat, posteAuHasard(lesPostes), coupure, midi, 1.0f,
                                         QString(), false);
            } else if (midi > debut) {
                barrettes.ajouteBarrette(jour, aed->id(), contrat, posteAuHasard(lesPostes), debut, midi, 1.0f,
                                         k % 17 == 3 ? QStringLiteral("Surveillance renforcée") : QString(), false);
            }
            // Afternoon, after lunch, on the days that have one.
            const int reprise = minutes(13) + 30 * (k % 2);
            if (fin - reprise >= 60)
                barrettes.ajouteBarrette(jour, aed->id(), contrat, posteAuHasard(lesPostes), reprise, fin,
                                         k % 19 == 7 ? 1.5f : 1.0f, QString(), false);
        }
        ++k;
    }
    // Two AED a night, taken in turn from the full-time staff.
    QList<qint64> internes;
    for (const thrx::TSurveillant *aed : aAnnee.equipe().elements())
        if (aed->contratActuel()->quotite() == 100)
            internes.append(aed->id());
    if (internes.isEmpty())
        return;
    for (int j = 0; j < 7; ++j) {
        const auto jour = static_cast<TJours>(j);
        if (!aPlanning.uneNuit(jour))
            continue;
        for (int n = 0; n < 2; ++n) {
            const auto indice = static_cast<qsizetype>((2 * j + n + 3 * aVariante) % internes.size());
            aPlanning.positionneAEDSurNuit(jour, internes[indice], false);
        }
    }
}

// The first day bar of that AED on that date, or nullptr.
inline TBarrette *barretteJour(thrx::TSemainier &aSemainier, const QDate &aDate, qint64 aAEDId)
{
    thrx::TListeBarrettes *semaine = aSemainier.listeBarrettes().trouveListeSemaine(aDate);
    if (semaine == nullptr)
        return nullptr;
    for (TBarrette *b : semaine->elements())
        if (b->barretteJour() && zk::enQDate(b->date()) == aDate && b->AEDid() == aAEDId)
            return b;
    return nullptr;
}

// The board's life over the year: absences (the service they replace goes), services
// out of contract, a night absence, start-of-day and end-of-day events and openings.
inline void evenements(thrx::TAnneeScolaire &aAnnee)
{
    thrx::TSemainier &semainier = *aAnnee.semainier();
    thrx::TListeBarrettesSemainier &barrettes = semainier.listeBarrettes();
    thrx::TEquipe &lEquipe = aAnnee.equipe();
    const thrx::TListePostes &lesPostes = aAnnee.listeDesPostes();
    const QDate premierJour = date(8, 9, ANNEE);
    constexpr std::array<thrx::TMotifAbsences, 6> motifs = {
        thrx::TMotifAbsences::tmaMaladie,           thrx::TMotifAbsences::tmaFormation, thrx::TMotifAbsences::tmaExamen,
        thrx::TMotifAbsences::tmaGardeEnfantMalade, thrx::TMotifAbsences::tmaGreve,     thrx::TMotifAbsences::tmaAutre};

    // Absences: a service of a day of the year becomes an absence on the same span.
    int absences = 0;
    for (int essai = 0; essai < 400 && absences < 60; ++essai) {
        const QDate jour = premierJour.addDays(zk::TAleatoire::entier(280));
        const thrx::TSurveillant *aed = lEquipe.renvoieObjet(zk::TAleatoire::entier(lEquipe.effectif()));
        TBarrette *service = barretteJour(semainier, jour, aed->id());
        if (service == nullptr)
            continue;
        const qint64 id = service->id();
        const int debut = service->heureDebutEnMinutes();
        const int fin = service->heureFinEnMinutes();
        const qint64 poste = service->posteId();
        const qint64 contrat = service->contratAEDId();
        barrettes.supprimeBarrette(id, jour, false);
        const thrx::TMotifAbsences motif = motifs[static_cast<std::size_t>(absences % 6)];
        barrettes.ajouteBarretteAbsence(jour, aed->id(), contrat, debut, fin, motif,
                                        thrx::TRattrapable{absences % 3 == 0}, thrx::TOrigineAbsence::jour, poste,
                                        thrx::THorsContrat::non,
                                        absences % 4 == 0 ? QStringLiteral("Justificatif reçu") : QString(), false);
        ++absences;
    }

    // Services out of contract: Wednesday afternoons of study supervision.
    QDate mercredi = premierJour.addDays((3 - premierJour.dayOfWeek() + 7) % 7);
    for (int n = 0; n < 24; ++n, mercredi = mercredi.addDays(7)) {
        if (aAnnee.calendrierScolaire().estPendantLesVacances(mercredi))
            continue;
        const thrx::TSurveillant *aed = lEquipe.renvoieObjet((n * 7) % lEquipe.effectif());
        barrettes.ajouteBarretteDeJour(aed->id(), aed->contratActuel()->id(), mercredi, minutes(13, 30), minutes(16),
                                       posteAuHasard(lesPostes), 1.0f, thrx::TCadeau::non, thrx::THabituelle::non,
                                       QStringLiteral("Heures supplémentaires"), thrx::THorsContrat::oui, false);
    }

    // A night absence: the first AED of a November night is off sick.
    for (QDate jour = date(17, 11, ANNEE); jour <= date(20, 11, ANNEE); jour = jour.addDays(1)) {
        TBarrette *nuit = barrettes.renvoieBarretteDeNuitParDate(jour);
        if (nuit == nullptr || nuit->nonAttribuee())
            continue;
        barrettes.ajouteBarretteAbsence(jour, nuit->getIdSurveillant(0), nuit->getContratIdSurveillant(0),
                                        nuit->heureDebutEnMinutes(), 1440, thrx::TMotifAbsences::tmaMaladie,
                                        thrx::TRattrapable::non, thrx::TOrigineAbsence::nuit, -1,
                                        thrx::THorsContrat::non, QString(), false);
        break;
    }

    // Exceptional events and openings, each with some of the team.
    thrx::TListeBarrettesExceptionnelles &exceptionnelles = semainier.listeBarrettesExceptionnelles();
    auto participants = [&lEquipe](thrx::TBarretteExceptionnelle &aBarrette, int aPremier, int aNombre,
                                   int aTempsParticulier) {
        for (int i = 0; i < aNombre && i < lEquipe.effectif(); ++i) {
            thrx::TSurveillant *aed = lEquipe.renvoieObjet((aPremier + 5 * i) % lEquipe.effectif());
            aBarrette.ajouteParticipant(*aed->renvoieInfosMininum(), thrx::THorsContrat{i == 1},
                                        thrx::TTempsPresence{i == 0 && aTempsParticulier > 0}, aTempsParticulier);
        }
    };
    auto ouverture = [&](const QDate &aDate, const QString &aDescription, int aDebut, int aFin, int aPremier,
                         int aNombre, bool aForfait) {
        auto b = thrx::TBarretteExceptionnelle::creeOuverture({.date = aDate,
                                                               .description = aDescription,
                                                               .heureDebut = aDebut,
                                                               .heureFin = aFin,
                                                               .forfaitaire = aForfait,
                                                               .valeurForfait = aForfait ? minutes(3) : 0,
                                                               .notes = QStringLiteral("Prévoir les badges")});
        participants(*b, aPremier, aNombre, 0);
        exceptionnelles.ajoute(std::move(b), true);
    };
    auto evenement = [&](const QDate &aDate, const QString &aDescription, int aDebut, int aFin, int aPremier,
                         int aNombre, bool aDebutDeJournee) {
        auto b = thrx::TBarretteExceptionnelle::creeEvenement(
            {.date = aDate,
             .description = aDescription,
             .heureDebut = aDebut,
             .heureFin = aFin,
             .affichageTexte = thrx::TAffichageInformationBarretteExceptionnelle::taiDescriptionHorairesAmplitude},
            aDebutDeJournee);
        participants(*b, aPremier, aNombre, aDebutDeJournee ? 0 : minutes(1));
        exceptionnelles.ajoute(std::move(b), true);
    };
    evenement(date(1, 9, ANNEE), QStringLiteral("Pré-rentrée de l'équipe"), minutes(7), minutes(7, 30), 0, 10, true);
    evenement(date(16, 9, ANNEE), QStringLiteral("Exercice d'évacuation"), minutes(7), minutes(7, 30), 2, 6, true);
    for (const QDate &conseil : {date(2, 12, ANNEE), date(9, 12, ANNEE), date(16, 12, ANNEE), date(17, 3, ANNEE + 1),
                                 date(24, 3, ANNEE + 1), date(9, 6, ANNEE + 1)})
        evenement(conseil, QStringLiteral("Conseils de classe"), minutes(18, 30), minutes(20), conseil.day(), 3, false);
    ouverture(date(14, 3, ANNEE + 1), QStringLiteral("Portes ouvertes"), minutes(8), minutes(12), 1, 6, false);
    ouverture(date(30, 5, ANNEE + 1), QStringLiteral("Journée des anciens"), minutes(9), minutes(13), 4, 4, true);
    ouverture(date(4, 10, ANNEE), QStringLiteral("Accueil des familles d'internes"), minutes(10), minutes(12), 7, 2,
              false);

    // The view opens on a week of the year with bars, as the user left it.
    semainier.setLundiCourant(date(17, 11, ANNEE));
}

// Meetings and projects of the service.
inline void reunionsEtProjets(thrx::TAnneeScolaire &aAnnee)
{
    const zk::TListeIdentifiants aed = aAnnee.equipe().renvoieListeIdentifiants().mid(0, 8);
    aAnnee.listeDesReunionsVieScolaire().ajouteReunion(
        aed, {QStringLiteral("M. Garnier, CPE"), QStringLiteral("Mme Caron, proviseure adjointe")},
        zk::enTDateTime(date(29, 8, ANNEE), QTime(9, 0)),
        {QStringLiteral("Organisation de la rentrée"), QStringLiteral("Répartition des postes")});
    aAnnee.listeDesReunionsVieScolaire().ajouteReunion(aed.mid(0, 4), {QStringLiteral("M. Garnier, CPE")},
                                                       zk::enTDateTime(date(6, 1, ANNEE + 1), QTime(14, 30)),
                                                       {QStringLiteral("Bilan du premier trimestre")});
    aAnnee.listeDesReunionsVieScolaire().ajouteReunion({}, {}, zk::enTDateTime(date(15, 6, ANNEE + 1), QTime(17, 0)),
                                                       {});
    thrx::TProjetVieScolaire *harcelement =
        aAnnee.listeProjetsVieScolaire().ajouteProjet(aed.mid(2, 3), QStringLiteral("Prévention du harcèlement"),
                                                      QStringLiteral("Ateliers avec les délégués de classe"));
    harcelement->listePointsAvancements().ajoutePointAvancement(QStringLiteral("Formation des ambassadeurs"),
                                                                date(10, 10, ANNEE));
    harcelement->listePointsAvancements().ajoutePointAvancement(QStringLiteral("Premier atelier"), date(14, 11, ANNEE));
    harcelement->setBilan(QStringLiteral("Bonne participation des élèves"));
    aAnnee.listeProjetsVieScolaire().ajouteProjet(aed.mid(5, 2), QStringLiteral("Foyer des élèves"),
                                                  QStringLiteral("Réaménagement et règlement du foyer"));
}

} // namespace annee_factice

// The school year described at the top of this file.
inline std::unique_ptr<thrx::TAnneeScolaire> anneeScolaireFactice(const TOptionsAnneeScolaireFactice &aOptions = {})
{
    namespace af = annee_factice;
    zk::Assert(aOptions.nombrePlannings >= 1);
    zk::TAleatoire::fixeGraine(aOptions.graine);
    const zk::THorlogeFixee horloge(QDateTime(af::date(25, 8, af::ANNEE), QTime(9, 0)));

    const auto identite = af::identite();
    const auto assistant = af::assistant(*identite, aOptions);
    auto annee = std::make_unique<thrx::TAnneeScolaire>(*assistant, zk::TColor{0xC0C0C0});

    af::remplitPlanning(*annee, *annee->renvoiePlanningHebdomadaireActif(), 0);
    for (int p = 1; p < aOptions.nombrePlannings; ++p) {
        const qint64 id = annee->ajouteNouveauPlanningHebdomadaireVide(
            QStringLiteral("Planning %1").arg(p + 1), QStringLiteral("Variante %1").arg(p),
            annee->organisationHebdomadaire().renvoieGraduationOptimale());
        af::remplitPlanning(*annee, *annee->renvoiePlanningHebdomadaireParId(id), p);
    }

    if (aOptions.avecSemainier) {
        const thrx::TCalendrierScolaire &calendrier = annee->calendrierScolaire();
        annee->initialiseSemainier(nullptr, annee->equipe(), annee->idPlanningHebdomadaireActif(),
                                   calendrier.rentreeVieScolaire()->date(),
                                   calendrier.dernierJourAnneeScolaire()->date());
        if (aOptions.avecEvenements)
            af::evenements(*annee);
    }
    af::reunionsEtProjets(*annee);
    return annee;
}

} // namespace testsupport
