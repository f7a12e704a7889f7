/*
 * Turns each length about to be read and each text read into a timestamped line of a rotating log:
 * both sniffe overloads word the message, and logue stamps it and hands it to the logger built by
 * the constructor.
 */
#include "zk/src/classes/TLowLevelSniffer.h"

#include "zk/src/Exception.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace zk {

namespace {
// In bytes, 167,772,160; with the five backups the trace can take about 960 MiB of disk.
constexpr std::size_t TAILLE_MAX_FICHIER = 163840ull * 1024ull;
constexpr std::size_t NOMBRE_SAUVEGARDES = 5;
} // namespace

TLowLevelSniffer::TLowLevelSniffer(const QString &aNomFichier)
{
    try {
        // Made first with the mode of a new file of its folder, which the sink then keeps.
        (void)creeFichierSiAbsent(aNomFichier);
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(aNomFichier.toStdString(),
                                                                           TAILLE_MAX_FICHIER, NOMBRE_SAUVEGARDES);
        // Built directly, not registered with spdlog, so several sniffers can share this name.
        FFichierSniffer = std::make_shared<spdlog::logger>("sniffer", std::move(sink));
        // Message only, since logue writes its own time tag.
        FFichierSniffer->set_pattern("%v");
        // A new logger starts at info, which would drop the debug lines logue sends.
        FFichierSniffer->set_level(spdlog::level::debug);
        FFichierSniffer->flush_on(spdlog::level::debug);
    } catch (const spdlog::spdlog_ex &e) {
        throw Exception(QString::fromUtf8("Impossible de créer le fichier \"%1\"\u00A0: %2")
                            .arg(aNomFichier, suiteApresDeuxPoints(QString::fromUtf8(e.what()))));
    }
}

TLowLevelSniffer::~TLowLevelSniffer() = default;

void TLowLevelSniffer::sniffe(qint32 aInteger)
{
    logue(QString::fromUtf8("On va lire %1 caractère(s)").arg(aInteger));
}

void TLowLevelSniffer::sniffe(const QString &aString)
{
    logue(QStringLiteral("On a lu \"%1\"").arg(aString));
}

void TLowLevelSniffer::logue(const QString &aMessage)
{
    // Tag in brackets, a blank, the message; the tag is the moment in French form.
    const QString ligne =
        QLatin1Char('[') + TMonitoring::horodatage(THorloge::maintenant()) + QLatin1String("] ") + aMessage;
    // Passed as an argument, so braces in the text read are not taken for format fields.
    FFichierSniffer->debug("{}", ligne.toStdString());
}

} // namespace zk
