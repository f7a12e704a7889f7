/*
 * Keeps a week's worked days, daily ranges and covered nights, stores them in a flow or a file,
 * and derives figures from them: active days, night hours, display window, graduation step and an
 * HTML summary. FTravaille, FPlages and FNuits are parallel arrays indexed by weekday.
 * FJoursActifs is a cached list drawn from the worked and night flags. The constructors and
 * charger rebuild it, but Read and the setters do not, so after those calculeJoursActifs must run
 * before the list is relied on.
 */
#include "src/classes/readWrite/OrganisationSemaine.h"

#include "src/classes/modele/GranulariteAssistant.h"

#include "zk/src/Configuration.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

// Gives the loops over days their Monday-to-Sunday order, which the name list, the HTML rows and
// the choice of the first active day inherit.
constexpr std::array<zk::TJours, 7> JOURS = {
    zk::TJours::tjourLundi,    zk::TJours::tjourMardi,  zk::TJours::tjourMercredi, zk::TJours::tjourJeudi,
    zk::TJours::tjourVendredi, zk::TJours::tjourSamedi, zk::TJours::tjourDimanche,
};

QString nomJour(zk::TJours aJour, bool aMajuscule)
{
    return zk::TJoursAssistant::renvoieJour(aJour, aMajuscule);
}

} // namespace

TOrganisationSemaine::TOrganisationSemaine() : zk::TReadWriteObject(1)
{
    calculeJoursActifs();
}

TOrganisationSemaine::TOrganisationSemaine(zk::IReadFlow &aFlux) : zk::TReadWriteObject(1)
{
    // Read fills the flags, nights and ranges but not FJoursActifs, hence the rebuild that
    // follows.
    Read(aFlux);
    calculeJoursActifs();
}

TOrganisationSemaine::TOrganisationSemaine(const TOrganisationSemaine &aOrganisationSemaine) : zk::TReadWriteObject(1)
{
    // Has to precede the loop, whose travaille(jour) tests this copy's own flags.
    FTravaille = aOrganisationSemaine.FTravaille;
    // Ranges are cloned, so the two organisations share no pointer. A range kept on an unworked
    // day is dropped: with Saturday not worked but holding 480 to 720, the copy has no Saturday
    // range.
    for (zk::TJours jour : JOURS) {
        const TPlageHoraireQuotidienne *plage = aOrganisationSemaine.renvoiePlageHoraire(jour);
        if (travaille(jour) && plage)
            FPlages[index(jour)] = std::make_unique<TPlageHoraireQuotidienne>(*plage);
    }
    FInternat = aOrganisationSemaine.FInternat;
    if (FInternat)
        FNuits = aOrganisationSemaine.FNuits;
    // Rebuilt rather than copied, because nights left behind without boarding can make the copy's
    // active days differ from the source's.
    calculeJoursActifs();
}

TOrganisationSemaine::~TOrganisationSemaine() = default;

void TOrganisationSemaine::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    for (bool travaille : FTravaille)
        aFlux.WriteBoolean(travaille);
    aFlux.WriteBoolean(FInternat);
    // The reader uses the boarding flag just written to know whether seven night flags follow;
    // without boarding the nights are not stored.
    if (FInternat)
        for (bool nuit : FNuits)
            aFlux.WriteBoolean(nuit);
    // Each weekday slot gets a presence flag, then the range if there is one: a week with two
    // ranges gives seven flags and two range records.
    for (const auto &plage : FPlages) {
        aFlux.WriteBoolean(plage != nullptr);
        if (plage)
            plage->Write(aFlux);
    }
}

void TOrganisationSemaine::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    std::array<bool, 7> travaille{};
    for (bool &t : travaille)
        t = aFlux.ReadBoolean();
    const bool internat = aFlux.ReadBoolean();
    // Stays all false when the record has no boarding, so nights held before the read do not
    // linger.
    std::array<bool, 7> nuits{};
    if (internat)
        for (bool &n : nuits)
            n = aFlux.ReadBoolean();
    std::array<std::unique_ptr<TPlageHoraireQuotidienne>, 7> plages;
    // If a range constructor throws here, the ranges built so far are freed with the local array
    // and the members keep their values.
    for (auto &plage : plages)
        if (aFlux.ReadBoolean())
            plage = std::make_unique<TPlageHoraireQuotidienne>(aFlux);

    // Nothing changes before the whole record has been read.
    FTravaille = travaille;
    FInternat = internat;
    FNuits = nuits;
    FPlages = std::move(plages);
}

bool TOrganisationSemaine::sauver(const QString &aFichier, zk::TPlacement aPlacement) const
{
    // The qualified name is required: this class's own sauver hides the base one. charger has to
    // pass the same shift constant.
    return zk::TReadWriteObject::sauver(*this, aFichier, DECALAGE_FICHIER_ORGANISATION, aPlacement);
}

bool TOrganisationSemaine::charger(const QString &aFichier)
{
    // Read into a copy first: a damaged file leaves this organisation as it was.
    TOrganisationSemaine lue;
    if (!zk::TReadWriteObject::charger(lue, aFichier, DECALAGE_FICHIER_ORGANISATION))
        return false;
    FTravaille = lue.FTravaille;
    FInternat = lue.FInternat;
    FNuits = lue.FNuits;
    // The ranges can be moved out because lue is discarded on return. Its active-day list is not
    // taken over; it is computed again from the loaded flags.
    FPlages = std::move(lue.FPlages);
    calculeJoursActifs();
    return true;
}

// The former range is destroyed, so a pointer obtained earlier from renvoiePlageHoraire for that
// day is no longer valid. Active days do not depend on ranges and need no rebuild.
void TOrganisationSemaine::fixePlageHoraire(zk::TJours aJour, std::unique_ptr<TPlageHoraireQuotidienne> aPlage)
{
    FPlages[index(aJour)] = std::move(aPlage);
}

// Nights are filed under the day they start on, so the night ending on Tuesday morning is found in
// Monday's flag.
bool TOrganisationSemaine::nuitPrecedenteInternat(zk::TJours aJour) const
{
    return nuitInternat(zk::TJoursAssistant::renvoieJourPrecedent(aJour));
}

// Monday 450 to 1320 followed by Tuesday 420 to 1260 gives {1320, 420} for Monday's night. An end
// smaller than the start is normal, as the night crosses midnight. With Tuesday's range alone the
// result is {1260, 420}; with Monday's alone, {1320, 450}.
std::optional<THorairesNuit> TOrganisationSemaine::horairesNuit(zk::TJours aJour) const
{
    const TPlageHoraireQuotidienne *plage = renvoiePlageHoraire(aJour);
    const TPlageHoraireQuotidienne *lendemain = renvoiePlageHoraire(zk::TJoursAssistant::renvoieLendemain(aJour));
    if (plage != nullptr && lendemain != nullptr)
        return THorairesNuit{plage->heureFinEnMinutes(), lendemain->heureDebutEnMinutes()};
    if (plage != nullptr)
        return THorairesNuit{plage->heureFinEnMinutes(), plage->heureDebutEnMinutes()};
    if (lendemain != nullptr)
        return THorairesNuit{lendemain->heureFinEnMinutes(), lendemain->heureDebutEnMinutes()};
    return std::nullopt;
}

bool TOrganisationSemaine::jourTravaille(zk::TJours aJour) const
{
    return travaille(aJour) || nuitInternat(aJour);
}

// Starts at the first active day and steps through seven days. With Wednesday and Friday active
// the list becomes Wednesday, Friday, and the remaining steps add nothing. With no active day the
// walk starts on Monday and the list stays empty.
void TOrganisationSemaine::calculeJoursActifs()
{
    FJoursActifs.clear();
    zk::TJours jour = renvoiePremierJourTravaille();
    for (int i = 0; i < 7; ++i) {
        if (jourTravaille(jour)) {
            ZK_TRACE(QStringLiteral("%1 est un jour actif. On l'ajoute à FJoursActifs").arg(nomJour(jour, true)));
            FJoursActifs.append(jour);
        }
        jour = zk::TJoursAssistant::renvoieLendemain(jour);
    }
}

// The index is a position in the cached list, not a weekday number: with Wednesday and Friday
// active, 0 gives Wednesday, 1 gives Friday and 2 throws.
zk::TJours TOrganisationSemaine::renvoieJourActif(int aIndex) const
{
    if (aIndex < 0 || aIndex >= FJoursActifs.size())
        throw zk::Exception(QStringLiteral("Indice de liste hors limites (%1)").arg(aIndex));
    return FJoursActifs[aIndex];
}

// Counts from the current flags, whereas renvoieNombreDeJoursActifs gives the size of the cached
// list; after a setter the two can differ until calculeJoursActifs runs.
int TOrganisationSemaine::renvoieNombreDeJoursAvecNuitsTravailles() const
{
    int n = 0;
    for (zk::TJours jour : JOURS)
        if (jourTravaille(jour))
            ++n;
    return n;
}

int TOrganisationSemaine::renvoieNombreDeNuits() const
{
    int n = 0;
    for (bool nuit : FNuits)
        if (nuit)
            ++n;
    return n;
}

TNuitsSemaine TOrganisationSemaine::renvoieNuitsSemaine() const
{
    TNuitsSemaine nuits;
    // Without boarding the result keeps its default content, whatever FNuits holds.
    if (FInternat)
        for (zk::TJours jour : JOURS)
            nuits[jour] = nuitInternat(jour);
    return nuits;
}

QStringList TOrganisationSemaine::renvoieListeNomsJoursActifs() const
{
    QStringList noms;
    for (zk::TJours jour : JOURS)
        if (jourTravaille(jour))
            noms << nomJour(jour, true);
    return noms;
}

zk::TJours TOrganisationSemaine::renvoiePremierJourTravaille() const
{
    for (zk::TJours jour : JOURS)
        if (jourTravaille(jour))
            return jour;
    return zk::TJours::tjourLundi;
}

int TOrganisationSemaine::renvoiePlusPetiteHeureDebut() const
{
    // 1440 is the end of the day, so the first range found replaces it or equals it at most:
    // starts of 480 and 450 give 450. trouve tells a real result from this initial value.
    int debut = 1440;
    bool trouve = false;
    for (zk::TJours jour : JOURS) {
        const TPlageHoraireQuotidienne *plage = renvoiePlageHoraire(jour);
        if (travaille(jour) && plage) {
            debut = std::min(debut, plage->heureDebutEnMinutes());
            trouve = true;
        }
    }
    // Without any range the window is the whole day, never 1440..0.
    return trouve ? debut : 0;
}

int TOrganisationSemaine::renvoiePlusGrandeHeureFin() const
{
    int fin = 0;
    bool trouve = false;
    for (zk::TJours jour : JOURS) {
        const TPlageHoraireQuotidienne *plage = renvoiePlageHoraire(jour);
        if (travaille(jour) && plage) {
            fin = std::max(fin, plage->heureFinEnMinutes());
            trouve = true;
        }
    }
    // Mirrors the start: ends of 1080 and 1200 give 1200, and 1440 is returned when no worked day
    // has a range.
    return trouve ? fin : 1440;
}

// Looks at each stored range, whether or not its day is worked, and one refusal is enough to
// reject the step.
bool TOrganisationSemaine::granulariteAdaptee(TGranularites aGranularite) const
{
    for (const auto &plage : FPlages)
        if (plage && !plage->granulariteAdaptee(aGranularite))
            return false;
    return true;
}

TGranularites TOrganisationSemaine::renvoieGraduationOptimale() const
{
    ZK_TRACE_ROUTINE("TOrganisationSemaine.renvoieGraduationOptimale");
    const int nombre = TGranulariteAssistant::renvoieNombreGranularites();
    ZK_TRACE(u"nombreGranularites", nombre);
    TGranularites resultat = TGranularites::ttg1Minute;
    // Relies on the enumeration running from the finest step to the coarsest, so that the first
    // match from the end is the coarsest. With starts at 8:00 and 8:20, the first refuses 20
    // minutes and the second 15, which leaves 10 as the largest step both accept.
    for (int o = nombre - 1; o >= 0; --o) {
        const auto granularite = static_cast<TGranularites>(o);
        const int minutes = TGranulariteAssistant::renvoieMinutes(granularite);
        ZK_TRACE(QStringLiteral("On examine la granularité %1")
                     .arg(minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes)));
        if (granulariteAdaptee(granularite)) {
            ZK_TRACE(u"Elle convient. On arrête de chercher");
            resultat = granularite;
            break;
        }
        ZK_TRACE(u"Elle ne convient pas");
    }
    ZK_TRACE(QStringLiteral("On renvoie %1 minute(s)").arg(TGranulariteAssistant::renvoieMinutes(resultat)));
    return resultat;
}

QStringList TOrganisationSemaine::toHTML() const
{
    QStringList html;
    // This test reads the cached list while the rows below read the current flags, so
    // calculeJoursActifs must have run after the last change.
    if (renvoieNombreDeJoursActifs() > 0) {
        // One cell per part, each aligned on its side, so that the hours and the spans of
        // every day line up whatever their widths.
        html << QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        for (zk::TJours jour : JOURS) {
            const TPlageHoraireQuotidienne *plage = renvoiePlageHoraire(jour);
            // An active day can lack a range, for instance one that is active only through its
            // night; it gets no row.
            if (!jourTravaille(jour) || !plage)
                continue;
            html << QStringLiteral("<tr>");
            // The four values go in through a single arg call, so a percent sign inside one of
            // them is not taken for a later placeholder.
            html << QStringLiteral("<td class=\"jour\">%1</td><td class=\"heure\" align=\"right\">%2</td>"
                                   "<td align=\"center\">à</td><td class=\"heure\">%3</td>"
                                   "<td class=\"soit\">soit une étendue de</td>"
                                   "<td class=\"etendue\" align=\"right\">%4</td>")
                        .arg(nomJour(jour, true).toHtmlEscaped(), plage->heureDeDebutFormatee().toHtmlEscaped(),
                             plage->heureDeFinFormatee().toHtmlEscaped(),
                             zk::formateMinutes(plage->etendue(), false).toHtmlEscaped());
            html << QStringLiteral("</tr>");
        }
        html << QStringLiteral("</table>");
    }
    if (!FInternat) {
        html << QStringLiteral("<br>");
        return html;
    }
    const int nuits = renvoieNombreDeNuits();
    // Boarding without a covered night adds nothing after the table, not even the line break.
    if (nuits == 0)
        return html;
    html << QStringLiteral("<br>");
    html << QStringLiteral("Un internat avec %1")
                .arg(nuits == 1 ? QStringLiteral("1 seule nuit\u00A0: ") : QStringLiteral("%1 nuits\u00A0:").arg(nuits));
    html << QStringLiteral("<br>");
    html << QStringLiteral("<ul>");
    for (zk::TJours jour : JOURS)
        if (nuitInternat(jour))
            html << QStringLiteral("<li> nuit du %1").arg(nomJour(jour, false).toHtmlEscaped());
    html << QStringLiteral("</ul>");
    return html;
}

QStringList TOrganisationSemaine::CSS()
{
    // The font name comes from the look settings: keep it from closing its quotes.
    QString police = zk::POLICE_BODY;
    police.remove(QLatin1Char('"')).remove(QLatin1Char('\\')).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    // The font name and the size are substituted together, so the name is not searched for
    // placeholders in its turn.
    return {
        QStringLiteral("table { font-family: \"%1\"; font-size : %2px; }")
            .arg(police, QString::number(zk::TAILLE_POLICE_BODY)),
        QStringLiteral(".jour { padding-right : 16px; }"),
        QStringLiteral(".soit { padding-left : 16px; }"),
    };
}

} // namespace thrx
