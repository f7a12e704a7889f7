/*
 * Makes a PDF in memory and only then hands its bytes to the file writer. Two routes share these
 * steps: ecritPdf lays out a workbook and paints its pages, while ecritPdfPages lets the caller's
 * function paint pages of given sizes. Both pass a factory to ecritFichierPdf, which runs it,
 * turns its exceptions into one message naming the file, and writes the result. The factory paints
 * through QPdfWriter, then completePdf adds the rest, both from the same properties, whose
 * producer avecProducteur has filled beforehand.
 */
#include "zk/src/gui/ClasseurPdf.h"

#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/CompletionPdf.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamWriter>


#include <algorithm>
#include <exception>

namespace zk {

namespace {

constexpr int RESOLUTION_PDF = 1200;

[[noreturn]] void echec(const QString &aFichier, const QString &aRaison)
{
    // Both markers are filled in one pass, so a file name that itself contains %2 does not receive
    // the reason.
    throw Exception(QString::fromUtf8("Impossible d'enregistrer le fichier PDF \"%1\"\u00A0: %2")
                        .arg(aFichier, suiteApresDeuxPoints(aRaison)));
}

// QPdfWriter does not carry setTitle() and setCreator() over into a packet supplied by the
// program, so title, author, subject, creator, producer and language are written here again, from
// the same p that completePdf reads. A change to one side belongs in the other, or the two sets of
// metadata disagree.
QByteArray metadonneesXmp(const TProprietesPdf &p)
{
    QByteArray xmp;
    QXmlStreamWriter w(&xmp);
    w.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("begin='' id='W5M0MpCehiHzreSzNTczkc9d'"));
    w.writeStartElement(QStringLiteral("x:xmpmeta"));
    // A namespace or attribute goes into the start tag still open, so it must come before the
    // element's first child or text.
    w.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    w.writeStartElement(QStringLiteral("rdf:RDF"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"), QStringLiteral("rdf"));
    w.writeStartElement(QStringLiteral("rdf:Description"));
    w.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    w.writeNamespace(QStringLiteral("http://ns.adobe.com/pdf/1.3/"), QStringLiteral("pdf"));
    w.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("xmp"));
    w.writeAttribute(QStringLiteral("rdf:about"), QString());
    // Title and description are language alternatives in XMP, hence a list of one item tagged with
    // p.langue. writeCharacters() escapes the text, so a title such as A & B stays well-formed.
    const auto alternative = [&w, &p](const QString &aElement, const QString &aTexte) {
        w.writeStartElement(aElement);
        w.writeStartElement(QStringLiteral("rdf:Alt"));
        w.writeStartElement(QStringLiteral("rdf:li"));
        w.writeAttribute(QStringLiteral("xml:lang"), p.langue);
        w.writeCharacters(aTexte);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    alternative(QStringLiteral("dc:title"), p.titre);
    alternative(QStringLiteral("dc:description"), p.sujet);
    w.writeStartElement(QStringLiteral("dc:creator"));
    w.writeStartElement(QStringLiteral("rdf:Seq"));
    w.writeTextElement(QStringLiteral("rdf:li"), p.auteur);
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("dc:language"));
    w.writeStartElement(QStringLiteral("rdf:Bag"));
    w.writeTextElement(QStringLiteral("rdf:li"), p.langue);
    w.writeEndElement();
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("pdf:Producer"), p.producteur);
    w.writeTextElement(QStringLiteral("xmp:CreatorTool"), p.createur);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end='w'"));
    return xmp;
}

QByteArray peintPdf(const TRenduClasseur &rendu, const TProprietesPdf &p)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        // The writer lives in this block so that it is finished and gone before the buffer is
        // read. The painter, declared after it, is destroyed first, also when an exception leaves
        // the block.
        QPdfWriter pdf(&tampon);
        pdf.setResolution(RESOLUTION_PDF);
        pdf.setTitle(p.titre);
        pdf.setCreator(p.createur);
        pdf.setDocumentXmpMetadata(metadonneesXmp(p));
        const auto miseEnPage = [&rendu](int i) {
            const QSizeF t = rendu.taillePage(i);
            // The paper is A4 whatever the layout says: its page size only picks the orientation,
            // and a square page stays upright.
            return QPageLayout(QPageSize(QPageSize::A4),
                               t.width() > t.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        };
        // Set before begin(), which opens the first page; a later change takes effect at the next
        // newPage(), hence the same order in the loop.
        pdf.setPageLayout(miseEnPage(0));
        QPainter peintre;
        if (!peintre.begin(&pdf))
            throw Exception(QString::fromUtf8("le document ne peut pas être commencé."));
        // The divisor is a double: 1200 / 72 is about 16.67 units to a point, where an integer
        // division would give 16 and shrink the pages by 4 %.
        const double facteur = RESOLUTION_PDF / 72.0;
        for (int i = 0; i < rendu.nombrePages(); ++i) {
            if (i > 0) {
                pdf.setPageLayout(miseEnPage(i));
                pdf.newPage();
            }
            // Without this pair the scale would pile up, the second page being drawn 16.67 times
            // too large, and a pen or clip left by one page would reach the next.
            peintre.save();
            peintre.scale(facteur, facteur);
            rendu.peint(peintre, i);
            peintre.restore();
        }
        peintre.end();
    }
    return tampon.data();
}

// The document information and language, and the bookmarks of aSignets when p asks for them.
QByteArray completePdf(const QByteArray &aPdf, const TProprietesPdf &p, std::vector<completionpdf::TSignet> aSignets)
{
    completionpdf::TCompletion c;
    c.titre = p.titre.toStdString();
    c.auteur = p.auteur.toStdString();
    c.sujet = p.sujet.toStdString();
    c.createur = p.createur.toStdString();
    c.producteur = p.producteur.toStdString();
    c.langue = p.langue.toStdString();
    c.signetRacine = p.signetRacine.toStdString();
    c.signets = std::move(aSignets);
    const std::string resultat = completionpdf::complete(aPdf.constData(), static_cast<std::size_t>(aPdf.size()), c);
    return QByteArray(resultat.data(), static_cast<qsizetype>(resultat.size()));
}

// One bookmark per sheet, to its first page in the layout that was painted.
std::vector<completionpdf::TSignet> signetsFeuilles(const TRenduClasseur &rendu)
{
    // Sheets count from 1, bookmark pages from 0. A page outside the document is dropped later, by
    // the completion.
    const TClasseur &classeur = rendu.classeur();
    std::vector<completionpdf::TSignet> signets;
    for (int f = 1; f <= classeur.nombreFeuilles(); ++f)
        signets.push_back({classeur.feuille(f).nom().toStdString(), rendu.premierePageFeuille(f)});
    return signets;
}

// Painted into memory, completed, then written: a failure leaves the folder untouched.
template <typename Fabrique>
void ecritFichierPdf(const QString &aFichier, TPlacement aPlacement, const Fabrique &aFabrique)
{
    QByteArray octets;
    // Only the making of the bytes is guarded: a failure of ecrisFichierPlace below leaves with
    // its own message instead of being wrapped in a second one.
    try {
        octets = aFabrique();
    } catch (const Exception &e) {
        echec(aFichier, e.message());
    } catch (const std::exception &e) {
        echec(aFichier,
              QString::fromUtf8("le document n'a pas pu être complété (%1).").arg(QString::fromUtf8(e.what())));
    }
    ecrisFichierPlace(aFichier, octets, aPlacement);
}

TProprietesPdf avecProducteur(const TProprietesPdf &aProprietes)
{
    TProprietesPdf p = aProprietes;
    if (p.producteur.isEmpty())
        p.producteur = producteurPdf();
    return p;
}

} // namespace

QString producteurPdf()
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(buildinfo::nomProgramme),
                                       QString::fromUtf8(buildinfo::versionTexte));
}

void ecritPdf(const TClasseur &aClasseur, const QString &aFichier, const TProprietesPdf &aProprietes,
              TPlacement aPlacement)
{
    ZK_TRACE_ROUTINE("ecritPdf");
    const TProprietesPdf p = avecProducteur(aProprietes);
    // Laying out inside the factory puts its failures too under the message naming the file.
    ecritFichierPdf(aFichier, aPlacement, [&] {
        // Laid out once: the pages painted and the bookmarks share that layout.
        const TRenduClasseur rendu(aClasseur);
        return completePdf(peintPdf(rendu, p), p, signetsFeuilles(rendu));
    });
}

void ecritPdfPages(const QString &aFichier, const TProprietesPdf &aProprietes, const std::vector<QSizeF> &aTaillesPages,
                   const TPeintrePagePdf &aPeintre, TPlacement aPlacement)
{
    ZK_TRACE_ROUTINE("ecritPdfPages");
    const TProprietesPdf p = avecProducteur(aProprietes);
    ecritFichierPdf(aFichier, aPlacement, [&] {
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&tampon);
            pdf.setResolution(72);
            pdf.setTitle(p.titre);
            pdf.setCreator(p.createur);
            pdf.setDocumentXmpMetadata(metadonneesXmp(p));
            const auto miseEnPage = [&aTaillesPages](std::size_t i) {
                // The fallback, A4 in points, serves only an empty list, for which page 0 is still
                // asked.
                const QSizeF t = i < aTaillesPages.size() ? aTaillesPages[i] : QSizeF(595, 842);
                // The page size is given upright; the orientation turns it.
                const QPageSize taille(QSizeF(std::min(t.width(), t.height()), std::max(t.width(), t.height())),
                                       QPageSize::Point, QString(), QPageSize::ExactMatch);
                // A page of 842 x 595 points is thus given as 595 x 842 and Landscape; given wide,
                // it would be turned upright.
                return QPageLayout(taille, t.width() > t.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Point);
            };
            pdf.setPageLayout(miseEnPage(0));
            QPainter peintre;
            if (!peintre.begin(&pdf))
                throw Exception(QString::fromUtf8("le document ne peut pas être commencé."));
            // An empty list still gives one blank page, for which aPeintre is not called.
            for (std::size_t i = 0; i < std::max<std::size_t>(1, aTaillesPages.size()); ++i) {
                if (i > 0) {
                    pdf.setPageLayout(miseEnPage(i));
                    pdf.newPage();
                }
                // No save and restore surround the call: a pen or transform set for one page still
                // holds on the next unless aPeintre resets it.
                if (i < aTaillesPages.size())
                    aPeintre(peintre, static_cast<int>(i));
            }
            peintre.end();
        }
        return completePdf(tampon.data(), p, {});
    });
}

void exportePDF(const TClasseur &aClasseur, const QString &aFichier, const QString &aTexte1, const QString &aTexte2,
                const QString &aNomExport, TPlacement aPlacement)
{
    TProprietesPdf p;
    // Only the last suffix goes: bilan.2024.pdf gives the title bilan.2024.
    p.titre = QFileInfo(aFichier).completeBaseName();
    p.auteur = aTexte1;
    p.createur = aTexte2;
    // Leaving signetRacine empty is what turns the bookmarks off in the completion. Sheets named
    // Janvier and Mars then give the subject "Janvier, Mars".
    if (aNomExport.isEmpty()) {
        QStringList noms;
        for (int f = 1; f <= aClasseur.nombreFeuilles(); ++f)
            noms << aClasseur.feuille(f).nom();
        p.sujet = noms.join(QStringLiteral(", "));
    } else {
        p.sujet = aNomExport;
        p.signetRacine = aNomExport;
    }
    ecritPdf(aClasseur, aFichier, p, aPlacement);
}

} // namespace zk
