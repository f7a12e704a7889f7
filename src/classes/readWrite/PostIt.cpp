/*
 * Creates, writes and reads a note. A new note takes its creation moment from the program's clock,
 * whereas a note read back keeps the recorded one. Write and Read must handle the fields in the
 * same order, and Read changes the members only after every field has been accepted.
 */
#include "src/classes/readWrite/PostIt.h"

#include "src/classes/modele/LectureValidee.h"

#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/THorloge.h"

namespace thrx {

namespace {
constexpr const char *METHODE_LECTURE_POST_IT = "TPostIt.Read";
}

TPostIt::TPostIt() : zk::TReadWriteObjectWithID(1) {}

TPostIt::TPostIt(const QString &aTitre, qint64 aCategorieId, qint64 aUtilisateurId, const QString &aContenu,
                 bool aCouleurAutomatique, zk::TColor aCouleur)
    : TPostIt()
{
    FCategorieId = aCategorieId;
    FUtilisateurId = aUtilisateurId;
    // The class has no setter for this moment: it is set here or by Read.
    FDateHeureCreation = zk::enTDateTime(zk::THorloge::maintenant());
    FTitre = zk::verifieTexteEnregistrable(aTitre, zk::TLigneUnique::oui);
    FContenu = zk::verifieTexteEnregistrable(aContenu);
    FCouleurAutomatique = aCouleurAutomatique;
    FCouleur = aCouleur;
}

TPostIt::TPostIt(zk::IReadFlow &aFlux) : TPostIt()
{
    Read(aFlux);
}

void TPostIt::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteInteger(FCategorieId);
    aFlux.WriteInteger(FUtilisateurId);
    aFlux.WriteDateTime(FDateHeureCreation);
    aFlux.WriteString(FTitre);
    aFlux.WriteString(FContenu);
    aFlux.WriteBoolean(FCouleurAutomatique);
    aFlux.WriteInteger(FCouleur);
}

void TPostIt::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    const qint64 categorieId = aFlux.ReadInteger();
    const qint64 utilisateurId = aFlux.ReadInteger();
    const zk::TDateTime creation = aFlux.ReadDateTime();
    QDate jour;
    QTime heure;
    // The decomposition serves only as a check; jour and heure are then dropped and the original
    // value is kept.
    if (!zk::decomposeTDateTime(creation, jour, heure))
        throw zk::EErreurLectureFlux(METHODE_LECTURE_POST_IT);
    QString titre = lireTexte(aFlux, zk::TLigneUnique::oui, "TPostIt.titre");
    QString contenu = lireTexte(aFlux, zk::TLigneUnique::non, "TPostIt.contenu");
    const bool automatique = aFlux.ReadBoolean();
    // The record holds a wider integer than the colour accepts, so the range is checked instead of
    // truncating the value.
    const zk::TColor couleur = lireEntier32(aFlux, METHODE_LECTURE_POST_IT);

    FCategorieId = categorieId;
    FUtilisateurId = utilisateurId;
    FDateHeureCreation = creation;
    FTitre = std::move(titre);
    FContenu = std::move(contenu);
    FCouleurAutomatique = automatique;
    FCouleur = couleur;
}

} // namespace thrx
