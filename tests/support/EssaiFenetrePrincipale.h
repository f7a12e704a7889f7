#pragma once
// The fixture of the main-window tests: a temporary data folder, its data file's path, and
// a run on it whose yes/no questions are recorded and answered with FReponse.
//
// Header-only: include it from any test of the interface.
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace testsupport {

class EssaiFenetrePrincipale : public ::testing::Test
{
protected:
    void SetUp() override { initialiseApparenceProgramme(); }

    QString dossierDonnees() const { return FDossier.racine() + QStringLiteral("/donnees"); }
    QString fichierDonnees() const { return dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"); }
    std::unique_ptr<thrx::TFormPrincipale> lance(const QStringList &aAutres = {})
    {
        auto f = lanceFenetrePrincipale(argumentsProgramme(dossierDonnees(), aAutres));
        f->setConfirmation([this](const QString &aTexte) {
            FQuestions << aTexte;
            return FReponse;
        });
        return f;
    }

    DossierTemporaire FDossier;
    QStringList FQuestions;
    bool FReponse = true;
};

} // namespace testsupport
