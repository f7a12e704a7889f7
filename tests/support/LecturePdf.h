#pragma once
// What the tests read back from a PDF file with qpdf: language and bookmarks. Standard types
// only: qpdf's headers do not build as C++20 under clang, so LecturePdf.cpp is compiled on its
// own as C++17 there (tests/CMakeLists.txt).
#include <string>

namespace testsupport {

struct TLecturePdf
{
    std::string langue;       // /Lang of the catalogue
    std::string signetRacine; // title of the first bookmark
    std::string premierEnfant, dernierEnfant;
};

TLecturePdf litPdf(const std::string &aFichier);

} // namespace testsupport
