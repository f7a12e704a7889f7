#include "src/classes/modele/RoutinesTexte.h"

#include "zk/BuildInfo.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"

#include <QCollator>
#include <QHash>

#include <cmath>

namespace thrx {

QString renvoieTextePourcentage(TTypeArrondiPourcentage aTypeArrondi, TValeurPartielle aValeur, TValeurTotale aTotal)
{
    // Single-precision like every figure of the working-time formulas.
    const float p = aValeur.valeur / aTotal.valeur * 100.0f;
    if (!std::isfinite(p))
        return QStringLiteral("-");
    if (aTypeArrondi == TTypeArrondiPourcentage::tapDixieme) {
        // "##0.# %": the tenth only when it is not 0.
        const double dixiemes = std::nearbyint(static_cast<double>(p) * 10.0);
        const double valeur = dixiemes / 10.0 + 0.0; // no "-0"
        // The French comma whatever the system's language: "87,5 %".
        const QLocale &locale = zk::localeFrancaise();
        const bool entier = std::fmod(dixiemes, 10.0) == 0.0;
        QString texte = locale.toString(valeur, 'f', entier ? 0 : 1);
        texte.remove(locale.groupSeparator());
        return texte + QStringLiteral(" %");
    }
    return QStringLiteral("%1%").arg(std::nearbyint(static_cast<double>(p)) + 0.0, 0, 'f', 0);
}

int renvoieAngleDroit(TAnglesDroits aAngle, int aDefaut)
{
    switch (aAngle) {
    case TAnglesDroits::tadPlus90:
        return 90;
    case TAnglesDroits::tadMoins90:
        return -90;
    }
    return aDefaut;
}

QString renvoieDateCourte(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

bool chaineDansListe(const QStringList &aListe, const QString &aChaine, bool aIgnorerCasse)
{
    const auto prepare = [aIgnorerCasse](const QString &s) { return zk::trimTexte(aIgnorerCasse ? s.toUpper() : s); };
    const QString cherchee = prepare(aChaine);
    for (const QString &element : aListe)
        if (prepare(element) == cherchee)
            return true;
    return false;
}

namespace {

const QCollator &collateurSansCasse()
{
    // A collator is not safe to share between threads: one per thread.
    thread_local const QCollator collateur = [] {
        QCollator c(zk::localeFrancaise());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collateur;
}

} // namespace

int compareTextesSansCasse(const QString &aTexte1, const QString &aTexte2)
{
    return collateurSansCasse().compare(aTexte1, aTexte2);
}

QCollatorSortKey cleTriSansCasse(const QString &aTexte)
{
    // Making a key costs more than a comparison: the same few hundred names are sorted
    // again at each change of week, their keys are kept (by text, per thread).
    thread_local QHash<QString, QCollatorSortKey> cles;
    auto it = cles.constFind(aTexte);
    if (it == cles.cend()) {
        if (cles.size() > 4096)
            cles.clear();
        it = cles.insert(aTexte, collateurSansCasse().sortKey(aTexte));
    }
    return *it;
}

QString renvoieVersionProgramme(bool aAvecBits)
{
    const QString version = QStringLiteral("%1.%2.%3")
                                .arg(zk::buildinfo::versionMajeure)
                                .arg(zk::buildinfo::versionMineure)
                                .arg(zk::buildinfo::versionPatch);
    if (!aAvecBits)
        return version;
    return QStringLiteral("%1 (%2 bits)").arg(version, QString::number(static_cast<int>(sizeof(void *) * 8)));
}

QString renvoieTitreFenetrePrincipale(bool aModeConsultation)
{
    const QString nom = QString::fromUtf8(zk::buildinfo::nomProgramme);
    if (aModeConsultation)
        return QStringLiteral("%1 [Mode consultation des données]").arg(nom);
    return nom;
}

} // namespace thrx
