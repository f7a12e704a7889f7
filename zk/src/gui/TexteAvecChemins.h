#pragma once
// A box's text that quotes paths, shown so that a path never breaks after its opening quote
// (zk/src/TextesComposes.h), while whatever the user copies from the box keeps its paths as
// they are.
#include <QString>

class QObject;

namespace zk {

// aTexte with its paths held together, for a wrapped plain-text label of aBoite; while aBoite
// lives, a text copied to the clipboard loses the invisible joiners.
QString texteAvecCheminsPour(QObject *aBoite, const QString &aTexte);

} // namespace zk
