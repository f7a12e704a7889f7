/*
 * Shows one error object in a modal dialog sized to its text. html() turns the error into the
 * panel's content, and lignesMesurees() lists the same texts unformatted so that the constructor
 * can compute a width before laying the panel out. The height then follows from that width, and
 * the dialog from the panel. voirErreur wraps this and opens nothing when there is no error.
 */
#include "zk/src/gui/FormVoirErreur.h"

#include "zk/src/Configuration.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>

namespace zk {

namespace {

// aTexte is escaped because messages may hold characters such as "<" or "&"; aTitre goes in as it
// is and must be valid HTML. The four values are replaced in one pass, so a "%1" inside a message
// stays as text.
QString partie(const QString &aTitre, const QString &aTexte)
{
    // "<b>Titre</b> %s %s %s": the line break, the indent, then the text.
    return THtml::space(5) +
           QStringLiteral("<b>%1</b> %2 %3 %4").arg(aTitre, THtml::br(), THtml::space(10), THtml::echappe(aTexte)) +
           THtml::br(2);
}

} // namespace

QString TFormVoirErreur::html(const QString &aNomProgramme, const TErreur &aErreur)
{
    QString h = THtml::space(5) + THtml::br() +
                THtPanelBuilder::AVERTISSEMENT(
                    QString::fromUtf8("Une erreur exceptionnelle s'est produite dans \"%1\"").arg(aNomProgramme),
                    QString(), true) +
                THtml::br(3);
    // This part is present for each error, with the numeric code in parentheses after the
    // description; the three parts below appear only when their text is not empty.
    h += THtml::space(5) +
         QStringLiteral("<b>Erreur</b> %1 %2 %3 (%4)")
             .arg(THtml::br(), THtml::space(10), THtml::echappe(TErreurAssistant::renvoieDescription(aErreur)),
                  QString::number(static_cast<int>(aErreur.code()))) +
         THtml::br(2);
    if (!aErreur.msg().isEmpty())
        h += partie(QString::fromUtf8("Conséquence"), aErreur.msg());
    if (!aErreur.createur().isEmpty())
        h += partie(QString::fromUtf8("Créée par l'appel de la routine"), aErreur.createur());
    if (!aErreur.exception().isEmpty())
        h += partie(QString::fromUtf8("Détail de l'exception créée"), aErreur.exception());
    return h;
}

// Has to follow html(): a text added there and not here could be wider than the panel. The first
// entry must remain the warning line, since the constructor measures that one in bold.
QStringList TFormVoirErreur::lignesMesurees(const QString &aNomProgramme, const TErreur &aErreur)
{
    QStringList l{QString::fromUtf8("Une erreur exceptionnelle s'est produite dans \"%1\"").arg(aNomProgramme),
                  TErreurAssistant::renvoieDescription(aErreur)};
    for (const QString &t : {aErreur.msg(), aErreur.createur(), aErreur.exception()})
        if (!t.isEmpty())
            l << t;
    return l;
}

// FErreur is a reference, so aErreur must outlive the dialog.
TFormVoirErreur::TFormVoirErreur(QWidget *aOwner, const QString &aNomProgramme, const TErreur &aErreur)
    : QDialog(aOwner), FErreur(aErreur), FNomProgramme(aNomProgramme)
{
    auto *principal = new QWidget(this);
    principal->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(principal, 1);
    FPanneau = new THtPanel(principal);
    FPanneau->setObjectName(QStringLiteral("pnlDescription"));

    FHelper = new TFormHelper(this, aNomProgramme, QString());
    FHelper->afficherBoutonAnnuler = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->desactiverBoutonValider = false;
    FHelper->confirmerAvantValider = false;
    FHelper->confirmerAvantAnnuler = false;
    FHelper->afficherHintValider = false;
    FHelper->captionValider = QStringLiteral("OK");
    FHelper->positionBoutonsValiderEtAnnuler = TPositionBoutonsValiderAnnuler::tpbAuCentre;
    // Return and Escape both close with OK: without "Annuler", the frame's Escape validates.
    FHelper->escapeActive = true;
    FHelper->returnActive = true;

    THtPanelParametres p;
    p.autoHeight = true;
    p.iconeInformation = TIconeHtPanel::tiaAvertissement;
    p.iconeInformationCouleur = QStringLiteral("#E74C3C");
    p.A = false;
    p.IMG = false;
    p.INFORMATION = false;
    p.bodyAfficherBordure = false;
    p.boutons = false;
    p.hintDefault = false;
    p.alerteDanger = true;
    THtPanelBuilder::injecte(*FPanneau, p, html(aNomProgramme, aErreur) + THtml::br(2));

    // Measured in the panel's body font; the warning line is bold.
    QFont police(POLICE_BODY);
    police.setPixelSize(TAILLE_POLICE_BODY);
    QFont gras = police;
    gras.setBold(true);
    const QFontMetrics fm(police);
    const QStringList lignes = lignesMesurees(aNomProgramme, aErreur);
    // The bold warning sets the starting width. The other lines are measured in the normal font
    // with ten spaces added, to match the indent html() puts before them.
    int largeur = QFontMetrics(gras).horizontalAdvance(lignes.first());
    for (const QString &l : lignes.mid(1))
        largeur = std::max(largeur, fm.horizontalAdvance(l) + fm.horizontalAdvance(QStringLiteral("          ")));
    // The margin is counted once for each side and is the larger of the icon with its padding and
    // five spaces. With a longest line of 400, an icon part of 60 and spaces of 20, the width is
    // 400 + 2 * 60 = 520.
    largeur += 2 * std::max(2 * PADDING_BODY + TAILLE_ICONE_INFORMATION, fm.horizontalAdvance(QStringLiteral("     ")));
    FPanneau->move(0, 0);
    FPanneau->setFixedWidth(largeur);
    // Laid out at that width now: the frame fixes the dialog's size when it is shown.
    FPanneau->document()->setTextWidth(largeur - 2 * FPanneau->frameWidth());
    // The order matters: the automatic height depends on the text width set above, and the fixed
    // size of the main panel below copies the resulting height.
    FPanneau->setHauteurAutomatique(true);
    THtPanelBuilder::refresh(*FPanneau);
    principal->setFixedSize(FPanneau->width(), FPanneau->height());
    resize(sizeHint());
    FHelper->configurerAffichage();
}

bool voirErreur(QWidget *aOwner, const QString &aNomProgramme, const TErreur &aErreur)
{
    // False therefore means either that nothing was shown or that the viewer was closed without
    // OK.
    if (aErreur.code() == TCodesErreur::tceAucuneErreur)
        return false;
    TFormVoirErreur form(aOwner, aNomProgramme, aErreur);
    return form.exec() == QDialog::Accepted;
}

} // namespace zk
