#pragma once
// The failures of the persistence stream, each with its French message.
#include "zk/src/Exception.h"

namespace zk {

// "Erreur de lecture de flux dans la méthode %s"
class EErreurLectureFlux : public Exception
{
public:
    explicit EErreurLectureFlux(const char *aMethode);
};

// "Erreur d'écriture de flux dans la méthode %s"
class EErreurEcritureFlux : public Exception
{
public:
    explicit EErreurEcritureFlux(const char *aMethode);
};

// "Signature de flux incorrecte dans la classe %s"
class ESignatureFluxIncorrecte : public Exception
{
public:
    explicit ESignatureFluxIncorrecte(const QString &aNomClasse);
};

} // namespace zk
