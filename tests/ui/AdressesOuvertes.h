#pragma once
// The web pages the program opens, recorded instead of starting a browser: the desktop's
// handlers of http and https are this object's for as long as it lives. And a desktop that
// opens nothing, with the box that then says so.
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "tests/support/InterfaceTest.h"
#include "zk/src/gui/FormOuvertureRefusee.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

class AdressesOuvertes : public QObject
{
    Q_OBJECT
public:
    AdressesOuvertes()
    {
        for (const QString &schema : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::setUrlHandler(schema, this, "ouvre");
    }
    ~AdressesOuvertes() override
    {
        for (const QString &schema : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::unsetUrlHandler(schema);
    }
    AdressesOuvertes(const AdressesOuvertes &) = delete;
    AdressesOuvertes &operator=(const AdressesOuvertes &) = delete;

    const QStringList &adresses() const { return FAdresses; }

public slots:
    void ouvre(const QUrl &aUrl) { FAdresses << aUrl.toString(); }

private:
    QStringList FAdresses;
};

// A desktop with neither browser nor viewer for as long as it lives: it opens nothing, and
// what it was asked is kept.
class BureauSansProgramme
{
public:
    BureauSansProgramme()
        : FAncien(zk::fixeOuvreurBureau([this](const QUrl &u) {
              FDemandes << u;
              return false;
          }))
    {
    }
    ~BureauSansProgramme() { zk::fixeOuvreurBureau(FAncien); }
    BureauSansProgramme(const BureauSansProgramme &) = delete;
    BureauSansProgramme &operator=(const BureauSansProgramme &) = delete;

    const QList<QUrl> &demandes() const { return FDemandes; }

private:
    zk::TOuvreurBureau FAncien;
    QList<QUrl> FDemandes;
};

// What the refusal box showed, after its copy button was pressed.
struct BoiteRefusVue
{
    bool vue = false;
    QString message;
    QString adresse;
    bool lectureSeule = false;
    QString bouton;
    QString presseParpiers;
    bool copieeDite = false;
};

// Runs aOuvre, presses « Copier » in the refusal box it opens, then closes it.
inline BoiteRefusVue boiteRefusDe(const std::function<void()> &aOuvre)
{
    BoiteRefusVue b;
    QApplication::clipboard()->clear();
    const testsupport::DialogueAttendu attendu(QStringLiteral("FormOuvertureRefusee"), [&b](QWidget *w) {
        auto *f = qobject_cast<zk::TFormOuvertureRefusee *>(w);
        ASSERT_NE(f, nullptr);
        b.message = f->lblMessage()->text();
        b.adresse = f->edtAdresse()->text();
        b.lectureSeule = f->edtAdresse()->isReadOnly();
        b.bouton = f->btnCopier()->text();
        QTest::mouseClick(f->btnCopier(), Qt::LeftButton);
        b.presseParpiers = QApplication::clipboard()->text();
        b.copieeDite = f->lblCopiee()->isVisible();
        QTest::mouseClick(f->btnFermer(), Qt::LeftButton);
    });
    aOuvre();
    b.vue = attendu.vue();
    return b;
}

} // namespace testsupport
