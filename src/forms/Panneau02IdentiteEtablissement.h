#pragma once
// The first panel of a new data file: the school's identity (académie, department,
// establishment), which the set-up wizard needs before its first step (the zone and the
// first month of the year come from the académie).
#include "src/classes/readWrite/IdentiteEtablissement.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace thrx {

class TPanelIdentiteEtablissement : public QWidget
{
    Q_OBJECT
public:
    // Its width when the window has room.
    static constexpr int LARGEUR = 640;

    // aCallbackValidation receives the identity entered.
    TPanelIdentiteEtablissement(QWidget *aParent,
                                std::function<void(const TIdentiteEtablissement &)> aCallbackValidation);

    // The identity the fields describe; nullptr (and the reason in aErreur) while a field
    // is missing or wrong.
    std::unique_ptr<TIdentiteEtablissement> identite(QString &aErreur) const;
    void valide();

    QComboBox *cbbAcademie() const { return FAcademie; }
    QLineEdit *edtDepartement() const { return FDepartement; }
    QSpinBox *spnCodeDepartement() const { return FCodeDepartement; }
    QComboBox *cbbType() const { return FType; }
    QLineEdit *edtNom() const { return FNom; }
    QLineEdit *edtEmail() const { return FEmail; }
    QPushButton *btnValider() const { return FValider; }

private:
    std::function<void(const TIdentiteEtablissement &)> FCallbackValidation;
    QComboBox *FAcademie;
    QLineEdit *FDepartement;
    QSpinBox *FCodeDepartement;
    QComboBox *FType;
    QLineEdit *FNom;
    QLineEdit *FEmail;
    QPushButton *FValider;
};

} // namespace thrx
