#pragma once
// The error viewer: an error object shown in an HTML panel, what failed, why, who reported
// it and the underlying message. Return and Escape close it.
#include "zk/src/classes/TErreur.h"

#include <QDialog>
#include <QStringList>

namespace zk {

class THtPanel;
class TFormHelper;

class TFormVoirErreur : public QDialog
{
    Q_OBJECT
public:
    TFormVoirErreur(QWidget *aOwner, const QString &aNomProgramme, const TErreur &aErreur);

    THtPanel *pnlDescription() const { return FPanneau; }
    TFormHelper *helper() const { return FHelper; }
    // The panel's HTML (inside the body), built from the error.
    static QString html(const QString &aNomProgramme, const TErreur &aErreur);
    // The texts the panel's width is measured on.
    static QStringList lignesMesurees(const QString &aNomProgramme, const TErreur &aErreur);

private:
    const TErreur &FErreur;
    QString FNomProgramme;
    THtPanel *FPanneau;
    TFormHelper *FHelper;
};

// False at once for an error without code; else shows the viewer and returns true when
// it was closed with OK.
bool voirErreur(QWidget *aOwner, const QString &aNomProgramme, const TErreur &aErreur);

} // namespace zk
