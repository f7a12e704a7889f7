#pragma once
// Screen 9, step 5 of both wizards: the list of supervision posts of the new year, shown
// sorted, nine per column, built by hand, from the usual titles, the clipboard or a posts
// file; handed to the wizard on "Valider".
#include <QDialog>
#include <QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace zk {
class TFormHelper;
class THtPanel;
} // namespace zk

namespace thrx {

class TActionsCollector;
class TAssistantDemarrage;
class TEvenementsDispatcher;
class TListePostes;
class TPosteVieScolaire;
class TTheme;
struct TCommandLine;

// The column (0..2) of the entry at aIndice in the sorted list: nine per column, the
// rest in the last one.
int colonnePoste(int aIndice);
// "Aucun poste "Vie Scolaire"", "Un seul poste ..." or "%d postes ...".
QString texteNombrePostes(int aNombre);

class TFormPostesVieScolaire : public QDialog
{
    Q_OBJECT
public:
    // aListeActuelle (new-school-year mode) and aTousLesPostes may be null; none is owned.
    TFormPostesVieScolaire(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                           TActionsCollector &aCollector, TAssistantDemarrage &aAssistant,
                           const TListePostes *aListeActuelle, const QStringList *aTousLesPostes,
                           const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle);
    ~TFormPostesVieScolaire() override;

    TListePostes &listeDesPostes() { return *FListeDesPostes; }
    // The post of the selected item, or null.
    TPosteVieScolaire *posteSelectionne();
    void miseAJourKanbans();
    void callBackTraitementCommun();

    zk::TFormHelper *helper() const { return FHelper; }
    zk::THtPanel *pnlDescription() const { return FDescription; }
    QListWidget *colonne(int aIndice) const { return FColonnes[aIndice]; }
    QLabel *lblNombre() const { return FNombre; }
    QToolButton *bouton(const QString &aNom) const;

private:
    void construitBoutons();
    void adapterGUI();
    void surSelection(QListWidget *aColonne);
    void effaceSelection();
    void ajouter();
    void modifier();
    void supprimer();
    void viderLaListe();

    const TTheme *FTheme;
    TEvenementsDispatcher &FDispatcher;
    TActionsCollector &FCollector;
    TAssistantDemarrage &FAssistant;
    const TListePostes *FListeDesPostesActuelle;
    const QStringList *FListeTousLesPostes;
    const TCommandLine *FCommandLine;
    std::unique_ptr<TListePostes> FListeDesPostes;
    int M = 100;
    zk::TFormHelper *FHelper;
    zk::THtPanel *FDescription;
    QListWidget *FColonnes[3];
    QLabel *FNombre;
};

// Step 5: true when validated; the wizard then holds a copy of the list.
bool afficheEcran09CreerPostesVieScolaire(QWidget *aOwner, const TTheme *aTheme, TEvenementsDispatcher &aDispatcher,
                                          TActionsCollector &aCollector, TAssistantDemarrage &aAssistant,
                                          const TListePostes *aListeActuelle, const QStringList *aTousLesPostes,
                                          const TCommandLine *aCommandLine, bool aAfficherMessageMiseEchelle);

} // namespace thrx
