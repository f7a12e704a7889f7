#pragma once
// Why a data file could not be read, told in her words, and the way back when only its read
// permission is missing: a file she owns whose mode was taken away is intact.
#include <QString>

namespace thrx {

enum class TCauseIllisible { lectureRefusee, vide, endommage };

// The cause for the file aChemin that a read just failed on: the system refuses to open it for
// reading, it holds nothing, or else what it holds is damaged.
TCauseIllisible causeFichierIllisible(const QString &aChemin);
// « vous n'avez pas l'autorisation de le lire », « il est vide », « son contenu est endommagé ».
QString texteCauseIllisible(TCauseIllisible aCause);

// Whether aChemin is a regular file of her own whose mode lacks her read permission: giving it
// back reads it again.
bool lectureRetablissable(const QString &aChemin);
// Gives her the read and write permissions of aChemin back (the other bits kept). Why it could
// not (in French), empty when done.
QString retablisLecture(const QString &aChemin);

} // namespace thrx
