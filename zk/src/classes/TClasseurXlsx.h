#pragma once
// Saves a workbook as an .xlsx file (libxlsxwriter). Each distinct cell format becomes one
// format of the file. The workbook is made in memory, then written as a file the user places
// (zk::ecrisFichierPlace): through a temporary file in the target's folder, renamed to the
// target only when complete, so a failure leaves no partial file and the previous file untouched.
#include "zk/src/FichierPlace.h"
#include "zk/src/classes/TClasseur.h"

#include <QString>

namespace zk {

class TClasseurXlsx
{
public:
    // Longest header or footer text the format accepts, codes included.
    static constexpr int LONGUEUR_MAX_ENTETE = 255;
    // Longest text of a cell.
    static constexpr int LONGUEUR_MAX_CELLULE = 32767;

    // Fails with a zk::Exception carrying a French message. aPlacement: what the file may do with
    // what stands at its name (a link she chose is followed unless told otherwise).
    static void sauve(const TClasseur &aClasseur, const QString &aFichier,
                      TPlacement aPlacement = TPlacement::lienSuivi);

    // The header or footer as the format writes it: "&L<left>&C<centre>&R<right>". Every
    // "&" of the texts is doubled so that no text becomes a control code; the longest
    // part is cut with an ellipsis until the whole fits LONGUEUR_MAX_ENTETE.
    static QString texteEnteteOuPied(const TEnteteOuPied &aTextes);
};

} // namespace zk
