/*
 * Builds a dialog that shows release notes and asks whether to download, then reports the answer
 * with the state of a check box. The constructor lays out a notes panel above a bottom strip, sets
 * the helper's options, and fills the panel with what html returns. html joins the two version
 * lines to the notes, which texteEnHtml turns from plain text into markup.
 * afficheNouvelleVersionDisponible runs the whole exchange and is the one that writes the start-up
 * choice back to its caller.
 */
#include "zk/src/gui/FormNouvelleVersionDisponible.h"

#include "zk/BuildInfo.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zk {

// Walks the addresses from left to right: the text between two matches is escaped, each address
// goes through THtml::A, and position marks where the next plain stretch begins. Text without an
// address is simply escaped whole by the last append.
QString TFormNouvelleVersionDisponible::texteEnHtml(const QString &aTexte)
{
    static const QRegularExpression adresse(QStringLiteral(R"((?:https?://|mailto:)[^\s<>"']+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString h;
    qsizetype position = 0;
    auto it = adresse.globalMatch(aTexte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        h += THtml::echappe(aTexte.mid(position, m.capturedStart() - position));
        // A sentence's final punctuation is not part of the address.
        QString url = m.captured();
        QString fin;
        // For a match ending in "x).", the dot then the bracket are taken off; prepending puts
        // them back in order as ")." after the link. The empty test must come first, as back()
        // needs at least one character.
        while (!url.isEmpty() && QStringLiteral(".,;:!?)").contains(url.back())) {
            fin.prepend(url.back());
            url.chop(1);
        }
        h += THtml::A(url, url) + THtml::echappe(fin);
        // This is the end of the whole match, trimmed punctuation included, since fin has already
        // been written.
        position = m.capturedEnd();
    }
    h += THtml::echappe(aTexte.mid(position));
    // Line breaks are converted after the escaping, which would otherwise turn the <br> tags into
    // visible text. The pairs go first so that no carriage return is left before a tag.
    h.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    h.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return h;
}

QString TFormNouvelleVersionDisponible::html(const TVersionINF &aVersion, const QString &aNumeroVersionActuelle)
{
    // Both values are replaced in a single arg call, so a "%2" inside the version number would not
    // be taken for a placeholder.
    return QString::fromUtf8("<b>Vous utilisez actuellement la version %1 de \"%2\".</b>")
               .arg(THtml::echappe(aNumeroVersionActuelle), QString::fromUtf8(buildinfo::nomProgramme)) +
           THtml::br() +
           QString::fromUtf8("<b>Une version plus récente, la %1.%2.%3, est disponible au téléchargement.</b>")
               .arg(aVersion.majeure)
               .arg(aVersion.mineure)
               .arg(aVersion.patch) +
           THtml::br(3) + THtml::hr() + texteEnHtml(aVersion.releaseNotes) + THtml::br(2);
}

TFormNouvelleVersionDisponible::TFormNouvelleVersionDisponible(QWidget *aOwner, const QString &aCaption,
                                                               const TVersionINF &aVersion,
                                                               const QString &aNumeroVersionActuelle,
                                                               bool aVerifierAuDemarrage)
    : QDialog(aOwner), FVersionINF(aVersion)
{
    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *bas = new QWidget(this);
    bas->setObjectName(QStringLiteral("pnlBas"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    // The stretch of 1 against 0 gives all extra height to the notes; the bottom strip keeps its
    // own.
    disposition->addWidget(principal, 1);
    disposition->addWidget(bas, 0);
    auto *contenu = new QVBoxLayout(principal);
    contenu->setContentsMargins(0, 0, 0, 0);
    FPanneau = new THtPanel(principal);
    FPanneau->setObjectName(QStringLiteral("pnlReleaseNotes"));
    FPanneau->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    contenu->addWidget(FPanneau);
    FCase = new QCheckBox(QString::fromUtf8(" Ne pas afficher au démarrage"), bas);
    FCase->setObjectName(QStringLiteral("cbNePlusVerifier"));
    FCase->setToolTip(
        QString::fromUtf8("Vous pourrez modifier ce choix plus tard dans les paramètres de l'application"));
    // The box asks the opposite question to the parameter: checking at start-up leaves it
    // unticked.
    FCase->setChecked(!aVerifierAuDemarrage);

    FHelper = new TFormHelper(this, aCaption, QString());
    FHelper->captionValider = QString::fromUtf8("Télécharger");
    FHelper->captionAnnuler = QStringLiteral("Fermer sans télécharger");
    FHelper->widthValider = 230;
    FHelper->widthAnnuler = 230;
    FHelper->afficherHintValider = false;
    FHelper->afficherHintAnnuler = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    // The check box is in no layout, so it is placed by hand: 16 pixels from the left and centred
    // in height. A strip 60 high with a box 20 high puts it at y = 20.
    FHelper->onEvenementResize = [this, bas] {
        FCase->adjustSize();
        FCase->move(16, (bas->height() - FCase->height()) / 2);
    };

    THtPanelParametres p;
    p.allowScaling = false;
    p.bodyPadding = 30;
    p.bodyAfficherBordure = false;
    p.iconeInformation = TIconeHtPanel::tiaTelecharger;
    p.iconeInformationCouleur = QStringLiteral("#3498DB");
    p.iconeInformationLeftRightPosition = 50;
    p.iconeInformationTopPosition = 30;
    p.A = false;
    p.IMG = false;
    p.boutons = false;
    p.hintDefault = false;
    p.AVERTISSEMENT = false;
    p.INFORMATION = false;
    p.autoHeight = false;
    THtPanelBuilder::injecte(*FPanneau, p, html(FVersionINF, aNumeroVersionActuelle));
    THtPanelBuilder::refresh(*FPanneau);
    resize(900, 640);
    FHelper->configurerAffichage();
    // Called once directly, so that the check box has its place when construction ends, without
    // relying on a later resize.
    FHelper->onEvenementResize();
}

bool afficheNouvelleVersionDisponible(QWidget *aOwner, const QString &aCaption, const TVersionINF &aVersion,
                                      const QString &aNumeroVersionActuelle, bool &aVerifierAuDemarrage)
{
    TFormNouvelleVersionDisponible form(aOwner, aCaption, aVersion, aNumeroVersionActuelle, aVerifierAuDemarrage);
    const bool telecharger = form.exec() == QDialog::Accepted;
    // Read while the form still exists, and written back whichever way it was closed: the start-up
    // choice counts even when the download is declined.
    aVerifierAuDemarrage = !form.cbNePlusVerifier()->isChecked();
    return telecharger;
}

} // namespace zk
