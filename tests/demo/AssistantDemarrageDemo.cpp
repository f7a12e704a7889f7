// Demo of the set-up wizard, outside the product: the start-up wizard on a data folder, with
// the program's own steps 1 to 3 (screens 5, 6, 7). Steps 4 to 6 are not built yet: they
// ask whether to fill their step with sample data. The data file is read when the folder
// holds one and saved at exit, so an interrupted wizard resumes where it stopped.
//
//     assistant_demarrage_demo [folder] [--etranger]
// Without a folder a new one is made in the temporary folder (its path is printed).
// --etranger: a French school abroad (the month of the "Vie Scolaire" start is chosen).
#include "src/classes/CommandLine.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/interface/IconesTheme.h"
#include "src/interface/RoutinesFormulaires.h"
#include "tests/support/AssistantFactice.h"

#include "zk/src/classes/THorloge.h"
#include "zk/src/gui/Polices.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace thrx;

namespace {

// The display area of the main window, with the panel it shows.
class ZoneAffichage : public QWidget
{
public:
    QPointer<QWidget> panneau;
};

class FenetreDemo : public QMainWindow
{
public:
    FenetreDemo(const QString &aDossier, bool aEtranger)
    {
        FCommandLine.RepertoireRacine = aDossier;
        FFichier = renvoieNomFichierDonnees(TEmplacementsFichiers(&FCommandLine));
        const zk::TDateTime maintenant = zk::enTDateTime(zk::THorloge::maintenant());
        if (QFileInfo::exists(FFichier)) {
            TEtapesLectureDonnees etapes;
            FDonnees = std::make_unique<TDonneesProgramme>(FFichier, maintenant, etapes, TActionDemarrage::avec,
                                                           TActionChargementDonnees::avec);
        } else {
            FDonnees = std::make_unique<TDonneesProgramme>(maintenant);
            FDonnees->initialiseAssistantDemarrage(aEtranger ? *testsupport::identiteEtranger()
                                                             : *testsupport::annee_factice::identite());
        }
        FDispatcher = std::make_unique<TEvenementsDispatcher>(FDonnees->actionsCollector());
        setWindowTitle(QStringLiteral("Assistant de démarrage - démonstration (%1)").arg(aDossier));
        auto *zone = new ZoneAffichage;
        QPalette pal = zone->palette();
        pal.setColor(QPalette::Window, QColor(0xF0, 0xF8, 0xFF));
        zone->setPalette(pal);
        zone->setAutoFillBackground(true);
        setCentralWidget(zone);
        FZone = zone;
        resize(1200, 800);
        if (FDonnees->assistantDemarrage() && FDonnees->assistantDemarrage()->valide())
            montreFin();
        else
            montreAssistant();
    }

    ~FenetreDemo() override
    {
        if (!FDonnees->donneesModifiees(false))
            return;
        try {
            FDonnees->sauve(FFichier, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec,
                            TActionSauverDonnees::avec, TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS,
                            TEmplacementsFichiers(&FCommandLine));
            std::printf("Données sauvées dans %s\n", qPrintable(FFichier));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "Echec de la sauvegarde : %s\n", e.what());
        }
    }

private:
    // Steps 4 to 6 come with their own screens later: here they take sample data.
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreurs()
    {
        TPanelAssistantDemarrage::TOuvreursEtapes o;
        for (int n = 4; n <= 6; ++n)
            o[static_cast<std::size_t>(n - 1)] = [this, n](TAssistantDemarrage &a) {
                const auto r = QMessageBox::question(
                    this, QStringLiteral("Démonstration"),
                    QStringLiteral("L'écran de l'étape n°%1 n'existe pas encore. Valider cette étape avec des "
                                   "données d'exemple ?")
                        .arg(n));
                if (r != QMessageBox::Yes)
                    return false;
                testsupport::valideEtape(a, n);
                return true;
            };
        return o;
    }

    void montreAssistant()
    {
        auto *panneau = new TPanelAssistantDemarrage(FZone, this, *FDispatcher, FDonnees->actionsCollector(), *FDonnees,
                                                     &FCommandLine, ouvreurs(), [this] { valide(); });
        FZone->panneau = panneau;
    }

    void valide()
    {
        // The panel runs this routine: it goes once the routine has returned.
        if (FZone->panneau)
            FZone->panneau->deleteLater();
        if (!FDonnees->appliqueAssistantDemarrage()) {
            zk::afficheErreur(QStringLiteral("L'année scolaire n'a pas pu être créée."));
            return;
        }
        montreFin();
    }

    void montreFin()
    {
        auto *panneau = new TPanelApresAssistantDemarrage(
            FZone, this,
            [this] {
                FDonnees->assistantDemarrage()->setAfficherMessageInformationsApresValidation(false);
                FDonnees->actionsCollector().actionMasquerMessageInformationsApresAssistant();
                if (FZone->panneau)
                    FZone->panneau->hide();
                auto *fin =
                    new QLabel(QStringLiteral("Fin de la démonstration : l'année scolaire %1 est créée.")
                                   .arg(FDonnees->anneeScolaire() ? FDonnees->anneeScolaire()->chaine() : QString()),
                               FZone);
                fin->adjustSize();
                fin->show();
                FZone->panneau = fin;
                garderCentreDansParent(fin);
            },
            true);
        FZone->panneau = panneau;
    }

    TCommandLine FCommandLine;
    QString FFichier;
    std::unique_ptr<TDonneesProgramme> FDonnees;
    std::unique_ptr<TEvenementsDispatcher> FDispatcher;
    ZoneAffichage *FZone = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zk::chargeTraductionsQt(app);
    zk::installeSubstitutionsPolices();
    initialiseThemeIcones();

    QString dossier;
    bool etranger = false;
    for (const QString &a : app.arguments().mid(1)) {
        if (a == QLatin1String("--etranger"))
            etranger = true;
        else
            dossier = a;
    }
    if (dossier.isEmpty()) {
        QTemporaryDir temporaire(QDir::tempPath() + QStringLiteral("/horaxis-assistant-XXXXXX"));
        temporaire.setAutoRemove(false);
        dossier = temporaire.path();
    }
    QDir().mkpath(dossier);
    std::printf("Dossier de données : %s\n", qPrintable(dossier));

    FenetreDemo fenetre(dossier, etranger);
    fenetre.show();
    return app.exec();
}
