#pragma once
// The announcement of a new version with its release notes. The notes come from the
// network: they are shown as escaped text, their web addresses made links that open only
// for http, https and mailto (the HTML panel's rule).
#include "zk/src/Types.h"

#include <QDialog>

class QCheckBox;

namespace zk {

class THtPanel;
class TFormHelper;

class TFormNouvelleVersionDisponible : public QDialog
{
    Q_OBJECT
public:
    TFormNouvelleVersionDisponible(QWidget *aOwner, const QString &aCaption, const TVersionINF &aVersion,
                                   const QString &aNumeroVersionActuelle, bool aVerifierAuDemarrage);

    THtPanel *pnlReleaseNotes() const { return FPanneau; }
    QCheckBox *cbNePlusVerifier() const { return FCase; }
    TFormHelper *helper() const { return FHelper; }

    // The panel's HTML (inside the body).
    static QString html(const TVersionINF &aVersion, const QString &aNumeroVersionActuelle);
    // Plain text as HTML: escaped, line breaks kept, http, https and mailto addresses made links.
    static QString texteEnHtml(const QString &aTexte);

private:
    TVersionINF FVersionINF;
    THtPanel *FPanneau;
    QCheckBox *FCase;
    TFormHelper *FHelper;
};

// True when the user chose "Télécharger"; aVerifierAuDemarrage becomes the opposite of
// the check box.
bool afficheNouvelleVersionDisponible(QWidget *aOwner, const QString &aCaption, const TVersionINF &aVersion,
                                      const QString &aNumeroVersionActuelle, bool &aVerifierAuDemarrage);

} // namespace zk
