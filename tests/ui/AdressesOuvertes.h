#pragma once
// The web pages the program opens, recorded instead of starting a browser: the desktop's
// handlers of http and https are this object's for as long as it lives.
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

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

} // namespace testsupport
