/*
 * Manages the AEDs of a team and owns four companion lists: interviews, training proofs, wishes
 * and groups. AEDs enter through the ajoute methods, by cloning or from a stream, and are
 * deactivated rather than removed here, so the queries state whether they count inactive ones.
 * Name lists follow the current order of the team, while the sorted id lists are computed without
 * moving anyone. Read prepares the whole record, cleans the groups against the known ids, and then
 * installs the result.
 */
#include "src/classes/readWrite/Equipe.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TMonitoring.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace thrx {

QString formateETP(float aValeur)
{
    // Rounds to whole hundredths first, which removes the float's noise: 1.8f is slightly under
    // 1.8, gives 180 hundredths, then "1,80" and finally "1,8".
    const double centiemes = std::nearbyint(static_cast<double>(aValeur) * 100.0);
    const double valeur = centiemes / 100.0 + 0.0; // no "-0"
    // The French comma whatever the user's locale: the figure is shown beside French texts.
    const QLocale &locale = zk::localeFrancaise();
    QString texte = locale.toString(valeur, 'f', 2);
    // Without this, a value of a thousand or more would carry a separator between its digit
    // groups.
    texte.remove(locale.groupSeparator());
    const QString separateur = locale.decimalPoint();
    // Zeros are dropped only after a decimal separator, so "10,00" becomes "10," and then "10",
    // while the zero of the integer part survives.
    if (texte.contains(separateur)) {
        while (texte.endsWith(QLatin1Char('0')))
            texte.chop(1);
        if (texte.endsWith(separateur))
            texte.chop(separateur.size());
    }
    return texte;
}

TEquipe::TEquipe()
    : FListeEntretiensIndividuels(std::make_unique<TListeEntretiensIndividuels>()),
      FListeJustificatifsFormation(std::make_unique<TListeJustificatifsFormation>()),
      FListeVoeuxAED(std::make_unique<TListeVoeuxAED>()), FListeGroupesAED(std::make_unique<TListeGroupesAED>())
{
}

TEquipe::TEquipe(zk::IReadFlow &flux) : TEquipe()
{
    Read(flux);
    trier(true);
}

TEquipe::TEquipe(const TEquipe &aEquipe) : TEquipe()
{
    ZK_TRACE(u"TEquipe.Create : constructeur par clonage d'une autre TEquipe");
    // The copy takes over the other team's generator root, then its AEDs with their ids. The four
    // companion lists are not copied: they stay as the default constructor made them.
    fixeRacineLue(aEquipe.generateurId().racine());
    for (const TSurveillant *surveillant : aEquipe.elements())
        ajouteClone(*surveillant, true);
    trier(true);
}

TEquipe::~TEquipe() = default;

TSurveillant *TEquipe::ajouteSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat)
{
    return ajoute(std::make_unique<TSurveillant>(aIdentite, aContrat), true);
}

TSurveillant *TEquipe::ajouteSurveillant(const TDonneesSurveillant &aIdentite, const TDonneesContrat &aContrat,
                                         zk::TColor aCouleur)
{
    return ajoute(std::make_unique<TSurveillant>(aIdentite, aContrat, aCouleur), true);
}

TSurveillant *TEquipe::ajouteClone(const TSurveillant &aSurveillant, bool aClonerAussiId)
{
    std::unique_ptr<TSurveillant> copie = TSurveillant::copie(aSurveillant);
    // A clone added without its id counts as a new AED. With the id kept, later lookups by the
    // original's id find the clone in this team.
    if (!aClonerAussiId)
        return ajoute(std::move(copie), true);
    copie->setId(aSurveillant.id());
    TSurveillant *ajoute_ = ajoute(std::move(copie), false);
    // The generator must never hand out the id just taken over.
    reserveIdentifiants();
    return ajoute_;
}

bool TEquipe::desactive(qint64 aId)
{
    TSurveillant *surveillant = objetParId(aId);
    // An unknown id and an AED already inactive give the same false, so true means that the state
    // has really changed.
    if (surveillant == nullptr || !surveillant->actif())
        return false;
    surveillant->setActif(false);
    return true;
}

bool TEquipe::reactive(qint64 aId)
{
    TSurveillant *surveillant = objetParId(aId);
    if (surveillant == nullptr || surveillant->actif())
        return false;
    surveillant->setActif(true);
    return true;
}

void TEquipe::rendreNomPrenomDiminutifUniques(TSurveillant &aAED) const
{
    // Both lists include inactive AEDs, so a new name cannot collide with someone who has left and
    // may be reactivated.
    const QStringList noms = renvoieListeNomsEtPrenoms(false);
    const QStringList diminutifs = renvoieListeDiminutifs(false);
    // The starting first name is kept aside so that the numbers do not pile up: the tries are "Léa
    // 1", "Léa 2", not "Léa 1 2". The number is added even if the plain name was free, and the
    // loop ends because a finite team cannot hold every number.
    const QString prenom = aAED.prenom();
    for (int n = 1;; ++n) {
        const QString nouveauPrenom = QStringLiteral("%1 %2").arg(prenom, QString::number(n));
        aAED.setPrenom(nouveauPrenom);
        aAED.setDiminutif(nouveauPrenom);
        if (!chaineDansListe(noms, aAED.nomPrenom(), true) && !chaineDansListe(diminutifs, nouveauPrenom, true))
            return;
    }
}

void TEquipe::trier(bool aDiminutif)
{
    // The base class method is named in full because this trier(bool) hides it.
    if (aDiminutif)
        zk::TListeGenerique<TSurveillant>::trier([](const TSurveillant &a, const TSurveillant &b) {
            return compareTextesSansCasse(a.diminutif(), b.diminutif());
        });
    else
        zk::TListeGenerique<TSurveillant>::trier([](const TSurveillant &a, const TSurveillant &b) {
            return compareTextesSansCasse(a.nomPrenom(), b.nomPrenom());
        });
}

int TEquipe::effectifActifs() const
{
    return static_cast<int>(std::count_if(FListe.begin(), FListe.end(), [](const auto &s) { return s->actif(); }));
}

int TEquipe::renvoieNombreFemmes() const
{
    return static_cast<int>(
        std::count_if(FListe.begin(), FListe.end(), [](const auto &s) { return s->actif() && s->femme(); }));
}

int TEquipe::renvoieNombreHommes() const
{
    // Derived by subtraction, so the two counts always add up to the active staff.
    return effectifActifs() - renvoieNombreFemmes();
}

int TEquipe::nombreEnCouleurAutomatique() const
{
    // Inactive AEDs count here, as the custom colour count is the rest of effectif() and not of
    // effectifActifs().
    return static_cast<int>(
        std::count_if(FListe.begin(), FListe.end(), [](const auto &s) { return s->couleurAutomatique(); }));
}

int TEquipe::nombreEnCouleurPersonnalisee() const
{
    return effectif() - nombreEnCouleurAutomatique();
}

float TEquipe::ETP() const
{
    // Ratios are added as whole percentages and divided once: 100, 50 and 80 make 230, hence 2.3
    // posts. Adding fractions would build up rounding errors. Each active AED must have a current
    // contract.
    qint64 somme = 0;
    for (const TSurveillant *s : elements())
        if (s->actif())
            somme += s->contratActuel()->quotite();
    return static_cast<float>(somme) / 100.0f;
}

float TEquipe::ETPFemmes() const
{
    qint64 somme = 0;
    for (const TSurveillant *s : elements())
        if (s->actif() && s->femme())
            somme += s->contratActuel()->quotite();
    return static_cast<float>(somme) / 100.0f;
}

float TEquipe::ETPHommes() const
{
    // A difference of two floats may be off in its last digits; the rounding in formateETP hides
    // this when the figure is shown.
    return ETP() - ETPFemmes();
}

QString TEquipe::ETP_formate() const
{
    return formateETP(ETP());
}

QString TEquipe::ETPFemmes_formate() const
{
    return formateETP(ETPFemmes());
}

QString TEquipe::ETPHommes_formate() const
{
    return formateETP(ETPHommes());
}

bool TEquipe::auMoinsUnContratActif(const QDate &aDate) const
{
    // Looks at the contract dates and not at actif(), so an inactive AED can make this true. An
    // empty team gives false.
    return std::any_of(FListe.begin(), FListe.end(),
                       [&aDate](const auto &s) { return s->contratActuel()->ceJourDansContrat(aDate); });
}

bool TEquipe::enMajusculesPertinent() const
{
    // True as soon as one AED is not in capitals, that is when converting the team would change
    // something.
    return std::any_of(FListe.begin(), FListe.end(), [](const auto &s) { return !s->enMajuscule(); });
}

const TSurveillant *TEquipe::renvoieAED(const QString &aNomPrenom) const
{
    // The comparison is exact, case included, and the first match in the current order wins if two
    // AEDs share a name.
    for (const TSurveillant *s : elements())
        if (s->nomPrenom() == aNomPrenom)
            return s;
    return nullptr;
}

QStringList TEquipe::renvoieListeNomsEtPrenoms(bool aUniquementActifs) const
{
    QStringList liste;
    for (const TSurveillant *s : elements())
        if (!aUniquementActifs || s->actif())
            liste.append(s->nomPrenom());
    return liste;
}

QStringList TEquipe::renvoieListeNomsEtPrenomsSauf(const TSurveillant &aAED, bool aUniquementActifs) const
{
    QStringList liste;
    // The exclusion goes by id and not by address, so passing a detached copy that kept its id
    // also leaves out the original.
    for (const TSurveillant *s : elements())
        if (s->id() != aAED.id() && (!aUniquementActifs || s->actif()))
            liste.append(s->nomPrenom());
    return liste;
}

QStringList TEquipe::renvoieListeDiminutifs(bool aUniquementActifs) const
{
    QStringList liste;
    for (const TSurveillant *s : elements())
        if (!aUniquementActifs || s->actif())
            liste.append(s->diminutif());
    return liste;
}

QStringList TEquipe::renvoieListeDiminutifsSauf(const TSurveillant &aAED, bool aUniquementActifs) const
{
    QStringList liste;
    for (const TSurveillant *s : elements())
        if (s->id() != aAED.id() && (!aUniquementActifs || s->actif()))
            liste.append(s->diminutif());
    return liste;
}

zk::TListeIdentifiants TEquipe::renvoieListeIdentifiantsCouleurAutomatique() const
{
    zk::TListeIdentifiants liste;
    for (const TSurveillant *s : elements())
        if (s->couleurAutomatique())
            liste.append(s->id());
    return liste;
}

zk::TListeIdentifiants TEquipe::renvoieListeTriee(const zk::TListeIdentifiants &aListeIdentifiants,
                                                  bool aTriDiminutif) const
{
    ZK_TRACE_ROUTINE("TEquipe.renvoieListeTriee");
    // A sort key is built once per AED and then compared many times, which spares a full text
    // comparison at each step of the sort.
    std::vector<std::pair<QCollatorSortKey, qint64>> noms;
    noms.reserve(static_cast<std::size_t>(aListeIdentifiants.size()));
    for (const qint64 id : aListeIdentifiants) {
        const TSurveillant *s = objetParId(id);
        // An id with no AED in the team is skipped, so the result can be shorter than the list
        // received.
        if (s == nullptr) {
            ZK_TRACE(u"Identifiant d'AED absent de l'équipe, laissé de côté", id);
            continue;
        }
        noms.emplace_back(cleTriSansCasse(s->renvoieNomAAfficher(aTriDiminutif)), id);
    }
    // Being stable, the sort leaves AEDs whose names compare equal in the order of the list
    // received.
    std::stable_sort(noms.begin(), noms.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    zk::TListeIdentifiants resultat;
    resultat.reserve(static_cast<qsizetype>(noms.size()));
    for (const auto &[nom, id] : noms)
        resultat.append(id);
    return resultat;
}

zk::TListeIdentifiants TEquipe::renvoieListeIdentifiantsTriee(TTriAED aTriDiminutif,
                                                              TSelectionAED aUniquementActifs) const
{
    zk::TListeIdentifiants ids;
    for (const TSurveillant *s : elements())
        if (aUniquementActifs == TSelectionAED::tous || s->actif())
            ids.append(s->id());
    return renvoieListeTriee(ids, aTriDiminutif == TTriAED::diminutif);
}

const TSurveillant *TEquipe::renvoieSurveillantAleatoire() const
{
    // An empty team has no valid index to draw, so callers must be ready for a null pointer.
    if (effectif() == 0)
        return nullptr;
    return renvoieObjet(zk::TAleatoire::entier(effectif()));
}

void TEquipe::Write(zk::IWriteFlow &flux) const
{
    // Read depends on this order: the AEDs with the generator root, then interviews, training
    // proofs, wishes and groups.
    zk::TListeGenerique<TSurveillant>::Write(flux);
    FListeEntretiensIndividuels->Write(flux);
    FListeJustificatifsFormation->Write(flux);
    FListeVoeuxAED->Write(flux);
    FListeGroupesAED->Write(flux);
}

void TEquipe::Read(zk::IReadFlow &flux)
{
    ZK_TRACE_ROUTINE("TEquipe.Read");
    // Everything is read before anything changes: a damaged team leaves this one as it was.
    TElements surveillants = lireElements(flux);
    const qint64 racine = lireRacine(flux);
    auto entretiens = std::make_unique<TListeEntretiensIndividuels>(flux);
    auto justificatifs = std::make_unique<TListeJustificatifsFormation>(flux);
    auto voeux = std::make_unique<TListeVoeuxAED>(flux);
    auto groupes = std::make_unique<TListeGroupesAED>(flux);

    // A member that names no AED would reach the sorts and the views: it is dropped here.
    QSet<qint64> connus;
    // Ids already in this team count as known beside the ones just read. If the AEDs read are 3
    // and 5, the team was empty and a group lists 3 and 9, the group keeps 3, and 9 is removed and
    // traced.
    for (const auto &s : FListe)
        connus.insert(s->id());
    for (const auto &s : surveillants)
        connus.insert(s->id());
    for (TGroupeAED *groupe : groupes->elements()) {
        const zk::TListeIdentifiants retires =
            groupe->retireMembres([&connus](qint64 aId) { return connus.contains(aId); });
        for (const qint64 id : retires)
            ZK_TRACE(QStringLiteral("Membre du groupe d'AED \"%1\" retiré à la lecture (AED inconnu ou en double)")
                         .arg(groupe->nom()),
                     id);
    }

    // The team changes from here on, once the stream has been read and the groups cleaned. Moving
    // the pointers destroys the former companion lists, so references to them must not be kept
    // across a Read.
    integreElementsLus(std::move(surveillants));
    fixeRacineLue(racine);
    FListeEntretiensIndividuels = std::move(entretiens);
    FListeJustificatifsFormation = std::move(justificatifs);
    FListeVoeuxAED = std::move(voeux);
    FListeGroupesAED = std::move(groupes);
}

} // namespace thrx
