#pragma once
// Completes a PDF made by QPdfWriter with qpdf: document information, language and
// bookmarks. Standard types only: qpdf's headers do not build as C++20 under clang, so this
// unit is compiled on its own as C++17 there (zk/CMakeLists.txt).
#include <cstddef>
#include <string>
#include <vector>

namespace zk::completionpdf {

struct TSignet
{
    std::string titre; // UTF-8
    int page = 0;      // from 0; a page the document does not have gives no bookmark
};

struct TCompletion
{
    // UTF-8 texts.
    std::string titre, auteur, sujet, createur, producteur, langue;
    // When not empty: one bookmark of that text to the first page, holding aSignets.
    std::string signetRacine;
    std::vector<TSignet> signets;
};

// The completed document's bytes; throws a std::exception when aPdf cannot be read.
std::string complete(const char *aPdf, std::size_t aTaille, const TCompletion &aCompletion);

} // namespace zk::completionpdf
