/*
 * Creates or edits one AED with its current contract, and works out the weekly time again when an
 * entry that bears on it changes. Data goes round one loop: a signal calls verifie, saisie reads
 * the widgets into a plain struct, verifieSurveillant turns it into texts, flags and minutes
 * without touching the screen, and verifie shows the result and sets "Valider". On acceptance
 * creeSurveillant builds a new object, or ecritDans fills the existing one. The calculators are
 * plugged in as functions after construction and before the dialog runs. The last functions bring
 * the wizard and the school year to one shared context.
 */
#include "src/forms/Ecran12CreerModifierSurveillant.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TTheme.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/modele/ObjetMetier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/forms/Ecran38SimulateurHoraireHebdomadaireTheorique.h"
#include "src/forms/Ecran40CalculateurReserveHoraire.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/ChampDate.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/DatesDuFormulaire.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/SaisieEnregistrable.h"
#include "zk/src/gui/TFormHelper.h"
#include "zk/src/gui/THtPanel.h"
#include "zk/src/gui/THtPanelBuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>

#include <cmath>

namespace thrx {

namespace {

// Shared by the name, the first name and the "diminutif"; the hint built from it shows the same
// number.
constexpr int LONGUEUR_NOM = 40;
// Limits the email address as well as the remark.
constexpr int LONGUEUR_REMARQUE = 50;
// The earliest birth date taken.
const QDate PREMIERE_DATE_NAISSANCE(1900, 1, 1);
// The same green as the "color:green" of the information panel, so that the bullets match the text
// explaining them.
const QColor VERT(0x00, 0x80, 0x00);

// Only aTexte is trimmed; the entries of the list are compared as they come, so the caller must
// give them without outer spaces.
bool dansListe(const QString &aTexte, const QStringList &aListe)
{
    return aListe.contains(aTexte.trimmed(), Qt::CaseInsensitive);
}

// A given text wins, and the icon is then not loaded. Without a text the button takes the theme's
// icon, and when the theme has none it shows "…" so that it is not left blank. The object name
// matters: bouton() finds the button again by it.
QToolButton *boutonOutil(QWidget *aParent, const char *aNom, const char *aIcone, const QString &aHint,
                         const QString &aTexte = QString())
{
    auto *b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aNom));
    b->setToolTip(aHint);
    if (!aTexte.isEmpty()) {
        b->setText(aTexte);
    } else {
        b->setIcon(iconeDuTheme(QString::fromLatin1(aIcone)));
        if (b->icon().isNull())
            b->setText(QStringLiteral("…"));
    }
    return b;
}

// The height of a text area showing aLignes lines of its font.
int hauteurLignes(const QPlainTextEdit &aZone, int aLignes)
{
    // Lines times spacing, plus the margins of the document and of the widget, plus 2 pixels. With
    // a spacing of 17, a document margin of 4 and widget margins of 1, four lines need 68 + 8 + 2
    // + 2 = 80 pixels.
    const QMargins marges = aZone.contentsMargins();
    return aLignes * aZone.fontMetrics().lineSpacing() + 2 * static_cast<int>(aZone.document()->documentMargin()) +
           marges.top() + marges.bottom() + 2;
}

// A one-paragraph text area: « Entrée » goes to the dialog, as in the line edits around it.
class TRetourAuDialogue : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        // Returning false lets the text area handle the event itself, so other keys type as usual.
        if (aEvenement->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent *>(aEvenement)->key();
        if (touche != Qt::Key_Return && touche != Qt::Key_Enter)
            return false;
        // sendEvent delivers at once and does not take the event over, so the event stays owned by
        // its sender. The dialog can then press its default button as it would from a line edit.
        if (auto *champ = qobject_cast<QWidget *>(aObjet))
            QCoreApplication::sendEvent(champ->window(), aEvenement);
        // The key is consumed here; passed on, it would also insert a line break into the remark.
        return true;
    }
};

// Works on a copy of the label's palette, so its other colours stay. verifie calls it again and
// again on the same labels to switch them between red, green and neutral.
void colore(QLabel *aLabel, const QColor &aCouleur)
{
    QPalette p = aLabel->palette();
    p.setColor(QPalette::WindowText, aCouleur);
    aLabel->setPalette(p);
}

} // namespace

// Works on values alone: it reads no widget and changes none, so it can be called without a form.
// The steps follow each other: the dates give the number of weeks available, the weeks allow the
// weekly time, and the weekly time allows the detail. The two lists must leave out the AED being
// modified, or its own names would be refused.
TVerificationSurveillant verifieSurveillant(const TSaisieSurveillant &aSaisie, const TParametresMetier &aParametres,
                                            const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs)
{
    TVerificationSurveillant v;
    // 1. Dates, and the whole weeks between them.
    int w = 0;
    // The comparison is strict: a contract starting and ending on the same day is refused. An
    // unreadable date arrives here as an invalid one and gives the same message.
    v.datesCoherentes = aSaisie.debut.isValid() && aSaisie.fin.isValid() && aSaisie.debut < aSaisie.fin;
    if (v.datesCoherentes) {
        // The division drops the incomplete week: dates 306 days apart give 306 / 7 = 43 weeks.
        // daysTo does not count the end day itself, so from a Monday to the next Monday is 1 week.
        w = static_cast<int>(aSaisie.debut.daysTo(aSaisie.fin) / 7);
        v.texteSemaines =
            QStringLiteral("Soit %1 au maximum")
                .arg(zk::nombreEtNom(w, QStringLiteral("semaine pleine"), QStringLiteral("semaines pleines")));
    } else {
        v.texteSemaines = QStringLiteral("Les dates sont incohérentes");
    }
    // 2. Weeks worked.
    const int n = aSaisie.semaines;
    // With 43 whole weeks available, 1 to 43 weeks worked are accepted. This flag opens the way to
    // the weekly time below.
    v.semainesValides = v.datesCoherentes && n >= 1 && n <= w;
    // No message while the dates are wrong: the line above the field already says so, and w is
    // still 0, which would make any positive count look too large. The form's own field starts at
    // 1, so the first two cases serve callers that pass other values.
    if (v.datesCoherentes) {
        if (n < 0)
            v.erreurSemaines = QStringLiteral("Le nombre de semaines ne doit pas être négatif");
        else if (n == 0)
            v.erreurSemaines = QStringLiteral("Le nombre de semaines ne doit pas être égal à 0");
        else if (n > w)
            v.erreurSemaines = QStringLiteral("Pas assez de semaines dans le contrat");
    }
    // 3. Uniqueness: each name trimmed before they are joined.
    const QString nom = aSaisie.nom.trimmed();
    // Trimming each part keeps one single space in the joined text. Without it "A " and "B" would
    // give "A  B" and slip past an entry "A B".
    const QString prenom = aSaisie.prenom.trimmed();
    const QString diminutif = aSaisie.diminutif.trimmed();
    // aNomsEtPrenoms must hold name, one space, first name, in that order; the case does not
    // matter.
    v.nomPrenomUnique = !dansListe(nom + QLatin1Char(' ') + prenom, aNomsEtPrenoms);
    // An empty "diminutif" counts as not unique, which keeps "Valider" off. The refusal texts
    // below wait until the fields are filled, so a new form does not open with a complaint.
    v.diminutifUnique = !diminutif.isEmpty() && !dansListe(diminutif, aDiminutifs);
    if (!nom.isEmpty() && !prenom.isEmpty() && !v.nomPrenomUnique)
        v.refusNomPrenom = QStringLiteral("Un autre AED porte déjà ces nom et prénom.");
    if (!diminutif.isEmpty() && !v.diminutifUnique)
        v.refusDiminutif = QStringLiteral("Un autre AED a déjà ce diminutif.");
    // 4. The weekly time of the contract.
    const auto formation = aSaisie.formation ? TFormation::enFormation : TFormation::horsFormation;
    const auto credit = aSaisie.deduireCredit ? TCreditFormation::compte : TCreditFormation::nonCompte;
    const auto prorata =
        aParametres.calculerFractionnementDeCongesAuProrata() ? TProrata::auProrata : TProrata::sansProrata;
    // Computed only with a week count between 1 and w. The rest of the function and the form read
    // a value of at least 1 minute as "there is a weekly time".
    if (v.semainesValides)
        v.horaire = TObjetMetier::calculeHoraireHebdomadaireEnMinutes(
            aSaisie.heures, aParametres.nombreHeuresCreditFormation(),
            aParametres.nombreHeuresFractionnementDesConges(), aSaisie.quotite, n, formation, credit, prorata);
    // 6. The hours line.
    const TLigneNombreHeures ligne =
        ligneNombreHeures(aParametres.nombreHeuresContrat(), aSaisie.quotite, aSaisie.heures);
    v.ligneHeures = ligne.texte;
    v.ligneHeuresRouge = ligne.rouge;
    // 8. The detail.
    if (v.horaire >= 1) {
        // The detail is filled only when there is a weekly time; verifie hides it in the other
        // case under the same test. Each deduction is cut to whole minutes before the subtraction,
        // so the lines shown add up exactly.
        v.contrat = TObjetMetier::renvoieTempsContratAnnuelEnMinutes(aSaisie.heures);
        v.fractionnement = static_cast<int>(std::trunc(TObjetMetier::renvoieTempsFractionnementCongesEnMinutes(
            aParametres.nombreHeuresFractionnementDesConges(), aSaisie.quotite, prorata == TProrata::auProrata)));
        // Outside training the credit is 0 and its line still appears in the detail, as a zero
        // deduction.
        v.credit = aSaisie.formation
                       ? static_cast<int>(std::trunc(TObjetMetier::renvoieTempsCreditFormationEnMinutes(
                             aParametres.nombreHeuresCreditFormation(), aSaisie.quotite, formation, credit)))
                       : 0;
        // With 90000 minutes of contract, 12000 of credit and 840 of "fractionnement", 77160
        // minutes remain to be worked.
        v.aTravailler = v.contrat - v.credit - v.fractionnement;
    }
    // 10. Valider; an imposed weekly time of 0h00 is no weekly time.
    v.valider = !nom.isEmpty() && !prenom.isEmpty() && !diminutif.isEmpty() && aSaisie.sexe >= 0 && v.datesCoherentes &&
                v.semainesValides && v.nomPrenomUnique && v.diminutifUnique && v.horaire >= 1 &&
                (!aSaisie.imposer || aSaisie.minutesImposees > 0);
    return v;
}

// Returns the path of the first program found, in the order of the list, or an empty text when
// none is installed. The constructor hides the button in that case; a click searches again rather
// than keep the path.
QString TFormSurveillant::calculatrice()
{
    for (const char *nom : {"gnome-calculator", "kcalc", "galculator", "xcalc"})
        if (const QString chemin = QStandardPaths::findExecutable(QString::fromLatin1(nom)); !chemin.isEmpty())
            return chemin;
    return {};
}

// Builds the widgets first, then the helper, then fills the fields, and connects the signals last,
// so that filling does not set off a check per field. aSurveillant null means creating. It is only
// read here: writing back is left to ecritDans. The parameters and the calendar of the context are
// dereferenced unchecked, so both must be set.
TFormSurveillant::TFormSurveillant(QWidget *aOwner, const TTheme *aTheme, const TContexteSurveillant &aContexte,
                                   const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                   const TSurveillant *aSurveillant, const QString &aCaption)
    : QDialog(aOwner), FTheme(aTheme), FContexte(aContexte), FNomsEtPrenoms(aNomsEtPrenoms), FDiminutifs(aDiminutifs)
{
    setObjectName(QStringLiteral("FormSurveillant"));
    const TParametresMetier &parametres = *FContexte.parametres;
    QWidget *principal = creePanneauPrincipal(*this);
    auto *colonnes = new QHBoxLayout(principal);
    colonnes->setContentsMargins(16, 12, 16, 12);
    colonnes->setSpacing(24);

    // Without a theme the neutral bullet colour comes from the palette. verifie chooses its
    // neutral colour in the same way, since it has to put the bullets back.
    const QColor couleurPastille =
        FTheme ? zk::versQColor(FTheme->couleurPastilles()) : principal->palette().color(QPalette::Mid);
    const auto pastille = [&] {
        auto *l = new QLabel(QStringLiteral("●"), principal);
        colore(l, couleurPastille);
        return l;
    };
    // Lays out one row: bullet, label, field, and a button in the last column if there is one. The
    // local helpers capture by reference, so they must not be kept beyond the constructor.
    const auto ligneEdit = [&](QGridLayout *g, int r, const QString &aLibelle, QWidget *aChamp,
                               QWidget *aApres = nullptr) {
        g->addWidget(pastille(), r, 0);
        g->addWidget(new QLabel(aLibelle, principal), r, 1);
        g->addWidget(aChamp, r, 2);
        if (aApres)
            g->addWidget(aApres, r, 3);
    };

    // Identity ---------------------------------------------------------------------------
    auto *identite = new QGridLayout;
    identite->setColumnStretch(2, 1);
    colonnes->addLayout(identite, 1);
    // protegeSaisie is applied here once, so that the single-line fields made through this helper
    // get the same guard.
    const auto edit = [&](const char *aNom, int aLongueur, const QString &aHint) {
        auto *e = new QLineEdit(principal);
        e->setObjectName(QString::fromLatin1(aNom));
        e->setMaxLength(aLongueur);
        e->setToolTip(aHint);
        zk::protegeSaisie(e);
        return e;
    };
    const QString hintNom = QStringLiteral("Obligatoire (%1 caractères maximum)").arg(LONGUEUR_NOM);
    FNom = edit("edtNom", LONGUEUR_NOM, hintNom);
    FPrenom = edit("edtPrenom", LONGUEUR_NOM, hintNom);
    FDiminutif = edit("edtDiminutif", LONGUEUR_NOM,
                      hintNom + QStringLiteral(" - Tous les diminutifs dans l'équipe doivent être différents"));
    // Too long for the field as a placeholder: the hint says it first.
    FDiminutif->setToolTip(QStringLiteral("Pour permettre un affichage plus simple. ") + FDiminutif->toolTip());
    auto *btnMAJ = boutonOutil(principal, "btnMAJ", "format-text-uppercase",
                               QStringLiteral("Transformer le nom en majuscules"), QStringLiteral("ABC"));
    auto *btnDiminutif = boutonOutil(principal, "btnCreerDiminutif", "edit-copy",
                                     QStringLiteral("Créer le diminutif en recopiant le prénom"));
    ligneEdit(identite, 0, QStringLiteral("Nom (obligatoire)"), FNom, btnMAJ);
    // The couple of name and first name has one reason between them, shown under the first name,
    // the second of the two to be typed.
    FRaisonNomPrenom = creeRaisonRefus(principal, QStringLiteral("lblRaisonNomPrenom"));
    FRaisonDiminutif = creeRaisonRefus(principal, QStringLiteral("lblRaisonDiminutif"));
    ligneEdit(identite, 1, QStringLiteral("Prénom (obligatoire)"), champAvecRaisonRefus(FPrenom, FRaisonNomPrenom));
    ligneEdit(identite, 2, QStringLiteral("Diminutif (obligatoire)"),
              champAvecRaisonRefus(FDiminutif, FRaisonDiminutif), btnDiminutif);
    const QString nomUnique = QStringLiteral(
        "L'ensemble 'Nom et prénom' doit être unique. Il ne doit pas y avoir plusieurs AED avec le même nom et prénom");
    FNom->setWhatsThis(nomUnique);
    FPrenom->setWhatsThis(nomUnique);
    FDiminutif->setWhatsThis(QStringLiteral("Le diminutif doit être unique. Il ne doit pas y avoir plusieurs AED avec "
                                            "le même diminutif dans l'équipe"));
    auto *sexe = new QWidget(principal);
    auto *sexeDisposition = new QHBoxLayout(sexe);
    sexeDisposition->setContentsMargins(0, 0, 0, 0);
    // Both buttons have the same parent, which makes them exclusive in Qt. Neither is ticked at
    // the start, so saisie gives -1 and "Valider" waits for a choice.
    FFemme = new QRadioButton(QStringLiteral("Femme"), sexe);
    FFemme->setObjectName(QStringLiteral("rbFemme"));
    FHomme = new QRadioButton(QStringLiteral("Homme"), sexe);
    FHomme->setObjectName(QStringLiteral("rbHomme"));
    sexeDisposition->addWidget(FFemme);
    sexeDisposition->addWidget(FHomme);
    sexeDisposition->addStretch(1);
    ligneEdit(identite, 3, QStringLiteral("Sexe (obligatoire)"), sexe);
    // A date field like the others, optional: its empty text is « Non renseignée ».
    FDateNaissance = new zk::TChampDate({.nom = QStringLiteral("edtDateNaissance"),
                                         .nomRaison = QStringLiteral("lblRaisonDateNaissance"),
                                         .plage = {PREMIERE_DATE_NAISSANCE, zk::THorloge::aujourdhui()},
                                         .date = {},
                                         .facultatif = true,
                                         .calendrier = false},
                                        principal);
    FDateNaissance->setToolTip(QStringLiteral("Information facultative"));
    ligneEdit(identite, 4, QStringLiteral("Date de naissance"), FDateNaissance);
    aligneLigneEnHaut(*identite, 4, *FDateNaissance->ligne());
    FPortable = edit("edtNumeroPortable", 20, QStringLiteral("Information facultative"));
    // In a Qt mask 0 stands for a digit that may be missing and _ is shown for the blanks, so the
    // field accepts a number that is not complete.
    FPortable->setInputMask(QStringLiteral("00-00-00-00-00;_"));
    ligneEdit(identite, 6, QStringLiteral("Numéro de portable"), FPortable);
    FEmail = edit("edtEmail", LONGUEUR_REMARQUE,
                  QStringLiteral("%1 caractères maximum (on ne vérifie pas que l'email saisie est correcte)")
                      .arg(LONGUEUR_REMARQUE));
    FEmail->setPlaceholderText(QStringLiteral("Information facultative"));
    ligneEdit(identite, 7, QStringLiteral("Adresse email"), FEmail);
    // Wrapped, so that the whole remark shows from its start; its guard comes once it is filled.
    FRemarque = new QPlainTextEdit(principal);
    FRemarque->setObjectName(QStringLiteral("edtRemarque"));
    FRemarque->setToolTip(QStringLiteral("%1 caractères maximum").arg(LONGUEUR_REMARQUE));
    FRemarque->setPlaceholderText(QStringLiteral("Information facultative"));
    FRemarque->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FRemarque->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the next field; by default a text area would insert a tab character.
    FRemarque->setTabChangesFocus(true);
    FRemarque->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FRemarque->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fifty characters in the narrow field: four lines at most.
    FRemarque->setFixedHeight(hauteurLignes(*FRemarque, 4));
    // The filter is a child of the field it watches, so both go together.
    FRemarque->installEventFilter(new TRetourAuDialogue(FRemarque));
    ligneEdit(identite, 8, QStringLiteral("Autre information éventuelle"), FRemarque);
    FAnnees = new QComboBox(principal);
    FAnnees->setObjectName(QStringLiteral("cbbAnnees"));
    // The index is the number of years, which lets the code read and write it without parsing the
    // text. -1, set below, shows that nothing was given; it is saved as 0.
    for (int i = 0; i <= 10; ++i)
        FAnnees->addItem(QString::number(i));
    FAnnees->setCurrentIndex(-1);
    FAnnees->setToolTip(QStringLiteral("Indiquer le nombre d'années d'expérience comme AED (information facultative)"));
    ligneEdit(identite, 9, QStringLiteral("Années d'expérience"), FAnnees);
    FCDI = new QCheckBox(QStringLiteral("Oui"), principal);
    FCDI->setObjectName(QStringLiteral("cbCDI"));
    FCDI->setToolTip(QStringLiteral("AED en CDI\u00A0? (information facultative)"));
    ligneEdit(identite, 10, QStringLiteral("AED \"cédéisé\"\u00A0?"), FCDI);
    FDescription = new zk::THtPanel(principal);
    FDescription->setObjectName(QStringLiteral("pnlDescription"));
    identite->addWidget(FDescription, 11, 0, 1, 4);
    identite->setRowStretch(12, 1);

    // Contract ---------------------------------------------------------------------------
    auto *cadre = new QGroupBox(QStringLiteral("Détail des informations sur le contrat actuel"), principal);
    auto *contrat = new QGridLayout(cadre);
    contrat->setColumnStretch(2, 1);
    colonnes->addWidget(cadre, 1);
    // aCalcul puts the bullet in FPastillesCalcul, the list that verifie turns green while the
    // computed time applies. A new field that enters the calculation needs true here and a
    // connection to verifie further down.
    const auto lignePastille = [&](int r, const QString &aLibelle, QWidget *aChamp, bool aCalcul) {
        auto *p = pastille();
        if (aCalcul)
            FPastillesCalcul << p;
        contrat->addWidget(p, r, 0);
        contrat->addWidget(new QLabel(aLibelle, cadre), r, 1);
        contrat->addWidget(aChamp, r, 2);
        return p;
    };
    auto *quotite = new QWidget(cadre);
    auto *quotiteDisposition = new QHBoxLayout(quotite);
    quotiteDisposition->setContentsMargins(0, 0, 0, 0);
    FQuotites = new QComboBox(quotite);
    FQuotites->setObjectName(QStringLiteral("cbbQuotites"));
    // The list runs from 1 to 100 without a gap, so the quotité is the index plus 1. saisie, the
    // four shortcut buttons and the loading of a contract rely on this.
    for (int q = 1; q <= 100; ++q)
        FQuotites->addItem(QStringLiteral("%1 %").arg(q));
    FQuotites->setToolTip(QStringLiteral("Choisir la quotité de service voulue"));
    quotiteDisposition->addWidget(FQuotites);
    QList<QToolButton *> boutonsQuotite;
    for (int q : {100, 75, 50, 25}) {
        auto *b = boutonOutil(quotite, "", "", QStringLiteral("Fixer la quotité de service à %1%").arg(q),
                              QStringLiteral("%1%").arg(q));
        b->setObjectName(QStringLiteral("btn%1").arg(q));
        quotiteDisposition->addWidget(b);
        // Going through the list box sends currentIndexChanged, so the check runs as if the user
        // had chosen the line. Choosing the value already shown sends nothing.
        connect(b, &QToolButton::clicked, this, [this, q] { FQuotites->setCurrentIndex(q - 1); });
        boutonsQuotite << b;
    }
    lignePastille(0, QStringLiteral("Quotité de service du contrat"), quotite, true);
    auto *heures = new QWidget(cadre);
    auto *heuresDisposition = new QHBoxLayout(heures);
    heuresDisposition->setContentsMargins(0, 0, 0, 0);
    FHeures = new QSpinBox(heures);
    FHeures->setObjectName(QStringLiteral("edtNombreHeuresContrat"));
    FHeures->setRange(0, 9999);
    FHeures->setToolTip(
        QStringLiteral("Vous pouvez modifier cette valeur si le calcul automatique ne vous convient pas"));
    auto *btnCalculerHeures = boutonOutil(heures, "btnCalculerNombreHeures", "accessories-calculator",
                                          QStringLiteral("Calculer automatiquement le nombre d'heures au contrat en "
                                                         "tenant compte de la quotité de service choisie"));
    heuresDisposition->addWidget(FHeures);
    heuresDisposition->addWidget(btnCalculerHeures);
    heuresDisposition->addStretch(1);
    lignePastille(1, QStringLiteral("Nombre d'heures au contrat"), heures, true);
    FLblDetailHeures = new QLabel(cadre);
    FLblDetailHeures->setObjectName(QStringLiteral("lblDetailCalculNombreHeures"));
    // The red line is long: it wraps in its column rather than push the column past the frame.
    FLblDetailHeures->setWordWrap(true);
    contrat->addWidget(FLblDetailHeures, 2, 2);

    // Both contract dates are kept between the pupils' return and the last day of the school year.
    // A new contract covers that whole span by default.
    const QDate premier = FContexte.calendrier->rentreeEleves()->date();
    const QDate dernier = FContexte.calendrier->dernierJourAnneeScolaire()->date();
    const auto champDate = [&](const char *aNom, const char *aNomRaison, const QDate &aDate) {
        return new zk::TChampDate({.nom = QString::fromLatin1(aNom),
                                   .nomRaison = QString::fromLatin1(aNomRaison),
                                   .plage = {premier, dernier},
                                   .date = aDate},
                                  cadre);
    };
    FDebut = champDate("edtDateDebutContrat", "lblRaisonDebutContrat", premier);
    QToolButton *btnAujourdhui = FDebut->ajouteBoutonDate(
        {.nom = QStringLiteral("btnAujourdhui"),
         .texte = QStringLiteral("Aujourd'hui"),
         .bulle = QStringLiteral("Fixer la date de début de contrat à la date d'aujourd'hui"),
         // The contract ends after it starts: on the year's last day there is no day left to start it.
         .date = [dernier] {
             const QDate aujourdhui = zk::THorloge::aujourdhui();
             return aujourdhui < dernier ? aujourdhui : QDate();
         }});
    lignePastille(3, QStringLiteral("Date de début de contrat"), FDebut, false);
    aligneLigneEnHaut(*contrat, 3, *FDebut->ligne());
    FFin = champDate("edtDateFinContrat", "lblRaisonFinContrat", dernier);
    lignePastille(4, QStringLiteral("Date de fin de contrat"), FFin, false);
    aligneLigneEnHaut(*contrat, 4, *FFin->ligne());
    FLblSemaines = new QLabel(cadre);
    FLblSemaines->setObjectName(QStringLiteral("lblNombreSemaines"));
    contrat->addWidget(FLblSemaines, 5, 2);
    FSemaines = new QSpinBox(cadre);
    FSemaines->setObjectName(QStringLiteral("edtNombreSemainesTravaillees"));
    // The field itself cannot know how many weeks the dates allow; verifieSurveillant compares it
    // with them and refuses too large a count.
    FSemaines->setRange(1, 53);
    FSemaines->setValue(39);
    FSemaines->setMaximumWidth(FHeures->sizeHint().width() + 20);
    lignePastille(6, QStringLiteral("Nombre de semaines travaillées dans le contrat"), FSemaines, true);
    FLblErreurSemaines = new QLabel(cadre);
    FLblErreurSemaines->setObjectName(QStringLiteral("lblErreurSemainesTravaillees"));
    colore(FLblErreurSemaines, Qt::red);
    contrat->addWidget(FLblErreurSemaines, 7, 2);
    FFormation = new QCheckBox(QStringLiteral("Oui"), cadre);
    FFormation->setObjectName(QStringLiteral("cbFormationSuivie"));
    lignePastille(8, QStringLiteral("AED en formation dans son contrat actuel\u00A0?"), FFormation, true);
    FDeduire = new QRadioButton(QStringLiteral("Déduire dès le départ la totalité du \"Crédit formation\" (au prorata "
                                               "de la quotité de service) lors du calcul de l'horaire hebdomadaire de "
                                               "cet AED"),
                                cadre);
    FNePasDeduire = new QRadioButton(
        QStringLiteral("Ne pas tenir compte du crédit formation dans le calcul initial de l'horaire hebdomadaire de "
                       "cet AED mais plutôt noter et déduire les heures de formation au fur et à mesure de l'année "
                       "scolaire et des justificatifs fournis"),
        cadre);
    // The small minimum width lets the column shrink, as the sentences would otherwise set its
    // width.
    for (QRadioButton *r : {FDeduire, FNePasDeduire}) {
        r->setStyleSheet(QStringLiteral("QRadioButton { font-size: 8pt; }"));
        r->setMinimumWidth(10);
    }
    // Makes the pair exclusive on its own, apart from any other radio button placed in the same
    // frame.
    auto *groupeCredit = new QButtonGroup(this);
    groupeCredit->addButton(FDeduire);
    groupeCredit->addButton(FNePasDeduire);
    (parametres.tenirCompteCreditFormationCalculHoraires() ? FDeduire : FNePasDeduire)->setChecked(true);
    // A QRadioButton does not wrap its text, so each sentence moves to a wrapping label and the
    // button is left empty. The text must be read before it is cleared.
    auto *libelleDeduire = new QLabel(FDeduire->text(), cadre);
    libelleDeduire->setWordWrap(true);
    FDeduire->setText(QString());
    auto *libelleNePas = new QLabel(FNePasDeduire->text(), cadre);
    libelleNePas->setWordWrap(true);
    FNePasDeduire->setText(QString());
    contrat->addWidget(FDeduire, 9, 1, Qt::AlignRight | Qt::AlignTop);
    contrat->addWidget(libelleDeduire, 9, 2);
    contrat->addWidget(FNePasDeduire, 10, 1, Qt::AlignRight | Qt::AlignTop);
    contrat->addWidget(libelleNePas, 10, 2);

    FImposer = new QCheckBox(QStringLiteral("Oui je veux imposer moi-même l'horaire hebdomadaire"), cadre);
    FImposer->setObjectName(QStringLiteral("cbImposerHoraireHebdomadaire"));
    // Kept out of FPastillesCalcul because it behaves the other way round: it is green when the
    // time is imposed and the others are neutral.
    FPastilleImposee =
        lignePastille(11, QStringLiteral("Imposer l'horaire hebdomadaire de l'AED\u00A0?"), FImposer, false);
    auto *impose = new QWidget(cadre);
    auto *imposeDisposition = new QHBoxLayout(impose);
    imposeDisposition->setContentsMargins(0, 0, 0, 0);
    FHeuresImposees = new QComboBox(impose);
    FHeuresImposees->setObjectName(QStringLiteral("cbbHeures"));
    // The indexes are the hours here and the minutes below, so 32h58 is read as 32 * 60 + 58 =
    // 1978 minutes. 45h59 is the longest time that can be imposed.
    for (int h = 0; h <= 45; ++h)
        FHeuresImposees->addItem(QString::number(h));
    FMinutesImposees = new QComboBox(impose);
    FMinutesImposees->setObjectName(QStringLiteral("cbbMinutes"));
    // Two digits padded with a zero: 7 shows as "07".
    for (int m = 0; m < 60; ++m)
        FMinutesImposees->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    imposeDisposition->addWidget(FHeuresImposees);
    imposeDisposition->addWidget(new QLabel(QStringLiteral("h"), impose));
    imposeDisposition->addWidget(FMinutesImposees);
    imposeDisposition->addWidget(new QLabel(QStringLiteral("mn"), impose));
    auto *btnCalculatrice = boutonOutil(impose, "btnCalculatriceWindows", "accessories-calculator",
                                        QStringLiteral("Démarrer la calculatrice pour faire vos calculs"));
    btnCalculatrice->setVisible(!calculatrice().isEmpty());
    imposeDisposition->addWidget(btnCalculatrice);
    auto *btnSimulateur = boutonOutil(impose, "btnCalculateur", "office-chart-line",
                                      QStringLiteral("Afficher le simulateur de service hebdomadaire théorique"));
    auto *btnReserve = boutonOutil(impose, "btnSimulateurReserve", "view-time-schedule-calculus",
                                   QStringLiteral("Afficher le \"calculateur de réserve\""));
    imposeDisposition->addWidget(btnSimulateur);
    imposeDisposition->addWidget(btnReserve);
    imposeDisposition->addStretch(1);
    contrat->addWidget(impose, 12, 2);
    FDetail = new QLabel(cadre);
    FDetail->setObjectName(QStringLiteral("lblDetailDuCalcul"));
    FDetail->setTextFormat(Qt::RichText);
    // Hidden while the entries make no hours, its room kept: the columns do not share the width
    // again at each key typed into a date.
    QSizePolicy detail = FDetail->sizePolicy();
    detail.setRetainSizeWhenHidden(true);
    FDetail->setSizePolicy(detail);
    contrat->addWidget(FDetail, 13, 1, 1, 2);
    contrat->setRowStretch(14, 1);

    // The dialog keeps the size it has when the kit frames it: room for every field.
    resize(principal->sizeHint().expandedTo(QSize(1120, 740)));
    FHelper =
        new zk::TFormHelper(this, aCaption,
                            renvoieURLPageAide(aSurveillant == nullptr ? QStringLiteral("19_06_creer_aed.php")
                                                                       : QStringLiteral("19_08_modifier_aed.php")));
    FHelper->confirmerAvantAnnuler = false;
    FHelper->confirmerAvantValider = false;
    FHelper->afficherBoutonDebug = false;
    FHelper->configurerAffichage();
    FHelper->dates().declare(FDateNaissance);
    // Same rule as the date test in verifieSurveillant, the end after the start; the names given
    // here let the helper tell the two fields apart in words.
    FHelper->dates().ordonne(
        {{FDebut, QStringLiteral("la date de début de contrat")}, {FFin, QStringLiteral("la date de fin de contrat")}},
        zk::TOrdreDates::apres);

    // Defaults, then the AED's values when modifying.
    FQuotites->setCurrentIndex(99);
    FHeures->setValue(parametres.nombreHeuresContrat());
    if (aSurveillant) {
        // May be null, hence the test further down; the identity is loaded in either case.
        const TContrat *c = aSurveillant->contratActuel();
        FNom->setText(aSurveillant->nom());
        FPrenom->setText(aSurveillant->prenom());
        FDiminutif->setText(aSurveillant->diminutif());
        (aSurveillant->femme() ? FFemme : FHomme)->setChecked(true);
        if (aSurveillant->dateDeNaissanceRenseignee()) {
            // A date kept outside the field's range widens it rather than be clamped.
            const QDate naissance = aSurveillant->jourDeNaissance();
            FDateNaissance->setDateRange(std::min(PREMIERE_DATE_NAISSANCE, naissance),
                                         std::max(FDateNaissance->maximumDate(), naissance));
            FDateNaissance->setDate(naissance);
        }
        FPortable->setText(aSurveillant->portable());
        FEmail->setText(aSurveillant->email());
        FRemarque->setPlainText(aSurveillant->remarqueEventuelle());
        // A long name or address shows from its start, not scrolled to its end.
        for (QLineEdit *e : {FNom, FPrenom, FDiminutif, FEmail})
            e->setCursorPosition(0);
        FAnnees->setCurrentIndex(std::clamp(aSurveillant->anneesExperience(), 0, 10));
        FCDI->setChecked(aSurveillant->cdi());
        if (c) {
            // Brings the stored value into 1 to 100 before taking 1 off, so the index stays inside
            // the list: 75 gives index 74, 0 gives index 0.
            FQuotites->setCurrentIndex(std::clamp(c->quotite(), 1, 100) - 1);
            FHeures->setValue(c->nombreHeures());
            // A date outside the school year is replaced by the bound on its side of the contract,
            // as the field does not take it: the start falls back to the first day, the end to the
            // last.
            FDebut->setDate(c->dateDebut() >= premier && c->dateDebut() <= dernier ? c->dateDebut() : premier);
            FFin->setDate(c->dateFin() >= premier && c->dateFin() <= dernier ? c->dateFin() : dernier);
            FSemaines->setValue(c->nombreSemainesTravaillees());
            FFormation->setChecked(c->enFormation());
            (c->prendreEnCompteCreditFormation() ? FDeduire : FNePasDeduire)->setChecked(true);
            FImposer->setChecked(!c->horaireHebdomadaireAutomatique());
            // The stored minutes are split over the two lists: 2000 gives 33 and 20. When the time
            // is automatic the lists are left alone, as verifie fills them with the computed time.
            if (!c->horaireHebdomadaireAutomatique()) {
                FHeuresImposees->setCurrentIndex(std::clamp(c->horaireHebdomadaireImpose() / 60, 0, 45));
                FMinutesImposees->setCurrentIndex(c->horaireHebdomadaireImpose() % 60);
            }
        }
        // With the week board made, the contract can no longer change here.
        if (FContexte.semainierCree) {
            for (QWidget *w : std::initializer_list<QWidget *>{FQuotites, FHeures, FDebut, FFin, FSemaines,
                                                               btnAujourdhui, FImposer, btnCalculerHeures})
                w->setEnabled(false);
            for (QToolButton *b : boutonsQuotite)
                b->setEnabled(false);
        }
    }

    // Connects any signal to verifie and drops its arguments, since verifie reads the whole form
    // again. The guard goes around the slot itself, where the work started by a signal begins.
    const auto relie = [this](auto *aEmetteur, auto aSignal) {
        connect(aEmetteur, aSignal, this, [this] { executeAvecGarde(__func__, [this] { verifie(); }); });
    };
    // The phone, the email address, the remark, the years and the CDI box are not connected below:
    // verifieSurveillant does not look at them.
    for (QLineEdit *e : {FNom, FPrenom, FDiminutif})
        relie(e, &QLineEdit::textChanged);
    for (QRadioButton *r : {FFemme, FHomme, FDeduire, FNePasDeduire})
        relie(r, &QRadioButton::toggled);
    for (QComboBox *c : {FQuotites, FHeuresImposees, FMinutesImposees})
        relie(c, &QComboBox::currentIndexChanged);
    for (QSpinBox *s : {FHeures, FSemaines})
        relie(s, &QSpinBox::valueChanged);
    for (zk::TChampDate *d : {FDebut, FFin, FDateNaissance})
        relie(d, &zk::TChampDate::lectureChangee);
    for (QCheckBox *c : {FFormation, FImposer})
        relie(c, &QCheckBox::toggled);
    // Works on the trimmed name and leaves it selected. An empty name is left as it is.
    connect(btnMAJ, &QToolButton::clicked, this, [this] {
        if (const QString n = FNom->text().trimmed(); !n.isEmpty()) {
            FNom->setText(n.toUpper());
            FNom->selectAll();
        }
    });
    connect(btnDiminutif, &QToolButton::clicked, this, [this] {
        if (const QString p = FPrenom->text().trimmed(); !p.isEmpty())
            FDiminutif->setText(p);
    });
    // Takes the share of the full-time hours and drops the fraction: 75 % of 1607 is 1205.25, so
    // 1205. setValue then runs the check through valueChanged. The + 1 turns the index back into a
    // percentage.
    connect(btnCalculerHeures, &QToolButton::clicked, this, [this] {
        FHeures->setValue(
            static_cast<int>(std::trunc(static_cast<float>(FQuotites->currentIndex() + 1) / 100.0f *
                                        static_cast<float>(FContexte.parametres->nombreHeuresContrat()))));
    });
    connect(btnCalculatrice, &QToolButton::clicked, this,
            [] { executeAvecGarde(__func__, [] { QProcess::startDetached(calculatrice(), {}); }); });
    // The function is tested at the click because it is set from outside. It receives the form as
    // it stands and the weekly time found by the last check.
    connect(btnSimulateur, &QToolButton::clicked, this, [this] {
        executeAvecGarde(__func__, [this] {
            if (ouvreSimulateur)
                ouvreSimulateur(saisie(), FVerification.horaire);
        });
    });
    connect(btnReserve, &QToolButton::clicked, this, [this] {
        executeAvecGarde(__func__, [this] {
            if (ouvreCalculateurReserve)
                ouvreCalculateurReserve(saisie(), FVerification.horaire);
        });
    });

    auto *information = new zk::THtPanel(principal);
    zk::THtPanelParametres pi;
    pi.boutons = false;
    pi.iconeInformationAfficher = false;
    zk::THtPanelBuilder::injecte(
        *information, pi,
        QStringLiteral("Les <b><span style=\"color:green;\">pastilles vertes</span></b> "
                       "indiquent les informations qui<br>sont prises en compte dans le calcul "
                       "de l'horaire<br> hebdomadaire."));
    // Row 15 lies under the stretching row 14, which takes the spare height and pushes this note
    // to the bottom of the frame.
    contrat->addWidget(information, 15, 1, 1, 2);
    // Guarded once filled: the remark an AED was made with is kept as it is until edited.
    zk::protegeSaisie(FRemarque, LONGUEUR_REMARQUE);
    // Must come before the call: while the flag is set, verifie returns at once. This first run
    // fills the labels and sets the buttons of a form nobody has touched yet.
    FInitialisation = false;
    verifie();
}

// Finds the button by its object name and gives null for an unknown one. verifie uses the result
// unchecked, so renaming a button in the constructor means renaming it there too.
QToolButton *TFormSurveillant::bouton(const QString &aNom) const
{
    return findChild<QToolButton *>(aNom);
}

// verifie shows or hides the two calculator buttons according to the functions set by then.
// Without this second run they would stay hidden, as those functions are set once the constructor
// is over.
void TFormSurveillant::showEvent(QShowEvent *aEvenement)
{
    // The calculators may have been given after construction.
    verifie();
    QDialog::showEvent(aEvenement);
}

// Reads the widgets as they stand: the texts are not trimmed and the dates may be invalid.
// verifieSurveillant and the two writing methods trim the names themselves.
TSaisieSurveillant TFormSurveillant::saisie() const
{
    TSaisieSurveillant s;
    s.nom = FNom->text();
    s.prenom = FPrenom->text();
    s.diminutif = FDiminutif->text();
    // 0 for a woman, 1 for a man, -1 while neither is ticked.
    s.sexe = FFemme->isChecked() ? 0 : (FHomme->isChecked() ? 1 : -1);
    s.debut = FDebut->date();
    s.fin = FFin->date();
    s.semaines = FSemaines->value();
    s.quotite = FQuotites->currentIndex() + 1;
    s.heures = FHeures->value();
    s.formation = FFormation->isChecked();
    s.deduireCredit = FDeduire->isChecked();
    s.imposer = FImposer->isChecked();
    // Filled even when the time is not imposed, as the lists then show the computed one. Readers
    // must look at imposer before using it.
    s.minutesImposees = FHeuresImposees->currentIndex() * 60 + FMinutesImposees->currentIndex();
    return s;
}

// The one place where the state of the form is refreshed; it can be called at any time once
// construction is over. It reads the entries, keeps the result in FVerification for the
// calculators, then updates labels, bullets and buttons from that result. It must not send signals
// that lead back here.
void TFormSurveillant::verifie()
{
    if (FInitialisation)
        return;
    const TSaisieSurveillant s = saisie();
    FVerification = verifieSurveillant(s, *FContexte.parametres, FNomsEtPrenoms, FDiminutifs);
    const TVerificationSurveillant &v = FVerification;
    FLblSemaines->setText(v.texteSemaines);
    // The normal colour is set again explicitly, because the label keeps the red of an earlier
    // check.
    colore(FLblSemaines, v.datesCoherentes ? palette().color(QPalette::WindowText) : QColor(Qt::red));
    FLblErreurSemaines->setText(v.erreurSemaines);
    afficheRaisonRefus(FRaisonNomPrenom, v.refusNomPrenom);
    afficheRaisonRefus(FRaisonDiminutif, v.refusDiminutif);
    FLblDetailHeures->setText(v.ligneHeures);
    colore(FLblDetailHeures, v.ligneHeuresRouge ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    // Enabled and visible are two separate questions: the entries must give a valid number of
    // weeks, and the caller must have supplied a calculator.
    bouton(QStringLiteral("btnSimulateurReserve"))->setEnabled(v.semainesValides);
    bouton(QStringLiteral("btnSimulateurReserve"))->setVisible(static_cast<bool>(ouvreCalculateurReserve));
    bouton(QStringLiteral("btnCalculateur"))->setVisible(static_cast<bool>(ouvreSimulateur));
    // The choice about the credit has a meaning only for an AED in training. Disabling keeps the
    // ticked button, so the choice is still there if the training box is ticked again.
    FDeduire->setEnabled(s.formation);
    FNePasDeduire->setEnabled(s.formation);
    bouton(QStringLiteral("btnCreerDiminutif"))->setEnabled(!s.prenom.trimmed().isEmpty());
    // Off when there is nothing to change: a name already in capitals, or an empty one, equals its
    // own upper case.
    bouton(QStringLiteral("btnMAJ"))->setEnabled(s.nom.trimmed() != s.nom.trimmed().toUpper());

    zk::THtPanelParametres pd;
    pd.boutons = false;
    pd.iconeInformationAfficher = false;
    // No weekly time can be given, so the panel asks for other choices. The hours and minutes
    // lists keep what they showed before.
    if (v.horaire < 1) {
        zk::THtPanelBuilder::injecte(*FDescription, pd,
                                     zk::THtPanelBuilder::ENCADRE_DIV(
                                         zk::THtml::echappe(QStringLiteral("Les paramètres actuels ne permettent pas "
                                                                           "de fixer un horaire hebdomadaire pour cet "
                                                                           "AED")) +
                                             QStringLiteral("<br><br>") +
                                             zk::THtml::echappe(QStringLiteral("Modifiez vos choix")),
                                         QStringLiteral("attention")),
                                     zk::THtmlPrecedent::efface);
    } else {
        zk::THtPanelBuilder::injecte(
            *FDescription, pd,
            QStringLiteral("Pour information, avec ces choix, l'horaire<br>hebdomadaire à effectuer par cet AED est "
                           "de<br><br><center><b>%1</b></center>")
                .arg(zk::formateMinutes(v.horaire, false)),
            zk::THtmlPrecedent::efface);
        // Unless the time is imposed, the two lists follow the computed one: 1978 minutes show as
        // 32 h 58. Ticking the box to impose a time therefore starts from the last computed value,
        // and from then on the lists belong to the user.
        if (!s.imposer) {
            // Both lists are connected to verifie. Without the blockers each setCurrentIndex would
            // start another check from inside this one, the first with new hours and old minutes.
            const QSignalBlocker b1(FHeuresImposees);
            const QSignalBlocker b2(FMinutesImposees);
            // The list stops at 45 hours, so the index is held there.
            FHeuresImposees->setCurrentIndex(std::min(v.horaire / 60, 45));
            FMinutesImposees->setCurrentIndex(v.horaire % 60);
        }
    }
    // The weekly time is computed only when the number of weeks is at least 1, so the division in
    // the last line cannot be by zero. It drops the fraction: 77160 minutes over 39 weeks give
    // 1978, shown as the theoretical weekly time.
    if (v.horaire >= 1) {
        const auto ligne = [](const QString &aSigne, const QString &aValeur, const QString &aLibelle) {
            return QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"right\"><b>%2</b></td><td>%3</td></tr>")
                .arg(aSigne, aValeur, aLibelle);
        };
        const auto m = [](int aMinutes) { return zk::formateMinutes(aMinutes, false); };
        FDetail->setText(
            QStringLiteral("● Détail du calcul\u00A0:<table cellspacing=\"4\">") +
            ligne(QString(), m(v.contrat), QStringLiteral("au contrat")) +
            ligne(QStringLiteral("-"), m(v.fractionnement), QStringLiteral("pour fractionnement des congés")) +
            ligne(QStringLiteral("-"), m(v.credit), QStringLiteral("pour \"Crédit formation\"")) +
            ligne(QStringLiteral("="), m(v.aTravailler), QStringLiteral("à travailler au total sur l'année")) +
            ligne(QStringLiteral("/"), QString::number(s.semaines), QStringLiteral("semaines travaillées")) +
            ligne(QString(), m(v.aTravailler / s.semaines), QStringLiteral("horaire hebdomadaire théorique")) +
            QStringLiteral("</table>"));
    }
    FDetail->setVisible(v.horaire >= 1);
    // Two conditions: the box is ticked, and it is not locked by the constructor. With the first
    // alone, an AED with an imposed time could still be changed after the week board is made.
    FHeuresImposees->setEnabled(s.imposer && FImposer->isEnabled());
    FMinutesImposees->setEnabled(s.imposer && FImposer->isEnabled());
    bouton(QStringLiteral("btnCalculatriceWindows"))->setEnabled(s.imposer);
    // Green marks what the weekly time comes from: either the fields of the calculation or the
    // imposed time, not both. Without a computed time and without an imposed one, all the bullets
    // are neutral.
    const QColor neutre = FTheme ? zk::versQColor(FTheme->couleurPastilles()) : palette().color(QPalette::Mid);
    for (QLabel *p : FPastillesCalcul)
        colore(p, v.horaire >= 1 && !s.imposer ? VERT : neutre);
    colore(FPastilleImposee, s.imposer ? VERT : neutre);
    // verifieSurveillant does not see the date of birth, so its verdict alone is not enough: the
    // date fields have theirs, kept by the helper. Both must agree.
    FHelper->boutonValider()->setEnabled(v.valider && FHelper->dates().acceptees());
}

// An empty text stands for a date of birth that was not given. Creating and modifying both go
// through here, so they store the date in the same form.
QString TFormSurveillant::texteDateNaissance() const
{
    const QDate naissance = FDateNaissance->date();
    return naissance.isValid() ? zk::formateDate(naissance) : QString();
}

// Meant for a form accepted with "Valider": nothing is checked again, and an unset sex would be
// stored as a man. The caller owns the result.
std::unique_ptr<TSurveillant> TFormSurveillant::creeSurveillant() const
{
    const TSaisieSurveillant s = saisie();
    TDonneesSurveillant identite{.femme = s.sexe == 0,
                                 .nom = s.nom.trimmed(),
                                 .prenom = s.prenom.trimmed(),
                                 .diminutif = s.diminutif.trimmed(),
                                 .dateNaissance = texteDateNaissance(),
                                 .email = FEmail->text().trimmed(),
                                 .portable = FPortable->text().trimmed(),
                                 .remarqueEventuelle = FRemarque->toPlainText().trimmed(),
                                 .anneesExperience = std::max(FAnnees->currentIndex(), 0),
                                 .cdi = FCDI->isChecked(),
                                 .actif = true};
    // The contract starts open, with a balance of 0, and belongs to the school year of the
    // context. The closing date is given the end date although the contract is not closed.
    TDonneesContrat contrat{.anneeScolaire = FContexte.debutAnneeScolaire,
                            .dateDebut = s.debut,
                            .dateFin = s.fin,
                            .quotite = s.quotite,
                            .nombreHeures = s.heures,
                            .nombreSemainesTravaillees = s.semaines,
                            .soldeTempsInitial = 0,
                            .cloture = false,
                            .enFormation = s.formation,
                            .prendreEnCompteCreditFormation = s.deduireCredit,
                            .dateCloture = s.fin,
                            .remarque = QStringLiteral("Contrat initial")};
    auto aed = std::make_unique<TSurveillant>(identite, contrat);
    // The data of the contract built above say nothing of an imposed time, so it is set afterwards
    // on the contract the new AED holds. Otherwise no call is made.
    if (s.imposer && aed->contratActuel()) {
        aed->contratActuel()->setHoraireHebdomadaireAutomatique(false);
        aed->contratActuel()->setHoraireHebdomadaireImpose(s.minutesImposees);
    }
    return aed;
}

// Changes the existing object in place and, like creeSurveillant, relies on the checks behind
// "Valider". Call it only once the dialog is accepted, since there is no way back from here.
void TFormSurveillant::ecritDans(TSurveillant &aSurveillant) const
{
    const TSaisieSurveillant s = saisie();
    aSurveillant.setNom(s.nom.trimmed());
    aSurveillant.setPrenom(s.prenom.trimmed());
    aSurveillant.setDiminutif(s.diminutif.trimmed());
    aSurveillant.setFemme(s.sexe == 0);
    aSurveillant.setDateDeNaissance(texteDateNaissance());
    aSurveillant.setPortable(FPortable->text().trimmed());
    aSurveillant.setEmail(FEmail->text().trimmed());
    aSurveillant.setRemarqueEventuelle(FRemarque->toPlainText().trimmed());
    aSurveillant.setAnneesExperience(std::max(FAnnees->currentIndex(), 0));
    aSurveillant.setCdi(FCDI->isChecked());
    // An AED without a current contract gets its identity updated and no contract: what was typed
    // on the contract side is then not stored. Fields locked by the constructor are written as
    // well, with the values they show.
    if (TContrat *c = aSurveillant.contratActuel()) {
        c->setRemarqueContrat(FRemarque->toPlainText().trimmed());
        c->setQuotite(s.quotite);
        c->setNombreHeures(s.heures);
        c->setDateDebut(s.debut);
        c->setDateFin(s.fin);
        c->setNombreSemainesTravaillees(s.semaines);
        c->setEnFormation(s.formation);
        c->setPrendreEnCompteCreditFormation(s.deduireCredit);
        // The flag is written in both cases, so unticking the box returns the contract to the
        // computed time. The minutes are written only when imposed, which keeps a computed value
        // from being stored as an imposed one.
        c->setHoraireHebdomadaireAutomatique(!s.imposer);
        if (s.imposer)
            c->setHoraireHebdomadaireImpose(s.minutesImposees);
        c->setAnneeScolaire(FContexte.debutAnneeScolaire);
    }
}

namespace {

// The two calculators, opened with the values being edited.
void brancheCalculateurs(TFormSurveillant &aForm, const TTheme *aTheme, TActionsCollector &aCollector,
                         const TContexteSurveillant &aContexte, const TCommandLine *aCommandLine)
{
    // Refers to the parameters themselves and not to the context, so the functions below stay
    // valid after the context is gone. The parameters and the collector must outlive the form.
    const TParametresMetier &p = *aContexte.parametres;
    aForm.ouvreSimulateur = [&aForm, aTheme, &aCollector, &p, aCommandLine](const TSaisieSurveillant &s, int) {
        // 0 deducts the credit, 1 does not. In training the form's choice counts; outside training
        // its buttons are disabled, so the general setting decides. In training with "Ne pas tenir
        // compte" ticked, the result is 1.
        const int choix =
            s.formation ? (s.deduireCredit ? 0 : 1) : (p.tenirCompteCreditFormationCalculHoraires() ? 0 : 1);
        afficheEcran38SimulateurHoraireHebdomadaireTheorique(&aForm, aTheme, aCollector, p, s.quotite, s.semaines,
                                                             s.formation, choix, s.heures, aCommandLine);
    };
    // Without a reserve the second function stays empty, and verifie hides its button.
    if (!aContexte.reserve)
        return;
    TInfosReserve *reserve = aContexte.reserve;
    aForm.ouvreCalculateurReserve = [&aForm, aTheme, &aCollector, &p, reserve,
                                     aCommandLine](const TSaisieSurveillant &s, int aHoraire) {
        // Uses the same hours, quotité and settings as verifieSurveillant, so that the calculator
        // starts from the contract shown in the form.
        const int total = TObjetMetier::renvoieTotalHeuresContrat(
            s.heures, p.nombreHeuresCreditFormation(), p.nombreHeuresFractionnementDesConges(), s.quotite,
            s.formation ? TFormation::enFormation : TFormation::horsFormation,
            s.deduireCredit ? TCreditFormation::compte : TCreditFormation::nonCompte,
            p.calculerFractionnementDeCongesAuProrata() ? TProrata::auProrata : TProrata::sansProrata);
        // The imposed time replaces the computed one when the box is ticked, as it is the time the
        // AED will really work.
        afficheEcran40CalculateurReserveHoraire(&aForm, aTheme, aCollector, s.semaines,
                                                s.imposer ? s.minutesImposees : aHoraire, total, s.quotite, *reserve,
                                                aCommandLine);
    };
}

} // namespace

// Returns null on "Annuler". The calculators are attached after construction and before exec,
// which shows the form and so runs the check that reveals their buttons. The new AED is built
// while the form still exists, since its values live in the widgets.
std::unique_ptr<TSurveillant>
afficheEcran12CreerSurveillant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                               const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                               const TContexteSurveillant &aContexte, const TCommandLine *aCommandLine)
{
    TContexteSurveillant contexte = aContexte;
    contexte.semainierCree = true;
    TFormSurveillant form(aOwner, aTheme, contexte, aNomsEtPrenoms, aDiminutifs, nullptr,
                          titreFenetre(19, aCommandLine, TAnneeScolaire::chaine(aContexte.debutAnneeScolaire)));
    form.helper()->configurerAffichage();
    brancheCalculateurs(form, aTheme, aCollector, contexte, aCommandLine);
    // Comes before exec, which does not return until the dialog is closed.
    aCollector.actionOuvrirEcran12CreerSurveillant();
    if (form.exec() != QDialog::Accepted)
        return nullptr;
    return form.creeSurveillant();
}

// Same sequence as for a creation, with the context passed on unchanged, so a school year whose
// week board is made opens with the contract locked. Returns false on "Annuler", with aSurveillant
// as it was.
bool afficheEcran12ModifierSurveillant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                       const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                       const TContexteSurveillant &aContexte, TSurveillant &aSurveillant,
                                       const TCommandLine *aCommandLine)
{
    TFormSurveillant form(aOwner, aTheme, aContexte, aNomsEtPrenoms, aDiminutifs, &aSurveillant,
                          titreFenetre(20, aCommandLine, TAnneeScolaire::chaine(aContexte.debutAnneeScolaire)));
    form.helper()->configurerAffichage();
    brancheCalculateurs(form, aTheme, aCollector, aContexte, aCommandLine);
    aCollector.actionOuvrirEcran12ModifierSurveillant(aSurveillant);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.ecritDans(aSurveillant);
    return true;
}

// While the wizard runs there is no week board yet, so the contract stays open to changes. The
// context keeps pointers: the wizard must already hold its parameters and calendar, and must
// outlive the form.
TContexteSurveillant contexteSurveillant(const TAssistantDemarrage &aAssistant, TInfosReserve *aReserve)
{
    return {aAssistant.parametresMetier(), aAssistant.calendrierScolaire(), aAssistant.anneeDebutAnneeScolaire(), false,
            aReserve};
}

// Takes the lock from the year itself: once its week board is made, an existing contract is shown
// but its main fields are disabled. The addresses point into aAnnee, which must outlive the
// context.
TContexteSurveillant contexteSurveillant(const TAnneeScolaire &aAnnee, TInfosReserve *aReserve)
{
    return {&aAnnee.parametresMetier(), &aAnnee.calendrierScolaire(), aAnnee.debut(), aAnnee.semainierCree(), aReserve};
}

// Turns the wizard into a context and passes the rest on; null still means "Annuler". aReserve may
// be null, and the reserve calculator is then not offered.
std::unique_ptr<TSurveillant>
afficheEcran12CreerSurveillantAssistant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                        const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                        const TAssistantDemarrage &aAssistant, TInfosReserve *aReserve,
                                        const TCommandLine *aCommandLine)
{
    return afficheEcran12CreerSurveillant(aOwner, aTheme, aCollector, aNomsEtPrenoms, aDiminutifs,
                                          contexteSurveillant(aAssistant, aReserve), aCommandLine);
}

// The temporary context lives until the call returns, that is, until the dialog is closed.
bool afficheEcran12ModifierSurveillantAssistant(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                                const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                                const TAssistantDemarrage &aAssistant, TSurveillant &aSurveillant,
                                                TInfosReserve *aReserve, const TCommandLine *aCommandLine)
{
    return afficheEcran12ModifierSurveillant(aOwner, aTheme, aCollector, aNomsEtPrenoms, aDiminutifs,
                                             contexteSurveillant(aAssistant, aReserve), aSurveillant, aCommandLine);
}

// Differs from the wizard's version only in where the settings, the calendar and the first year
// come from.
std::unique_ptr<TSurveillant>
afficheEcran12CreerSurveillantAnneeScolaire(QWidget *aOwner, const TTheme *aTheme, TActionsCollector &aCollector,
                                            const QStringList &aNomsEtPrenoms, const QStringList &aDiminutifs,
                                            const TAnneeScolaire &aAnnee, TInfosReserve *aReserve,
                                            const TCommandLine *aCommandLine)
{
    return afficheEcran12CreerSurveillant(aOwner, aTheme, aCollector, aNomsEtPrenoms, aDiminutifs,
                                          contexteSurveillant(aAnnee, aReserve), aCommandLine);
}

// aAnnee is only read: the changes go into aSurveillant, and a result of true tells the caller
// that they were written.
bool afficheEcran12ModifierSurveillantAnneeScolaire(QWidget *aOwner, const TTheme *aTheme,
                                                    TActionsCollector &aCollector, const QStringList &aNomsEtPrenoms,
                                                    const QStringList &aDiminutifs, const TAnneeScolaire &aAnnee,
                                                    TSurveillant &aSurveillant, TInfosReserve *aReserve,
                                                    const TCommandLine *aCommandLine)
{
    return afficheEcran12ModifierSurveillant(aOwner, aTheme, aCollector, aNomsEtPrenoms, aDiminutifs,
                                             contexteSurveillant(aAnnee, aReserve), aSurveillant, aCommandLine);
}

} // namespace thrx
