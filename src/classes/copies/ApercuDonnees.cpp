/*
 * Loads a data file into a separate TDonneesProgramme and turns it into rows of titles, labels and
 * values for a preview. Both constructors end in lisOctets when they have bytes, and a standard
 * exception on the way is traced instead of leaving the constructor. lignes() then either lists
 * the reading steps of an unreadable file, or goes from the file's header block to the last
 * actions and the school year, with extra rows in developer mode. The row builders use FDonnees on
 * the strength of FDonneesLisibles, which lisOctets sets together with it.
 */
#include "src/classes/copies/ApercuDonnees.h"

#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/classes/readWrite/listes/ListePostes.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TInformationsLibrairie.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace thrx {

namespace {

QString programme()
{
    return QLatin1String(zk::buildinfo::nomProgramme);
}

// Rows are filled by position: kind, number, label, value. A title goes in the label, and a change
// in the order of the fields would affect each of these helpers.
TLigneApercu section(const QString &aTitre)
{
    return {TTypeLigneApercu::tlaSection, {}, aTitre, {}};
}

TLigneApercu ligne(const QString &aLibelle, const QString &aValeur)
{
    return {TTypeLigneApercu::tlaLibelleValeur, {}, aLibelle, aValeur};
}

// The answer is stored as text, but the row has its own kind, so a display can tell it from an
// ordinary value.
TLigneApercu ouiNon(const QString &aLibelle, bool aOui)
{
    return {TTypeLigneApercu::tlaOuiNon, {}, aLibelle, aOui ? QStringLiteral("Oui") : QStringLiteral("Non")};
}

TLigneApercu numerotee(int aNumero, const QString &aLibelle, const QString &aValeur)
{
    return {TTypeLigneApercu::tlaNumerotee, QStringLiteral("n°%1").arg(aNumero), aLibelle, aValeur};
}

QString dateHeure(zk::TDateTime aMoment)
{
    return formateDateHeureApercu(zk::enQDateTime(aMoment));
}

// The steps of the unreadable file's rows, in the order of the file's top-level blocks.
const char *const LIBELLES_ETAPES[TEtapesLectureDonneesAssistant::NOMBRE_ETAPES] = {
    "Étape n°1 - Lecture du bloc d'informations de début de fichier",
    "Étape n°2 - Lecture de la liste des utilisateurs",
    "Étape n°3 - Lecture des paramètres de l'application",
    "Étape n°4 - Lecture de la liste des Post-It",
    "Étape n°5 - Lecture des informations sur la \"réserve\"",
    "Étape n°6 - Lecture des dernières actions",
    "Étape n°7 - Lecture de l'identité de l'établissement",
    "Étape n°8 - Lecture de l'\"Assistant de démarrage\"",
    "Étape n°9 - Lecture de l'Assistant \"Nouvelle année scolaire\"",
    "Étape n°10 - Lecture de la liste des années scolaires",
};

} // namespace

QString formateDateHeureApercu(const QDateTime &aMoment)
{
    // The quoted part is copied as it stands. Without an AM/PM marker in the pattern, hh counts
    // from 00 to 23. An invalid moment gives an empty text.
    return aMoment.toString(QStringLiteral("dd/MM/yyyy 'à' hh:mm:ss"));
}

TApercuDonnees::TApercuDonnees(const QString &aCheminCompletFichierDeDonnees)
    : FCheminCompletDonnees(aCheminCompletFichierDeDonnees)
{
    ZK_TRACE_ROUTINE("TApercuDonnees.Create");
    // The steps are initialised before any reading, so that lignes() has a defined state to show
    // even if the file can't be opened.
    TEtapesLectureDonneesAssistant::initialise(FEtapesLectureDonnees);
    QByteArray octets;
    try {
        // Bounded before anything is read: a file larger than any data file is refused.
        const QFileInfo info(aCheminCompletFichierDeDonnees);
        // A missing file or a folder fails isFile(). The throws in this block lead to the catch
        // below, so the refusals share one trace and one way out.
        if (!info.isFile() || info.size() > zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER)
            throw zk::Exception(TDonneesProgramme::messageEchecLecture(aCheminCompletFichierDeDonnees));
        QFile fichier(aCheminCompletFichierDeDonnees);
        if (!fichier.open(QIODevice::ReadOnly))
            throw zk::Exception(TDonneesProgramme::messageEchecLecture(aCheminCompletFichierDeDonnees));
        // The size found and one byte more, not the bound, which the read would reserve
        // (256 Mio for every preview): a file that grew since then is refused.
        octets = fichier.read(info.size() + 1);
        // For a file found with 1000 bytes, up to 1001 are asked for, and receiving 1001 proves
        // that it grew. A shorter read is not refused here; its bytes go on to lisOctets.
        if (octets.size() > info.size())
            throw zk::Exception(TDonneesProgramme::messageEchecLecture(aCheminCompletFichierDeDonnees));
    } catch (const std::exception &e) {
        ZK_TRACE(u"Aperçu illisible", QString::fromUtf8(e.what()));
        // Leaving before lisOctets keeps FDonnees null, which the accessors must allow for.
        return;
    }
    lisOctets(octets);
}

// For bytes already in memory: nothing is opened here, and the path serves as the name of the file
// and as an argument for the reader.
TApercuDonnees::TApercuDonnees(const QString &aCheminCompletFichierDeDonnees, const QByteArray &aOctets)
    : FCheminCompletDonnees(aCheminCompletFichierDeDonnees)
{
    ZK_TRACE_ROUTINE("TApercuDonnees.Create");
    TEtapesLectureDonneesAssistant::initialise(FEtapesLectureDonnees);
    lisOctets(aOctets);
}

void TApercuDonnees::lisOctets(const QByteArray &aOctets)
{
    // Recorded before the parsing, so that the size is known even when the content can't be read.
    FTaille = aOctets.size();
    try {
        // From the bytes: the format flag of the open data stays as it is.
        FDonnees = std::make_unique<TDonneesProgramme>(
            aOctets, FCheminCompletDonnees, zk::enTDateTime(zk::THorloge::maintenant()), FEtapesLectureDonnees,
            TActionDemarrage::sans, TActionChargementDonnees::sans);
        // Reached only once the whole object is built. If its constructor throws, the catch below
        // leaves FDonnees null and the flag false, so the two stay in step.
        FDonneesLisibles = true;
    } catch (const std::exception &e) {
        ZK_TRACE(u"Aperçu illisible", QString::fromUtf8(e.what()));
        FDonnees.reset();
        FDonneesLisibles = false;
    }
}

// Defined here and not inline, because a unique_ptr can only destroy TDonneesProgramme where that
// type is complete.
TApercuDonnees::~TApercuDonnees() = default;

QString TApercuDonnees::renvoieNomFichier() const
{
    return QFileInfo(FCheminCompletDonnees).fileName();
}

QString TApercuDonnees::tailleFormatee(qint64 aOctets)
{
    // The division drops the remainder and 1 is then added, so the text never shows 0 for a size:
    // 0 and 1023 bytes give "1 Ko", 1024 bytes give "2 Ko".
    return QStringLiteral("%1 Ko").arg(aOctets / 1024 + 1);
}

QString TApercuDonnees::renvoieTailleFichierFormatee() const
{
    // lisOctets leaves a size of 0 or more. A negative one means that no bytes reached it, and the
    // size on disk is asked for instead.
    return tailleFormatee(FTaille >= 0 ? FTaille : QFileInfo(FCheminCompletDonnees).size());
}

// Returns the last actions of the collector, from its end backwards. The pointers belong to
// FDonnees, so they must not be used after this preview is destroyed. Without data the list is
// empty.
std::vector<const TActionUtilisateur *> TApercuDonnees::renvoieDernieresActions(int aNombreMaximum) const
{
    std::vector<const TActionUtilisateur *> liste;
    if (!FDonnees)
        return liste;
    std::vector<const TActionUtilisateur *> toutes;
    for (const TActionUtilisateur *a : FDonnees->actionsCollector().elements())
        toutes.push_back(a);
    // The limit applies to the actions kept, not to those examined. With A, B, C, D where C is
    // private and a limit of 2, the result is D, B. A limit of 0 or less keeps nothing.
    for (auto it = toutes.rbegin(); it != toutes.rend() && static_cast<int>(liste.size()) < aNombreMaximum; ++it)
        if (!(*it)->privee())
            liste.push_back(*it);
    return liste;
}

std::vector<TLigneApercu> TApercuDonnees::lignes(bool aModeDeveloppeur) const
{
    std::vector<TLigneApercu> l;
    // This branch must return before anything below, since FDonnees is null for an unreadable
    // file.
    if (!FDonneesLisibles) {
        l.push_back(section(QStringLiteral("Ce fichier de données est illisible")));
        const auto etapes = TEtapesLectureDonneesAssistant::enTableau(FEtapesLectureDonnees);
        // Labels and flags are paired by index, so LIBELLES_ETAPES and enTableau must keep the
        // same order and length. The labels are narrow strings with accents, hence the conversion
        // from UTF-8.
        for (int i = 0; i < TEtapesLectureDonneesAssistant::NOMBRE_ETAPES; ++i)
            l.push_back(ouiNon(QString::fromUtf8(LIBELLES_ETAPES[i]), etapes[static_cast<size_t>(i)]));
        return l;
    }
    const TBlocInformationsDebutFichier &bloc = FDonnees->blocInformations();
    l.push_back(section(QStringLiteral("Les informations générales sur cette sauvegarde")));
    if (aModeDeveloppeur)
        l.push_back(
            ligne(QStringLiteral("Date et heure de dernier démarrage"), dateHeure(bloc.dateHeureDernierDemarrage())));
    l.push_back(ligne(QStringLiteral("Date et heure de dernière sauvegarde de ce fichier"),
                      dateHeure(bloc.dateHeureDerniereSauvegarde())));
    l.push_back(
        ligne(QStringLiteral("Date et heure de création de ce fichier"), dateHeure(bloc.dateheureCreationFichier())));
    if (aModeDeveloppeur)
        l.push_back(ligne(QStringLiteral("Date et heure de démarrage de la session actuelle"),
                          dateHeure(bloc.dateHeureDemarrageActuel())));
    l.push_back(ligne(QStringLiteral("Nom de ce fichier de sauvegarde"), renvoieNomFichier()));
    l.push_back(ligne(QStringLiteral("Taille de ce fichier de sauvegarde"), renvoieTailleFichierFormatee()));
    l.push_back(ligne(QStringLiteral("Version de \"%1\" qui a créé ce fichier").arg(programme()),
                      bloc.versionProgrammeCreation()));
    l.push_back(ligne(QStringLiteral("Version de \"%1\" qui a sauvegardé ce fichier en dernier").arg(programme()),
                      bloc.derniereVersionProgramme()));
    l.push_back(ligne(QStringLiteral("Version du format de fichier utilisé par ce fichier de sauvegarde"),
                      bloc.versionFormatFichierDeDonnees()));
    // The file's mark and the library's settings are shown in developer mode only, the latter
    // under a title of their own made of the library's name.
    if (aModeDeveloppeur) {
        l.push_back(ligne(QStringLiteral("Marque du fichier de données"), bloc.marqueFichierDeDonnees()));
        const zk::TInformationsLibrairie &librairie = bloc.informationsLibrairie();
        l.push_back(section(librairie.nomLibrairie()));
        l.push_back(ligne(QStringLiteral("Version utilisée à la création du fichier"), librairie.versionLibrairie()));
        l.push_back(ouiNon(QStringLiteral("Read/Write \"Signature\""), librairie.readWriteSignature()));
        l.push_back(ouiNon(QStringLiteral("Read/Write \"Inverser chaine\""), librairie.readWriteInverserChaine()));
        l.push_back(ouiNon(QStringLiteral("Read/Write \"Utiliser décalage chaine\""),
                           librairie.readWriteUtiliserDecalageChaine()));
    }

    const auto actions = renvoieDernieresActions(NOMBRE_MAXIMUM_ACTIONS);
    const int n = static_cast<int>(actions.size());
    // The title gives the number of actions found, which may be below the maximum, and it appears
    // even when that number is 0.
    l.push_back(section(QStringLiteral("Les %1 dernières actions effectuées par l'utilisateur").arg(n)));
    for (int i = 0; i < n; ++i) {
        const TActionUtilisateur &a = *actions[static_cast<size_t>(i)];
        // A protected action keeps its row, with date and description, but its remark is left out.
        const bool protegee = a.status() == TStatusActionUtilisateur::tsaProtected;
        // The numbers go down while the list goes back: with three actions, the last one recorded
        // is n°3 and the final row is n°1.
        l.push_back(numerotee(n - i,
                              QStringLiteral("%1 - %2").arg(dateHeure(a.action().dateTime()), a.action().description()),
                              protegee ? QString() : a.action().remarque()));
    }

    if (aModeDeveloppeur) {
        l.push_back(section(QStringLiteral("L'utilisateur actif")));
        // Without an active user the title stands alone.
        if (const TUtilisateur *u = FDonnees->listeUtilisateurs().renvoieUtilisateurActif()) {
            l.push_back({TTypeLigneApercu::tlaLibelle, {}, u->nomPrenom(), {}});
            // Only the fact: the file holds a hash, and the preview never shows a password.
            l.push_back(ligne(QStringLiteral("Mot de passe"),
                              u->motDePasseDefini() ? QStringLiteral("défini") : QStringLiteral("non défini")));
        }
    }

    if (const TListeAnneesScolaires *annees = FDonnees->listeAnneesScolaires()) {
        QStringList textes = annees->renvoieListeAnneesScolairesExistantes();
        // The section appears from two school years on; a single one is left to the rows of the
        // active year.
        if (textes.size() > 1) {
            textes.sort();
            l.push_back(section(QStringLiteral("Les différentes années scolaires dans le fichier")));
            for (const QString &t : textes)
                l.push_back({TTypeLigneApercu::tlaLibelle, {}, t, {}});
        }
    }
    ajouteLignesAnneeScolaire(l);
    return l;
}

// Adds to l one of three endings: the start assistant's steps when there is no school year, a
// single row while the assistant's message is still to be shown, or the full description of the
// year. FDonnees must not be null, which lignes() ensures by returning early for an unreadable
// file.
void TApercuDonnees::ajouteLignesAnneeScolaire(std::vector<TLigneApercu> &l) const
{
    const TAnneeScolaire *annee = FDonnees->anneeScolaire();
    const TAssistantDemarrage *assistant = FDonnees->assistantDemarrage();
    if (!annee) {
        // With neither a year nor an assistant, no row is added.
        if (!assistant)
            return;
        l.push_back(section(QStringLiteral("L'Assistant de démarrage")));
        // Steps are numbered from 1, hence the inclusive upper bound.
        for (int i = 1; i <= TAssistantDemarrage::NOMBRE_ETAPES; ++i)
            l.push_back(
                ligne(QStringLiteral("Étape n°%1 - %2").arg(i).arg(TAssistantDemarrage::titreEtape(i)),
                      assistant->etapeValidee(i) ? QStringLiteral("Validée") : QStringLiteral("Pas encore validée")));
        l.push_back(ouiNon(QStringLiteral("Assistant de démarrage clôturé"), assistant->valide()));
        return;
    }
    if (assistant && assistant->afficherMessageInformationsApresValidation()) {
        l.push_back(section(QStringLiteral("Assistant de démarrage")));
        // The value is a constant because this branch is taken only while the message is still
        // due, so it can't have been hidden yet. The return then leaves out the year's own rows,
        // even though the year exists.
        l.push_back(ouiNon(QStringLiteral("Message d'informations d'après Assistant de démarrage masqué"), false));
        return;
    }
    const QString texte = annee->chaine();
    l.push_back(section(QStringLiteral("L'année scolaire actuellement active")));
    l.push_back({TTypeLigneApercu::tlaLibelle, {}, texte, {}});

    const TOrganisationSemaine &organisation = annee->organisationHebdomadaire();
    l.push_back(section(QStringLiteral("L'organisation hebdomadaire en %1").arg(texte)));
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jour);
        // A day needs both the worked flag and a time slot. The pointer is tested here because its
        // hours are read just below.
        if (!organisation.jourTravaille(jour) || !plage)
            continue;
        l.push_back(ligne(QStringLiteral("%1 est travaillé").arg(zk::TJoursAssistant::renvoieJour(jour, true)),
                          QStringLiteral("%1 à %2").arg(plage->heureDeDebutFormatee(), plage->heureDeFinFormatee())));
    }
    // The boarding nights are read from the same organisation, day by day, and the title appears
    // even if no day has a night.
    if (organisation.internat()) {
        l.push_back(section(QStringLiteral("L'internat en %1").arg(texte)));
        for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
            const auto jour = static_cast<zk::TJours>(j);
            if (organisation.nuitInternat(jour))
                l.push_back({TTypeLigneApercu::tlaLibelle,
                             {},
                             QStringLiteral("Une nuit le %1").arg(zk::TJoursAssistant::renvoieJour(jour, false)),
                             {}});
        }
    }
    const int plannings = annee->renvoieNombrePlanningsHebdomadaires();
    // The list is shown from two plannings on. The active one has its own section below, so with
    // several it can appear twice.
    if (plannings > 1) {
        l.push_back(section(QStringLiteral("Les différents plannings hebdomadaires en %1").arg(texte)));
        for (int i = 0; i < plannings; ++i) {
            const TPlanningHebdomadaire *p = annee->renvoiePlanningHebdomadaire(i);
            l.push_back(ligne(p->intitule(), p->commentaire()));
        }
    }
    // No section is added when no planning is active.
    if (const TPlanningHebdomadaire *actif = annee->renvoiePlanningHebdomadaireActif()) {
        l.push_back(section(QStringLiteral("Le planning hebdomadaire actuellement actif en %1").arg(texte)));
        l.push_back(ligne(actif->intitule(), actif->commentaire()));
    }
    l.push_back(section(QStringLiteral("Le semainier de travail a été créé en %1").arg(texte)));
    l.push_back(
        {TTypeLigneApercu::tlaLibelle, {}, annee->semainierCree() ? QStringLiteral("Oui") : QStringLiteral("Non"), {}});

    l.push_back(section(QStringLiteral("La liste des postes \"Vie Scolaire\" en %1").arg(texte)));
    QStringList postes;
    // The entry that stands for no post is left out, so it gets neither a row nor a number.
    for (const TPosteVieScolaire *p : annee->listeDesPostes().elements())
        if (!TListePostes::aucunPoste(*p))
            postes << p->intitule();
    std::sort(postes.begin(), postes.end(),
              [](const QString &a, const QString &b) { return compareTextesSansCasse(a, b) < 0; });
    // The numbers are positions after sorting, starting at 1, and not identifiers of the posts.
    for (int i = 0; i < postes.size(); ++i)
        l.push_back(numerotee(i + 1, postes.at(i), {}));

    l.push_back(section(QStringLiteral("La liste des AED en %1").arg(texte)));
    std::vector<const TSurveillant *> aed;
    for (const TSurveillant *s : annee->equipe().elements())
        aed.push_back(s);
    // Pointers are sorted, so the team itself keeps its order. Stability leaves AED whose names
    // compare equal in the order of the team.
    std::stable_sort(aed.begin(), aed.end(), [](const TSurveillant *a, const TSurveillant *b) {
        return compareTextesSansCasse(a->nomPrenom(), b->nomPrenom()) < 0;
    });
    for (size_t i = 0; i < aed.size(); ++i) {
        // An AED without a current contract is still listed, with a share of 0. The second percent
        // sign of the pattern is plain text: a share of 50 gives "50%".
        const TContrat *contrat = aed[i]->contratActuel();
        l.push_back(numerotee(static_cast<int>(i) + 1, aed[i]->nomPrenom(),
                              QStringLiteral("%1%").arg(contrat ? contrat->quotite() : 0)));
    }
}

} // namespace thrx
