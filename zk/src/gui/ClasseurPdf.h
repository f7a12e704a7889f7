#pragma once
// A workbook written as one PDF document: every sheet's pages in order, painted by
// TRenduClasseur into QPdfWriter, then completed with qpdf with what QPdfWriter cannot
// set (author, subject, producer, the document language, bookmarks). The file is written
// as a file the user places (zk::ecrisFichierPlace): through a temporary file renamed to the
// target once complete, so a failure leaves no partial file and the previous file untouched.
// aPlacement: what the file may do with what stands at its name (a link she chose is followed
// unless told otherwise).
#include "zk/src/FichierPlace.h"
#include "zk/src/classes/TClasseur.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace zk {

struct TProprietesPdf
{
    QString titre;
    QString auteur;
    QString sujet;
    QString createur;
    QString producteur; // the program, when empty
    QString langue = QStringLiteral("fr-FR");
    // When not empty: one bookmark of that text, holding one bookmark per sheet (its
    // name, to its first page). When empty: no bookmark.
    QString signetRacine;
};

// Fails with a zk::Exception carrying a French message.
void ecritPdf(const TClasseur &aClasseur, const QString &aFichier, const TProprietesPdf &aProprietes,
              TPlacement aPlacement = TPlacement::lienSuivi);

// The reports' export: author aTexte1 (the program's name), creator aTexte2 (the program's
// version text), language "fr-FR", subject and root bookmark aNomExport when it is not
// empty (the sheets' names otherwise, and no bookmark), title the file's base name.
void exportePDF(const TClasseur &aClasseur, const QString &aFichier, const QString &aTexte1, const QString &aTexte2,
                const QString &aNomExport, TPlacement aPlacement = TPlacement::lienSuivi);

// Any document painted page by page: QPdfWriter at 72 dpi (one unit is one point, no
// margin), page i of aTaillesPages[i] points, painted by aPeintre; then completed by qpdf
// like a workbook (no bookmark) and written through a temporary file.
using TPeintrePagePdf = std::function<void(QPainter &aPeintre, int aPage)>;
void ecritPdfPages(const QString &aFichier, const TProprietesPdf &aProprietes, const std::vector<QSizeF> &aTaillesPages,
                   const TPeintrePagePdf &aPeintre, TPlacement aPlacement = TPlacement::lienSuivi);

// "Horaxis 1.2.3": what PDF files name as their producer.
QString producteurPdf();

} // namespace zk
