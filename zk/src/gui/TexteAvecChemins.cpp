#include "zk/src/gui/TexteAvecChemins.h"

#include "zk/src/TextesComposes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>

namespace zk {

QString texteAvecCheminsPour(QObject *aBoite, const QString &aTexte)
{
    const QString texte = cheminsInsecables(aTexte);
    if (texte.size() == aTexte.size())
        return texte;
    // The box's own copy (Ctrl+C) and a selection of its label both go through the clipboard.
    if (QClipboard *presse = QGuiApplication::clipboard())
        QObject::connect(presse, &QClipboard::dataChanged, aBoite, [presse] {
            const QString copie = presse->text();
            const QString propre = sansJointures(copie);
            if (propre.size() != copie.size())
                presse->setText(propre);
        });
    return texte;
}

} // namespace zk
