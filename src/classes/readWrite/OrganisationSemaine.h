#pragma once
// Which weekdays are worked, each worked day's opening range, and for a school with
// boarding which nights are covered. A day is active when it is worked or when the
// night that starts on it is covered.
#include "src/classes/modele/Enumerations.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"

#include "zk/src/FichierPlace.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TReadWriteObject.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace thrx {

// The minutes of a boarding night: start (evening) and end (next morning).
struct THorairesNuit
{
    int heureDebutEnMinutes = 0;
    int heureFinEnMinutes = 0;

    bool operator==(const THorairesNuit &) const = default;
};

class TOrganisationSemaine : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TOrganisationSemaine)

    // Shift of the week-organisation files (extension "hrxorganisation").
    static constexpr quint8 DECALAGE_FICHIER_ORGANISATION = 23;

    // Monday to Friday worked, no range, no boarding.
    TOrganisationSemaine();
    explicit TOrganisationSemaine(zk::IReadFlow &aFlux);
    // The worked flags, the ranges of the worked days, the boarding flag and, with
    // boarding, the nights.
    TOrganisationSemaine(const TOrganisationSemaine &aOrganisationSemaine);
    TOrganisationSemaine &operator=(const TOrganisationSemaine &) = delete;
    ~TOrganisationSemaine() override;

    void Write(zk::IWriteFlow &aFlux) const override;
    // Fails with the read failure for a range out of range; the organisation is left
    // as it was.
    void Read(zk::IReadFlow &aFlux) override;

    // The week-organisation file: this record alone, saved atomically.
    bool sauver(const QString &aFichier, zk::TPlacement aPlacement = zk::TPlacement::lienSuivi) const;
    bool charger(const QString &aFichier);

    // Worked flags ("lundiTravaille" ...). Setting them does not rebuild the active days.
    bool travaille(zk::TJours aJour) const { return FTravaille[index(aJour)]; }
    void setTravaille(zk::TJours aJour, bool aTravaille) { FTravaille[index(aJour)] = aTravaille; }
    // The day's range or nullptr; the organisation keeps it.
    TPlageHoraireQuotidienne *renvoiePlageHoraire(zk::TJours aJour) { return FPlages[index(aJour)].get(); }
    const TPlageHoraireQuotidienne *renvoiePlageHoraire(zk::TJours aJour) const { return FPlages[index(aJour)].get(); }
    // Replaces the day's range (nullptr removes it).
    void fixePlageHoraire(zk::TJours aJour, std::unique_ptr<TPlageHoraireQuotidienne> aPlage);

    bool internat() const { return FInternat; }
    void setInternat(bool aInternat) { FInternat = aInternat; }
    // The night that starts on aJour ("nuitLundiMardi" for Monday ...).
    bool nuitInternat(zk::TJours aJour) const { return FNuits[index(aJour)]; }
    void setNuitInternat(zk::TJours aJour, bool aCouverte) { FNuits[index(aJour)] = aCouverte; }
    // The night that ends on aJour's morning.
    bool nuitPrecedenteInternat(zk::TJours aJour) const;

    // The night that starts on that weekday runs from the end of its range to the start of
    // the next day's. When the next day has no range it ends at its own day's opening
    // time; when its own day has none it starts at the next day's closing time; with
    // neither, there is no night. Whether the night is covered is not asked.
    std::optional<THorairesNuit> horairesNuit(zk::TJours aJour) const;
    // Worked, or its night covered.
    bool jourTravaille(zk::TJours aJour) const;

    void calculeJoursActifs();
    // Fails with zk::Exception for an index outside the active days.
    zk::TJours renvoieJourActif(int aIndex) const;
    int renvoieNombreDeJoursActifs() const { return static_cast<int>(FJoursActifs.size()); }
    int renvoieNombreDeJoursAvecNuitsTravailles() const;
    int renvoieNombreDeNuits() const;
    TNuitsSemaine renvoieNuitsSemaine() const;
    QStringList renvoieListeNomsJoursActifs() const;
    // Monday when no day is active.
    zk::TJours renvoiePremierJourTravaille() const;

    // Earliest start and latest end over the worked days that have a range; the whole
    // day (0 and 1440) when none has one.
    int renvoiePlusPetiteHeureDebut() const;
    int renvoiePlusGrandeHeureFin() const;

    // True when the step suits the start of every day that has a range (true when none
    // has one).
    bool granulariteAdaptee(TGranularites aGranularite) const;
    // The coarsest step that suits; 60 minutes when no day has a range.
    TGranularites renvoieGraduationOptimale() const;

    // HTML summary and the style lines that go with it.
    QStringList toHTML() const;
    static QStringList CSS();

private:
    static std::size_t index(zk::TJours aJour) { return static_cast<std::size_t>(ordinal(aJour)); }

    QList<zk::TJours> FJoursActifs;
    std::array<bool, 7> FTravaille{true, true, true, true, true, false, false};
    std::array<std::unique_ptr<TPlageHoraireQuotidienne>, 7> FPlages;
    bool FInternat = false;
    std::array<bool, 7> FNuits{};
};

} // namespace thrx
