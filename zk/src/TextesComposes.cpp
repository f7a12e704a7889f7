#include "zk/src/TextesComposes.h"

namespace zk {

QString suiteApresDeuxPoints(const QString &aDetail)
{
    QString detail = aDetail;
    // « Impossible » opens a sentence; « HTTP », « "/tmp" » or « É » alone do not.
    if (detail.size() > 1 && detail.at(0).isUpper() && detail.at(1).isLower())
        detail[0] = detail.at(0).toLower();
    return detail;
}

QString contexteEtDetail(const QString &aContexte, const QString &aDetail)
{
    return aContexte + QStringLiteral("\u00A0: ") + suiteApresDeuxPoints(aDetail);
}

} // namespace zk
