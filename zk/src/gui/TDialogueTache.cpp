/*
 * Lays out an icon and texts above a row of buttons, which the caller then fills. A click goes
 * first to the caller's handler; a non-zero result is then stored and ends the dialog through
 * done(). Escape and the window's close box go through reject() instead, which stores mrCancel.
 * resultatModal() is therefore the value to read: exec() returns 0, not 2, after a reject().
 */
#include "zk/src/gui/TDialogueTache.h"

#include "zk/src/gui/TLabelChemins.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zk {

namespace {

QStyle::StandardPixmap pixmapStandard(QMessageBox::Icon aIcone)
{
    switch (aIcone) {
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    // Information, and any value not listed; NoIcon does not get here, as the constructor then
    // makes no icon.
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TDialogueTache::TDialogueTache(const QString &aCaption, const QString &aTitre, const QString &aTexte,
                               QMessageBox::Icon aIcone, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(aCaption);
    auto *principal = new QVBoxLayout(this);
    auto *haut = new QHBoxLayout;
    haut->setSpacing(16);
    if (aIcone != QMessageBox::NoIcon) {
        auto *icone = new QLabel(this);
        const int taille = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icone->setPixmap(style()->standardIcon(pixmapStandard(aIcone), nullptr, this).pixmap(taille, taille));
        icone->setAlignment(Qt::AlignTop);
        haut->addWidget(icone, 0, Qt::AlignTop);
    }
    auto *textes = new QVBoxLayout;
    if (!aTitre.trimmed().isEmpty()) {
        auto *titre = new QLabel(aTitre, this);
        titre->setObjectName(QStringLiteral("lblTitre"));
        titre->setTextFormat(Qt::PlainText);
        titre->setWordWrap(true);
        QFont f = titre->font();
        f.setPointSizeF(f.pointSizeF() * 1.3);
        titre->setFont(f);
        titre->setStyleSheet(QStringLiteral("color: #1F4E8C;"));
        textes->addWidget(titre);
    }
    auto *texte = new TLabelChemins(aTexte, this);
    texte->setObjectName(QStringLiteral("lblTexte"));
    texte->setMinimumWidth(360);
    textes->addWidget(texte);
    textes->addStretch();
    haut->addLayout(textes, 1);
    principal->addLayout(haut);

    FLigneBoutons = new QHBoxLayout;
    // The stretch comes first: buttons appended after it are pushed to the right, and the check
    // box, inserted at index 0, stays at the left edge.
    FLigneBoutons->addStretch();
    principal->addSpacing(12);
    principal->addLayout(FLigneBoutons);
}

QPushButton *TDialogueTache::ajouteBouton(const QString &aCaption, int aResultatModal, bool aParDefaut)
{
    auto *b = new QPushButton(aCaption, this);
    // Buttons in a QDialog are auto-default otherwise, and Enter would press whichever has the
    // focus or comes first instead of the one chosen with aParDefaut.
    b->setAutoDefault(false);
    if (aParDefaut) {
        for (QPushButton *autre : FBoutons)
            autre->setDefault(false);
        b->setDefault(true);
        b->setFocus();
    }
    connect(b, &QPushButton::clicked, this, [this, aResultatModal] {
        if (FSurClicBouton)
            FSurClicBouton(aResultatModal);
        if (aResultatModal != mrNone) {
            // Stored before done(), which emits finished(): a slot that reads resultatModal()
            // there must find the new result.
            FResultatModal = aResultatModal;
            done(aResultatModal);
        }
    });
    FLigneBoutons->addWidget(b);
    FBoutons.push_back(b);
    return b;
}

void TDialogueTache::ajouteCaseACocher(const QString &aTexte, std::function<void(bool)> aSurClic)
{
    if (!FCaseACocher) {
        FCaseACocher = new QCheckBox(this);
        FLigneBoutons->insertWidget(0, FCaseACocher);
    }
    FCaseACocher->setText(aTexte);
    // clicked, unlike toggled, does not fire when code calls setChecked(), so setting the initial
    // state does not run the handler.
    connect(FCaseACocher, &QCheckBox::clicked, this, [s = std::move(aSurClic)](bool coche) {
        if (s)
            s(coche);
    });
}

void TDialogueTache::reject()
{
    FResultatModal = mrCancel;
    QDialog::reject();
}

} // namespace zk
