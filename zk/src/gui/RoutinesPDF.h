#pragma once
// Page sizes of the PDF exports, in PDF points (1/72 inch).

namespace zk {

double centimetresEnPoints(double aCentimetres);
// 29.7 cm in landscape, 21 cm in portrait.
double renvoieLargeurPageA4(bool aPaysage);
// 21 cm in landscape, 29.7 cm in portrait.
double renvoieHauteurPageA4(bool aPaysage);

} // namespace zk
