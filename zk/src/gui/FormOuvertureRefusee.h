#pragma once
// The box shown when the desktop refuses to open an address, a file or a folder (no browser,
// no viewer, a locked-down session): it says so and shows the address, selectable and with a
// button that copies it, so that the user can paste it elsewhere.
#include "zk/src/gui/TLabelChemins.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zk {

enum class TGenreAdresse { adresse, chemin };

class TFormOuvertureRefusee : public QDialog
{
    Q_OBJECT
public:
    TFormOuvertureRefusee(QWidget *aOwner, const QString &aMessage, const QString &aAdresse, TGenreAdresse aGenre);

    TLabelChemins *lblMessage() const { return FMessage; }
    QLineEdit *edtAdresse() const { return FAdresse; }
    QPushButton *btnCopier() const { return FCopier; }
    QPushButton *btnFermer() const { return FFermer; }
    QLabel *lblCopiee() const { return FCopiee; }

private:
    TLabelChemins *FMessage;
    QLineEdit *FAdresse;
    QPushButton *FCopier;
    QPushButton *FFermer;
    QLabel *FCopiee;
};

} // namespace zk
