/*
 * Keeps a workbook in memory: each sheet has sparse maps of cells, column widths and row heights,
 * and only what was set takes an entry. Writing a text or a format creates the cell on demand;
 * reading never does and falls back on defaults. TClasseur owns its sheets and passes each name,
 * given or generated, through nomFeuilleValide with the names of the other sheets.
 */
#include "zk/src/classes/TClasseur.h"

#include "zk/src/Exception.h"

#include <QRegularExpression>
#include <cmath>

namespace zk {

QString tronqueAvecEllipse(const QString &aTexte, int aMax)
{
    if (aTexte.size() <= aMax)
        return aTexte;
    if (aMax <= 0)
        return QString();
    // One unit is kept for the ellipsis: "abcdef" cut to 4 gives "abc…". When the cut would fall
    // inside a surrogate pair, its first half goes too and the result is one unit shorter.
    qsizetype garde = aMax - 1;
    if (garde > 0 && aTexte.at(garde - 1).isHighSurrogate())
        --garde;
    return aTexte.left(garde) + QChar(0x2026);
}

// ---- TFeuille ----

void TFeuille::verifieCellule(int aLigne, int aColonne)
{
    if (aLigne < 1 || aLigne > LIGNE_MAX || aColonne < 1 || aColonne > COLONNE_MAX)
        throw Exception(QString::fromUtf8("La cellule (ligne %1, colonne %2) est en dehors de la feuille.")
                            .arg(aLigne)
                            .arg(aColonne));
}

void TFeuille::ecrit(int aLigne, int aColonne, const QString &aTexte)
{
    verifieCellule(aLigne, aColonne);
    // operator[] creates a missing cell with the default format, and leaves an existing cell's
    // format alone.
    FCellules[{aLigne, aColonne}].texte = aTexte;
}

const TCellule *TFeuille::cellule(int aLigne, int aColonne) const
{
    // A lookup with operator[] would add an empty cell and could move derniereLigne and
    // derniereColonne.
    const auto it = FCellules.find({aLigne, aColonne});
    return it == FCellules.end() ? nullptr : &it->second;
}

QString TFeuille::texte(int aLigne, int aColonne) const
{
    const TCellule *c = cellule(aLigne, aColonne);
    return c ? c->texte : QString();
}

TFormatCellule TFeuille::formatVisible(int aLigne, int aColonne) const
{
    const TCellule *c = cellule(aLigne, aColonne);
    return c ? c->format : TFormatCellule();
}

void TFeuille::fixeFormat(int aLigne, int aColonne, const TFormatCellule &aFormat)
{
    verifieCellule(aLigne, aColonne);
    FCellules[{aLigne, aColonne}].format = aFormat;
}

int TFeuille::derniereLigne() const
{
    // Keys sort by row first, so the last one has the highest row. A cell that only has a format
    // counts too.
    return FCellules.empty() ? 0 : FCellules.rbegin()->first.first;
}

int TFeuille::derniereColonne() const
{
    // The last key does not give the highest column: with cells (1,5) and (3,2) it is (3,2), yet
    // the answer is 5. Hence the full scan.
    int m = 0;
    for (const auto &[position, c] : FCellules)
        m = std::max(m, position.second);
    return m;
}

double TFeuille::largeurColonne(int aColonne) const
{
    const auto it = FLargeurs.find(aColonne);
    return it == FLargeurs.end() ? LARGEUR_COLONNE_DEFAUT : it->second;
}

void TFeuille::fixeLargeurColonne(int aColonne, double aLargeur)
{
    // Row 1 is only there to pass the check; the column is what is tested.
    verifieCellule(1, aColonne);
    // Spreadsheets keep widths within 0..255 characters.
    FLargeurs[aColonne] = std::isfinite(aLargeur) ? std::clamp(aLargeur, 0.0, 255.0) : LARGEUR_COLONNE_DEFAUT;
}

double TFeuille::hauteurLigne(int aLigne) const
{
    const auto it = FHauteurs.find(aLigne);
    return it == FHauteurs.end() ? HAUTEUR_LIGNE_DEFAUT : it->second;
}

void TFeuille::fixeHauteurLigne(int aLigne, double aHauteur)
{
    verifieCellule(aLigne, 1);
    // NaN would pass through clamp unchanged, so values that are not finite are replaced by the
    // default first.
    FHauteurs[aLigne] = std::isfinite(aHauteur) ? std::clamp(aHauteur, 0.0, 409.0) : HAUTEUR_LIGNE_DEFAUT;
}

double TFeuille::largeurEnPoints(double aLargeur)
{
    // 8.43 characters give floor(59.51) + 5 = 64 pixels, so 48 points. Under one character the
    // scale is 12 pixels a character without padding, and both formulas meet at 12 pixels for a
    // width of 1.
    const double pixels = aLargeur < 1.0 ? std::floor(aLargeur * 12.0 + 0.5) : std::floor(aLargeur * 7.0 + 0.5) + 5.0;
    return pixels * 0.75;
}

double TFeuille::largeurDepuisPoints(double aPoints)
{
    // 48 points give 64 pixels, then 59 / 7 = 8.4286: the rounding to whole pixels is not undone,
    // so 8.43 does not come back exactly.
    const double pixels = aPoints / 0.75;
    return pixels < 12.0 ? pixels / 12.0 : (pixels - 5.0) / 7.0;
}

// ---- TClasseur ----

TClasseur::TClasseur(int aNombreFeuilles)
{
    // A count of zero or less still makes one sheet, so the initial active number, 1, is valid.
    for (int i = 0; i < std::max(1, aNombreFeuilles); ++i)
        ajouteFeuille();
}

TFeuille &TClasseur::feuille(int aNumero)
{
    Assert(aNumero >= 1 && aNumero <= nombreFeuilles(),
           QString::fromUtf8("Le classeur n'a pas de feuille n°%1").arg(aNumero));
    // Sheets are allocated one by one, so a reference returned here stays valid when the vector
    // grows.
    return *FFeuilles[static_cast<size_t>(aNumero - 1)];
}

const TFeuille &TClasseur::feuille(int aNumero) const
{
    return const_cast<TClasseur *>(this)->feuille(aNumero);
}

QStringList TClasseur::nomsSauf(int aNumero) const
{
    QStringList l;
    for (int i = 1; i <= nombreFeuilles(); ++i)
        if (i != aNumero)
            l << FFeuilles[static_cast<size_t>(i - 1)]->nom();
    return l;
}

TFeuille &TClasseur::ajouteFeuille(const QString &aNom)
{
    // A generated name can be taken already: with "Feuille1" and "Feuille3" present, the third
    // sheet becomes "Feuille3 (2)".
    const QString nom = aNom.isEmpty() ? QStringLiteral("Feuille%1").arg(nombreFeuilles() + 1) : aNom;
    FFeuilles.push_back(std::make_unique<TFeuille>(nomFeuilleValide(nom, nomsSauf(0))));
    return *FFeuilles.back();
}

void TClasseur::nommeFeuille(int aNumero, const QString &aNom)
{
    // The sheet's own name is left out of the comparison; otherwise giving it the same name, or
    // changing only its case, would add a suffix.
    feuille(aNumero).FNom = nomFeuilleValide(aNom, nomsSauf(aNumero));
}

void TClasseur::fixeFeuilleActive(int aNumero)
{
    feuille(aNumero); // checks the number
    FFeuilleActive = aNumero;
}

QString TClasseur::nomFeuilleValide(const QString &aNom, const QStringList &aAutres)
{
    static const QRegularExpression interdits(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString nom = aNom;
    nom.replace(interdits, QStringLiteral("_"));
    // Control characters have no place in a tab name either.
    for (QChar &c : nom)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    nom = nom.trimmed();
    while (nom.startsWith(QLatin1Char('\'')))
        nom.remove(0, 1);
    while (nom.endsWith(QLatin1Char('\'')))
        nom.chop(1);
    if (nom.isEmpty())
        nom = QStringLiteral("Feuille");
    // A cut can leave half a surrogate pair, or a space or apostrophe at the new end, so the end
    // is tidied again after each cut.
    const auto tronque = [](const QString &n, int max) {
        QString r = n.left(max);
        if (!r.isEmpty() && r.back().isHighSurrogate())
            r.chop(1);
        while (r.endsWith(QLatin1Char('\'')) || r.endsWith(QLatin1Char(' ')))
            r.chop(1);
        return r;
    };
    nom = tronque(nom, LONGUEUR_MAX_NOM_FEUILLE);
    const auto pris = [&aAutres](const QString &n) { return aAutres.contains(n, Qt::CaseInsensitive); };
    if (!pris(nom))
        return nom;
    for (int i = 2;; ++i) {
        const QString suffixe = QStringLiteral(" (%1)").arg(i);
        // The base is shortened to make room: a 31-character name keeps at most 27 before " (2)".
        // Each try starts again from nom, so suffixes never pile up.
        const QString candidat = tronque(nom, LONGUEUR_MAX_NOM_FEUILLE - static_cast<int>(suffixe.size())) + suffixe;
        if (!pris(candidat))
            return candidat;
    }
}

} // namespace zk
