#pragma once
// The main window on a temporary data folder: the large fixture year written as the data
// file, and the start-up of a run on that folder, as the program makes it (the trace log
// left alone).
//
// Header-only: include it from any test or benchmark program of the interface.
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/MenusFenetrePrincipale.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/Exception.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace testsupport {

// The bytes of a data file holding a fixture year made with aOptions, its wizard done and its
// information message dismissed (the tabs show at once).
inline QByteArray fichierDonneesAnneeFactice(const TOptionsAnneeScolaireFactice &aOptions)
{
    auto liste = std::make_unique<thrx::TListeAnneesScolaires>();
    liste->ajoute(anneeScolaireFactice(aOptions), true);
    liste->activeAnneeScolaire(annee_factice::ANNEE);
    thrx::TDonneesProgramme donnees(45900.5);
    donnees.initialiseAssistantDemarrage(*annee_factice::identite());
    donnees.assistantDemarrage()->setValide(true);
    donnees.assistantDemarrage()->setAfficherMessageInformationsApresValidation(false);
    donnees.installeListeAnneesScolaires(std::move(liste));
    // The start-up dialogs and messages that would stop a test: the tips, the update check
    // (never a request from the tests' machine) and the resolution alert.
    thrx::TParametresApplicationDemarrage &demarrage = *donnees.parametresApplication().demarrage();
    demarrage.setAfficherConseils(false);
    demarrage.setVerifierNouvelleVersion(false);
    demarrage.setAfficherMessageAvertissementResolution(false);
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + QStringLiteral("/donnees.hrxdonnees");
    donnees.sauve(fichier, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                  thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans, thrx::DECALAGE_FICHIER_ACTIONS,
                  thrx::TEmplacementsFichiers(dossier.path()));
    QFile f(fichier);
    zk::Assert(f.open(QIODevice::ReadOnly), QStringLiteral("Fichier factice illisible"));
    return f.readAll();
}

// The same for the large fixture year (aLeger false) or for a light one (a few AED, posts and
// plannings, its board and events as in the large one), made once per options. The light one
// serves the tests that start the program again and again in child processes: what they check
// is what becomes of the file and what each run says, which a whole year, read, backed up and
// written at every run under the sanitizers, only makes longer.
inline const QByteArray &fichierDonneesFactice(bool aAvecSemainier = true, bool aLeger = false)
{
    static std::map<std::pair<bool, bool>, QByteArray> fichiers;
    const std::pair<bool, bool> cle{aAvecSemainier, aLeger};
    auto it = fichiers.find(cle);
    if (it != fichiers.end())
        return it->second;
    TOptionsAnneeScolaireFactice options;
    options.avecSemainier = aAvecSemainier;
    if (aLeger) {
        options.nombreAED = 8;
        options.nombrePostes = 6;
        options.nombrePlannings = 3;
    }
    return fichiers[cle] = fichierDonneesAnneeFactice(options);
}

inline const QByteArray &fichierDonneesFacticeLeger(bool aAvecSemainier = true)
{
    return fichierDonneesFactice(aAvecSemainier, true);
}

// A data folder aNom ("donnees" unless told) under aRacine holding aAnnee (the large fixture year
// unless told); its path.
inline QString dossierDonneesFactice(const QString &aRacine, const QString &aNom = QStringLiteral("donnees"),
                                     const QByteArray &aAnnee = fichierDonneesFactice())
{
    const QString donnees = aRacine + QLatin1Char('/') + aNom;
    QDir().mkpath(donnees);
    QFile f(donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
    if (!f.open(QIODevice::WriteOnly) || f.write(aAnnee) != aAnnee.size())
        throw zk::Exception(QStringLiteral("Impossible d'écrire le fichier de données factice dans %1").arg(donnees));
    return donnees;
}

inline QString dossierDonneesFacticeLeger(const QString &aRacine, const QString &aNom = QStringLiteral("donnees"))
{
    return dossierDonneesFactice(aRacine, aNom, fichierDonneesFacticeLeger());
}

// The title of the active planning in the data file aFichier, as a run reads it; empty when
// the file cannot be read. Bytes read before in this process, through a path with no link on its
// way (the read refuses some links), answer as they did: a whole year takes seconds to read under
// the sanitizers, and the tests read the same copies again and again.
inline QString titrePlanningActifFichier(const QString &aFichier)
{
    const auto lis = [&aFichier] {
        try {
            thrx::TEtapesLectureDonnees etapes;
            thrx::TDonneesProgramme d(aFichier, 46000.5, etapes, thrx::TActionDemarrage::sans,
                                      thrx::TActionChargementDonnees::sans);
            return d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->intitule();
        } catch (const std::exception &) {
            return QString();
        }
    };
    const auto empreinte = [&aFichier]() -> std::optional<QByteArray> {
        const QFileInfo info(aFichier);
        QFile f(aFichier);
        if (!info.isFile() || info.canonicalFilePath() != info.absoluteFilePath() || !f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    static std::map<QByteArray, QString> titres;
    const std::optional<QByteArray> avant = empreinte();
    if (!avant)
        return lis();
    if (const auto it = titres.find(*avant); it != titres.end())
        return it->second;
    const QString titre = lis();
    // Kept only when the file is still the one hashed: a run may be writing it.
    if (empreinte() == avant)
        titres.emplace(*avant, titre);
    return titre;
}

// A fixture year (aAnnee, the large one unless told) as another program would leave it: its
// active planning named aTitre.
inline QByteArray anneeIntitulee(const QString &aTitre, const QByteArray &aAnnee = fichierDonneesFactice())
{
    thrx::TEtapesLectureDonnees etapes;
    thrx::TDonneesProgramme d(aAnnee, QStringLiteral("autre"), 45900.5, etapes,
                              thrx::TActionDemarrage::sans, thrx::TActionChargementDonnees::sans);
    d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(aTitre);
    return d
        .serialise(QStringLiteral("autre"), thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                   thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans, thrx::DECALAGE_FICHIER_ACTIONS,
                   thrx::TEmplacementsFichiers())
        .FOctets;
}

// Another year of the size of the year in aFichier: that year read, its active planning named
// aTitre, with letters added or taken off until it weighs as much, written again as a run writes it.
inline QByteArray anneeDeMemeTaille(const QString &aFichier, const QString &aTitre)
{
    thrx::TEtapesLectureDonnees etapes;
    thrx::TDonneesProgramme d(aFichier, 46000.5, etapes, thrx::TActionDemarrage::sans,
                              thrx::TActionChargementDonnees::sans);
    const auto annee = [&](const QString &aIntitule) {
        d.anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(aIntitule);
        return d
            .serialise(aFichier, thrx::DECALAGE_FICHIER_DONNEES, thrx::TActionQuitterProgramme::sans,
                       thrx::TActionSauverDonnees::sans, thrx::TFichierBinaireActions::sans,
                       thrx::DECALAGE_FICHIER_ACTIONS, thrx::TEmplacementsFichiers())
            .FOctets;
    };
    const qint64 taille = QFileInfo(aFichier).size();
    QString titre = aTitre;
    QByteArray octets = annee(titre);
    const qint64 parLettre = annee(titre + QLatin1Char('x')).size() - octets.size();
    const qint64 ecart = taille - octets.size();
    if (parLettre > 0 && ecart % parLettre == 0 && titre.size() + ecart / parLettre > 0) {
        titre = ecart > 0 ? titre + QString(ecart / parLettre, QLatin1Char('x'))
                          : titre.left(titre.size() + ecart / parLettre);
        octets = annee(titre);
    }
    return octets;
}

// aOctets renamed over aFichier, as a sync client or a restore does: another file at its place.
inline void remplaceParRenommage(const QString &aFichier, const QByteArray &aOctets)
{
    ecrireOctets(aFichier + QStringLiteral(".synchro"), aOctets);
    ASSERT_EQ(::rename(QFile::encodeName(aFichier + QStringLiteral(".synchro")).constData(),
                       QFile::encodeName(aFichier).constData()),
              0);
}

// The arguments of a run on aDossier, the program's name first.
// Changes the data as an edit would: the active planning's title, one data action.
inline void modifieTitrePlanningActif(thrx::TFormPrincipale &aFenetre, const QString &aTitre)
{
    aFenetre.donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->setIntitule(aTitre);
    aFenetre.donnees()->actionsCollector().actionAjouterAnneeScolaire(QStringLiteral("2026/2027"));
    ASSERT_TRUE(aFenetre.donnees()->donneesModifiees(true));
}

inline QStringList argumentsProgramme(const QString &aDossier, const QStringList &aAutres = {})
{
    return QStringList{QStringLiteral("Horaxis"), QStringLiteral("-rr"), aDossier} + aAutres;
}

// A run's start-up on those arguments, the window not shown yet.
inline std::unique_ptr<thrx::TFormPrincipale> lanceFenetrePrincipale(const QStringList &aArguments)
{
    QString erreur;
    auto demarrage = thrx::prepareDemarrage(aArguments, thrx::TInitialisationLibrairie::sans, erreur);
    zk::Assert(demarrage != nullptr, erreur);
    auto fenetre = std::make_unique<thrx::TFormPrincipale>(std::move(demarrage));
    // The offscreen screen is smaller than the program's minimum: a new data file (whose
    // settings ask for the alert) would stop the test on it. The tests of the alert put
    // the program's opener back (demarrage().ouvreursParDefaut).
    fenetre->demarrage().ouvreurs().alerteResolution = [] {};
    return fenetre;
}

} // namespace testsupport
