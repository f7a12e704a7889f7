/*
 * Shows a list of described values in a read-only grid and lets a double click act on a row. The
 * form class knows nothing of where its rows come from: it receives them ready-made and keeps its
 * own copy. For the technical information, the system's rows and the program's are joined into one
 * list, a factory builds the form from it, and the opening function gathers the system data, runs
 * the form modally and then records the opening.
 */
#include "src/forms/Ecran43InformationsTechniques.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/EcransSysteme.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TFormHelper.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace thrx {

// The rows are copied into FLignes because the double-click handler reads them later, when the
// caller's vector may be gone.
TFormInformationsGrille::TFormInformationsGrille(QWidget *aOwner, const QString &aNom, const QString &aCaption,
                                                 const QString &aURL, const std::vector<TLigneInformation> &aLignes,
                                                 int aLargeurDescription, const QString &aEnteteDescription)
    : QDialog(aOwner), FLignes(aLignes)
{
    ZK_TRACE_ROUTINE("TFormInformationsGrille.Create");
    setObjectName(aNom);
    // The member has the same name as the library function, so the zk:: prefix is needed to reach
    // the latter. Replacing the member changes what a double click on a folder row does.
    ouvreDossier = [](const QString &aDossier) { zk::ouvreDossier(aDossier); };
    FHelper = creeFormHelperFermer(this, aCaption, QString(), [&](zk::TFormHelper &h) {
        h.urlAide = aURL;
        h.afficherBoutonAide = !aURL.isEmpty();
    });
    auto *disposition = new QVBoxLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(10, 10, 10, 10);
    // Created without a parent; adding it to the layout below gives it one, which then owns it.
    FGrille = new QTableWidget(static_cast<int>(aLignes.size()), 3);
    FGrille->setObjectName(QStringLiteral("grille"));
    FGrille->setHorizontalHeaderLabels({QStringLiteral("#"), aEnteteDescription, QStringLiteral("Valeur")});
    FGrille->setColumnWidth(0, 40);
    // Numbers of 0 or less mean "no number". An empty list also hides the column, as none_of is
    // true when there is nothing to test.
    FGrille->setColumnHidden(
        0, std::none_of(aLignes.begin(), aLignes.end(), [](const TLigneInformation &l) { return l.FNumero > 0; }));
    FGrille->setColumnWidth(1, aLargeurDescription);
    FGrille->horizontalHeader()->setStretchLastSection(true);
    FGrille->verticalHeader()->hide();
    FGrille->verticalHeader()->setDefaultSectionSize(20);
    FGrille->setAlternatingRowColors(true);
    FGrille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrille->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < static_cast<int>(aLignes.size()); ++r) {
        const TLigneInformation &l = aLignes[static_cast<size_t>(r)];
        auto *numero = new QTableWidgetItem(l.FNumero > 0 ? QString::number(l.FNumero) : QString());
        numero->setTextAlignment(Qt::AlignCenter);
        FGrille->setItem(r, 0, numero);
        FGrille->setItem(r, 1, new QTableWidgetItem(l.FDescription));
        FGrille->setItem(r, 2, new QTableWidgetItem(l.FValeur));
    }
    connect(FGrille, &QTableWidget::cellDoubleClicked, this, [this](int aLigne, int) {
        // The grid's row number is used directly as an index into FLignes, so the grid must keep
        // the order of the rows; sorting it would make a click act on another row.
        if (aLigne < 0 || aLigne >= static_cast<int>(FLignes.size()))
            return;
        const TLigneInformation &l = FLignes[static_cast<size_t>(aLigne)];
        // A folder row opens its folder when it still exists; the value goes to the clipboard.
        if (l.FRepertoire) {
            if (QFileInfo(l.FValeur).isDir() && ouvreDossier)
                ouvreDossier(l.FValeur);
            return;
        }
        // Reached only by rows that are not folders: a folder row has returned above, even when
        // its folder no longer exists.
        QApplication::clipboard()->setText(l.FValeur);
    });
    disposition->addWidget(FGrille, 1);
    FHelper->configurerAffichage();
    resize(1097, 474);
}

std::vector<TLigneInformation> lignesInformationsTechniques(const zk::TInformationsSysteme &aSysteme,
                                                            const TEmplacementsFichiers &aEmplacements)
{
    std::vector<TLigneInformation> lignes = lignesInformationsSysteme(aSysteme);
    // A fixed number, not worked out from the system's rows, so it must be checked again if their
    // numbering changes.
    constexpr int PREMIER_NUMERO_PROGRAMME = 15;
    // The rows are moved, not copied, as the program's list is not used after the loop.
    for (TLigneInformation &l : lignesInformationsProgramme(aEmplacements, PREMIER_NUMERO_PROGRAMME))
        lignes.push_back(std::move(l));
    return lignes;
}

// The form is returned without being shown and belongs to the caller through the pointer, even
// though aOwner is also its parent; deleting it first removes it from that parent.
std::unique_ptr<TFormInformationsGrille> creeFormInformationsTechniques(QWidget *aOwner,
                                                                       const zk::TInformationsSysteme &aSysteme,
                                                                       const TEmplacementsFichiers &aEmplacements,
                                                                       const TCommandLine *aCommandLine)
{
    return std::make_unique<TFormInformationsGrille>(
        aOwner, QStringLiteral("Ecran43InformationsTechniques"),
        titreFenetre(78, aCommandLine, QLatin1String(zk::buildinfo::nomProgramme)),
        renvoieURLPageAide(QStringLiteral("21_aide_07_informations_techniques.php")),
        lignesInformationsTechniques(aSysteme, aEmplacements), 400);
}

bool afficheEcran43InformationsTechniques(QWidget *aOwner, TActionsCollector *aCollector,
                                          const TEmplacementsFichiers &aEmplacements, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran43InformationsTechniques");
    constexpr int KILO_OCTET = 1024;
    const zk::TInformationsSysteme systeme(KILO_OCTET, zk::releveEcrans(aOwner));
    // The temporary pointer keeps the form alive until the end of this statement, so through the
    // whole modal loop, and destroys it before the opening is recorded.
    const bool ok = creeFormInformationsTechniques(aOwner, systeme, aEmplacements, aCommandLine)->exec() ==
                    QDialog::Accepted;
    if (aCollector)
        aCollector->actionOuvrirEcran43InformationsTechniques();
    return ok;
}

} // namespace thrx
