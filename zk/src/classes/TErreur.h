#pragma once
// Error objects: routines that can fail for reasons outside the program (a missing
// file, a silent server) fill one instead of throwing, and return false.
//
// Calling convention: the caller makes an empty TErreur, hands it by reference, and
// tests code() against tceAucuneErreur afterwards. A routine sets the four fields only
// when it fails; one that fails twice keeps the last failure.
#include <QString>
#include <cstdint>

namespace zk {

enum class TCodesErreur : std::uint8_t {
    tceAucuneErreur = 0,
    tceErreurGenerique,
    tceFichierInexistant,
    tceErreurSSL,
    tceObjetNil,
    tceErreurLectureFlux,
    tceErreurEcritureFlux,
    tceCodeErreurNonNul,
    tceCodeErreurInconnu,
    tceTimeoutServeur,
    tceReponseReseauErronee
};

class TErreur
{
public:
    TErreur() = default;
    TErreur(TCodesErreur aCodeErreur, QString aCreateur, QString aMessageSupplementaire, QString aMessageException);

    TCodesErreur code() const { return FCodeErreur; }
    void setCode(TCodesErreur aCode) { FCodeErreur = aCode; }
    // Who reported the failure.
    const QString &createur() const { return FCreateur; }
    void setCreateur(const QString &aCreateur) { FCreateur = aCreateur; }
    // The explanation meant for the user.
    const QString &msg() const { return FMessageSupplementaire; }
    void setMsg(const QString &aMsg) { FMessageSupplementaire = aMsg; }
    // The message of the underlying failure, or an advice.
    const QString &exception() const { return FMessageException; }
    void setException(const QString &aException) { FMessageException = aException; }

    bool estErreur() const { return FCodeErreur != TCodesErreur::tceAucuneErreur; }

    // Sets the four fields at once: what a failing routine does.
    void fixe(TCodesErreur aCodeErreur, const QString &aCreateur, const QString &aMessageSupplementaire,
              const QString &aMessageException);

private:
    TCodesErreur FCodeErreur = TCodesErreur::tceAucuneErreur;
    QString FCreateur;
    QString FMessageSupplementaire;
    QString FMessageException;
};

class TErreurAssistant
{
public:
    // The French description of the error's code; "Code non renseigné" for a value
    // outside the list.
    static QString renvoieDescription(const TErreur &aErreur);
    static QString renvoieDescription(TCodesErreur aCode);
    // One line: "[creator] [description] [exception] message", empty parts dropped.
    static QString renvoieDescriptionComplete(const TErreur &aErreur);
};

} // namespace zk
