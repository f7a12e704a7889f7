/*
 * Declares the on/off settings applied around an export of the posts, grouped by an XLS, PDF, TXT
 * or HRX prefix. The starting values open the exported file for the first three and the folder for
 * HRX, with every message off. The list macro feeds both the class and the description table in
 * the source file.
 */
#pragma once
// Settings page: what follows an export of the list of posts, per format.
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// The text export has no framing; the program's own posts file neither framing nor opening.
// clang-format off
#define THRX_PARAMETRES_EXPORTATION_LISTE_POSTES(V, R) \
    V(XLSEncadrerPostes,    XLSEncadrerPostes,    bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(XLSAfficherMessage,   XLSAfficherMessage,   bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(XLSOuvrirRepertoire,  XLSOuvrirRepertoire,  bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(XLSOuvrirFichier,     XLSOuvrirFichier,     bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(PDFEncadrerPostes,    PDFEncadrerPostes,    bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(PDFAfficherMessage,   PDFAfficherMessage,   bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(PDFOuvrirRepertoire,  PDFOuvrirRepertoire,  bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(PDFOuvrirFichier,     PDFOuvrirFichier,     bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(TXTAfficherMessage,   TXTAfficherMessage,   bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(TXTOuvrirRepertoire,  TXTOuvrirRepertoire,  bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(TXTOuvrirFichier,     TXTOuvrirFichier,     bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(HRXAfficherMessage,   HRXAfficherMessage,   bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(HRXOuvrirRepertoire,  HRXOuvrirRepertoire,  bool, true,  TOUS_FORMATS, OPT_AUCUNE)
// clang-format on

class TParametresApplicationExportationListePostes : public TParametresApplicationClasseDeBase
{
    // A format's missing choice has no entry at all, so no HRXOuvrirFichier exists to be read or
    // set.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_EXPORTATION_LISTE_POSTES, 0)

public:
    ZK_CLASSNAME(TParametresApplicationExportationListePostes)
    TParametresApplicationExportationListePostes();
    explicit TParametresApplicationExportationListePostes(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationExportationListePostes> clone() const { return cloneDe(*this); }
    // Answers true when at least one value differed from aClone's, so injecting an untouched clone
    // gives false.
    bool injecte(const TParametresApplicationExportationListePostes &aClone) { return injecteDepuis(aClone); }

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx
