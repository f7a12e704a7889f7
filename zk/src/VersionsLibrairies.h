#pragma once
// The versions of the libraries the program runs on, for the information dialogs: Qt,
// OpenSSL and curl as loaded at run time, libxlsxwriter and spdlog as built in.
#include <QList>
#include <QPair>
#include <QString>

namespace zk {

// (name, version) in a fixed order: Qt, OpenSSL, curl, libxlsxwriter, spdlog.
QList<QPair<QString, QString>> versionsLibrairies();

} // namespace zk
