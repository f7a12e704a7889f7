#pragma once
// A post-it: a note with a title, a text and a colour, filed under a category and
// signed by the user who wrote it.
//
// Record (after the header with identifier): category identifier, user identifier
// (Integers), creation date-time, title, text (Strings), automatic-colour flag
// (Boolean), colour (Integer).
#include "zk/src/Configuration.h"
#include "zk/src/DateTime.h"
#include "zk/src/classes/TReadWriteObjectWithID.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <QString>

namespace thrx {

class TPostIt : public zk::TReadWriteObjectWithID
{
public:
    ZK_CLASSNAME(TPostIt)

    // Empty: for reading.
    TPostIt();
    // A new note dated now (the program's clock).
    TPostIt(const QString &aTitre, qint64 aCategorieId, qint64 aUtilisateurId, const QString &aContenu,
            bool aCouleurAutomatique, zk::TColor aCouleur);
    explicit TPostIt(zk::IReadFlow &aFlux);

    void Write(zk::IWriteFlow &aFlux) const override;
    // A creation moment that names no day, or a colour beyond 32 bits, fails with the
    // read failure and leaves the note as it was.
    void Read(zk::IReadFlow &aFlux) override;

    qint64 categorieId() const { return FCategorieId; }
    void setCategorieId(qint64 aCategorieId) { FCategorieId = aCategorieId; }
    qint64 utilisateurId() const { return FUtilisateurId; }
    void setUtilisateurId(qint64 aUtilisateurId) { FUtilisateurId = aUtilisateurId; }
    zk::TDateTime dateHeureCreation() const { return FDateHeureCreation; }
    const QString &titre() const { return FTitre; }
    void setTitre(const QString &aTitre) { FTitre = zk::verifieTexteEnregistrable(aTitre, zk::TLigneUnique::oui); }
    const QString &contenu() const { return FContenu; }
    void setContenu(const QString &aContenu) { FContenu = zk::verifieTexteEnregistrable(aContenu); }
    bool couleurAutomatique() const { return FCouleurAutomatique; }
    void setCouleurAutomatique(bool aCouleurAutomatique) { FCouleurAutomatique = aCouleurAutomatique; }
    zk::TColor couleur() const { return FCouleur; }
    void setCouleur(zk::TColor aCouleur) { FCouleur = aCouleur; }

private:
    qint64 FCategorieId = 0;
    qint64 FUtilisateurId = 0;
    zk::TDateTime FDateHeureCreation = 0;
    QString FTitre;
    QString FContenu;
    bool FCouleurAutomatique = false;
    zk::TColor FCouleur = 0;
};

} // namespace thrx
