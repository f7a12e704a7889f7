#include "src/classes/readWrite/Academie.h"

#include "src/classes/modele/LectureValidee.h"
#include "src/classes/modele/Maxlength.h"

#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

constexpr const char *METHODE_LECTURE_ACADEMIE = "TAcademie.Read";
const QString CONTEXTE = QStringLiteral("TAcademie");

} // namespace

TAcademie::TAcademie() : zk::TReadWriteObject(1) {}

TAcademie::TAcademie(const QString &aNom, const QString &aNomComplet, int aCodeInterne) : TAcademie()
{
    ZK_TRACE_ROUTINE("TAcademie.Create");
    FPremierMois = premierMoisDepuisNom(aNom);
    FNom = aNom;
    FNomComplet = aNomComplet;
    FCodeInterne = aCodeInterne;
    ZK_TRACE(u"FNom", FNom);
    ZK_TRACE(u"FNomComplet", FNomComplet);
    ZK_TRACE(u"FCodeInterne", FCodeInterne);
    ZK_TRACE(u"FPremierMois", FPremierMois);
    verifieInvariants(FNom, FNomComplet, FCodeInterne, FPremierMois);
}

TAcademie::TAcademie(const TAcademie &aAcademie)
    : TAcademie(aAcademie.FNom, aAcademie.FNomComplet, aAcademie.FCodeInterne)
{
    ZK_TRACE(aAcademie.resume());
    ZK_TRACE(u"Constructeur par recopie");
}

TAcademie::TAcademie(zk::IReadFlow &aFlux) : TAcademie()
{
    Read(aFlux);
}

int TAcademie::premierMoisDepuisNom(const QString &aNom)
{
    if (aNom == QStringLiteral("Wallis et Futuna") || aNom == QStringLiteral("Nouvelle-Calédonie"))
        return 2;
    if (aNom == QStringLiteral("Etablissements français à l'étranger"))
        return 1;
    return 8;
}

void TAcademie::verifieInvariants(const QString &aNom, const QString &aNomComplet, int aCodeInterne, int aPremierMois)
{
    verifieChaineNonVide(CONTEXTE, aNom, QStringLiteral("FNom"));
    verifieChaineNonVide(CONTEXTE, aNomComplet, QStringLiteral("FNomComplet"));
    verifieDansIntervalle(CONTEXTE, aPremierMois, 1, 12);
    verifiePositifOuNul(CONTEXTE, aCodeInterne);
}

QString TAcademie::resume() const
{
    return QStringLiteral("nom = %1 / nomComplet = %2 / codeInterne = %3 / premierMois = %4")
        .arg(FNom, FNomComplet, QString::number(FCodeInterne), QString::number(FPremierMois));
}

void TAcademie::modifiePremierMois(int aPremierMois)
{
    ZK_TRACE_ROUTINE("TAcademie.modifiePremierMois");
    if (!lyceeFrancaisAEtranger()) {
        ZK_TRACE(QStringLiteral("Académie hors étranger : premier mois inchangé (%1)").arg(FPremierMois));
        return;
    }
    ZK_TRACE(u"Nouveau premier mois", aPremierMois);
    // Checked before it is stored: a refused month leaves the académie as it was.
    verifieDansIntervalle(CONTEXTE, aPremierMois, 1, 12);
    FPremierMois = aPremierMois;
}

void TAcademie::Write(zk::IWriteFlow &aFlux) const
{
    StartWrite(aFlux);
    aFlux.WriteInteger(FPremierMois);
    aFlux.WriteString(FNom);
    aFlux.WriteString(FNomComplet);
    aFlux.WriteInteger(FCodeInterne);
}

void TAcademie::Read(zk::IReadFlow &aFlux)
{
    StartRead(aFlux);
    const int premierMois = lireEntier32(aFlux, METHODE_LECTURE_ACADEMIE);
    const QString nom = aFlux.ReadString();
    const QString nomComplet = aFlux.ReadString();
    const int codeInterne = lireEntier32(aFlux, METHODE_LECTURE_ACADEMIE);
    verifieInvariants(nom, nomComplet, codeInterne, premierMois);
    FPremierMois = premierMois;
    FNom = nom;
    FNomComplet = nomComplet;
    FCodeInterne = codeInterne;
}

} // namespace thrx
