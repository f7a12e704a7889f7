/*
 * Shows the form for the school's identity and hands the result to a callback. The constructor
 * fills and lays out the fields, and the button leads to valide(), which asks identite() to check
 * them and build the object. The first field at fault stops the check and its message is
 * displayed, while the form stays as it was typed. The two lists are read back by position, so the
 * order in which they are filled matters to the reading code.
 */
#include "src/forms/Panneau02IdentiteEtablissement.h"

#include "src/classes/calculs/AcademieAssistant.h"
#include "src/classes/readWrite/listes/ListeAcademies.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/Exception.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace thrx {

// The fields are created as children of the panel, so Qt deletes them with it and the raw pointers
// need no delete.
TPanelIdentiteEtablissement::TPanelIdentiteEtablissement(
    QWidget *aParent, std::function<void(const TIdentiteEtablissement &)> aCallbackValidation)
    : QWidget(aParent), FCallbackValidation(std::move(aCallbackValidation)), FAcademie(new QComboBox(this)),
      FDepartement(new QLineEdit(this)), FCodeDepartement(new QSpinBox(this)), FType(new QComboBox(this)),
      FNom(new QLineEdit(this)), FEmail(new QLineEdit(this)),
      FValider(new QPushButton(QStringLiteral("Continuer vers l'Assistant de démarrage"), this))
{
    setObjectName(QStringLiteral("pnlIdentiteEtablissement"));
    setAutoFillBackground(true);
    // In a window at its least size the form scrolls rather than run off it.
    auto *colonne = new QVBoxLayout(zk::creeContenuDefilant(this));
    colonne->setContentsMargins(12, 12, 12, 12);
    auto *titre = creeLabelGras(QStringLiteral("Votre établissement"), this);
    colonne->addWidget(titre);
    auto *texte =
        new QLabel(QStringLiteral("Avant de commencer, indiquez l'établissement dont vous organisez la vie "
                                  "scolaire\u00A0:\nl'académie donne la zone des vacances scolaires et le premier "
                                  "mois de l'année scolaire."),
                   this);
    texte->setWordWrap(true);
    colonne->addWidget(texte);
    // Created without a parent: it gets its owner when it is added to the column below.
    auto *formulaire = new QFormLayout;
    // Narrow, a label goes above its field rather than push the form out of the window.
    formulaire->setRowWrapPolicy(QFormLayout::WrapLongRows);
    const auto academies = TAcademieAssistant::renvoieAcademies();
    // The items follow the order of the list, with no sorting, because identite() uses the
    // position in the combo box as the index in a list it fetches again. Sorting the box alone
    // would pair a name with another académie.
    for (int i = 0; i < academies->effectif(); ++i) {
        const TAcademie *a = academies->renvoieObjet(i);
        FAcademie->addItem(a->nomComplet(), a->nom());
    }
    FAcademie->setObjectName(QStringLiteral("cbbAcademie"));
    // Its width is not its longest name's: the list shows them whole.
    FAcademie->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FAcademie->setMinimumContentsLength(16);
    FDepartement->setObjectName(QStringLiteral("edtDepartement"));
    FDepartement->setMaxLength(50);
    FCodeDepartement->setObjectName(QStringLiteral("spnCodeDepartement"));
    // The spin box holds the number within these bounds, so identite() reads it without a check of
    // its own.
    FCodeDepartement->setRange(1, 999);
    FType->setObjectName(QStringLiteral("cbbType"));
    // Position 0 must stay "Collège": identite() compares the index with 0 and takes any other
    // value for a lycée.
    FType->addItem(QStringLiteral("Collège"));
    FType->addItem(QStringLiteral("Lycée"));
    FNom->setObjectName(QStringLiteral("edtNom"));
    FNom->setMaxLength(100);
    FEmail->setObjectName(QStringLiteral("edtEmail"));
    FEmail->setMaxLength(TIdentiteEtablissement::LONGUEUR_MAXIMALE_EMAIL);
    for (QLineEdit *champ : {FDepartement, FNom, FEmail})
        zk::protegeSaisie(champ);
    formulaire->addRow(QStringLiteral("Académie"), FAcademie);
    formulaire->addRow(QStringLiteral("Département"), FDepartement);
    formulaire->addRow(QStringLiteral("Numéro du département"), FCodeDepartement);
    formulaire->addRow(QStringLiteral("Type d'établissement"), FType);
    formulaire->addRow(QStringLiteral("Nom de l'établissement"), FNom);
    formulaire->addRow(QStringLiteral("Adresse e-mail de contact (facultative)"), FEmail);
    colonne->addLayout(formulaire);
    FValider->setObjectName(QStringLiteral("btnValiderIdentite"));
    colonne->addWidget(FValider, 0, Qt::AlignHCenter);
    // The lambda drops the checked flag that clicked() carries, which valide() does not take.
    connect(FValider, &QPushButton::clicked, this, [this] { valide(); });
    garderFormulaireDansParent(this, LARGEUR);
}

// The fields are checked in the order of the form and only the first fault is reported. On success
// aErreur is left untouched, so the returned pointer is the thing to test.
std::unique_ptr<TIdentiteEtablissement> TPanelIdentiteEtablissement::identite(QString &aErreur) const
{
    const auto academies = TAcademieAssistant::renvoieAcademies();
    const int index = FAcademie->currentIndex();
    // A combo box with no selection gives -1; the upper bound covers a list that came back shorter
    // than the one the box was filled from.
    if (index < 0 || index >= academies->effectif()) {
        aErreur = QStringLiteral("Choisissez votre académie.");
        return nullptr;
    }
    // Spaces alone count as empty, and the same trimming is applied to the value stored.
    if (FDepartement->text().trimmed().isEmpty()) {
        aErreur = QStringLiteral("Indiquez le nom de votre département.");
        return nullptr;
    }
    if (FNom->text().trimmed().isEmpty()) {
        aErreur = QStringLiteral("Indiquez le nom de votre établissement.");
        return nullptr;
    }
    if (!TIdentiteEtablissement::emailContactAcceptable(FEmail->text().trimmed())) {
        aErreur = QStringLiteral("L'adresse e-mail de contact n'est pas une adresse valide.");
        return nullptr;
    }
    return std::make_unique<TIdentiteEtablissement>(
        *academies->renvoieObjet(index), TDepartement(FDepartement->text().trimmed(), FCodeDepartement->value()),
        TEtablissement(FNom->text().trimmed(),
                       FType->currentIndex() == 0 ? TTypesEtablissements::tteCollege : TTypesEtablissements::tteLycee),
        FEmail->text().trimmed());
}

void TPanelIdentiteEtablissement::valide()
{
    executeAvecGarde("TPanelIdentiteEtablissement.valide", [&] {
        QString erreur;
        const auto id = identite(erreur);
        if (!id) {
            zk::afficheErreur(erreur);
            return;
        }
        // The identity belongs to this block and is destroyed when it ends: a callback that needs
        // it for longer must copy it, not keep the reference.
        if (FCallbackValidation)
            FCallbackValidation(*id);
    });
}

} // namespace thrx
