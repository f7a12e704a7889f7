/*
 * Opens a PDF with qpdf and copies its language and a few bookmark titles into plain strings.
 */
#include "tests/support/LecturePdf.h"

// Must come before the qpdf headers, which read it when they are included.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace testsupport {

TLecturePdf litPdf(const std::string &aFichier)
{
    QPDF pdf;
    pdf.processFile(aFichier.c_str());
    TLecturePdf r;
    r.langue = pdf.getRoot().getKey("/Lang").getUTF8Value();
    QPDFObjectHandle racine = pdf.getRoot().getKey("/Outlines").getKey("/First");
    r.signetRacine = racine.getKey("/Title").getUTF8Value();
    r.premierEnfant = racine.getKey("/First").getKey("/Title").getUTF8Value();
    r.dernierEnfant = racine.getKey("/Last").getKey("/Title").getUTF8Value();
    return r;
}

} // namespace testsupport
