/*
 * Stores a failure as a code with three texts and turns it into French text for display or logs.
 * The complete line builds on the description of the code, which depends on the code alone, so the
 * texts never alter it.
 */
#include "zk/src/classes/TErreur.h"

#include "zk/src/Routines.h"

#include <utility>

namespace zk {

// The texts come by value and are moved into the fields, so a temporary string is not copied.
TErreur::TErreur(TCodesErreur aCodeErreur, QString aCreateur, QString aMessageSupplementaire, QString aMessageException)
    : FCodeErreur(aCodeErreur), FCreateur(std::move(aCreateur)),
      FMessageSupplementaire(std::move(aMessageSupplementaire)), FMessageException(std::move(aMessageException))
{
}

// Every field is overwritten, so no text of an earlier failure survives beside the new code.
void TErreur::fixe(TCodesErreur aCodeErreur, const QString &aCreateur, const QString &aMessageSupplementaire,
                   const QString &aMessageException)
{
    FCodeErreur = aCodeErreur;
    FCreateur = aCreateur;
    FMessageSupplementaire = aMessageSupplementaire;
    FMessageException = aMessageException;
}

QString TErreurAssistant::renvoieDescription(TCodesErreur aCode)
{
    // No default case, so a compiler that checks enum switches can point out a code added without
    // its text.
    switch (aCode) {
    case TCodesErreur::tceAucuneErreur:
        return QStringLiteral("Aucune erreur");
    case TCodesErreur::tceErreurGenerique:
        return QStringLiteral("Erreur générique");
    case TCodesErreur::tceFichierInexistant:
        return QStringLiteral("Fichier inexistant");
    case TCodesErreur::tceErreurSSL:
        return QStringLiteral("Erreur SSL");
    case TCodesErreur::tceObjetNil:
        return QStringLiteral("Objet nil");
    case TCodesErreur::tceErreurLectureFlux:
        return QStringLiteral("Erreur de lecture");
    case TCodesErreur::tceErreurEcritureFlux:
        return QStringLiteral("Erreur d'écriture");
    case TCodesErreur::tceCodeErreurNonNul:
        return QStringLiteral("Code erreur non nul");
    case TCodesErreur::tceCodeErreurInconnu:
        return QStringLiteral("Code erreur inconnu");
    case TCodesErreur::tceTimeoutServeur:
        return QStringLiteral("Serveur injoignable");
    case TCodesErreur::tceReponseReseauErronee:
        return QStringLiteral("Réponse inconnue du serveur");
    }
    // Reached by a value cast from outside the enum, such as 11.
    return QStringLiteral("Code non renseigné");
}

QString TErreurAssistant::renvoieDescription(const TErreur &aErreur)
{
    return renvoieDescription(aErreur.code());
}

QString TErreurAssistant::renvoieDescriptionComplete(const TErreur &aErreur)
{
    // Emptiness is judged on the trimmed texts.
    const QString s = trimTexte(aErreur.msg());
    const QString c = trimTexte(aErreur.createur());
    const QString e = trimTexte(aErreur.exception());
    const QString d = renvoieDescription(aErreur);

    // The description alone is bare; in a line with other parts it is bracketed.
    if (c.isEmpty() && e.isEmpty())
        return s.isEmpty() ? d : QStringLiteral("[%1] %2").arg(d, s);
    // Each part is formatted alone, then appended: a "%1" inside one is never filled by the next.
    // Creator "Lecteur", tceFichierInexistant, no exception and message "a.txt" give "[Lecteur]
    // [Fichier inexistant] a.txt".
    QString ligne = c.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(c);
    ligne += QStringLiteral("[%1]").arg(d);
    if (!e.isEmpty())
        ligne += QStringLiteral(" [%1]").arg(e);
    if (!s.isEmpty())
        ligne += QLatin1Char(' ') + s;
    return ligne;
}

} // namespace zk
