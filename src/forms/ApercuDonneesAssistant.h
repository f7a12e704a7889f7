#pragma once
// Fills a grid with the preview of a data file (TApercuDonnees), one information per row:
// a hidden column with the row's kind (1 for a section title), "n°%d" numbers, the label
// and the value. Section titles are bold on the button colour and cannot be selected. The label
// and value columns share the grid's width at each of its sizes, never scrolled out of sight:
// labels wrap, and a value too wide for its column shows whole in its tooltip.
#include <QByteArray>
#include <QString>

#include <memory>

class QTableWidget;

namespace thrx {

class TApercuDonnees;

class TApercuDonneesAssistant
{
public:
    // The preview of aOctets, the bytes of aCheminCompletFichier as they were read back.
    TApercuDonneesAssistant(const QString &aCheminCompletFichier, const QByteArray &aOctets, QTableWidget *aGrille,
                            bool aModeUtilisateur);
    ~TApercuDonneesAssistant();
    TApercuDonneesAssistant(const TApercuDonneesAssistant &) = delete;
    TApercuDonneesAssistant &operator=(const TApercuDonneesAssistant &) = delete;

    bool donneesLisibles() const;
    const TApercuDonnees &apercu() const { return *FApercuDonnees; }

    // The four columns, their widths (laid out again at each width of the grid) and the row height.
    static void prepareGrille(QTableWidget &aGrille);

private:
    void remplirGrille();

    std::unique_ptr<TApercuDonnees> FApercuDonnees;
    QTableWidget *FGrille;
    bool FModeDeveloppeur;
};

} // namespace thrx
