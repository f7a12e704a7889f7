#pragma once
// The panel the main window shows alone when the data file cannot be read: why, then restore a
// backup, or set the file aside and restart (two confirmations, asked by the window); a file of
// hers that only lacks her read permission may get it back and be read at a restart. A file of
// a newer format gets its own panel: it names the format and offers nothing that would
// write over the file.
#include "zk/src/gui/THtPanel.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace thrx {

// Numbers of the buttons' images in the HTML-panel images.
inline constexpr int IMAGE_RESTAURER_FICHIER = 7;
inline constexpr int IMAGE_EFFACER_FICHIER = 8;

// A whole copy of the year that the panel names: what it says of it (where, by whom, when), who
// wrote it (« vous », or the other account), and its button's routine (none: the button does nothing).
struct TCopieEntierePanneau
{
    QString FTexte;
    QString FEcrivain;
    std::function<void()> FRestaurer;
};

// The panel's HTML lines, "<body>" to "</body>": aCause says why the file cannot be read (empty:
// not said); aRetablir offers its read permission back; aCopies names whole copies of the year
// (none: no such copy), each with a button that restores it, offered first; with several, each
// button names its copy's writer.
QStringList htmlPanneauErreurDemarrage(const QString &aCause = QString(), bool aRetablir = false,
                                       const std::vector<TCopieEntierePanneau> &aCopies = {});
// The same for a file of format aFormat, which this program cannot read.
QStringList htmlPanneauFormatNonPrisEnCharge(const QString &aFormat);

class TPanelErreurDemarrage : public zk::THtPanel
{
    Q_OBJECT
public:
    static constexpr int LARGEUR = 600;

    // aCallbackEffacementFichier gets true: the file is damaged. With aFormatNonPrisEnCharge,
    // the newer-format panel: no button, no callback. aCause: why the file cannot be read;
    // aCallbackRetablirLecture, when given, is the button that gives its read permission back;
    // aCopies names whole copies of the year, each with the button that restores it, so that
    // « Effacer » is never the only way out shown.
    TPanelErreurDemarrage(QWidget *aParent, std::function<void()> aCallbackRestaurerFichier,
                          std::function<void(bool)> aCallbackEffacementFichier,
                          const QString &aFormatNonPrisEnCharge = QString(), const QString &aCause = QString(),
                          std::function<void()> aCallbackRetablirLecture = {},
                          std::vector<TCopieEntierePanneau> aCopies = {});

    void callBackRestaurerFichierDeDonnees();
    void callBackEffacerFichierDeDonnees();
    void callBackRetablirLectureFichierDeDonnees();
    void callBackRestaurerCopieEntiere(std::size_t aIndice);

private:
    std::function<void()> FCallbackRestaurerFichier;
    std::function<void(bool)> FCallbackEffacementFichier;
    std::function<void()> FCallbackRetablirLecture;
    std::vector<TCopieEntierePanneau> FCopies;
};

} // namespace thrx
