/*
 * Reads a finished PDF from memory with qpdf, edits its object tree and serialises it again to a
 * string. complete drives the work: it fills the information dictionary and the catalog's
 * language, calls ajouteSignets only when a root bookmark is named, and writes last, once the
 * edits are in place. Errors thrown by qpdf pass through to the caller.
 */
#include "zk/src/gui/CompletionPdf.h"

// This code uses std::shared_ptr only, never qpdf's old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace zk::completionpdf {

namespace {

QPDFObjectHandle texte(const std::string &aTexte)
{
    // Takes UTF-8 and lets qpdf choose a PDF text encoding; newString() would store the bytes as
    // they are and garble accented letters.
    return QPDFObjectHandle::newUnicodeString(aTexte);
}

// The bookmarks point at the pages of the layout that was painted.
void ajouteSignets(QPDF &pdf, const TCompletion &c)
{
    QPDFObjectHandle racine = pdf.getRoot();
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    const auto destination = [&pages](int aPage) {
        QPDFObjectHandle d = QPDFObjectHandle::newArray();
        d.appendItem(pages.at(static_cast<size_t>(aPage)).getObjectHandle());
        d.appendItem(QPDFObjectHandle::newName("/Fit"));
        return d;
    };
    // The outline objects are indirect because parents, children and siblings refer to one
    // another, and direct objects cannot form such loops.
    QPDFObjectHandle plan = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    plan.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    QPDFObjectHandle signet = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    signet.replaceKey("/Title", texte(c.signetRacine));
    signet.replaceKey("/Parent", plan);
    if (!pages.empty())
        signet.replaceKey("/Dest", destination(0));
    std::vector<QPDFObjectHandle> enfants;
    for (const TSignet &s : c.signets) {
        // Skipped before any linking, so the siblings stay chained: pages 0, 9 and 2 in a document
        // of 5 pages give two children, each pointing to the other.
        if (s.page < 0 || s.page >= static_cast<int>(pages.size()))
            continue;
        QPDFObjectHandle e = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        e.replaceKey("/Title", texte(s.titre));
        e.replaceKey("/Parent", signet);
        e.replaceKey("/Dest", destination(s.page));
        if (!enfants.empty()) {
            e.replaceKey("/Prev", enfants.back());
            enfants.back().replaceKey("/Next", e);
        }
        enfants.push_back(e);
    }
    if (!enfants.empty()) {
        signet.replaceKey("/First", enfants.front());
        signet.replaceKey("/Last", enfants.back());
        // A positive count shows the entry unfolded. With 3 sheets the root bookmark gets 3 and
        // the outline 4, since the latter counts the root bookmark too.
        signet.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(enfants.size())));
    }
    plan.replaceKey("/First", signet);
    plan.replaceKey("/Last", signet);
    plan.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(enfants.size() + 1)));
    racine.replaceKey("/Outlines", plan);
    racine.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

} // namespace

std::string complete(const char *aPdf, std::size_t aTaille, const TCompletion &aCompletion)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // qpdf reads from aPdf's own bytes and resolves objects as they are needed, so the buffer must
    // stay valid until write() is done.
    pdf.processMemoryFile("document", aPdf, aTaille);

    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // A missing key comes back as a null object, not an error, so this test covers both an absent
    // and an unusable dictionary.
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/Title", texte(aCompletion.titre));
    info.replaceKey("/Author", texte(aCompletion.auteur));
    info.replaceKey("/Subject", texte(aCompletion.sujet));
    info.replaceKey("/Creator", texte(aCompletion.createur));
    info.replaceKey("/Producer", texte(aCompletion.producteur));

    pdf.getRoot().replaceKey("/Lang", texte(aCompletion.langue));
    if (!aCompletion.signetRacine.empty())
        ajouteSignets(pdf, aCompletion);

    QPDFWriter ecrivain(pdf);
    ecrivain.setOutputMemory();
    ecrivain.setStaticID(false);
    ecrivain.write();
    const std::shared_ptr<Buffer> resultat = ecrivain.getBufferSharedPointer();
    // Copied with its explicit size, since PDF bytes may contain zeros.
    return std::string(reinterpret_cast<const char *>(resultat->getBuffer()), resultat->getSize());
}

} // namespace zk::completionpdf
