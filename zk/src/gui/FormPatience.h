#pragma once
// The waiting window: a borderless window, kept on top and centred on its owner, that
// shows only a large rotating activity indicator. Its caller creates it, starts and
// stops the indicator, and frees it.
#include <QWidget>

class QTimer;

namespace zk {

class TIndicateurActivite : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TAILLE = 96; // "extra large"
    static constexpr int NOMBRE_SECTEURS = 12;

    explicit TIndicateurActivite(QWidget *aParent = nullptr);
    void start();
    void stop();
    bool enCours() const;
    int etape() const { return FEtape; }
    QSize sizeHint() const override { return {TAILLE, TAILLE}; }

protected:
    void paintEvent(QPaintEvent *aEvenement) override;

private:
    QTimer *FMinuterie;
    int FEtape = 0;
};

class TFormPatience : public QWidget
{
    Q_OBJECT
public:
    explicit TFormPatience(QWidget *aOwner);
    void start();
    void stop();
    TIndicateurActivite *attente() const { return FAttente; }

private:
    TIndicateurActivite *FAttente;
};

} // namespace zk
