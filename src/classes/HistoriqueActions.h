#pragma once
// The rows of the action history (screen 13): the journal's actions that match a category
// and a text, newest first, at most the journal's maximum, and the status line above them.
#include "src/classes/modele/Enumerations.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace thrx {

class TDonneesProgramme;

struct TLigneHistoriqueActions
{
    QString FNumero;      // "n° %d", the newest the highest
    QDateTime FDateHeure; // local
    QString FCategorie;   // "Neutre", "GUI" or "Données"
    QString FUtilisateur; // empty for an action without user
    QString FIdentifiant; // "#%d" with the code's absolute value
    QString FDescription;
    QString FRemarque;
    bool FSessionCourante = false; // recorded since the program last started
};

// "1 seule action est collectée" or "%d actions sont collectées au maximum", followed by
// " (collecte suspendue)" when the journal does not record.
QString statutHistoriqueActions(int aNombreMaximumActionsCollectees, bool aCollecterActions);

// aTexte in capitals, without its accents and its surrounding blanks: what the filter
// compares.
QString texteRechercheHistorique(const QString &aTexte);

// The actions of aCategorie (tcaToutes: the three categories) whose description or
// trimmed remark holds the trimmed filter, case and accents ignored; the newest
// aNombreMaximum of them, newest first.
std::vector<TLigneHistoriqueActions> lignesHistoriqueActions(const TDonneesProgramme &aDonnees, const QString &aFiltre,
                                                             TCategoriesActions aCategorie, int aNombreMaximum);

} // namespace thrx
