/*
 * Turns the journal's recorded actions into display rows and words the status line shown with
 * them. The filter and the texts it is compared with go through the same normalisation, which is
 * what makes the match blind to case and accents. Rows are then read from the end of the matches,
 * so newest first relies on the journal giving its actions oldest first.
 */
#include "src/classes/HistoriqueActions.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"

#include "zk/src/DateTime.h"

#include <cstdlib>

namespace thrx {

QString statutHistoriqueActions(int aNombreMaximumActionsCollectees, bool aCollecterActions)
{
    // Only exactly 1 takes the singular; 0 gives "0 actions sont collectées au maximum".
    const QString phrase =
        aNombreMaximumActionsCollectees == 1
            ? QStringLiteral("1 seule action est collectée")
            : QStringLiteral("%1 actions sont collectées au maximum").arg(aNombreMaximumActionsCollectees);
    return aCollecterActions ? phrase : QStringLiteral("%1 (collecte suspendue)").arg(phrase);
}

QString texteRechercheHistorique(const QString &aTexte)
{
    // Decomposition splits an accented letter into its base letter and a combining mark, which the
    // loop then drops: " Été " becomes "ETE".
    const QString decompose = aTexte.trimmed().normalized(QString::NormalizationForm_KD);
    QString sans;
    sans.reserve(decompose.size());
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            sans.append(c);
    return sans.toUpper();
}

std::vector<TLigneHistoriqueActions> lignesHistoriqueActions(const TDonneesProgramme &aDonnees, const QString &aFiltre,
                                                             TCategoriesActions aCategorie, int aNombreMaximum)
{
    const QString filtre = texteRechercheHistorique(aFiltre);
    std::vector<const TActionUtilisateur *> retenues;
    // The journal's own query for the category; the text is matched here, accents aside.
    for (const TActionUtilisateur *a : aDonnees.actionsCollector().renvoieActions(QString(), aCategorie)) {
        const QString remarque = texteRechercheHistorique(a->action().remarque());
        // An empty filter keeps every action of the category, whatever its texts.
        if (filtre.isEmpty() || texteRechercheHistorique(a->action().description()).contains(filtre) ||
            (!remarque.isEmpty() && remarque.contains(filtre)))
            retenues.push_back(a);
    }
    // A negative maximum counts as 0 and gives no rows. With 5 matches and a maximum of 3, n is 3
    // and the loop reads indexes 4, 3 and 2, numbered 3, 2 and 1.
    const int n = std::min(static_cast<int>(retenues.size()), std::max(aNombreMaximum, 0));
    std::vector<TLigneHistoriqueActions> lignes;
    lignes.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TActionUtilisateur &a = *retenues[retenues.size() - 1 - static_cast<size_t>(i)];
        const int numero = a.action().numeroUnique();
        TLigneHistoriqueActions l;
        // A rank among the rows returned, not an identity: the same action can change number with
        // the filter or the maximum.
        l.FNumero = QStringLiteral("n° %1").arg(n - i);
        l.FDateHeure = zk::enQDateTime(a.action().dateTime());
        l.FCategorie = TActionAssistant::renvoieDescription(TActionAssistant::renvoieCategorieAction(numero));
        // An identifier no longer found in the user list leaves the name empty, as for an action
        // without user.
        if (a.utilisateurId() != -1)
            if (const TUtilisateur *u = aDonnees.listeUtilisateurs().objetParId(a.utilisateurId()))
                l.FUtilisateur = u->nomPrenom();
        l.FIdentifiant = QStringLiteral("#%1").arg(std::abs(numero));
        l.FDescription = a.action().description();
        l.FRemarque = a.action().remarque();
        l.FSessionCourante = a.sessionCourante();
        lignes.push_back(std::move(l));
    }
    return lignes;
}

} // namespace thrx
