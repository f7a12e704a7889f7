#include "zk/src/gui/ClasseurPdf.h"

#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamWriter>

// This code uses std::shared_ptr only, never qpdf's old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace zk {

namespace {

constexpr int RESOLUTION_PDF = 1200;

[[noreturn]] void echec(const QString &aFichier, const QString &aRaison)
{
    throw Exception(QString::fromUtf8("Impossible d'enregistrer le fichier PDF \"%1\" : %2").arg(aFichier, aRaison));
}

QByteArray metadonneesXmp(const TProprietesPdf &p)
{
    QByteArray xmp;
    QXmlStreamWriter w(&xmp);
    w.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("begin='' id='W5M0MpCehiHzreSzNTczkc9d'"));
    w.writeStartElement(QStringLiteral("x:xmpmeta"));
    w.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    w.writeStartElement(QStringLiteral("rdf:RDF"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"), QStringLiteral("rdf"));
    w.writeStartElement(QStringLiteral("rdf:Description"));
    w.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    w.writeNamespace(QStringLiteral("http://ns.adobe.com/pdf/1.3/"), QStringLiteral("pdf"));
    w.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("xmp"));
    w.writeAttribute(QStringLiteral("rdf:about"), QString());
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
        QPdfWriter pdf(&tampon);
        pdf.setResolution(RESOLUTION_PDF);
        pdf.setTitle(p.titre);
        pdf.setCreator(p.createur);
        pdf.setDocumentXmpMetadata(metadonneesXmp(p));
        const auto miseEnPage = [&rendu](int i) {
            const QSizeF t = rendu.taillePage(i);
            return QPageLayout(QPageSize(QPageSize::A4),
                               t.width() > t.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        };
        pdf.setPageLayout(miseEnPage(0));
        QPainter peintre;
        if (!peintre.begin(&pdf))
            throw Exception(QString::fromUtf8("le document ne peut pas être commencé."));
        const double facteur = RESOLUTION_PDF / 72.0;
        for (int i = 0; i < rendu.nombrePages(); ++i) {
            if (i > 0) {
                pdf.setPageLayout(miseEnPage(i));
                pdf.newPage();
            }
            peintre.save();
            peintre.scale(facteur, facteur);
            rendu.peint(peintre, i);
            peintre.restore();
        }
        peintre.end();
    }
    return tampon.data();
}

QPDFObjectHandle texte(const QString &aTexte)
{
    return QPDFObjectHandle::newUnicodeString(aTexte.toStdString());
}

// The bookmarks point at the pages of the layout that was painted.
QByteArray completePdf(const QByteArray &aPdf, const TRenduClasseur &rendu, const TProprietesPdf &p)
{
    const TClasseur &classeur = rendu.classeur();
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("classeur", aPdf.constData(), static_cast<size_t>(aPdf.size()));

    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", texte(p.titre));
    info.replaceKey("/Author", texte(p.auteur));
    info.replaceKey("/Subject", texte(p.sujet));
    info.replaceKey("/Creator", texte(p.createur));
    info.replaceKey("/Producer", texte(p.producteur));

    QPDFObjectHandle racine = pdf.getRoot();
    racine.replaceKey("/Lang", texte(p.langue));

    if (!p.signetRacine.isEmpty()) {
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        const auto destination = [&pages](int aPage) {
            QPDFObjectHandle d = QPDFObjectHandle::newArray();
            d.appendItem(pages.at(static_cast<size_t>(aPage)).getObjectHandle());
            d.appendItem(QPDFObjectHandle::newName("/Fit"));
            return d;
        };
        QPDFObjectHandle plan = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        plan.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
        QPDFObjectHandle signet = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        signet.replaceKey("/Title", texte(p.signetRacine));
        signet.replaceKey("/Parent", plan);
        if (!pages.empty())
            signet.replaceKey("/Dest", destination(0));
        std::vector<QPDFObjectHandle> enfants;
        for (int f = 1; f <= classeur.nombreFeuilles(); ++f) {
            const int premiere = rendu.premierePageFeuille(f);
            if (premiere < 0 || premiere >= static_cast<int>(pages.size()))
                continue;
            QPDFObjectHandle e = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            e.replaceKey("/Title", texte(classeur.feuille(f).nom()));
            e.replaceKey("/Parent", signet);
            e.replaceKey("/Dest", destination(premiere));
            if (!enfants.empty()) {
                e.replaceKey("/Prev", enfants.back());
                enfants.back().replaceKey("/Next", e);
            }
            enfants.push_back(e);
        }
        if (!enfants.empty()) {
            signet.replaceKey("/First", enfants.front());
            signet.replaceKey("/Last", enfants.back());
            signet.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(enfants.size())));
        }
        plan.replaceKey("/First", signet);
        plan.replaceKey("/Last", signet);
        plan.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(enfants.size() + 1)));
        racine.replaceKey("/Outlines", plan);
        racine.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    }

    QPDFWriter ecrivain(pdf);
    ecrivain.setOutputMemory();
    ecrivain.setStaticID(false);
    ecrivain.write();
    const std::shared_ptr<Buffer> resultat = ecrivain.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(resultat->getBuffer()),
                      static_cast<qsizetype>(resultat->getSize()));
}

} // namespace

QString producteurPdf()
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(buildinfo::nomProgramme),
                                       QString::fromUtf8(buildinfo::versionTexte));
}

void ecritPdf(const TClasseur &aClasseur, const QString &aFichier, const TProprietesPdf &aProprietes)
{
    ZK_TRACE_ROUTINE("ecritPdf");
    TProprietesPdf p = aProprietes;
    if (p.producteur.isEmpty())
        p.producteur = producteurPdf();
    QByteArray octets;
    try {
        // Laid out once: the pages painted and the bookmarks share that layout.
        const TRenduClasseur rendu(aClasseur);
        octets = completePdf(peintPdf(rendu, p), rendu, p);
    } catch (const Exception &e) {
        echec(aFichier, e.message());
    } catch (const std::exception &e) {
        echec(aFichier,
              QString::fromUtf8("le document n'a pas pu être complété (%1).").arg(QString::fromUtf8(e.what())));
    }
    // Only now is anything written to the folder.
    TFichierAtomique::ecrireFichier(aFichier, octets);
}

void exportePDF(const TClasseur &aClasseur, const QString &aFichier, const QString &aTexte1, const QString &aTexte2,
                const QString &aNomExport)
{
    TProprietesPdf p;
    p.titre = QFileInfo(aFichier).completeBaseName();
    p.auteur = aTexte1;
    p.createur = aTexte2;
    if (aNomExport.isEmpty()) {
        QStringList noms;
        for (int f = 1; f <= aClasseur.nombreFeuilles(); ++f)
            noms << aClasseur.feuille(f).nom();
        p.sujet = noms.join(QStringLiteral(", "));
    } else {
        p.sujet = aNomExport;
        p.signetRacine = aNomExport;
    }
    ecritPdf(aClasseur, aFichier, p);
}

} // namespace zk
