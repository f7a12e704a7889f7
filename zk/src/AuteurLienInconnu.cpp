/*
 * Builds the French wording for a link whose maker is unknown, choosing between mount and share by
 * one enum value. The functions keep no state and return fresh strings.
 */
#include "zk/src/AuteurLienInconnu.h"

namespace zk {

namespace {

QString nePeutPasSavoir()
{
    return QString::fromUtf8("le programme ne peut pas savoir qui a fait ce lien");
}

} // namespace

QString horsDuPartage(TPartageAuteurInconnu aPartage)
{
    return aPartage == TPartageAuteurInconnu::montagePresume ? QString::fromUtf8("hors du montage")
                                                             : QString::fromUtf8("hors du partage");
}

QString raisonAuteurLienInconnu(TPartageAuteurInconnu aPartage)
{
    return aPartage == TPartageAuteurInconnu::montagePresume
               ? nePeutPasSavoir() + QString::fromUtf8(" sur ce montage")
               : QString::fromUtf8("ce partage montre un même propriétaire pour tous ses fichiers et ne peut pas dire "
                                   "qui a fait ce lien");
}

QString explicationAuteurLienInconnu(TPartageAuteurInconnu aPartage)
{
    const bool montage = aPartage == TPartageAuteurInconnu::montagePresume;
    // The middle clause must have "le programme" as its subject, since the ending ", et ne suit
    // aucun lien" continues it. A share therefore takes the bare clause: its full reason has the
    // share as subject and would repeat the single owner.
    return (montage ? QString::fromUtf8("Ce montage peut montrer") : QString::fromUtf8("Ce partage montre")) +
           QString::fromUtf8(" un même propriétaire pour tous ses fichiers\u00A0: ") +
           (montage ? raisonAuteurLienInconnu(aPartage) : nePeutPasSavoir()) +
           QString::fromUtf8(", et ne suit aucun lien qui en sort.");
}

} // namespace zk
