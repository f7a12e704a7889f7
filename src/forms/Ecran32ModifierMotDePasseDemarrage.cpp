/*
 * Lets the active user set or change the start-up password in a modal form. The form only decides
 * when Validate can be pressed, from whether the fields are filled; the entry function checks the
 * current password after validation and reopens the same form when it is wrong. Only after that
 * check is the new password handed to the user object, which the form holds by reference.
 */
#include "src/forms/Ecran32ModifierMotDePasseDemarrage.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/TitresFenetres.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/TFormHelper.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

namespace thrx {

TFormCreerModifierMotDePasse::TFormCreerModifierMotDePasse(QWidget *aOwner, TUtilisateur &aUtilisateur,
                                                           const TCommandLine *aCommandLine)
    : QDialog(aOwner), FUtilisateurCourant(aUtilisateur)
{
    ZK_TRACE_ROUTINE("TFormCreerModifierMotDePasse.Create");
    setObjectName(QStringLiteral("Ecran32ModifierMotDePasseDemarrage"));
    FHelper = creeFormHelper(this, titreFenetre(66, aCommandLine),
                             renvoieURLPageAide(QStringLiteral("17_03_modifier_mot_de_passe_demarrage.php")));
    auto *disposition = new QFormLayout(FHelper->panneauPrincipal());
    disposition->setContentsMargins(15, 15, 15, 15);
    // Created without a parent: addRow() places the field in the panel, which then owns it.
    FEdtMotDePasseActuel = new QLineEdit;
    FEdtMotDePasseActuel->setObjectName(QStringLiteral("edtMotDePasseActuel"));
    FEdtMotDePasseActuel->setMaxLength(LONGUEUR_MAXIMALE_MOT_DE_PASSE);
    FEdtMotDePasseActuel->setEchoMode(QLineEdit::Password);
    // With no password set there is nothing to ask: the field is locked and stays empty, which
    // gererGUI accepts in that case.
    FEdtMotDePasseActuel->setEnabled(aUtilisateur.motDePasseDefini());
    FEdtMotDePasseActuel->setPlaceholderText(aUtilisateur.motDePasseDefini() ? QString()
                                                                             : QStringLiteral("Aucun mot de passe"));
    disposition->addRow(QStringLiteral("Mot de passe actuel"), FEdtMotDePasseActuel);
    FEdtNouveauMotDePasse = new QLineEdit;
    FEdtNouveauMotDePasse->setObjectName(QStringLiteral("edtNouveauMotDePasse"));
    // The limit counts what is typed, outer blanks included, so the trimmed password cannot exceed
    // it.
    FEdtNouveauMotDePasse->setMaxLength(LONGUEUR_MAXIMALE_MOT_DE_PASSE);
    FEdtNouveauMotDePasse->setEchoMode(QLineEdit::Password);
    FEdtNouveauMotDePasse->setPlaceholderText(
        QStringLiteral("%1 caractères maximum").arg(LONGUEUR_MAXIMALE_MOT_DE_PASSE));
    disposition->addRow(QStringLiteral("Nouveau mot de passe"), FEdtNouveauMotDePasse);
    connect(FEdtNouveauMotDePasse, &QLineEdit::textChanged, this, &TFormCreerModifierMotDePasse::gererGUI);
    // The current password is checked once, at validation: hashing on each key would lag.
    connect(FEdtMotDePasseActuel, &QLineEdit::textChanged, this, &TFormCreerModifierMotDePasse::gererGUI);
    FHelper->configurerAffichage();
    // Called by hand because no textChanged has fired yet; it leaves Validate disabled while the
    // fields are empty.
    gererGUI();
    resize(519, 180);
    FEdtNouveauMotDePasse->setFocus();
}

// Tests only that the current password is filled in, not that it is right. With a password set, an
// empty current field keeps Validate disabled; a new password of three spaces trims to nothing and
// does the same.
void TFormCreerModifierMotDePasse::gererGUI()
{
    const bool actuelSaisi = !FUtilisateurCourant.motDePasseDefini() || !FEdtMotDePasseActuel->text().isEmpty();
    FHelper->boutonValider()->setEnabled(actuelSaisi && !FEdtNouveauMotDePasse->text().trimmed().isEmpty());
}

// Checks nothing itself: the caller must have verified the current password first.
void TFormCreerModifierMotDePasse::applique()
{
    FUtilisateurCourant.setMotDePasse(FEdtNouveauMotDePasse->text().trimmed());
}

bool afficheEcran32ModifierMotDePasseDemarrage(QWidget *aOwner, TActionsCollector *aCollector,
                                               TUtilisateur &aUtilisateur, const TCommandLine *aCommandLine)
{
    ZK_TRACE_ROUTINE("afficheEcran32ModifierMotDePasseDemarrage");
    TFormCreerModifierMotDePasse form(aOwner, aUtilisateur, aCommandLine);
    constexpr int ACTION_AFFICHER_ECRAN32 = 212;
    // Recorded before the loop, so reopening after a wrong password does not count as another
    // opening.
    if (aCollector)
        aCollector->collectActionPublique(ACTION_AFFICHER_ECRAN32, QString());
    while (form.exec() == QDialog::Accepted) {
        // The first test spares a user without a password the verification.
        if (!aUtilisateur.motDePasseDefini() || aUtilisateur.verifieMotDePasse(form.edtMotDePasseActuel()->text())) {
            form.applique();
            return true;
        }
        zk::afficheErreur(QStringLiteral("Le mot de passe actuel saisi n'est pas le bon."));
        // Clearing fires textChanged, so Validate is disabled until the password is typed again.
        // The new password stays in its field for the next attempt.
        form.edtMotDePasseActuel()->clear();
    }
    return false;
}

} // namespace thrx
