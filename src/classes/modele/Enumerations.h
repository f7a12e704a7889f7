#pragma once
// The enumerations the whole application shares, with their label assistants.
// Wherever a value is stored (bars, settings, the action journal) it is stored as its
// ordinal: the order of the values below is part of the data-file format. Never
// reorder them, never insert a value in the middle.
#include "zk/src/Types.h"
#include "zk/src/classes/TErreur.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

class QObject;

namespace thrx {

template <typename E>
constexpr int ordinal(E aValeur) noexcept
{
    static_assert(std::is_enum_v<E>);
    return static_cast<int>(aValeur);
}

// Number of values of each enumeration; the primary template is left undefined so that
// an enumeration without its entry does not compile where a count is needed.
template <typename E>
struct TEnumInfo;

#define THRX_ENUM_INFO(E, DERNIERE)                                                                                    \
    template <>                                                                                                        \
    struct TEnumInfo<E>                                                                                                \
    {                                                                                                                  \
        static constexpr int nombre = static_cast<int>(E::DERNIERE) + 1;                                               \
    }

enum class TCategoriesActions : int { tcaToutes, tcaNeutre, tcaGUI, tcaDonnees };
THRX_ENUM_INFO(TCategoriesActions, tcaDonnees);

enum class TStatusActionUtilisateur : int { tsaPublic, tsaProtected, tsaPrivate };
THRX_ENUM_INFO(TStatusActionUtilisateur, tsaPrivate);

enum class TModeAffichageHeaderFooterExportationPlanning : int { tmahfepToutesLesPages, tmahfepIntelligent };
THRX_ENUM_INFO(TModeAffichageHeaderFooterExportationPlanning, tmahfepIntelligent);

enum class TTypeHeaderFooterExportationPlanning : int {
    thfepRien,
    thfepDate,
    thfepNomProgramme,
    thfepNomEtablissement,
    thfepAnneeScolaire,
    thfepNomPlanning,
    thfepNumeroPage,
    thfepNumeroPageTotalPages,
    thfepNumeroColonne,
    thfepNumeroLigne,
    thfepNumeroLigneColonne,
    thfepDebutPlageHoraire,
    thfepFinPlageHoraire,
    thfepPlageHoraireComplete,
    thfepAutre
};
THRX_ENUM_INFO(TTypeHeaderFooterExportationPlanning, thfepAutre);

enum class TTaillesBoutonsBarresOutils : int { tbboPetits, tbboStandards, tbboGrands };
THRX_ENUM_INFO(TTaillesBoutonsBarresOutils, tbboGrands);

enum class TPositionHeaderFooter : int { tphfGauche, tphfCentre, tphfDroite };
THRX_ENUM_INFO(TPositionHeaderFooter, tphfDroite);

enum class TFormatExportation : int { tfeTXT, tfeXLS, tfePDF, tfeHRX };
THRX_ENUM_INFO(TFormatExportation, tfeHRX);

enum class TTypeColonneResumeServicesPlanning : int {
    tcrspAED,
    tcrspPourcentageOccupation,
    tcrspHoraireAttribue,
    tcrspHoraireEncoreAAttribuer,
    tcrspNuits,
    tcrspQuotite,
    tcrspDetail
};
THRX_ENUM_INFO(TTypeColonneResumeServicesPlanning, tcrspDetail);

enum class TTypeColonneResumeServicesSemainier : int {
    tcrssAED,
    tcrssCagnotteHoraireDisponible,
    tcrssTempsTravailAnnuelCumule,
    tcrssPourcentageOccupationAnnuellePrevue,
    tcrssHoraireAnnuelPrevisionnel,
    tcrssPourcentageOccupationCetteSemaine,
    tcrssHoraireEffectueCetteSemaine,
    tcrssDetail
};
THRX_ENUM_INFO(TTypeColonneResumeServicesSemainier, tcrssDetail);

enum class TTypeColonneTableauDeBordAED : int {
    tctNumero,
    tctNomAED,
    tctSexe,
    tctDateAnniversaire,
    tctQuotite,
    tctHoraireHebdomadaire,
    tctHeuresContrat,
    tctDebutContrat,
    tctFinContrat,
    tctSemainesTravaillees,
    tctAnneesExperience,
    tctEnCDI,
    tctEnFormation,
    tctPriseEnCompteCreditFormation,
    tctNumeroPortable,
    tctEmail,
    tctAutreInformationEventuelle,
    tctCouleurPersonnalisee
};
THRX_ENUM_INFO(TTypeColonneTableauDeBordAED, tctCouleurPersonnalisee);

enum class TModeColorationTableauDeBordAED : int {
    tmcAucuneCouleur,
    tmcCouleurAED,
    tmcCouleurSexe,
    tmcCouleursAlternees
};
THRX_ENUM_INFO(TModeColorationTableauDeBordAED, tmcCouleursAlternees);

enum class TTypeArrondiPourcentage : int { tapUnite, tapDixieme };
THRX_ENUM_INFO(TTypeArrondiPourcentage, tapDixieme);

enum class TGraphiqueAffiche : int { tgaTravailHebdomadaire, tgaTravailAnnuelCumule };
THRX_ENUM_INFO(TGraphiqueAffiche, tgaTravailAnnuelCumule);

enum class TTypeDecompte : int { ttdContrat, ttdHorsContrat, ttdContratEtHorsContrat };
THRX_ENUM_INFO(TTypeDecompte, ttdContratEtHorsContrat);

enum class TInformationHintAED : int { tihServiceHebdomadaire, tihDatesContratActuel, tihQuotite, tihDateAnniversaire };
THRX_ENUM_INFO(TInformationHintAED, tihDateAnniversaire);

enum class TAnglesDroits : int { tadPlus90, tadMoins90 };
THRX_ENUM_INFO(TAnglesDroits, tadMoins90);

enum class TGranularites : int {
    ttg1Minute,
    ttg2Minutes,
    ttg5Minutes,
    ttg10Minutes,
    ttg15Minutes,
    ttg20Minutes,
    ttg30Minutes,
    ttg45minutes,
    ttg60Minutes
};
THRX_ENUM_INFO(TGranularites, ttg60Minutes);

enum class TTypeBarrette : int { tbJour, tbNuit, tbAbsence, tbEvenementExceptionnel };
THRX_ENUM_INFO(TTypeBarrette, tbEvenementExceptionnel);

enum class TMotifAbsences : int { tmaMaladie, tmaFormation, tmaExamen, tmaGardeEnfantMalade, tmaGreve, tmaAutre };
THRX_ENUM_INFO(TMotifAbsences, tmaAutre);

enum class TTypeDirection : int { tdAvant, tdApres, tdAvantApres };
THRX_ENUM_INFO(TTypeDirection, tdAvantApres);

enum class TTypeModificationBarrette : int {
    tmbPoste,
    tmbCoefficient,
    tmbEtendue,
    tmbJour,
    tmbHeure,
    tmbNature,
    tmbOnNeSaitPasTrop
};
THRX_ENUM_INFO(TTypeModificationBarrette, tmbOnNeSaitPasTrop);

enum class TCategoriesParametresApplication : int {
    tcpDemarrage,
    tcpSortie,
    tcpSemainier,
    tcpPlanningHebdomadaire,
    tcpTableauDeBordAED,
    tcpTableauDeBordPostes,
    tcpAutres
};
THRX_ENUM_INFO(TCategoriesParametresApplication, tcpAutres);

enum class TDetailChangementParametresApplication : int { tdcDiminutifs, tdcAffichageAED, tdcAffichagePostes };
THRX_ENUM_INFO(TDetailChangementParametresApplication, tdcAffichagePostes);

enum class TAffichageNuits : int { tanMasquerNuits, tanMontrerNuits, tanMontrerNuitsSaufMatinees };
THRX_ENUM_INFO(TAffichageNuits, tanMontrerNuitsSaufMatinees);

enum class TModeAffichage : int { tmaAED, tmaPostes };
THRX_ENUM_INFO(TModeAffichage, tmaPostes);

enum class TModeColorationBarrettes : int { tmcNormal, tmcAEDouPostes, tmcMontrerIncomplet, tmcNoirEtBlanc };
THRX_ENUM_INFO(TModeColorationBarrettes, tmcNoirEtBlanc);

enum class TContrainteAffichage : int { tcaTaillesAutomatiques, tcaTaillesLibres };
THRX_ENUM_INFO(TContrainteAffichage, tcaTaillesLibres);

enum class TTypesCoefficients : int { ttcUn, ttcUnEtDemi, ttcDeux, ttcDeuxEtDemi, ttcTrois };
THRX_ENUM_INFO(TTypesCoefficients, ttcTrois);

enum class TTypesJourParticulier : int {
    ttjRentree,
    ttjFerie,
    ttjDernierJourDeClasse,
    ttjDernierJourAnneeScolaire,
    ttjVaque,
    ttjBanalise,
    ttjPersonnalise
};
THRX_ENUM_INFO(TTypesJourParticulier, ttjPersonnalise);

enum class TTypesEtablissements : int { tteCollege, tteLycee };
THRX_ENUM_INFO(TTypesEtablissements, tteLycee);

enum class TEcranActuel : int { teaPlanningHebdomadaire, teaSemainier, teaTableauDeBordAED, teaTableauDeBordPostes };
THRX_ENUM_INFO(TEcranActuel, teaTableauDeBordPostes);

// Two-way options of the model's calls, never stored; "false" value first (zk/src/Types.h).
// An AED's time on a bar counted outside its contract.
enum class THorsContrat : bool { non, oui };
// Which end of a bar moves, and which way.
enum class TBoutBarrette : bool { fin, debut };
enum class TSensRedimensionnement : bool { reduire, agrandir };
// A bar's time: its amplitude, or its amplitude times its coefficient.
enum class TTempsUtilise : bool { amplitude, tempsDecompte };

template <>
struct TEnumInfo<zk::TJours>
{
    static constexpr int nombre = 7;
};

#undef THRX_ENUM_INFO

template <typename E>
constexpr int nombreValeurs() noexcept
{
    return TEnumInfo<E>::nombre;
}

// True when the stored ordinal names a value of E.
template <typename E>
constexpr bool estOrdinalValide(std::int64_t aOrdinal) noexcept
{
    return aOrdinal >= 0 && aOrdinal < TEnumInfo<E>::nombre;
}

// The value of a stored ordinal, or nothing when it is out of range: readers turn
// nothing into their read failure.
template <typename E>
constexpr std::optional<E> enumDepuisOrdinal(std::int64_t aOrdinal) noexcept
{
    if (!estOrdinalValide<E>(aOrdinal))
        return std::nullopt;
    return static_cast<E>(aOrdinal);
}

// True when the value held is one of E's values (a value cast from a bad integer
// is not).
template <typename E>
constexpr bool estValeurValide(E aValeur) noexcept
{
    return estOrdinalValide<E>(ordinal(aValeur));
}

// Set of values of an enumeration (at most 32 values), in the manner of a set type.
template <typename E>
class TEnsembleEnum
{
    static_assert(TEnumInfo<E>::nombre <= 32);

public:
    constexpr TEnsembleEnum() noexcept = default;
    constexpr TEnsembleEnum(std::initializer_list<E> aValeurs) noexcept
    {
        for (E v : aValeurs)
            inclure(v);
    }

    constexpr bool contient(E aValeur) const noexcept
    {
        return estValeurValide(aValeur) && (FMasque & bit(aValeur)) != 0;
    }
    constexpr void inclure(E aValeur) noexcept
    {
        if (estValeurValide(aValeur))
            FMasque |= bit(aValeur);
    }
    constexpr void exclure(E aValeur) noexcept
    {
        if (estValeurValide(aValeur))
            FMasque &= ~bit(aValeur);
    }
    constexpr bool estVide() const noexcept { return FMasque == 0; }
    constexpr int nombre() const noexcept { return std::popcount(FMasque); }

    constexpr TEnsembleEnum operator+(const TEnsembleEnum &a) const noexcept { return fromMasque(FMasque | a.FMasque); }
    constexpr TEnsembleEnum operator*(const TEnsembleEnum &a) const noexcept { return fromMasque(FMasque & a.FMasque); }
    constexpr TEnsembleEnum operator-(const TEnsembleEnum &a) const noexcept
    {
        return fromMasque(FMasque & ~a.FMasque);
    }
    constexpr TEnsembleEnum &operator+=(const TEnsembleEnum &a) noexcept
    {
        FMasque |= a.FMasque;
        return *this;
    }
    constexpr bool operator==(const TEnsembleEnum &) const noexcept = default;

private:
    static constexpr std::uint32_t bit(E aValeur) noexcept { return std::uint32_t{1} << ordinal(aValeur); }
    static constexpr TEnsembleEnum fromMasque(std::uint32_t m) noexcept
    {
        TEnsembleEnum e;
        e.FMasque = m;
        return e;
    }
    std::uint32_t FMasque = 0;
};

using TSetParametresApplication = TEnsembleEnum<TCategoriesParametresApplication>;
using TSetDetailChangementParametresApplication = TEnsembleEnum<TDetailChangementParametresApplication>;

// Which weekdays open a boarding night (the night from that day to the next), Monday first.
class TNuitsSemaine
{
public:
    constexpr TNuitsSemaine() noexcept = default;
    constexpr bool &operator[](zk::TJours aJour) noexcept { return FNuits[static_cast<std::size_t>(ordinal(aJour))]; }
    constexpr bool operator[](zk::TJours aJour) const noexcept
    {
        return FNuits[static_cast<std::size_t>(ordinal(aJour))];
    }
    constexpr bool operator==(const TNuitsSemaine &) const noexcept = default;

private:
    std::array<bool, 7> FNuits{};
};

// One day of a planner view: a weekday of a weekly planning, or a dated day of the
// working-week board.
struct TJDate
{
    bool FPlanning = true;
    QDate FDate;
    zk::TJours FJour = zk::TJours::tjourLundi;

    static TJDate Create(zk::TJours aJour);
    static TJDate Create(const QDate &aDate);
    // The weekday; for a dated day, that of its date whatever FJour holds.
    zk::TJours renvoieJour() const;
};

struct TOptionsExportationListePostes
{
    bool FEncadrerIntitules = false;
    bool FAfficherMessageSucces = false;
    bool FOuvrirFichierExport = false;
    bool FOuvrirRepertoireSauvegarde = false;

    static TOptionsExportationListePostes Create(bool aEncadrerIntitules, bool aAfficherMessageSucces,
                                                 bool aOuvrirFichierExport, bool aOuvrirRepertoireSauvegarde)
    {
        return {aEncadrerIntitules, aAfficherMessageSucces, aOuvrirFichierExport, aOuvrirRepertoireSauvegarde};
    }
};

// Holders of one column kind, so that an ordered list of objects carries the user's
// column order of a grid.
template <typename E>
class TTypeColonneObjet
{
public:
    explicit TTypeColonneObjet(E aTypeColonne) : FTypeColonne(aTypeColonne) {}
    E typeColonne() const { return FTypeColonne; }

private:
    E FTypeColonne;
};
using TTypeColonneTableauDeBordObjet = TTypeColonneObjet<TTypeColonneTableauDeBordAED>;
using TTypeColonneResumeServicesPlanningObjet = TTypeColonneObjet<TTypeColonneResumeServicesPlanning>;
using TTypeColonneResumeServicesSemainierObjet = TTypeColonneObjet<TTypeColonneResumeServicesSemainier>;

// Callbacks passed between the model, the dialogs and the main window.
using TSimpleProcedure = std::function<void()>;
using TAEDEvent = std::function<void(std::int64_t aAEDId)>;
// The sender is the object that finished the download.
using TCallbackFinTelechargementCalendrierScolaireEvent =
    std::function<void(QObject *aSender, const QString &aNomFichierCalendrier, zk::TErreur &aErreur)>;
using TCallbackCreationSemainier =
    std::function<void(std::int64_t aPlanningId, const QDate &aDateDebut, const QDate &aDateFin)>;
using TCallbackActionEncorePossible = std::function<bool()>;
using TCallbackEffacementFichierDonnees = std::function<void(bool aFichierDeDonneesCorrompu)>;
using TProcedureFournisseurListeAED = std::function<void(QList<std::int64_t> &aListeIdentifiants)>;
using TCallbackAfficherSemaine = std::function<void(const QDate &aDate)>;
using TBarreOutilsEvent = std::function<void(bool aVisible)>;
using TCallbackRepartition = std::function<void(bool aHorizontale)>;
using TCallbackConfiguration = std::function<void(int aTag)>;
using TCallbackRaccourcisClavier = std::function<void(TEcranActuel aEcran)>;
using TOnTaillePanneauResumeModifiee = std::function<void(int aTaille)>;

// Label and number assistants. A value outside its enumeration gives back aDefaut
// (the caller's current text) unless said otherwise.
struct TTypeEtablissementAssistant
{
    static QString renvoieChaine(TTypesEtablissements aType, const QString &aDefaut = QString());
};

struct TTypeCoefficientAssistant
{
    // 1 for a value outside the enumeration.
    static float renvoieCoefficient(TTypesCoefficients aType);
};

struct TModeColorationTableauDeBordAEDAssistant
{
    static QString renvoieChaine(TModeColorationTableauDeBordAED aMode, const QString &aDefaut = QString());
    static QStringList renvoieChaines();
};

struct TTypeColonneTableauDeBordAEDAssistant
{
    static QString renvoieChaine(TTypeColonneTableauDeBordAED aType, const QString &aDefaut = QString());
    // The columns whose visibility the user chooses: tctSexe .. tctAutreInformationEventuelle.
    static constexpr int renvoieOrdPremierTypeModifiable() { return 2; }
    static constexpr int renvoieOrdDernierTypeModifiable() { return 16; }
};

struct TTypeColonneResumeServicesPlanningAssistant
{
    static QString renvoieChaine(TTypeColonneResumeServicesPlanning aType, const QString &aDefaut = QString());
};

struct TTypeColonneResumeServicesSemainierAssistant
{
    static QString renvoieChaine(TTypeColonneResumeServicesSemainier aType, const QString &aDefaut = QString());
};

struct TInformationHintAEDAssistant
{
    static QString renvoieChaine(TInformationHintAED aInformation, const QString &aDefaut = QString());
    static QStringList renvoieChaines();
};

struct TTypeArrondiPourcentageAssistant
{
    static QString renvoieChaine(TTypeArrondiPourcentage aType, const QString &aDefaut = QString());
};

struct TTaillesBoutonsBarresOutilsAssistant
{
    // 0 for a value outside the enumeration.
    static int renvoieTailleEnPixels(TTaillesBoutonsBarresOutils aTaille);
};

struct TPositionHeaderFooterAssistant
{
    static QString renvoieDescription(TPositionHeaderFooter aPosition, const QString &aDefaut = QString());
};

} // namespace thrx
