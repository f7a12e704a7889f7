/*
 * Keeps a year's posts under unique titles and a ceiling that leaves out the special entry
 * INTITULE_AUCUN_POSTE. Additions go through ajoute, whose second argument asks for a fresh
 * identifier; clones and loaded posts pass false to keep the one they carry. The constructors that
 * fill the list end with trier, whereas later additions are appended and stay unsorted until trier
 * is called again. Loading a posts file goes through a temporary list, so every check is done
 * before this list changes.
 */
#include "src/classes/readWrite/listes/ListePostes.h"

#include "src/classes/modele/RoutinesTexte.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TMonitoring.h"

#include <QFileInfo>

#include <algorithm>

namespace thrx {

namespace {

// The case-blind equality behind the uniqueness checks; lookups by title, such as renvoiePoste,
// compare exactly instead.
bool memeIntitule(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TListePostes::TListePostes(zk::IReadFlow &aFlux)
{
    Read(aFlux);
    trier();
}

TListePostes::TListePostes(const TListePostes &aListePostes, bool aAjouterPosteAucunPoste,
                           zk::TColor aCouleurAucunPoste)
{
    for (const TPosteVieScolaire *poste : aListePostes.elements())
        clonePoste(*poste);
    // The root is restored before "<Aucun poste>" is added, so that the entry's fresh identifier
    // continues the source's numbering.
    fixeRacineLue(aListePostes.generateurId().racine());
    if (aAjouterPosteAucunPoste)
        ajouteAucunPoste(aCouleurAucunPoste);
    trier();
}

TPosteVieScolaire *TListePostes::clonePoste(const TPosteVieScolaire &aPoste)
{
    ZK_TRACE(QStringLiteral("On clone %1 (%2)").arg(aPoste.intitule(), QString::number(aPoste.id())));
    auto copie = std::make_unique<TPosteVieScolaire>(aPoste);
    // The identifier is set by hand and ajoute gets false, so the clone can still be found under
    // the source's identifier.
    copie->setId(aPoste.id());
    return ajoute(std::move(copie), false);
}

TPosteVieScolaire *TListePostes::ajoutePoste(const QString &aIntitule)
{
    return ajoute(std::make_unique<TPosteVieScolaire>(aIntitule, true), true);
}

TPosteVieScolaire *TListePostes::ajoutePoste(const TPosteVieScolaire &aPoste)
{
    return ajoute(std::make_unique<TPosteVieScolaire>(aPoste), true);
}

TPosteVieScolaire *TListePostes::ajoutePoste(const QString &aIntitule, zk::TColor aCouleur)
{
    return ajoute(std::make_unique<TPosteVieScolaire>(aIntitule, aCouleur), true);
}

void TListePostes::ajouteAucunPoste(zk::TColor aCouleur)
{
    if (posteExisteDeja(INTITULE_AUCUN_POSTE))
        return;
    ajoute(
        std::make_unique<TPosteVieScolaire>(INTITULE_AUCUN_POSTE, TCouleurAutomatique::non, aCouleur, TEffacable::non),
        true);
}

void TListePostes::supprimePoste(const QString &aIntitule)
{
    // Resolves the title to an identifier first, because removal works by identifier; an unknown
    // title leaves the list alone.
    if (const TPosteVieScolaire *poste = renvoiePoste(aIntitule))
        supprimeObjetParId(poste->id());
}

bool TListePostes::posteExisteDeja(const QString &aIntitule) const
{
    for (const TPosteVieScolaire *poste : elements())
        if (memeIntitule(poste->intitule(), aIntitule))
            return true;
    return false;
}

qint64 TListePostes::renvoieIDAucunPoste() const
{
    const TPosteVieScolaire *poste = renvoiePoste(INTITULE_AUCUN_POSTE);
    return poste ? poste->id() : -1;
}

const TPosteVieScolaire *TListePostes::renvoiePoste(const QString &aIntitule) const
{
    for (const TPosteVieScolaire *poste : elements())
        if (poste->intitule() == aIntitule)
            return poste;
    return nullptr;
}

const TPosteVieScolaire *TListePostes::renvoiePosteAleatoire() const
{
    // An empty list is answered before the draw, since there is no index to draw.
    if (effectif() == 0)
        return nullptr;
    return renvoieObjet(zk::TAleatoire::entier(effectif()));
}

bool TListePostes::pleine() const
{
    // The special entry raises the threshold by one instead of using up a place: with it the list
    // is full at 26 elements, without it at 25.
    return effectif() >= nombreMaximumPostes() + (PosteAucunPosteDansListe() ? 1 : 0);
}

int TListePostes::nombrePostesEncorePossibles() const
{
    // The special entry is counted in effectif, so its place is given back at the end. With 10
    // elements including it, r is 15 and the answer 16; with 26 including it, r is -1 and the
    // answer 0.
    const int r = nombreMaximumPostes() - effectif();
    if (r < 0)
        return 0;
    return r + (PosteAucunPosteDansListe() ? 1 : 0);
}

QString TListePostes::messageInformationListePleine()
{
    return QStringLiteral("Le nombre de postes \"Vie Scolaire\" par année scolaire est limité à %1. "
                          "Impossible d'en ajouter encore.")
        .arg(nombreMaximumPostes());
}

QStringList TListePostes::renvoieListeIntitules(bool aAjouterIntituleAucunPoste) const
{
    QStringList intitules;
    const auto dejaLa = [&intitules](const QString &aIntitule) {
        return std::any_of(intitules.cbegin(), intitules.cend(),
                           [&aIntitule](const QString &i) { return memeIntitule(i, aIntitule); });
    };
    // Placed first, the special title also makes dejaLa drop the list's own entry later, so it
    // appears once even if the list is unsorted or has no such entry.
    if (aAjouterIntituleAucunPoste)
        intitules << INTITULE_AUCUN_POSTE;
    for (const TPosteVieScolaire *poste : elements()) {
        const QString &intitule = poste->intitule();
        if (!aAjouterIntituleAucunPoste && intitule == INTITULE_AUCUN_POSTE)
            continue;
        if (!dejaLa(intitule))
            intitules << intitule;
    }
    return intitules;
}

// Pairs each identifier with its title, sorts the pairs and gives back the identifiers alone. The
// sort is stable, so equal titles keep the order of the argument. Unlike trier, it gives "<Aucun
// poste>" no special place.
zk::TListeIdentifiants TListePostes::renvoieListeTriee(const zk::TListeIdentifiants &aListeIdentifiants) const
{
    struct Entree
    {
        QString intitule;
        qint64 id;
    };
    std::vector<Entree> entrees;
    entrees.reserve(static_cast<std::size_t>(aListeIdentifiants.size()));
    for (qint64 id : aListeIdentifiants) {
        const TPosteVieScolaire *poste = objetParId(id);
        zk::Assert(poste != nullptr, QStringLiteral("Poste d'identifiant %1 introuvable").arg(id));
        entrees.push_back({poste->intitule(), id});
    }
    std::stable_sort(entrees.begin(), entrees.end(), [](const Entree &a, const Entree &b) {
        return compareTextesSansCasse(a.intitule, b.intitule) < 0;
    });
    zk::TListeIdentifiants resultat;
    resultat.reserve(static_cast<qsizetype>(entrees.size()));
    for (const Entree &e : entrees)
        resultat.append(e.id);
    return resultat;
}

zk::TListeIdentifiants TListePostes::renvoieListeIdentifiantsCouleurAutomatique() const
{
    zk::TListeIdentifiants resultat;
    for (const TPosteVieScolaire *poste : elements())
        if (poste->couleurAutomatique())
            resultat.append(poste->id());
    return resultat;
}

void TListePostes::trier()
{
    // The qualified name is needed because this method hides the base one. The comparator answers
    // a signed comparison, not a "less than" boolean as std::stable_sort takes in
    // renvoieListeTriee.
    zk::TListeGenerique<TPosteVieScolaire>::trier([](const TPosteVieScolaire &a, const TPosteVieScolaire &b) {
        return compareTextesSansCasse(a.intitule(), b.intitule());
    });
    const int indice = [this] {
        for (int i = 0; i < effectif(); ++i)
            if (renvoieObjet(i)->intitule() == INTITULE_AUCUN_POSTE)
                return i;
        return -1;
    }();
    // Brings the special entry to the front and shifts those before it by one, leaving their order
    // intact: [A, B, <Aucun poste>, C] has indice 2 and becomes [<Aucun poste>, A, B, C]. The test
    // covers both -1 (absent) and 0 (already first).
    if (indice > 0)
        std::rotate(FListe.begin(), FListe.begin() + indice, FListe.begin() + indice + 1);
}

bool TListePostes::sauver(const QString &aFichier, zk::TPlacement aPlacement) const
{
    return zk::TEnsembleGenerique<TPosteVieScolaire>::sauver(aFichier, DECALAGE_FICHIER_POSTES, aPlacement);
}

bool TListePostes::charger(const QString &aFichier)
{
    QString message;
    return charger(aFichier, message);
}

bool TListePostes::charger(const QString &aFichier, QString &aMessageErreur)
{
    ZK_TRACE_ROUTINE("TListePostes.charger");
    const QString nom = QFileInfo(aFichier).fileName();
    // Sets the caller's message, traces it and answers false, so that each refusal is a single
    // return.
    const auto refuse = [&aMessageErreur](const QString &aMessage) {
        aMessageErreur = aMessage;
        ZK_TRACE(u"Fichier de postes refusé", aMessage);
        return false;
    };

    // The file is read into a separate list; a refusal below simply drops it, with this list
    // untouched.
    TListePostes lus;
    if (!lus.zk::TEnsembleGenerique<TPosteVieScolaire>::charger(aFichier, DECALAGE_FICHIER_POSTES))
        return refuse(QStringLiteral("Le fichier de postes \"%1\" est illisible ou endommagé.").arg(nom));

    // The file's "<Aucun poste>" entry is not taken when this list has its own.
    const bool aucunPosteIci = PosteAucunPosteDansListe();
    const auto contient = [](const QStringList &aListe, const QString &aIntitule) {
        return std::any_of(aListe.cbegin(), aListe.cend(),
                           [&aIntitule](const QString &i) { return memeIntitule(i, aIntitule); });
    };
    // Taken without the special entry, which must not count towards the limit. If this list lacks
    // that entry, the file's own one can be retained.
    const QStringList existants = renvoieListeIntitules(false);
    QStringList duFichier;
    // These pointers refer to posts owned by lus, which lives until the end of the method; the
    // posts are copied before that.
    std::vector<const TPosteVieScolaire *> retenus;
    for (const TPosteVieScolaire *poste : lus.elements()) {
        const QString &intitule = poste->intitule();
        if (aucunPosteIci && memeIntitule(intitule, INTITULE_AUCUN_POSTE))
            continue;
        // QString::size counts UTF-16 units, so a character outside the basic plane counts as two.
        if (intitule.size() > TPosteVieScolaire::LONGUEUR_MAXIMALE_INTITULE)
            return refuse(
                QStringLiteral("Le fichier de postes \"%1\" contient un intitulé de plus de %2 caractères\u00A0: \"%3\".")
                    .arg(nom, QString::number(TPosteVieScolaire::LONGUEUR_MAXIMALE_INTITULE), intitule));
        if (contient(duFichier, intitule))
            return refuse(QStringLiteral("Le fichier de postes \"%1\" contient plusieurs postes intitulés \"%2\".")
                              .arg(nom, intitule));
        if (contient(existants, intitule))
            return refuse(QStringLiteral("Le poste \"%2\" du fichier \"%1\" existe déjà.").arg(nom, intitule));
        duFichier << intitule;
        retenus.push_back(poste);
    }
    // The special entry is left out on both sides. With 20 posts here, a file of 6 that includes
    // "<Aucun poste>" gives 25 and is accepted; one more ordinary post gives 26 and is refused.
    const auto nombrePostes =
        existants.size() + std::count_if(duFichier.cbegin(), duFichier.cend(),
                                         [](const QString &i) { return !memeIntitule(i, INTITULE_AUCUN_POSTE); });
    if (nombrePostes > nombreMaximumPostes())
        return refuse(
            QStringLiteral("Le fichier de postes \"%1\" donnerait %2 postes\u00A0: le nombre de postes \"Vie Scolaire\" "
                           "par année scolaire est limité à %3.")
                .arg(nom, QString::number(nombrePostes), QString::number(nombreMaximumPostes())));

    // Posts keep the file's identifiers unless one is taken here already.
    for (const TPosteVieScolaire *poste : retenus) {
        auto copie = std::make_unique<TPosteVieScolaire>(*poste);
        // Looked up again for each post, so identifiers given to posts added earlier in this loop
        // count as taken too. When the identifier is taken, ajoute gets true and draws a fresh
        // one.
        const bool libre = objetParId(poste->id()) == nullptr;
        if (libre)
            copie->setId(poste->id());
        ajoute(std::move(copie), !libre);
    }
    reserveIdentifiants();
    // Cleared on success, so that a message from an earlier refusal does not linger in the
    // caller's variable.
    aMessageErreur.clear();
    return true;
}

} // namespace thrx
