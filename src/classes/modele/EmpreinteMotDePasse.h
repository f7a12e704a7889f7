#pragma once
// Salted hashes of the start-up passwords, so that the data file never holds one in
// clear: "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>" (PBKDF2-HMAC-SHA256,
// random salt of 16 bytes, hash of 32 bytes). Nothing here writes a password anywhere.
#include <QString>

namespace thrx {

class TEmpreinteMotDePasse
{
public:
    inline static const QString PREFIXE = QStringLiteral("pbkdf2-sha256$");
    // Iterations of a new hash (ITERATIONS unless a test lowered them).
    static constexpr int ITERATIONS = 600000;
    static int iterations();
    // Bounds of a stored count: beyond them the text is damage (and verifying it would
    // hang the program).
    static constexpr int ITERATIONS_MINIMUM = 1;
    static constexpr int ITERATIONS_MAXIMUM = 10000000;

    // A new hash of the password's UTF-8 bytes with a fresh random salt. Throws
    // zk::Exception when the system gives no random bytes.
    static QString calcule(const QString &aMotDePasse);

    // The text begins with the prefix of a hash.
    static bool aLePrefixe(const QString &aTexte);
    // The text is a whole hash: prefix, iterations within bounds, salt and hash that
    // decode to the expected sizes.
    static bool estValide(const QString &aEmpreinte);
    // aSaisie gives aEmpreinte (compared in constant time); false for a text that is not
    // a valid hash.
    static bool verifie(const QString &aSaisie, const QString &aEmpreinte);
};

// Lowers the iterations of new hashes for the lifetime of the object, so that tests
// that make many users stay fast (tests only).
class TIterationsEmpreinteFixees
{
public:
    explicit TIterationsEmpreinteFixees(int aIterations);
    ~TIterationsEmpreinteFixees();
    TIterationsEmpreinteFixees(const TIterationsEmpreinteFixees &) = delete;
    TIterationsEmpreinteFixees &operator=(const TIterationsEmpreinteFixees &) = delete;

private:
    int FAnciennes;
};

} // namespace thrx
