/*
 * Collects the versions as text, asking a library itself where it can answer and reading its
 * header macros otherwise.
 */
#include "zk/src/VersionsLibrairies.h"

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <spdlog/version.h>
#include <xlsxwriter.h>

#include <QtGlobal>

namespace zk {

QList<QPair<QString, QString>> versionsLibrairies()
{
    // Without a version from curl its text is empty, but its entry stays, so callers get five
    // pairs either way.
    const curl_version_info_data *curl = curl_version_info(CURLVERSION_NOW);
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("OpenSSL"), QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION))},
        {QStringLiteral("curl"), curl && curl->version ? QString::fromLatin1(curl->version) : QString()},
        {QStringLiteral("libxlsxwriter"), QStringLiteral(LXW_VERSION)},
        {QStringLiteral("spdlog"),
         QStringLiteral("%1.%2.%3").arg(SPDLOG_VER_MAJOR).arg(SPDLOG_VER_MINOR).arg(SPDLOG_VER_PATCH)},
    };
}

} // namespace zk
