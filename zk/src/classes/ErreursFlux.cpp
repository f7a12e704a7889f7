/*
 * Builds the messages of the stream exceptions: each constructor puts the method or class name it
 * is given into a fixed French sentence for the Exception base.
 */
#include "zk/src/classes/ErreursFlux.h"

namespace zk {

EErreurLectureFlux::EErreurLectureFlux(const char *aMethode)
    : Exception(QString::fromUtf8("Erreur de lecture de flux dans la méthode %1").arg(QLatin1StringView(aMethode)))
{
}

EErreurEcritureFlux::EErreurEcritureFlux(const char *aMethode)
    : Exception(QString::fromUtf8("Erreur d'écriture de flux dans la méthode %1").arg(QLatin1StringView(aMethode)))
{
}

ESignatureFluxIncorrecte::ESignatureFluxIncorrecte(const QString &aNomClasse)
    : Exception(QStringLiteral("Signature de flux incorrecte dans la classe %1").arg(aNomClasse))
{
}

} // namespace zk
