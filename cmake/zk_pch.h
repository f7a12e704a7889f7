// Precompiled once per target (horaxis_precompile in HoraxisOptions.cmake): the Qt Core and
// standard headers that nearly every unit reaches through the foundation's headers. Qt Core
// only, so that it serves every layer; each unit still includes what it uses.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
