#include "src/application/DemarrageFenetrePrincipale.h"

#include "src/application/AvisTravailRefuse.h"
#include "src/application/BoitesFenetrePrincipale.h"
#include "src/application/ContexteFenetrePrincipale.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/MenusFenetrePrincipale.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/application/SignauxArret.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/InformationsProgramme.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/CopieFichierDonnees.h"
#include "src/classes/copies/CopiesGardees.h"
#include "src/classes/copies/FichierIllisible.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/OffreDonneesIllisibles.h"
#include "src/classes/copies/SuiviSession.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "src/forms/AlerteResolutionEcran.h"
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/InfobulleTexte.h"
#include "zk/BuildInfo.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/EcransSysteme.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"
#include "zk/src/gui/TBoiteMessage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace thrx {

namespace {

// A reason told from whatever thread met it, shown by aSignale on the window's thread while the
// window lives.
std::function<void(const QString &)> signaleSurLaFenetre(TFormPrincipale &aFenetre,
                                                         void (TFormPrincipale::*aSignale)(const QString &))
{
    return [fenetre = QPointer<TFormPrincipale>(&aFenetre), aSignale](const QString &aRaison) {
        if (fenetre)
            QMetaObject::invokeMethod(
                fenetre,
                [fenetre, aSignale, aRaison] {
                    if (fenetre)
                        (fenetre->*aSignale)(aRaison);
                },
                Qt::QueuedConnection);
    };
}

// A preview's row title said of "this backup"; the comparison's rows hold both files.
QString libelleComparaison(QString aLibelle)
{
    static const std::pair<const char *, const char *> REMPLACEMENTS[] = {
        {"Version du format de fichier utilisé par ce fichier de sauvegarde", "Version du format du fichier"},
        {"de ce fichier de sauvegarde", "du fichier"},
        {"de ce fichier", "du fichier"},
        {"ce fichier", "le fichier"},
    };
    for (const auto &[avant, apres] : REMPLACEMENTS)
        aLibelle.replace(QString::fromUtf8(avant), QString::fromUtf8(apres));
    return aLibelle;
}

// The two files side by side: their dates, then only what differs between them, so that the
// box fits a small screen whatever the year holds. Every text from a file is escaped.
QString comparaisonApercus(const QString &aFichierDonnees, const TApercuDonnees &aDonnees,
                           const QDateTime &aEcritureSauvegarde, const TApercuDonnees &aSauvegarde,
                           const QString &aTitreSauvegarde)
{
    // The first rows of a preview are the file's dates, name and size: always shown.
    constexpr int LIGNES_EN_TETE = 5;
    constexpr int DIFFERENCES_MAX = 12;
    const auto valeurs = [](const TApercuDonnees &aApercu) {
        std::map<QString, QString> v;
        for (const TLigneApercu &l : aApercu.lignes(false))
            if (l.FType == TTypeLigneApercu::tlaLibelleValeur && !v.count(l.FLibelle))
                v[l.FLibelle] = l.FValeur;
        return v;
    };
    const std::map<QString, QString> donnees = valeurs(aDonnees);
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th></th>"
                                  "<th>Fichier de données</th><th>%1</th></tr>")
                       .arg(aTitreSauvegarde.toHtmlEscaped());
    // A backup's name has no space: it may break after each underscore rather than run off the box.
    const auto valeur = [](const QString &aTexte) {
        return aTexte.toHtmlEscaped().replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
    };
    const auto ligne = [&html, &valeur](const QString &aLibelle, const QString &a, const QString &b) {
        const bool differe = a != b;
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3%4%5</td></tr>")
                    .arg(aLibelle.toHtmlEscaped(), valeur(a), differe ? QStringLiteral("<b>") : QString(), valeur(b),
                         differe ? QStringLiteral("</b>") : QString());
    };
    ligne(QStringLiteral("Enregistré le"), formateDateHeureApercu(QFileInfo(aFichierDonnees).lastModified()),
          formateDateHeureApercu(aEcritureSauvegarde));
    int rang = 0;
    int differences = 0;
    int nonMontrees = 0;
    for (const TLigneApercu &l : aSauvegarde.lignes(false)) {
        if (l.FType != TTypeLigneApercu::tlaLibelleValeur)
            continue;
        const auto it = donnees.find(l.FLibelle);
        const QString valeurDonnees = it != donnees.end() ? it->second : QStringLiteral("—");
        const bool enTete = rang++ < LIGNES_EN_TETE;
        if (!enTete && valeurDonnees == l.FValeur)
            continue;
        if (!enTete && differences++ >= DIFFERENCES_MAX) {
            ++nonMontrees;
            continue;
        }
        ligne(libelleComparaison(l.FLibelle), valeurDonnees, l.FValeur);
    }
    html += QStringLiteral("</table>");
    if (nonMontrees > 0)
        html += QStringLiteral("<p>… et %1 autre%2 différence%2.</p>")
                    .arg(nonMontrees)
                    .arg(nonMontrees > 1 ? QStringLiteral("s") : QString());
    return html;
}

// Tells when the window manager's close request reaches the object it watches.
class TFiltreFermeture : public QObject
{
public:
    explicit TFiltreFermeture(std::function<void()> aQuandFermee) : FQuandFermee(std::move(aQuandFermee)) {}

protected:
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aEvenement->type() == QEvent::Close)
            FQuandFermee();
        return QObject::eventFilter(aObjet, aEvenement);
    }

private:
    std::function<void()> FQuandFermee;
};

} // namespace

QString texteIlYA(qint64 aSecondes)
{
    const qint64 minutes = std::max<qint64>(0, aSecondes) / 60;
    if (minutes == 0)
        return QStringLiteral("il y a moins d'une minute");
    return QStringLiteral("il y a %1 minute%2")
        .arg(QString::number(minutes), minutes > 1 ? QStringLiteral("s") : QString());
}

TDemarrageFenetrePrincipale::TDemarrageFenetrePrincipale(TFormPrincipale &aFenetre,
                                                         TContexteFenetrePrincipale &aContexte)
    : FFenetre(aFenetre), FContexte(aContexte), FOuvreurs(ouvreursParDefaut())
{
}

TDemarrageFenetrePrincipale::~TDemarrageFenetrePrincipale() = default;

// --- The data --------------------------------------------------------------------------

bool TDemarrageFenetrePrincipale::ouvreDonnees()
{
    ouvrirDonnees();
    TReponseOffre reponse;
    // All that the start asks of the previous run, from its one look, before a box changes anything.
    TBilanDemarrage bilan;
    const std::optional<TReleveDemarrage> &releve = FContexte.FDemarrage->FReleve;
    const bool questions = FContexte.FDonnees && !FContexte.visionneuse() && releve;
    if (questions) {
        executeAvecGarde("TFormPrincipale.bilanDemarrage",
                         [&] { bilan = bilanDemarrage(FContexte.nomFichierDonnees(), *releve); });
        executeAvecGarde("TFormPrincipale.proposeSauvegardeAutomatiqueRecente",
                         [&] { reponse = proposeSauvegardeAutomatiqueRecente(bilan.FOffre); });
        // Her « Non » leaves the run's work out of the data file: said, with where that copy stays.
        if (!reponse.FRefusee.isEmpty())
            executeAvecGarde("TFormPrincipale.renvoieTravailPerdu", [&] {
                bilan.FPerdu = renvoieTravailPerdu(FContexte.nomFichierDonnees(), *releve, reponse.FRefusee);
            });
        // Her « Oui » to a copy that holds none of the run's work (another account's): the data
        // file now opens with that copy, as the box says.
        if (bilan.FPerdu)
            bilan.FPerdu->FCopieRestauree = reponse.FRestauree;
    }
    // A data file left half-written by a killed save, whoever's: the newest whole copies of the year,
    // looked for once, are offered before the unreadable file's panel, which names them too when she
    // does not take them. Hers first: a « Non » to it offers the next.
    const std::optional<TCauseIllisible> &cause = FContexte.FPenseBete.FCauseIllisible;
    if (!FContexte.FDonnees && cause && *cause != TCauseIllisible::lectureRefusee && !FContexte.visionneuse() && releve)
        executeAvecGarde("TFormPrincipale.proposeCopieDonneesIllisibles", [&] {
            std::vector<TSauvegardePlusRecente> &copies = FContexte.FPenseBete.FCopiesEntieres;
            copies = copiesEntieresDonneesIllisibles(FContexte.nomFichierDonnees(), *releve);
            for (const TSauvegardePlusRecente &offre :
                 offresDonneesIllisibles(FContexte.nomFichierDonnees(), copies, *releve)) {
                reponse = proposeSauvegardeAutomatiqueRecente(offre);
                if (FContexte.FDonnees || reponse.FRefusee.isEmpty() || TSignauxArret::signalRecu())
                    break;
            }
            if (FContexte.FDonnees)
                copies.clear();
        });
    // What the start read back for its questions is not kept for the run.
    if (releve)
        releve->FRelues.clear();
    // Her year placed elsewhere at her last failed close: named, and offered back.
    if (!FContexte.visionneuse() && releve && !TSignauxArret::signalRecu())
        executeAvecGarde("TFormPrincipale.proposeCopieAilleurs", [&] { proposeCopieAilleurs(reponse); });
    // Work the start may not offer, or that nothing kept, is said, never lost in silence.
    if (questions && !TSignauxArret::signalRecu())
        executeAvecGarde("TFormPrincipale.signaleTravailRefuse",
                         [&] { signaleTravailRefuse(bilan.FRefuses, bilan.FPerdu, &FFenetre); });
    // A signal during that box: the run ends before anything is done.
    if (TSignauxArret::signalRecu()) {
        abandonneDemarrage();
        return false;
    }
    if (FContexte.FDonnees && !FContexte.visionneuse())
        executeAvecGarde("TFormPrincipale.sauvegardeFichierDeDonneesExistant",
                         [this] { FFenetre.sauvegardeFichierDeDonneesExistant(); });
    creerDonnees();
    bool motDePasse = false;
    if (FContexte.FDonnees) {
        branchementDonnees();
        motDePasse = FContexte.FDonnees->demanderMotDePasseAuDemarrage();
        FContexte.FDonnees->actionsCollector().actionOuvrirEcran01FenetrePrincipale();
    }
    if ((motDePasse && !demandeMotDePasse()) || TSignauxArret::signalRecu()) {
        // A refused start ends at once: nothing is built, nothing is saved, and the previous
        // run's record stays for the next start.
        abandonneDemarrage();
        return false;
    }
    // The previous run's record has served: this session's replaces it, off the first frame. A
    // record that cannot be written is told at once, from whatever thread noted the step.
    // A note of hers that cannot be written is told where she reads the run's failures.
    fixeQuandNotesNonEcrites(signaleSurLaFenetre(FFenetre, &TFormPrincipale::signaleNotesPersonnelles));
    if (TSuiviSession *suivi = FContexte.suiviSession()) {
        suivi->fixeQuandSuiviPerdu(signaleSurLaFenetre(FFenetre, &TFormPrincipale::signaleSuiviSession));
        signaleSuiviAPart(suivi->fichier());
    }
    FFenetre.fermeture().demarreSuiviSession(reponse.FReportee, reponse.FCopieAilleurs);
    return true;
}

void TDemarrageFenetrePrincipale::signaleSuiviAPart(const QString &aFichier)
{
    const QString &pris = FContexte.FDemarrage->FSuiviNomPris;
    // Said once per run, the data read again or not.
    if (pris.isEmpty() || FFenetre.statusBar()->findChild<QLabel *>(QStringLiteral("panneauSuiviAPart")))
        return;
    const QString nom = renvoieNomFichierSession(FContexte.emplacements());
    ZK_TRACE(QStringLiteral("Suivi de session écrit à part, dans \"%1\" : \"%2\" n'est pas le sien").arg(aFichier, nom),
             pris);
    // Her changes are noted all the same: said in the status bar while the run lasts, not as a failure.
    auto *panneau = new QLabel(QStringLiteral("Suivi de session à part"), FFenetre.statusBar());
    panneau->setObjectName(QStringLiteral("panneauSuiviAPart"));
    panneau->setTextFormat(Qt::PlainText);
    panneau->setContentsMargins(6, 0, 6, 0);
    // The reason names his account and the paths: plain text.
    panneau->setToolTip(widgets::infobulleTexteBrut(
        QStringLiteral(
            "«\u00A0%1\u00A0», le suivi de vos modifications, n'est pas à vous\u00A0: %2. Le programme ne le lit "
            "pas et ne le remplace pas\u00A0; vos modifications sont notées dans «\u00A0%3\u00A0», à côté.")
            .arg(QDir::toNativeSeparators(nom), pris, QDir::toNativeSeparators(aFichier))));
    FFenetre.statusBar()->addPermanentWidget(panneau);
}

void TDemarrageFenetrePrincipale::abandonneDemarrage()
{
    ZK_TRACE(u"Démarrage interrompu : rien n'est enregistré");
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    p.FDemarrageRefuse = true;
    p.FSauverDonneesEnSortant = false;
    p.FForcerFermetureProgramme = true;
}

void TDemarrageFenetrePrincipale::ouvrirDonnees()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.ouvrirDonnees");
    const QString fichier = FContexte.nomFichierDonnees();
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    // A link of another account on the way is neither followed nor read: the start says whose it
    // is and where it leads.
    const auto lienDUnAutre = [&] {
        p.FLienAutreCompte = lienAutreCompte(fichier);
        if (!p.FLienAutreCompte)
            return false;
        ZK_TRACE(u"Le fichier de données passe par un lien d'un autre compte", p.FLienAutreCompte->raison(fichier));
        FContexte.FDonnees.reset();
        p.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
        return true;
    };
    if (lienDUnAutre())
        return;
    if (!QFileInfo::exists(fichier)) {
        // A link that leads nowhere (a share not mounted) is no first start: her year may be
        // there, out of reach. Told, and nothing made or written.
        if (QFileInfo(fichier).isSymLink()) {
            p.FLienSansCible = QFileInfo(fichier).symLinkTarget();
            try {
                p.FLienSansCible = zk::TFichierAtomique::cheminReel(fichier);
            } catch (const zk::Exception &e) {
                ZK_TRACE(e.message());
            }
            ZK_TRACE(u"Le fichier de données est un lien vers un fichier absent", p.FLienSansCible);
            p.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
        }
        return;
    }
    TEtapesLectureDonnees etapes;
    try {
        FContexte.FDonnees = std::make_unique<TDonneesProgramme>(
            fichier, p.FDateHeureDemarrage, etapes, TActionDemarrage::avec, TActionChargementDonnees::avec);
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" est parfaitement lisible ...").arg(fichier));
        p.FModeFonctionnement = renvoieModeFonctionnement(true);
    } catch (const EFormatFichierDeDonneesNonPrisEnCharge &e) {
        // A newer program's file: this run reads nothing from it and writes nothing over it.
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" a un format non pris en charge").arg(fichier),
                 e.message());
        FContexte.FDonnees.reset();
        p.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
        p.FFormatNonPrisEnCharge = e.formatAffiche();
    } catch (const std::exception &e) {
        // Such a link put there since the look above: told as such, never as a damaged file.
        if (lienDUnAutre())
            return;
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" est illisible").arg(fichier),
                 QString::fromUtf8(e.what()));
        TEtapesLectureDonneesAssistant::L_(etapes);
        FContexte.FDonnees.reset();
        p.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
        p.FCauseIllisible = causeFichierIllisible(fichier);
    }
}

void TDemarrageFenetrePrincipale::commenceALEmplacementDuLien()
{
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    if (p.FLienSansCible.isEmpty() || FContexte.visionneuse())
        return;
    ZK_TRACE(u"Nouvelle année demandée à l'emplacement du lien", p.FLienSansCible);
    p.FLienSansCible.clear();
    p.FModeFonctionnement = TModesFonctionnement::tmfNormal;
    p.FForcerFermetureProgramme = false;
    creerDonnees();
    branchementDonnees();
    FContexte.FDonnees->actionsCollector().actionOuvrirEcran01FenetrePrincipale();
}

void TDemarrageFenetrePrincipale::creerDonnees()
{
    if (FContexte.FDonnees || !FContexte.modeNormal())
        return;
    FContexte.FDonnees = std::make_unique<TDonneesProgramme>(FContexte.FPenseBete.FDateHeureDemarrage);
    FContexte.FPenseBete.FModeFonctionnement = renvoieModeFonctionnement(true);
}

void TDemarrageFenetrePrincipale::branchementDonnees()
{
    TDonneesProgramme &donnees = *FContexte.FDonnees;
    donnees.fixeSuiviSession(FContexte.suiviSession());
    FContexte.FDispatcher = std::make_unique<TEvenementsDispatcher>(donnees.actionsCollector());
    FContexte.FDispatcher->referenceObject(static_cast<IServicesFenetrePrincipale *>(&FFenetre));
    donnees.actionsCollector().fixeServicesFenetrePrincipale(&FFenetre);
    donnees.fixeConfirmation([this](const QString &aTexte) { return FContexte.confirme(aTexte); });
    donnees.fixeQuandJournal(signaleSurLaFenetre(FFenetre, &TFormPrincipale::signaleJournalActions));
    const TParametresApplicationAutres &autres = *donnees.parametresApplication().autres();
    donnees.actionsCollector().miseAJourParametresCollecte(autres.collecterActions(),
                                                           autres.nombreMaximumActionsCollectees());
    if (autres.activerSauvegardeAutomatique())
        FFenetre.creerThreadSauvegardeAutomatique();
}

void TDemarrageFenetrePrincipale::rechargeDonnees()
{
    if (!FContexte.visionneuse())
        return;
    FFenetre.tuerThreadSauvegardeAutomatique();
    FFenetre.libereMemoireGUI();
    if (FContexte.FDispatcher)
        FContexte.FDispatcher->dereferenceObject(static_cast<IServicesFenetrePrincipale *>(&FFenetre));
    if (FMiseAJourProgramme)
        FMiseAJourProgramme->fixeDonnees(nullptr, nullptr);
    FContexte.FDonnees.reset();
    FContexte.FDispatcher.reset();
    FContexte.FPenseBete.FModeFonctionnement = TModesFonctionnement::tmfNormal;
    FContexte.FPenseBete.FFormatNonPrisEnCharge.clear();
    FContexte.FPenseBete.FCauseIllisible.reset();
    FContexte.FPenseBete.FLienSansCible.clear();
    FContexte.FPenseBete.FLienAutreCompte.reset();
    ouvrirDonnees();
    creerDonnees();
    if (FContexte.FDonnees)
        branchementDonnees();
    FFenetre.miseAJourGUI(TAffichageProgression::avec, QStringLiteral("Lancement en cours ..."),
                          FFenetre.ongletCourant());
    FFenetre.menus().miseAJourSousMenuAnneesScolaires();
    FFenetre.menus().configure();
}

TDemarrageFenetrePrincipale::TReponseOffre
TDemarrageFenetrePrincipale::proposeSauvegardeAutomatiqueRecente(const std::optional<TSauvegardePlusRecente> &aRecente)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.proposeSauvegardeAutomatiqueRecente");
    const QString fichier = FContexte.nomFichierDonnees();
    TReponseOffre reponse;
    // A copy she refused is no offer any more (renvoieSauvegardePlusRecente).
    if (!aRecente)
        return reponse;
    // The bytes read when the copy was checked: what the box shows is what « Oui » restores.
    const TApercuDonnees apercuSauvegarde(aRecente->FChemin, aRecente->FOctets);
    // A backup that cannot be read is no offer.
    if (!apercuSauvegarde.donneesLisibles())
        return reponse;
    const TApercuDonnees apercuDonnees(fichier);
    // What is known: the record places the copy after the run's last save, whatever the clocks
    // say, and it is said to come after that save when its write (to the millisecond, not its
    // name) comes after it too; without a record, it was written after the data file. A save that
    // the record could not note came after the copy when the data file was both written after the
    // copy's write and changed after the copy was made: its change time, which no program dates,
    // keeps a clock or a date set by hand from passing for a save.
    const QString seance = QStringLiteral("lors d'une séance du programme qui ne s'est pas terminée normalement");
    const QFileInfo donnees(fichier);
    const bool sauveeApres = donnees.lastModified() > aRecente->FDerniereEcriture &&
                             donnees.metadataChangeTime() > QFileInfo(aRecente->FChemin).metadataChangeTime();
    const bool apres = !sauveeApres && (!aRecente->FDerniereSauvegarde.isValid() ||
                                        aRecente->FDerniereEcriture > aRecente->FDerniereSauvegarde);
    const QString quand =
        apres ? QStringLiteral("après le dernier enregistrement de votre fichier de données, ") + seance : seance;
    const QString genre =
        aRecente->FSecours ? QStringLiteral("Une copie de secours") : QStringLiteral("Une sauvegarde automatique");
    QString quoi;
    if (FContexte.FPenseBete.FCauseIllisible && aRecente->FSecours)
        // The newest whole year in place of a damaged file: its writer and its time, whoever it is.
        quoi = QStringLiteral("Une copie de secours entière de ce fichier de données, écrite par %1 le %2, existe")
                   .arg(ecrivainCopie(aRecente->FAuteur),
                        aRecente->FDate.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")));
    else if (!aRecente->FAuteur.estSoi())
        // Never offered as hers: whose it is, by account, or that it changed since she wrote it.
        quoi = QStringLiteral("%1 de ce fichier de données, %2, existe")
                   .arg(genre, ecriteParAutreCompte(aRecente->FAuteur));
    else if (aRecente->FApresDerniereSauvegarde)
        quoi = aRecente->FSecours ? genre + QStringLiteral(" de vos données a été écrite ") + quand
                                  : genre + QStringLiteral(" de vos données a été faite ") + quand;
    else
        quoi = aRecente->FSecours ? genre + QStringLiteral(" de vos données, plus récente que votre fichier de "
                                                           "données, existe")
                                  : genre + QStringLiteral(" plus récente que votre fichier de données existe");
    // A data file saved after the copy, as far as the change times tell (sauveeApres), is never
    // replaced unsaid: « Non » is then the default, and where it would be kept is named.
    const bool plusRecentes = sauveeApres && !FContexte.FPenseBete.FCauseIllisible && !aRecente->FDonneesAutreAnnee;
    QString garde;
    if (plusRecentes) {
        try {
            garde = renvoieCopieAvantRemplacement(fichier, FContexte.FPenseBete.FModeFonctionnement,
                                                  TRemplacementPar::restauration, FContexte.emplacements());
        } catch (const zk::Exception &e) {
            ZK_TRACE(u"Aucun lieu où garder le fichier de données", e.message());
        }
    }
    // A data file that cannot be read, or another year in it since: said, and kept before « Oui »
    // replaces it.
    const QString autreAnnee =
        FContexte.FPenseBete.FCauseIllisible
            ? QStringLiteral(
                  " Votre fichier de données ne peut pas être lu\u00A0: «\u00A0Oui\u00A0» le garde tel quel avant "
                  "de le remplacer.")
        : aRecente->FDonneesAutreAnnee
            ? QStringLiteral(" Votre fichier de données contient maintenant une autre année que celle de cette "
                             "séance (un autre programme l'a remplacé ou modifié\u00A0; il a été écrit le %1)\u00A0: "
                             "«\u00A0Oui\u00A0» le garde dans vos sauvegardes avant de le remplacer.")
                  .arg(formateDateHeureApercu(donnees.lastModified()))
        : plusRecentes
            ? QStringLiteral(" Votre fichier de données, enregistré le %1, est plus récent que cette copie\u00A0: "
                             "«\u00A0Oui\u00A0» le garderait d'abord %2.")
                  .arg(formateDateHeureApercu(donnees.lastModified()),
                       garde.isEmpty()
                           ? QStringLiteral("dans vos sauvegardes")
                           : QStringLiteral("dans le fichier «\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(garde)))
            : QString();
    zk::TBoiteMessage boite(
        QMessageBox::Question, QString::fromLatin1(zk::buildinfo::nomProgramme),
        QStringLiteral("%1 (%2).%3 Voulez-vous la restaurer\u00A0?")
            .arg(quoi, texteIlYA(aRecente->FDerniereEcriture.secsTo(zk::THorloge::maintenant())), autreAnnee),
        QMessageBox::Yes | QMessageBox::No, &FFenetre);
    prepareBoite(boite, QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                 comparaisonApercus(fichier, apercuDonnees, aRecente->FDerniereEcriture, apercuSauvegarde,
                                    aRecente->FSecours ? QStringLiteral("Copie de secours")
                                                       : QStringLiteral("Sauvegarde automatique")),
                 Qt::RichText);
    boite.setDefaultButton(plusRecentes ? QMessageBox::No : QMessageBox::Yes);
    // The window manager's close answers « Non » for this run only.
    boite.setEscapeButton(QMessageBox::No);
    bool fermee = false;
    TFiltreFermeture filtre([&fermee] { fermee = true; });
    boite.installEventFilter(&filtre);
    const int bouton = boite.exec();
    // A signal stopped the start: nothing is restored or remembered.
    if (TSignauxArret::signalRecu())
        return reponse;
    if (bouton != QMessageBox::Yes) {
        ZK_TRACE(u"La sauvegarde automatique plus récente n'est pas restaurée");
        // Closed without an answer: offered again by the next start. A « Non » holds for
        // that file: not offered again.
        if (fermee) {
            reponse.FReportee = aRecente->FChemin;
            return reponse;
        }
        if (!noteRefus(FContexte.emplacements(), aRecente->FChemin))
            ZK_TRACE(u"Impossible de mémoriser le refus", aRecente->FChemin);
        reponse.FRefusee = aRecente->FChemin;
        return reponse;
    }
    ZK_TRACE(u"On restaure la sauvegarde automatique plus récente", aRecente->FChemin);
    // The data file joins the backups first: the restore can itself be undone.
    QString conserve;
    try {
        // Another year stays until she removes it, outside the rotation of her backups.
        if (aRecente->FDonneesAutreAnnee) {
            try {
                const QString garde = gardeFichierRemplace(fichier, FContexte.emplacements());
                ZK_TRACE(u"Autre année gardée", garde);
            } catch (const zk::Exception &e) {
                throw zk::Exception(messageRestaurationNonFaite(e.message()));
            }
        }
        conserve = restaureFichierDonnees(aRecente->FChemin, FContexte.emplacements(),
                                          FContexte.FPenseBete.FModeFonctionnement, aRecente->FOctets);
    } catch (const zk::Exception &e) {
        // The data file is unchanged and opens as it is; the next start offers the file again.
        ZK_TRACE(u"Restauration impossible", e.message());
        zk::afficheErreur(e.message());
        reponse.FReportee = aRecente->FChemin;
        return reponse;
    }
    // Kept outside the backups, the previous data file is listed by no screen: its place is told; a
    // newer one replaced is named wherever it is kept.
    QString ou = messageCopieHorsSauvegardes(conserve, FContexte.emplacements());
    if (ou.isEmpty() && plusRecentes && !conserve.isEmpty())
        ou = messageFichierPlusRecentGarde(conserve);
    if (!ou.isEmpty()) {
        const std::unique_ptr<QMessageBox> boite = zk::creeMessage(
            zk::TTypeMessage::tmInformation, QStringLiteral("Vos données ont été restaurées.\n\n") + ou, &FFenetre);
        boite->setObjectName(QStringLiteral("boiteRestaurationFaite"));
        boite->exec();
    }
    FContexte.FDonnees.reset();
    FContexte.FPenseBete.FCauseIllisible.reset();
    ouvrirDonnees();
    reponse.FRestauree = aRecente->FChemin;
    return reponse;
}

void TDemarrageFenetrePrincipale::proposeCopieAilleurs(TReponseOffre &aReponse)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.proposeCopieAilleurs");
    const TReleveDemarrage &releve = *FContexte.FDemarrage->FReleve;
    const TCopieAilleurs copie = releve.FCopieAilleurs;
    if (!copie.estNotee())
        return;
    const TEmplacementsFichiers &emplacements = FContexte.emplacements();
    const QString fichier = FContexte.nomFichierDonnees();
    const QString chemin = QDir::toNativeSeparators(copie.FChemin);
    const QString quand = copie.FDate.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
    // Answered, or said once: her notes drop it.
    const auto oublie = [&] {
        if (releve.FNotes.FCopieAilleurs.estNotee() && !noteCopieAilleursPersonnelle(emplacements, {}))
            ZK_TRACE(u"Copie enregistrée ailleurs encore notée", copie.FChemin);
    };
    // Left for the next start: kept in her notes too (her record noted it alone: an older version, or
    // notes that could not be written then).
    const auto reporte = [&] {
        aReponse.FCopieAilleurs = copie;
        if (!(releve.FNotes.FCopieAilleurs == copie))
            (void)noteCopieAilleursPersonnelle(emplacements, copie);
    };
    // Taken back already (« Récupérer un fichier de données »), or refused: nothing more to say.
    if (zk::fichierALesOctets(fichier, copie.FEmpreinte)) {
        ZK_TRACE(u"Copie enregistrée ailleurs déjà reprise", copie.FChemin);
        oublie();
        return;
    }
    if (estRefuseeAuReleve(releve, copie.FChemin)) {
        ZK_TRACE(u"Copie enregistrée ailleurs déjà refusée", copie.FChemin);
        oublie();
        return;
    }
    const TCopieAilleursRelue relue = relisCopieAilleurs(copie);
    if (!relue.FRaison.isEmpty() || !TApercuDonnees(copie.FChemin, relue.FOctets).donneesLisibles()) {
        // Said once: the note is not carried over.
        const std::unique_ptr<QMessageBox> boite = zk::creeMessage(
            zk::TTypeMessage::tmErreur,
            QStringLiteral("Le %1, vos données n'avaient pas pu être enregistrées dans votre fichier de données, et "
                           "vous les aviez enregistrées dans le fichier «\u00A0%2\u00A0». Ce fichier ne vous est pas "
                           "proposé\u00A0: %3.")
                .arg(quand, chemin,
                     relue.FRaison.isEmpty() ? QStringLiteral("il ne se lit pas comme un fichier de données")
                                             : relue.FRaison),
            &FFenetre);
        boite->setObjectName(QStringLiteral("boiteCopieAilleursAbsente"));
        boite->exec();
        oublie();
        return;
    }
    // Saved since, by her or a colleague: the copy is older than the data file, which the box keeps
    // by default, Enter and Escape alike.
    const TDonneesDepuisCopieAilleurs depuis = donneesDepuisCopieAilleurs(fichier, copie, releve.FNotes);
    const QString echec = QStringLiteral("Le %1, vos données n'ont pas pu être enregistrées dans votre fichier de "
                                         "données\u00A0: vous les avez enregistrées dans le fichier «\u00A0%2\u00A0».")
                              .arg(quand, chemin);
    QString garde;
    if (depuis.FEnregistreesDepuis) {
        try {
            garde = renvoieCopieAvantRemplacement(fichier, FContexte.FPenseBete.FModeFonctionnement,
                                                  TRemplacementPar::recuperation, emplacements);
        } catch (const zk::Exception &e) {
            ZK_TRACE(u"Aucun lieu où garder le fichier de données", e.message());
        }
    }
    zk::TBoiteMessage boite(
        QMessageBox::Question, QString::fromLatin1(zk::buildinfo::nomProgramme),
        depuis.FEnregistreesDepuis
            ? QStringLiteral(
                  "%1\n\nDepuis, votre fichier de données a été enregistré, le %2, par %3\u00A0: il est "
                  "plus récent que cette copie.\n\nVoulez-vous garder votre fichier de données\u00A0? "
                  "«\u00A0Récupérer la copie\u00A0» le remplacerait par cette copie, plus ancienne, après l'avoir "
                  "gardé %4.")
                  .arg(echec, depuis.FEcriture.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")), depuis.FAuteur,
                       garde.isEmpty()
                           ? QStringLiteral("dans vos sauvegardes")
                           : QStringLiteral("dans le fichier «\u00A0%1\u00A0»").arg(QDir::toNativeSeparators(garde)))
            : QStringLiteral("%1\n\nVoulez-vous les récupérer\u00A0? Votre fichier de données actuel est gardé dans "
                             "vos sauvegardes avant d'être remplacé.")
                  .arg(echec),
        QMessageBox::NoButton, &FFenetre);
    prepareBoite(boite,
                 depuis.FEnregistreesDepuis ? QStringLiteral("boiteCopieAilleursPlusAncienne")
                                            : QStringLiteral("boiteCopieAilleurs"),
                 QString());
    QPushButton *recuperer = nullptr;
    QPushButton *non = nullptr;
    if (depuis.FEnregistreesDepuis) {
        non = boite.addButton(QStringLiteral("Garder mon fichier de données"), QMessageBox::AcceptRole);
        recuperer = boite.addButton(QStringLiteral("Récupérer la copie"), QMessageBox::DestructiveRole);
        boite.setDefaultButton(non);
    } else {
        recuperer = boite.addButton(QStringLiteral("Récupérer"), QMessageBox::AcceptRole);
        non = boite.addButton(QStringLiteral("Non"), QMessageBox::RejectRole);
        boite.setDefaultButton(recuperer);
    }
    boite.setEscapeButton(non);
    bool fermee = false;
    TFiltreFermeture filtre([&fermee] { fermee = true; });
    boite.installEventFilter(&filtre);
    boite.exec();
    // Closed without an answer, the session ending meanwhile included: offered again by the next
    // start, as it will stand then.
    if (fermee || TSignauxArret::signalRecu()) {
        reporte();
        return;
    }
    if (boite.clickedButton() != recuperer) {
        ZK_TRACE(u"Copie enregistrée ailleurs refusée", copie.FChemin);
        if (!noteRefus(emplacements, copie.FChemin))
            ZK_TRACE(u"Impossible de mémoriser le refus", copie.FChemin);
        oublie();
        return;
    }
    QString conserve;
    try {
        conserve = recupereOctets(copie.FChemin, relue.FOctets, emplacements, FContexte.FPenseBete.FModeFonctionnement);
    } catch (const zk::Exception &e) {
        // The data file is unchanged; the next start offers the copy again.
        ZK_TRACE(u"Récupération impossible", e.message());
        zk::afficheErreur(e.message());
        reporte();
        return;
    }
    ZK_TRACE(u"Copie enregistrée ailleurs récupérée", copie.FChemin);
    oublie();
    // A newer data file replaced is named wherever it is kept; an older one only outside the backups.
    QString ou = messageCopieHorsSauvegardes(conserve, emplacements);
    if (ou.isEmpty() && depuis.FEnregistreesDepuis && !conserve.isEmpty())
        ou = messageFichierPlusRecentGarde(conserve);
    if (!ou.isEmpty()) {
        const std::unique_ptr<QMessageBox> info = zk::creeMessage(
            zk::TTypeMessage::tmInformation, QStringLiteral("Vos données ont été récupérées.\n\n") + ou, &FFenetre);
        info->setObjectName(QStringLiteral("boiteRecuperationFaite"));
        info->exec();
    }
    FContexte.FDonnees.reset();
    FContexte.FPenseBete.FCauseIllisible.reset();
    FContexte.FPenseBete.FCopiesEntieres.clear();
    ouvrirDonnees();
}

bool TDemarrageFenetrePrincipale::demandeMotDePasse()
{
    const TUtilisateur *actif = FContexte.FDonnees->listeUtilisateurs().renvoieUtilisateurActif();
    return actif != nullptr &&
           afficheEcran26SaisirMotDePasseDemarrage(nullptr, FContexte.journal(), *actif, &FContexte.commandLine());
}

// --- The warnings of a viewer run ------------------------------------------------------

void TDemarrageFenetrePrincipale::afficheAvertissementDossierNonInscriptible()
{
    const QString &raison = FContexte.FDemarrage->FRaisonDossierNonInscriptible;
    if (raison.isEmpty()) {
        afficheAvertissementDonneesNonRemplacables();
        return;
    }
    afficheAvertissementDemarrage(
        &FFenetre, QStringLiteral("boiteDossierNonInscriptible"),
        QStringLiteral("Le dossier des données ne peut pas être modifié"),
        QStringLiteral(
            "Le programme ne peut pas écrire dans le dossier \"%1\" (%2).\n\nIl démarre donc en mode "
            "consultation des données\u00A0: vous pouvez tout consulter, mais rien ne pourra être modifié ni "
            "enregistré. Corrigez ce problème (espace disque, droits du dossier), puis relancez le "
            "programme.")
            .arg(QDir::toNativeSeparators(renvoieRepertoireDonnees(FContexte.emplacements())), raison));
}

void TDemarrageFenetrePrincipale::afficheAvertissementDonneesNonRemplacables()
{
    const QString &raison = FContexte.FDemarrage->FRaisonDonneesNonRemplacables;
    if (raison.isEmpty())
        return;
    afficheAvertissementDemarrage(
        &FFenetre, QStringLiteral("boiteDonneesNonRemplacables"),
        QStringLiteral("Le fichier de données ne peut pas être modifié"),
        QStringLiteral("Le programme ne pourrait pas enregistrer le fichier de données \"%1\"\u00A0: %2.\n\n"
                       "Il démarre donc en mode consultation des données\u00A0: vous pouvez tout consulter, "
                       "mais rien ne pourra être modifié ni enregistré. Demandez que ce fichier soit ouvert "
                       "en écriture à votre groupe, ou que le dossier ne soit plus réservé à chaque "
                       "propriétaire (droits du dossier), puis relancez le programme.")
            .arg(QDir::toNativeSeparators(FContexte.nomFichierDonnees()), raison));
}

void TDemarrageFenetrePrincipale::afficheAvertissementVerrou()
{
    if (const QString &refus = FContexte.FDemarrage->FRaisonVerrouRefuse; !refus.isEmpty()) {
        afficheAvertissementVerrouRefuse(refus);
        return;
    }
    if (!FContexte.FDemarrage->FVerrouTenuAilleurs)
        return;
    const QString programme = QString::fromLatin1(zk::buildinfo::nomProgramme);
    QMessageBox boite(QMessageBox::Warning, programme, QStringLiteral("Avertissement de démarrage"), QMessageBox::Ok,
                      &FFenetre);
    boite.setObjectName(QStringLiteral("boiteAvertissementVerrou"));
    boite.setInformativeText(
        QStringLiteral("Le fichier de données est ouvert par %1. Le programme va donc être démarré en mode "
                       "\"consultation des données\"\u00A0: vous pouvez tout consulter, mais rien ne pourra être "
                       "modifié ni enregistré. Relancez le programme une fois l'autre fermé pour modifier les données.")
            .arg(tenantDonnees(*FContexte.FDemarrage)));
    // The holder's name comes from the system's accounts: shown as written, never as markup.
    if (auto *details = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        details->setTextFormat(Qt::PlainText);
    // The window manager's close answers OK, as Escape does.
    boite.setEscapeButton(boite.button(QMessageBox::Ok));
    QPushButton *aide = boite.addButton(QStringLiteral("Voir l'aide en ligne sur ce message"), QMessageBox::ActionRole);
    QPushButton *dossier =
        boite.addButton(QStringLiteral("Ouvrir le dossier du fichier de données"), QMessageBox::ActionRole);
    // The help and folder buttons keep the warning open.
    for (;;) {
        boite.exec();
        // A signal ends the start here.
        if (TSignauxArret::signalRecu())
            break;
        if (boite.clickedButton() == aide)
            zk::ouvreURL(renvoieURLPageAide(QStringLiteral("message_avertissement_fichier_de_donnees_verrouille.php")));
        else if (boite.clickedButton() == dossier)
            zk::ouvreDossier(renvoieRepertoireDonnees(FContexte.emplacements()));
        else
            break;
    }
}

void TDemarrageFenetrePrincipale::afficheAvertissementVerrouRefuse(const QString &aRaison)
{
    const TDemarrage &d = *FContexte.FDemarrage;
    const QString dossier = QDir::toNativeSeparators(renvoieRepertoireDonnees(FContexte.emplacements()));
    // No run holds it for sure: what to do, by what stands there.
    const QString quoiFaire =
        d.FRefusVerrou == zk::TRefusVerrou::illisible
            ? QStringLiteral("Ce fichier a été laissé par une version précédente du programme, qui le réservait à "
                             "son compte. Quand %1 n'a plus le programme ouvert, il lui suffit de le démarrer puis de "
                             "le quitter une fois\u00A0: le programme retire alors ce fichier, et chaque compte pourra "
                             "ensuite modifier les données à son tour. Il peut aussi le retirer du dossier \"%2\". "
                             "Relancez ensuite le programme.")
                  .arg(zk::nommeCompte(static_cast<uid_t>(d.FProprietaireVerrou)), dossier)
            : QStringLiteral("Demandez à la personne à qui il appartient de le retirer du dossier \"%1\", ou gardez "
                             "votre fichier de données dans un dossier où personne d'autre ne peut écrire, puis "
                             "relancez le programme.")
                  .arg(dossier);
    afficheAvertissementDemarrage(
        &FFenetre, QStringLiteral("boiteVerrouRefuse"),
        QStringLiteral("Le fichier de verrou des données ne peut pas servir"),
        QStringLiteral("%1.\n\nLe programme ne l'ouvre pas et le laisse tel quel\u00A0: il démarre donc en "
                       "mode consultation des données. Vous pouvez tout consulter, mais rien ne pourra être "
                       "modifié ni enregistré. %2")
            .arg(aRaison, quoiFaire));
}

// --- The first showing -----------------------------------------------------------------

TDemarrageFenetrePrincipale::TOuvreurs TDemarrageFenetrePrincipale::ouvreursParDefaut()
{
    TOuvreurs o;
    o.avertissementVersion = [](const QString &aMessage) { zk::afficheErreur(aMessage); };
    o.conseils = [this](TParametresApplicationDemarrage &aParametres) {
        bool change = false;
        afficheEcran30ConseilsDeDemarrage(&FFenetre, FContexte.journal(), aParametres, TCaseNePlusAfficher::affichee,
                                          TConseilAffiche::suivant, &FContexte.commandLine(), change);
        return change;
    };
    o.alerteResolution = [this] {
        const int numero = static_cast<int>(QGuiApplication::screens().indexOf(FFenetre.screen())) + 1;
        afficheAlerteResolutionEcran(&FFenetre, zk::releveEcrans(&FFenetre).moniteurs, numero);
    };
    return o;
}

void TDemarrageFenetrePrincipale::fenetreAffichee()
{
    if (FPremierAffichageDemande || FContexte.FPenseBete.FDemarrageRefuse)
        return;
    FPremierAffichageDemande = true;
    // Once the window is on screen: the boxes of the start open over it.
    QMetaObject::invokeMethod(
        &FFenetre, [this] { executeAvecGarde("TFormPrincipale.FormShow", [this] { premierAffichage(); }); },
        Qt::QueuedConnection);
}

void TDemarrageFenetrePrincipale::premierAffichage()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.premierAffichage");
    FPremierAffichageFait = true;
    // The window is on screen: the copy of the data file need not wait any more.
    FFenetre.fermeture().lanceSauvegardeDemarrage();
    afficherAvertissementsVersionRelease();
    // An unreadable data file shows its panel alone.
    if (FContexte.modeNormal())
        etapesApresInterface();
    messageAvertissementResolutionInsuffisante();
}

void TDemarrageFenetrePrincipale::afficherAvertissementsVersionRelease()
{
    const QString message =
        messageAvertissementVersionRelease(QString::fromLatin1(VERSION_PROGRAMME_CODEE), zk::buildinfo::versionMajeure,
                                           zk::buildinfo::versionMineure, zk::buildinfo::versionPatch);
    if (!message.isEmpty() && FOuvreurs.avertissementVersion)
        FOuvreurs.avertissementVersion(message);
}

void TDemarrageFenetrePrincipale::etapesApresInterface()
{
    // Before the first showing nothing opens: the first showing runs them.
    if (!FPremierAffichageFait)
        return;
    afficheConseilsUtilisation();
    verifierNouvelleVersionAuDemarrage();
}

void TDemarrageFenetrePrincipale::afficheConseilsUtilisation()
{
    TPenseBeteFenetrePrincipale &p = FContexte.FPenseBete;
    if (!p.FAfficherConseilsDeDemarrage || !FContexte.FDonnees)
        return;
    // Offered once per run, whatever the answer.
    p.FAfficherConseilsDeDemarrage = false;
    TParametresApplicationDemarrage &demarrage = *FContexte.FDonnees->parametresApplication().demarrage();
    if (!demarrage.afficherBoiteDeDialogueConseilsUtilisation() || !FOuvreurs.conseils)
        return;
    if (FOuvreurs.conseils(demarrage) && FContexte.FDispatcher)
        FContexte.FDispatcher->miseAJourParametres(
            TSetParametresApplication{TCategoriesParametresApplication::tcpDemarrage}, {});
}

TMiseAJourProgramme &TDemarrageFenetrePrincipale::miseAJourProgrammeCree()
{
    // Made on first use: a run that never checks starts no network request. It lives for
    // the run (the silent check runs once per run), on the data of the moment.
    if (!FMiseAJourProgramme)
        FMiseAJourProgramme = std::make_unique<TMiseAJourProgramme>(&FFenetre, nullptr, nullptr);
    TDonneesProgramme &donnees = *FContexte.FDonnees;
    FMiseAJourProgramme->fixeDonnees(donnees.parametresApplication().demarrage(), &donnees.actionsCollector());
    FMiseAJourProgramme->verificateur().configurerSSL =
        donnees.parametresApplication().autres()->configurerExplicitementPileSSL();
    return *FMiseAJourProgramme;
}

void TDemarrageFenetrePrincipale::libereMiseAJourProgramme()
{
    FMiseAJourProgramme.reset();
}

void TDemarrageFenetrePrincipale::verifierNouvelleVersionAuDemarrage()
{
    // At most once per run, and only when the start-up setting agrees (the check decides).
    if (FContexte.FDonnees)
        miseAJourProgrammeCree().verifierAuDemarrage();
}

void TDemarrageFenetrePrincipale::messageAvertissementResolutionInsuffisante()
{
    if (FContexte.FDonnees &&
        FContexte.FDonnees->parametresApplication().demarrage()->afficherMessageAvertissementResolution() &&
        FOuvreurs.alerteResolution)
        FOuvreurs.alerteResolution();
}

} // namespace thrx
