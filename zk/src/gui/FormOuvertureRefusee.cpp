/*
 * Lays out a small warning box around one address or path and lets the user copy it. The
 * constructor does all the work: it builds the widgets, connects the two buttons, then sizes the
 * box from the width of the address. The genre changes only the wording; layout and behaviour are
 * the same for both.
 */
#include "zk/src/gui/FormOuvertureRefusee.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace zk {

namespace {

constexpr int LARGEUR_MINIMALE_BOITE = 560;
constexpr int LARGEUR_MAXIMALE_BOITE = 900;

} // namespace

TFormOuvertureRefusee::TFormOuvertureRefusee(QWidget *aOwner, const QString &aMessage, const QString &aAdresse,
                                             TGenreAdresse aGenre)
    : QDialog(aOwner)
{
    setObjectName(QStringLiteral("FormOuvertureRefusee"));
    setWindowTitle(QStringLiteral("Ouverture impossible"));
    const bool chemin = aGenre == TGenreAdresse::chemin;

    auto *grille = new QGridLayout(this);
    grille->setContentsMargins(16, 16, 16, 12);
    grille->setHorizontalSpacing(14);
    grille->setVerticalSpacing(10);
    auto *icone = new QLabel(this);
    const int cote = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(cote, cote));
    icone->setAlignment(Qt::AlignTop);
    // The icon spans the message row and the address row, so both texts line up in the second
    // column.
    grille->addWidget(icone, 0, 0, 2, 1);

    // The message may name the file's folder: its path is laid out whole.
    FMessage = new TLabelChemins(aMessage, this);
    FMessage->setObjectName(QStringLiteral("lblMessage"));
    FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grille->addWidget(FMessage, 0, 1);

    // Read-only but selectable: a long address scrolls inside the field rather than widening the box.
    FAdresse = new QLineEdit(aAdresse, this);
    FAdresse->setObjectName(QStringLiteral("edtAdresse"));
    FAdresse->setReadOnly(true);
    // Brings the view back to the start of a long address, whose first characters tell the most.
    FAdresse->setCursorPosition(0);
    FAdresse->setToolTip(chemin ? QStringLiteral("Le chemin du fichier ou du dossier")
                                : QStringLiteral("L'adresse à ouvrir dans un navigateur"));
    grille->addWidget(FAdresse, 1, 1);

    FCopiee = new QLabel(chemin ? QStringLiteral("Chemin copié.") : QStringLiteral("Adresse copiée."), this);
    FCopiee->setObjectName(QStringLiteral("lblCopiee"));
    FCopiee->setVisible(false);

    auto *boutons = new QHBoxLayout;
    FCopier = new QPushButton(chemin ? QStringLiteral("Copier le chemin") : QStringLiteral("Copier l'adresse"), this);
    FCopier->setObjectName(QStringLiteral("btnCopier"));
    // Without this, the copy button would become the default one when focused, and Enter there
    // would copy instead of close.
    FCopier->setAutoDefault(false);
    FFermer = new QPushButton(QStringLiteral("Fermer"), this);
    FFermer->setObjectName(QStringLiteral("btnFermer"));
    FFermer->setDefault(true);
    boutons->addWidget(FCopier);
    boutons->addWidget(FCopiee);
    boutons->addStretch(1);
    boutons->addWidget(FFermer);
    grille->addLayout(boutons, 2, 0, 1, 2);
    grille->setColumnStretch(1, 1);

    // The text is taken from the field, so the whole address is copied even when only part of it
    // is visible. The selection and the label are the only signs that the copy was made; the label
    // then stays until the box closes.
    connect(FCopier, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(FAdresse->text());
        FAdresse->selectAll();
        FCopiee->setVisible(true);
    });
    connect(FFermer, &QPushButton::clicked, this, &QDialog::accept);

    // As wide as the address asks, within what any screen holds.
    const int voulue = QFontMetrics(FAdresse->font()).horizontalAdvance(aAdresse) + cote + 80;
    // With an icon of 32, a text 600 wide asks for 712 and gets it; one of 300 asks for 412 and is
    // raised to 560; one of 1000 asks for 1112 and is held to 900.
    const int largeur = std::clamp(voulue, LARGEUR_MINIMALE_BOITE, LARGEUR_MAXIMALE_BOITE);
    // A wrapped message needs more height in a narrower box, so the height is asked for the width
    // just chosen whenever the layout depends on it.
    resize(largeur, layout()->hasHeightForWidth() ? layout()->heightForWidth(largeur) : sizeHint().height());
    // Focus starts on the closing button rather than in the address field.
    FFermer->setFocus();
}

} // namespace zk
