#pragma once
// The posts of a school year: at most 25, plus the special entry "<Aucun poste>" that
// stands for "no post". Titles are unique without regard to case; after trier the posts
// are in title order with "<Aucun poste>" first. The posts file (extension "hrxpostes")
// is this list saved alone.
#include "src/classes/readWrite/PosteVieScolaire.h"

#include "zk/src/Configuration.h"
#include "zk/src/FichierPlace.h"
#include "zk/src/Interfaces.h"
#include "zk/src/classes/TListeGenerique.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace thrx {

class TListePostes : public zk::TListeGenerique<TPosteVieScolaire>
{
public:
    ZK_CLASSNAME(TListePostes)

    inline static const QString INTITULE_AUCUN_POSTE = QStringLiteral("<Aucun poste>");
    // Shift of the posts files.
    static constexpr quint8 DECALAGE_FICHIER_POSTES = 17;

    TListePostes() = default;
    // Reads the list, then sorts it.
    explicit TListePostes(zk::IReadFlow &aFlux);
    // A copy keeping every post's identifier and the generator's root; adds
    // "<Aucun poste>" in aCouleurAucunPoste when asked and absent; then sorts.
    TListePostes(const TListePostes &aListePostes, bool aAjouterPosteAucunPoste, zk::TColor aCouleurAucunPoste);

    // New erasable post with a random light colour (automatic), fresh identifier.
    TPosteVieScolaire *ajoutePoste(const QString &aIntitule);
    // A copy of aPoste with a fresh identifier.
    TPosteVieScolaire *ajoutePoste(const TPosteVieScolaire &aPoste);
    // New erasable post of that colour (not automatic), fresh identifier.
    TPosteVieScolaire *ajoutePoste(const QString &aIntitule, zk::TColor aCouleur);
    // Adds "<Aucun poste>" (not erasable, not automatic) unless some post already has
    // that title, case ignored.
    void ajouteAucunPoste(zk::TColor aCouleur);
    // Removes the first post titled exactly aIntitule; nothing when none.
    void supprimePoste(const QString &aIntitule);

    // Some title equals aIntitule, case ignored.
    bool posteExisteDeja(const QString &aIntitule) const;
    bool PosteAucunPosteDansListe() const { return posteExisteDeja(INTITULE_AUCUN_POSTE); }
    // The identifier is that of "<Aucun poste>" (-1 when the list has no such entry).
    bool aucunPoste(qint64 aPosteId) const { return aPosteId == renvoieIDAucunPoste(); }
    static bool aucunPoste(const TPosteVieScolaire &aPoste) { return aPoste.intitule() == INTITULE_AUCUN_POSTE; }
    qint64 renvoieIDAucunPoste() const;
    // First post titled exactly aIntitule, or nullptr.
    TPosteVieScolaire *renvoiePoste(const QString &aIntitule)
    {
        return const_cast<TPosteVieScolaire *>(std::as_const(*this).renvoiePoste(aIntitule));
    }
    const TPosteVieScolaire *renvoiePoste(const QString &aIntitule) const;
    // A post drawn at random, or nullptr for an empty list.
    TPosteVieScolaire *renvoiePosteAleatoire()
    {
        return const_cast<TPosteVieScolaire *>(std::as_const(*this).renvoiePosteAleatoire());
    }
    const TPosteVieScolaire *renvoiePosteAleatoire() const;

    static constexpr int nombreMaximumPostes() { return 25; }
    bool pleine() const;
    int nombrePostesEncorePossibles() const;
    static QString messageInformationListePleine();

    // The distinct titles (case ignored), "<Aucun poste>" first when asked, left out
    // otherwise.
    QStringList renvoieListeIntitules(bool aAjouterIntituleAucunPoste) const;
    // The identifiers ordered by their posts' titles; each must name a post of the list.
    zk::TListeIdentifiants renvoieListeTriee(const zk::TListeIdentifiants &aListeIdentifiants) const;
    zk::TListeIdentifiants renvoieListeIdentifiantsCouleurAutomatique() const;

    // By title in French order, case ignored, then "<Aucun poste>" first.
    void trier();

    // The posts file: signature, count and posts, saved atomically, as aPlacement says of what
    // stands at its name.
    bool sauver(const QString &aFichier, zk::TPlacement aPlacement = zk::TPlacement::lienSuivi) const;
    // Appends the posts of a posts file. A file that cannot be read, or whose posts
    // could not stand in this list (a title repeated or already there, case ignored;
    // a title longer than 20 characters; more than 25 posts), is refused as a whole:
    // the list stays as it was and aMessageErreur tells why, in French.
    bool charger(const QString &aFichier, QString &aMessageErreur);
    bool charger(const QString &aFichier);

private:
    TPosteVieScolaire *clonePoste(const TPosteVieScolaire &aPoste);
};

} // namespace thrx
