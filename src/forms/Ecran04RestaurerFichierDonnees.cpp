#include "src/forms/Ecran04RestaurerFichierDonnees.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/GenresCopies.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/forms/ApercuDonneesAssistant.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/InfobulleTexte.h"

#include "zk/BuildInfo.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"
#include "zk/src/gui/TLabelChemins.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace thrx {

namespace {

constexpr int LARGEUR_COLONNE_COMPTE = 130;
constexpr int LARGEUR_COLONNE_GENRE = 130;
constexpr int LARGEUR_COLONNE_DATE = 200;

// What a copy is, in a word for the list and in a sentence for its tooltip.
struct TGenreAffiche
{
    QString FMot;
    QString FPhrase;
};
TGenreAffiche genreAffiche(const TSauvegardeRestaurable &aCopie)
{
    const QString prise = formateDateHeureApercu(aCopie.FDatePrise);
    switch (aCopie.FGenre.value_or(TGenreCopie::endommage)) {
    case TGenreCopie::sauvegarde:
        return {QStringLiteral("Sauvegarde"), QStringLiteral("Sauvegarde de votre fichier de données.")};
    case TGenreCopie::secours:
        return {QStringLiteral("Copie de secours"),
                QStringLiteral("Copie de secours de votre travail, faite le %1 quand il n'a pas pu être enregistré "
                               "dans votre fichier de données.")
                    .arg(prise)};
    case TGenreCopie::remplace:
        return {QStringLiteral("Fichier remplacé"),
                QStringLiteral("Le fichier qui se trouvait à la place de votre fichier de données, gardé le %1 avant "
                               "d'être remplacé\u00A0; il avait été écrit le %2.")
                    .arg(prise, formateDateHeureApercu(aCopie.FDateFichier))};
    case TGenreCopie::avantRestauration:
        // An older version named the copy a recovery set aside this way too.
        return {QStringLiteral("Fichier remplacé par une restauration"),
                QStringLiteral("Votre fichier de données tel qu'il était avant qu'une restauration (ou, pour une "
                               "copie faite par une version plus ancienne du programme, une récupération) le "
                               "remplace\u00A0; il avait été écrit le %1.")
                    .arg(formateDateHeureApercu(aCopie.FDateFichier))};
    case TGenreCopie::avantRecuperation:
        // Both recoveries keep it so: « Récupérer » that a start offers for her year saved elsewhere,
        // and the menu's.
        return {QStringLiteral("Fichier remplacé par une récupération"),
                QStringLiteral(
                    "Votre fichier de données tel qu'il était avant qu'une récupération le remplace (vos "
                    "données enregistrées ailleurs reprises par «\u00A0Récupérer\u00A0» au démarrage, ou un fichier "
                    "choisi par «\u00A0Récupérer un fichier de données\u00A0»)\u00A0; il avait été écrit le %1.")
                    .arg(formateDateHeureApercu(aCopie.FDateFichier))};
    case TGenreCopie::nonSauvegarde:
        return {QStringLiteral("Copie mise de côté"),
                QStringLiteral("Copie de votre travail mise de côté par un démarrage du programme.")};
    case TGenreCopie::endommage:
    case TGenreCopie::lienRefuse:
        break;
    }
    return {QStringLiteral("Autre fichier"),
            QStringLiteral("Un fichier de données que le programme n'a pas nommé lui-même.")};
}

// Whose the backup is, in its cell of the list: bold with its tooltip when it is not hers.
void montreAuteur(QTableWidgetItem &aCellule, const zk::TAuteurCopie &aAuteur)
{
    aCellule.setText(libelleAuteurCopie(aAuteur));
    QFont police = aCellule.font();
    police.setBold(!aAuteur.estSoi());
    aCellule.setFont(police);
    aCellule.setToolTip(
        aAuteur.estSoi() ? QString()
                         : widgets::infobulleTexteBrut(QStringLiteral("Sauvegarde ") + ecriteParAutreCompte(aAuteur)));
}

// How many backups the list holds, and the folder where they were looked for, as she named it (the
// -RepertoireSauvegarde option) or beside her data file.
QString libelleSauvegardesTrouvees(int aNombre, const QString &aDossier)
{
    const QString dossier = QDir::toNativeSeparators(aDossier);
    if (aNombre <= 0)
        return QStringLiteral("Aucun fichier de sauvegarde trouvé dans le dossier «\u00A0%1\u00A0»").arg(dossier);
    if (aNombre == 1)
        return QStringLiteral("1 seul fichier de sauvegarde trouvé dans le dossier «\u00A0%1\u00A0»").arg(dossier);
    return QStringLiteral("%1 fichiers de sauvegarde trouvés dans le dossier «\u00A0%2\u00A0»")
        .arg(QString::number(aNombre), dossier);
}

} // namespace

TFormRestaurerFichierDonneesSauvegarde::TFormRestaurerFichierDonneesSauvegarde(
    QWidget *aOwner, const TEmplacementsFichiers &aEmplacements, const TCommandLine *aCommandLine)
    : QDialog(aOwner), FEmplacements(aEmplacements), FSauvegardes(listeSauvegardesRestaurables(aEmplacements)),
      FDonneesCompletes(aCommandLine && aCommandLine->DonneesCompletes)
{
    ZK_TRACE_ROUTINE("TFormRestaurerFichierDonneesSauvegarde.Create");
    setObjectName(QStringLiteral("Ecran04RestaurerFichierDonnees"));
    FHelper = new zk::TFormHelper(this, titreFenetre(26, aCommandLine),
                                  renvoieURLPageAide(QStringLiteral("21_fichier_02_restaurer_fichier_donnees.php")));
    FHelper->afficherBoutonValider = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->hintAnnuler = QStringLiteral("Fermer la fenêtre");

    FDisposition = new QBoxLayout(QBoxLayout::LeftToRight, FHelper->panneauPrincipal());
    FDisposition->setContentsMargins(10, 10, 10, 10);
    auto *gauche = new QVBoxLayout;
    FDisposition->addLayout(gauche, 0);
    // The folder's path breaks at its separators, within the list's width.
    FLblNombreFichiers = new zk::TLabelChemins(
        libelleSauvegardesTrouvees(static_cast<int>(FSauvegardes.size()), renvoieRepertoireSauvegarde(aEmplacements)));
    FLblNombreFichiers->setObjectName(QStringLiteral("lblNombreFichiers"));
    gauche->addWidget(FLblNombreFichiers);

    FGrille = new QTableWidget(static_cast<int>(FSauvegardes.size()), 5);
    FGrille->setObjectName(QStringLiteral("grille"));
    FGrille->setHorizontalHeaderLabels({QString(), QStringLiteral("n°"), QStringLiteral("Date"),
                                        QStringLiteral("Écrite par"), QStringLiteral("Nature")});
    FGrille->setColumnHidden(0, true);
    FGrille->setColumnWidth(1, 45);
    FGrille->setColumnWidth(2, LARGEUR_COLONNE_DATE);
    FGrille->setColumnWidth(3, LARGEUR_COLONNE_COMPTE);
    FGrille->horizontalHeader()->setFixedHeight(26);
    FGrille->verticalHeader()->hide();
    FGrille->verticalHeader()->setDefaultSectionSize(22);
    FGrille->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrille->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last taken first, whatever its kind, numbered from the count down to 1.
    const int n = static_cast<int>(FSauvegardes.size());
    for (int r = 0; r < n; ++r) {
        const TSauvegardeRestaurable &s = FSauvegardes[static_cast<size_t>(r)];
        FGrille->setItem(r, 0, new QTableWidgetItem(s.FChemin));
        auto *numero = new QTableWidgetItem(QStringLiteral("n°%1").arg(n - r));
        numero->setTextAlignment(Qt::AlignCenter);
        FGrille->setItem(r, 1, numero);
        auto *date = new QTableWidgetItem(formateDateHeureApercu(s.FDatePrise));
        FGrille->setItem(r, 2, date);
        const TGenreAffiche genre = genreAffiche(s);
        auto *nature = new QTableWidgetItem(genre.FMot);
        nature->setToolTip(widgets::infobulleTexteBrut(genre.FPhrase));
        FGrille->setItem(r, 4, nature);
        // Whose it is: the date is the one its writer gave it.
        auto *compte = new QTableWidgetItem;
        montreAuteur(*compte, s.FAuteur);
        FGrille->setItem(r, 3, compte);
        if (!s.FRaisonRefus.isEmpty()) {
            date->setText(date->text() + QStringLiteral(" (refusée)"));
            for (QTableWidgetItem *item : {numero, date, compte, nature}) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                // The reason names a path, which may look like markup: shown as written.
                item->setToolTip(widgets::infobulleTexteBrut(s.FRaisonRefus));
            }
        }
    }
    // The kind shows whole, « Fichier remplacé par une restauration » included: its column takes the
    // width of its longest words, and the list as much as its columns (on a smaller screen the
    // dialog scrolls it into view).
    FGrille->resizeColumnToContents(4);
    FGrille->setColumnWidth(4, std::max(FGrille->columnWidth(4), LARGEUR_COLONNE_GENRE));
    // So does whose it is, « inconnu (modifiée) » included, which a backup of hers may read once
    // selected (rewritten since the list was made): measured as the list measures its cells, on a
    // row put there for the time of it.
    const int mesure = FGrille->rowCount();
    FGrille->insertRow(mesure);
    auto *modifiee = new QTableWidgetItem;
    montreAuteur(*modifiee, zk::TAuteurCopie::modifiee());
    FGrille->setItem(mesure, 3, modifiee);
    FGrille->resizeColumnToContents(3);
    FGrille->removeRow(mesure);
    FGrille->setColumnWidth(3, std::max(FGrille->columnWidth(3), LARGEUR_COLONNE_COMPTE));
    int largeurColonnes = 0;
    for (int c = 1; c < FGrille->columnCount(); ++c)
        largeurColonnes += FGrille->columnWidth(c);
    FLargeurListe = largeurColonnes + 2 * FGrille->frameWidth() +
                    FGrille->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FGrille);
    FGrille->setFixedWidth(FLargeurListe);
    FLblNombreFichiers->setMaximumWidth(FLargeurListe);
    gauche->addWidget(FGrille, 1);
    // A path in the reason breaks at its separators, never after its opening quote.
    FLblRaisonRefus = new zk::TLabelChemins;
    FLblRaisonRefus->setObjectName(QStringLiteral("lblRaisonRefus"));
    FLblRaisonRefus->setMaximumWidth(FLargeurListe);
    FLblRaisonRefus->hide();
    gauche->addWidget(FLblRaisonRefus);
    FLblAutreCompte = new QLabel;
    FLblAutreCompte->setObjectName(QStringLiteral("lblAutreCompte"));
    FLblAutreCompte->setWordWrap(true);
    FLblAutreCompte->setTextFormat(Qt::PlainText);
    FLblAutreCompte->setMaximumWidth(FLargeurListe);
    FLblAutreCompte->hide();
    gauche->addWidget(FLblAutreCompte);

    auto *droite = new QVBoxLayout;
    FDisposition->addLayout(droite, 1);
    FPnlDescription = creePanneauHtml(FHelper->panneauPrincipal(), QStringLiteral("pnlDescription"));
    const QString prg = QLatin1String(zk::buildinfo::nomProgramme);
    zk::THtPanelBuilder::injecte(
        *FPnlDescription, parametresPanneauDescription(),
        QStringList{
            zk::THtml::echappe(QStringLiteral("Vous pouvez remplacer le fichier de données utilisé actuellement "
                                              "par un fichier plus ancien sauvegardé automatiquement par "
                                              "\"%1\".")
                                   .arg(prg)) +
                QStringLiteral("<br>"),
            // Where the list stands depends on the window's width: beside, or above.
            zk::THtml::echappe(QStringLiteral("Pour cela, sélectionnez une sauvegarde dans la liste des sauvegardes "
                                              "puis cliquez sur le bouton ci-dessous.")) +
                QStringLiteral("<br>"),
            zk::THtml::echappe(QStringLiteral("La grille sous ce bouton affiche des informations sur la sauvegarde "
                                              "sélectionnée pour vous aider à faire votre choix.")) +
                QStringLiteral("<br>")});
    droite->addWidget(FPnlDescription);
    FBtnRestaurer = new QPushButton(QStringLiteral("Restaurer le fichier de sauvegarde sélectionné"));
    FBtnRestaurer->setObjectName(QStringLiteral("idbtn"));
    FBtnRestaurer->setToolTip(QStringLiteral("Restaurer le fichier de données sélectionné (confirmation demandée)"));
    FBtnRestaurer->setFixedWidth(400);
    FBtnRestaurer->setEnabled(false);
    droite->addWidget(FBtnRestaurer, 0, Qt::AlignHCenter);
    FGrilleActions = new QTableWidget;
    FGrilleActions->setObjectName(QStringLiteral("grilleActions"));
    TApercuDonneesAssistant::prepareGrille(*FGrilleActions);
    // Room for a wrapped label and a date beside it, and enough rows to read: on a low screen the
    // dialog scrolls down to them rather than squeeze them.
    FGrilleActions->setMinimumWidth(60 * FGrilleActions->fontMetrics().averageCharWidth());
    FGrilleActions->setMinimumHeight(8 * FGrilleActions->verticalHeader()->defaultSectionSize() +
                                     2 * FGrilleActions->frameWidth());
    droite->addWidget(FGrilleActions, 1);

    connect(FGrille, &QTableWidget::currentCellChanged, this,
            [this](int aLigne, int, int, int) { selectionneLigne(aLigne); });
    connect(FBtnRestaurer, &QPushButton::clicked, this, [this] {
        FRestaurerFichier = true;
        accept();
    });
    FHelper->configurerAffichage();
    resize(1291, 780);
}

TFormRestaurerFichierDonneesSauvegarde::~TFormRestaurerFichierDonneesSauvegarde() = default;

void TFormRestaurerFichierDonneesSauvegarde::resizeEvent(QResizeEvent *aEvenement)
{
    QDialog::resizeEvent(aEvenement);
    disposeSelonLargeur();
}

void TFormRestaurerFichierDonneesSauvegarde::disposeSelonLargeur()
{
    // The width side by side takes, as its layout last asked for it.
    if (FDisposition->direction() == QBoxLayout::LeftToRight)
        FLargeurCoteACote = FDisposition->minimumSize().width();
    // The width the main panel has: the window's, or the view of the area that scrolls it on a
    // small screen, its vertical scroll bar counted as shown.
    QWidget *principal = FHelper->panneauPrincipal();
    int disponible = principal->width();
    for (QWidget *w = principal->parentWidget(); w != nullptr && w != this; w = w->parentWidget())
        if (auto *zone = qobject_cast<QScrollArea *>(w)) {
            disponible = zone->width() - 2 * zone->frameWidth() -
                         zone->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, zone);
            break;
        }
    const bool coteACote = disponible >= FLargeurCoteACote;
    const QBoxLayout::Direction direction = coteACote ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (FDisposition->direction() == direction)
        return;
    FDisposition->setDirection(direction);
    if (coteACote) {
        FGrille->setFixedWidth(FLargeurListe);
        FGrille->setMinimumHeight(0);
        return;
    }
    // One under the other, the list as wide as the window lets it (its columns scroll within it
    // beyond that), a few of its rows in view.
    FGrille->setMinimumWidth(std::min(FLargeurListe, FGrilleActions->minimumWidth()));
    FGrille->setMaximumWidth(FLargeurListe);
    FGrille->setMinimumHeight(FGrille->horizontalHeader()->height() +
                              4 * FGrille->verticalHeader()->defaultSectionSize() + 2 * FGrille->frameWidth());
}

void TFormRestaurerFichierDonneesSauvegarde::selectionneLigne(int aLigne)
{
    const TSauvegardeRestaurable *sauvegarde = aLigne >= 0 && aLigne < static_cast<int>(FSauvegardes.size())
                                                   ? &FSauvegardes[static_cast<size_t>(aLigne)]
                                                   : nullptr;
    FFichierDeDonneesSelectionne.clear();
    FOctetsSelectionnes.clear();
    FAuteurSelectionne = zk::TAuteurCopie::soi();
    FLblAutreCompte->hide();
    FApercu.reset();
    FGrilleActions->setRowCount(0);
    FBtnRestaurer->setEnabled(false);
    // Never read, never restored: it is only shown with its reason.
    if (!sauvegarde || !sauvegarde->FRaisonRefus.isEmpty()) {
        afficheRaisonRefus(sauvegarde ? sauvegarde->FRaisonRefus : QString());
        return;
    }
    // Read once, checked as opened: the preview shows these bytes and the restore writes them.
    const zk::TCopieRelue copie = relisSauvegarde(sauvegarde->FChemin, FEmplacements, zk::TLectureOctets::avec);
    afficheRaisonRefus(copie.FRaison);
    if (!copie.estSure())
        return;
    FFichierDeDonneesSelectionne = sauvegarde->FChemin;
    FOctetsSelectionnes = copie.FOctets;
    // Whose it is, as the file read was checked: its row says it too, rewritten since the list was
    // made or not.
    FAuteurSelectionne = copie.FAuteur;
    if (QTableWidgetItem *compte = FGrille->item(aLigne, 3))
        montreAuteur(*compte, FAuteurSelectionne);
    if (!FAuteurSelectionne.estSoi()) {
        FLblAutreCompte->setText(QStringLiteral("Cette sauvegarde n'est pas l'une des vôtres\u00A0: elle a été %1.")
                                     .arg(ecriteParAutreCompte(FAuteurSelectionne)));
        FLblAutreCompte->show();
    }
    FApercu = std::make_unique<TApercuDonneesAssistant>(FFichierDeDonneesSelectionne, FOctetsSelectionnes,
                                                        FGrilleActions, !FDonneesCompletes);
    FBtnRestaurer->setEnabled(FApercu->donneesLisibles());
}

void TFormRestaurerFichierDonneesSauvegarde::afficheRaisonRefus(const QString &aRaison)
{
    FLblRaisonRefus->setVisible(!aRaison.isEmpty());
    if (aRaison.isEmpty())
        return;
    FLblRaisonRefus->setText(
        zk::contexteEtDetail(QStringLiteral("Cette sauvegarde ne peut pas être restaurée"), aRaison));
}

bool afficheEcran04RestaurerFichierDonnees(QWidget *aOwner, TActionsCollector *aCollector,
                                           const TEmplacementsFichiers &aEmplacements, QString &aFichierChoisi,
                                           QByteArray &aOctetsChoisis, zk::TAuteurCopie &aAuteur,
                                           const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran04RestaurerFichierDonnees");
    TFormRestaurerFichierDonneesSauvegarde form(aOwner, aEmplacements, aCommandLine);
    if (aCollector)
        aCollector->actionOuvrirEcran04RestaurerFichierDonnees();
    zk::retaille(&form, true);
    form.exec();
    if (!form.restaurerFichier())
        return false;
    aFichierChoisi = form.fichierSelectionne();
    aOctetsChoisis = form.octetsSelectionnes();
    aAuteur = form.auteurSelectionne();
    return true;
}

QString questionRestauration(const QDateTime &aDateSauvegarde, const QString &aCopieConservee,
                             TModificationsNonEnregistrees aModifications, const zk::TAuteurCopie &aAuteur,
                             const QString &aLienRemplace, const QDateTime &aDonneesPlusRecentes)
{
    // Another account's file is never restored as if it were one of hers.
    const QString dont =
        aAuteur.estSoi() ? QString() : QStringLiteral(", %1").arg(ecriteParAutreCompte(aAuteur, TAccord::masculin));
    QString question = QStringLiteral("Voulez-vous vraiment remplacer le fichier de données actuel par le fichier de "
                                      "sauvegarde du %1%2\u00A0? Le programme va se fermer et redémarrer.")
                           .arg(formateDateHeureApercu(aDateSauvegarde), dont);
    // An older year over a newer one is never put unsaid.
    if (aDonneesPlusRecentes.isValid())
        question += QStringLiteral("\n\nVotre fichier de données actuel, enregistré le %1, est plus récent que cette "
                                   "sauvegarde.")
                        .arg(formateDateHeureApercu(aDonneesPlusRecentes));
    QString suite;
    if (!aLienRemplace.isEmpty())
        suite = QStringLiteral("À l'emplacement de votre fichier de données se trouve %1\u00A0: la sauvegarde prendra "
                               "sa place, et le fichier où il mène ne sera ni lu ni modifié.")
                    .arg(aLienRemplace);
    else if (!aCopieConservee.isEmpty())
        suite = QStringLiteral("Votre fichier de données actuel sera d'abord conservé, tel quel, dans le fichier "
                               "\"%1\".")
                    .arg(QDir::toNativeSeparators(aCopieConservee));
    // The kept copy is the file on disk: what the session changed since is in no file.
    if (aModifications == TModificationsNonEnregistrees::avec) {
        if (!suite.isEmpty())
            suite += QLatin1Char(' ');
        suite += QStringLiteral("Les modifications faites depuis le dernier enregistrement seront perdues.");
    }
    if (!suite.isEmpty())
        question += QStringLiteral("\n\n") + suite;
    return question;
}

bool restaureFichierDonneesDepuisMenu(QWidget *aOwner, TActionsCollector *aCollector,
                                      const TEmplacementsFichiers &aEmplacements,
                                      TModesFonctionnement aModeFonctionnement,
                                      TModificationsNonEnregistrees aModifications, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("restaureFichierDonneesDepuisMenu");
    // A backup the program will not restore is still listed, with its reason.
    if (listeSauvegardesRestaurables(aEmplacements).empty()) {
        zk::afficheInformation(QStringLiteral("Il n'y a pour le moment aucun fichier de sauvegarde dans le répertoire "
                                              "de sauvegarde automatique."));
        return false;
    }
    QString fichier;
    QByteArray octets;
    zk::TAuteurCopie auteur = zk::TAuteurCopie::soi();
    if (!afficheEcran04RestaurerFichierDonnees(aOwner, aCollector, aEmplacements, fichier, octets, auteur,
                                               aCommandLine))
        return false;
    // Nothing is replaced before it is kept: the user is told where. No place to keep it, no
    // restore.
    QString conserve;
    try {
        conserve = renvoieCopieAvantRemplacement(renvoieNomFichierDonnees(aEmplacements), aModeFonctionnement,
                                                 TRemplacementPar::restauration, aEmplacements);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Restauration impossible", e.message());
        zk::afficheErreur(messageRestaurationNonFaite(e.message()));
        return false;
    }
    const QString donnees = renvoieNomFichierDonnees(aEmplacements);
    const std::optional<zk::TLiensASoi> lien = lienAutreCompte(donnees);
    // Its link is replaced, never read: nothing is said of what it leads to.
    const QFileInfo actuel(donnees);
    const bool plusRecentes = !lien && actuel.isFile() && actuel.lastModified() > QFileInfo(fichier).lastModified();
    const QString question = questionRestauration(QFileInfo(fichier).lastModified(), conserve, aModifications, auteur,
                                                  lien ? descriptionLienAutreCompte(*lien, donnees) : QString(),
                                                  plusRecentes ? actuel.lastModified() : QDateTime());
    if (!zk::demandeConfirmation(question))
        return false;
    // A failed restore is a box saying that the data file is unchanged, not a fault of the
    // program; it is recorded only once done.
    QString conserveLa;
    try {
        conserveLa = restaureFichierDonnees(fichier, aEmplacements, aModeFonctionnement, octets);
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Restauration impossible", e.message());
        zk::afficheErreur(e.message());
        return false;
    }
    // Kept outside the backups, the previous file is listed by no screen: where it is, and how
    // to take it back.
    if (const QString ou = messageCopieHorsSauvegardes(conserveLa, aEmplacements); !ou.isEmpty())
        zk::afficheInformation(QStringLiteral("Le fichier de sauvegarde a été restauré.\n\n") + ou);
    // The file is replaced: the restart follows whatever the journal does.
    executeAvecGarde("restaureFichierDonnees", [&] {
        if (aCollector)
            aCollector->actionRestaurerFichierDonnees(fichier);
    });
    return true;
}

} // namespace thrx
