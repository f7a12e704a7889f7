/*
 * Stores and streams the wish of one AED for one school year, both referred to by identifier, with
 * a choice, a desired quota, two lists of unavailabilities and a remark. Write and Read must keep
 * the same field order, and the two list helpers form a pair that both lists use.
 */
#include "src/classes/readWrite/VoeuAED.h"

#include "src/classes/modele/LectureValidee.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TexteEnregistrable.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_VOEU_AED = "TVoeuAED.Read";

// Puts the count before the values, so three values take four entries and an empty list is a
// single 0. litListe depends on that layout.
template <typename E>
void ecritListe(zk::IWriteFlow &flux, const QList<E> &aListe)
{
    flux.WriteInteger(aListe.size());
    for (const E valeur : aListe)
        ecrireEnumeration(flux, valeur);
}

// The count is checked against what the stream holds before anything is allocated.
template <typename E>
QList<E> litListe(zk::IReadFlow &flux)
{
    const qint64 n = flux.ReadEffectif(METHODE_LECTURE_VOEU_AED);
    QList<E> liste;
    // Each value goes through the enumeration reader with the method name as context; a count of
    // zero skips the loop and returns an empty list.
    for (qint64 i = 0; i < n; ++i)
        liste.append(lireEnumeration<E>(flux, METHODE_LECTURE_VOEU_AED));
    return liste;
}

} // namespace

TVoeuAED::TVoeuAED() : zk::TReadWriteObjectWithID(1) {}

TVoeuAED::TVoeuAED(qint64 aAnneeScolaireId, qint64 aAEDId, TChoixVoeuAED aChoix, int aQuotiteSouhaitee,
                   const TListeIndisponibilitesEnJournee &aIndisponibilitesEnJournee,
                   const TListeIndisponibilitesNuits &aIndisponibilitesNuits, const QString &aRemarque)
    : TVoeuAED()
{
    ZK_TRACE_ROUTINE("TVoeuAED.Create");
    FAnneeScolaireId = aAnneeScolaireId;
    FAEDId = aAEDId;
    FChoix = aChoix;
    FQuotiteSouhaitee = aQuotiteSouhaitee;
    FIndisponibilitesEnJournee.append(aIndisponibilitesEnJournee);
    FIndisponibilitesNuits.append(aIndisponibilitesNuits);
    FRemarque = zk::verifieTexteEnregistrable(aRemarque);
}

TVoeuAED::TVoeuAED(zk::IReadFlow &flux) : TVoeuAED()
{
    Read(flux);
}

TVoeuAED::~TVoeuAED() = default;

void TVoeuAED::Write(zk::IWriteFlow &flux) const
{
    StartWrite(flux);
    flux.WriteInteger(FAnneeScolaireId);
    flux.WriteInteger(FAEDId);
    ecrireEnumeration(flux, FChoix);
    flux.WriteInteger(FQuotiteSouhaitee);
    ecritListe(flux, FIndisponibilitesEnJournee);
    ecritListe(flux, FIndisponibilitesNuits);
    flux.WriteString(FRemarque);
}

void TVoeuAED::Read(zk::IReadFlow &flux)
{
    StartRead(flux);
    FAnneeScolaireId = flux.ReadInteger();
    FAEDId = flux.ReadInteger();
    FChoix = lireEnumeration<TChoixVoeuAED>(flux, METHODE_LECTURE_VOEU_AED);
    FQuotiteSouhaitee = lireEntier32(flux, METHODE_LECTURE_VOEU_AED);
    // Assignment replaces the former content, so reading into an object already filled does not
    // accumulate entries. The element type is spelled out because it cannot be deduced from the
    // result.
    FIndisponibilitesEnJournee = litListe<TIndisponibilitesEnJourneeVoeuAED>(flux);
    FIndisponibilitesNuits = litListe<TIndisponibilitesNuitsVoeuAED>(flux);
    FRemarque = lireTexte(flux, zk::TLigneUnique::non, "TVoeuAED.remarque");
}

} // namespace thrx
