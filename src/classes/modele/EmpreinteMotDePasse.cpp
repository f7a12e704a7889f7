/*
 * Creates and checks the text form of password hashes. calcule() draws a salt, derives the hash
 * and writes count, salt and hash into one string; verifie() takes that string apart, derives
 * again with the stored salt and count, and compares. Because the count travels with each hash,
 * older hashes stay verifiable when the count for new ones changes. That count is the one piece of
 * shared state, held in an atomic.
 */
#include "src/classes/modele/EmpreinteMotDePasse.h"

#include "zk/src/Exception.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace thrx {

namespace {

// decompose() requires exactly these two sizes, so changing either makes the hashes already stored
// invalid.
constexpr int TAILLE_SEL = 16;
constexpr int TAILLE_EMPREINTE = 32;

std::atomic<int> gIterations{TEmpreinteMotDePasse::ITERATIONS};

struct TEmpreinteLue
{
    int iterations;
    QByteArray sel;
    QByteArray empreinte;
};

// The same password, salt and count give the same bytes, which is what verifie() relies on. The
// buffer is sized beforehand because OpenSSL writes straight into it.
QByteArray derive(const QString &aMotDePasse, const QByteArray &aSel, int aIterations)
{
    const QByteArray octets = aMotDePasse.toUtf8();
    QByteArray resultat(TAILLE_EMPREINTE, '\0');
    if (PKCS5_PBKDF2_HMAC(octets.constData(), static_cast<int>(octets.size()),
                          reinterpret_cast<const unsigned char *>(aSel.constData()), static_cast<int>(aSel.size()),
                          aIterations, EVP_sha256(), TAILLE_EMPREINTE,
                          reinterpret_cast<unsigned char *>(resultat.data())) != 1)
        throw zk::Exception(QStringLiteral("Impossible de calculer l'empreinte du mot de passe"));
    return resultat;
}

std::optional<QByteArray> base64Strict(const QString &aTexte)
{
    // By default Qt skips characters that are not base64; aborting instead makes a damaged text
    // fail.
    const auto resultat = QByteArray::fromBase64Encoding(aTexte.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!resultat)
        return std::nullopt;
    return *resultat;
}

std::optional<TEmpreinteLue> decompose(const QString &aEmpreinte)
{
    if (!TEmpreinteMotDePasse::aLePrefixe(aEmpreinte))
        return std::nullopt;
    // The prefix goes with its own '$', leaving count, salt and hash. Base64 has no '$', so an
    // intact text gives exactly three parts.
    const QStringList parties = aEmpreinte.mid(TEmpreinteMotDePasse::PREFIXE.size()).split(QLatin1Char('$'));
    if (parties.size() != 3)
        return std::nullopt;
    const QString &texteIterations = parties[0];
    // Nine digits at most, 999999999, fit in an int, so toInt() below cannot overflow.
    if (texteIterations.isEmpty() || texteIterations.size() > 9)
        return std::nullopt;
    // toInt() alone would also accept a sign or surrounding spaces.
    for (const QChar c : texteIterations)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int iterations = texteIterations.toInt();
    if (iterations < TEmpreinteMotDePasse::ITERATIONS_MINIMUM || iterations > TEmpreinteMotDePasse::ITERATIONS_MAXIMUM)
        return std::nullopt;
    const auto sel = base64Strict(parties[1]);
    const auto empreinte = base64Strict(parties[2]);
    // verifie() compares a fixed number of bytes, so a shorter hash must not get through.
    if (!sel || !empreinte || sel->size() != TAILLE_SEL || empreinte->size() != TAILLE_EMPREINTE)
        return std::nullopt;
    return TEmpreinteLue{iterations, *sel, *empreinte};
}

} // namespace

int TEmpreinteMotDePasse::iterations()
{
    return gIterations.load();
}

// Clamps the count, so 0 becomes 1, and keeps the previous one in the same atomic step. Nested
// objects must end in reverse order for the first value to come back.
TIterationsEmpreinteFixees::TIterationsEmpreinteFixees(int aIterations)
    : FAnciennes(gIterations.exchange(
          std::clamp(aIterations, TEmpreinteMotDePasse::ITERATIONS_MINIMUM, TEmpreinteMotDePasse::ITERATIONS_MAXIMUM)))
{
}

TIterationsEmpreinteFixees::~TIterationsEmpreinteFixees()
{
    gIterations.store(FAnciennes);
}

QString TEmpreinteMotDePasse::calcule(const QString &aMotDePasse)
{
    QByteArray sel(TAILLE_SEL, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sel.data()), TAILLE_SEL) != 1)
        throw zk::Exception(QStringLiteral("Impossible d'obtenir des octets aléatoires pour le mot de passe"));
    // Read once, so the count written in the text is the one used for the derivation.
    const int nombre = iterations();
    const QByteArray empreinte = derive(aMotDePasse, sel, nombre);
    return PREFIXE + QString::number(nombre) + QLatin1Char('$') + QString::fromLatin1(sel.toBase64()) +
           QLatin1Char('$') + QString::fromLatin1(empreinte.toBase64());
}

bool TEmpreinteMotDePasse::aLePrefixe(const QString &aTexte)
{
    return aTexte.startsWith(PREFIXE);
}

bool TEmpreinteMotDePasse::estValide(const QString &aEmpreinte)
{
    return decompose(aEmpreinte).has_value();
}

bool TEmpreinteMotDePasse::verifie(const QString &aSaisie, const QString &aEmpreinte)
{
    const auto lue = decompose(aEmpreinte);
    if (!lue)
        return false;
    // Uses the stored count, not the current one. A failed derivation throws rather than returning
    // false.
    const QByteArray calculee = derive(aSaisie, lue->sel, lue->iterations);
    return CRYPTO_memcmp(calculee.constData(), lue->empreinte.constData(), TAILLE_EMPREINTE) == 0;
}

} // namespace thrx
