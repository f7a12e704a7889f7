#pragma once
// An ini file that the program keeps for itself beside the data file (the window's placement,
// a refused offer), where others may write the folder. It is read from the name itself, never
// through a link, and only when it is a file of the user's own (zk::ouvreFichierASoi); it is
// written whole through zk::TFichierAtomique with TLiensCible::refuses, so never through a link
// nor over another account's file, which stay as they are.
//
// The text is the settings library's IniFormat (QSettings), as earlier versions wrote the file:
// "[section]" lines, then "key=value" lines, keys escaped as it escapes them (%XX), texts
// escaped and quoted as it does; a file that it wrote reads the same here, and the settings
// library reads what this class writes. Entries this class does not change are written back as
// they were read.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zk {

class TFichierIni
{
public:
    // Reads aFichier. Nothing there, or what may not be read (a link, another account's file, a
    // file too large), gives an empty file: raisonLecture says why in the second case.
    explicit TFichierIni(QString aFichier);
    // Reads aOctets as the file's text (the tests, the fuzz target).
    static TFichierIni deTexte(const QByteArray &aOctets);

    const QString &fichier() const { return FFichier; }
    // Why what stands at the name was not read (« c'est un lien symbolique d'un autre
    // utilisateur (bob, 1001) »), empty when it was or when there is nothing.
    const QString &raisonLecture() const { return FRaisonLecture; }

    // The value of aCle ("section/key"; a key without a section is in the file's [General]) as
    // the settings library gives it: a text (QString) that toInt and toBool read as it does; an
    // invalid QVariant when the key is absent or its value is not a text (a list).
    QVariant valeur(const QString &aCle) const;
    bool contient(const QString &aCle) const;
    // The keys of aSection, as read or set.
    QStringList cles(const QString &aSection) const;

    void fixe(const QString &aCle, const QString &aTexte);
    void fixe(const QString &aCle, int aEntier);
    void fixe(const QString &aCle, bool aBooleen);

    // The whole text, as it is written.
    QByteArray texte() const;
    // Writes it as the whole file, atomically, the name itself: fails with a zk::Exception that
    // says why (a link or another account's file at the name, with its owner).
    void ecris() const;

    // The forms of the settings library, one value or key at a time.
    static QByteArray texteEchappe(const QString &aTexte);
    static QVariant texteLu(const QByteArray &aBrut);
    static QByteArray cleEchappee(const QString &aCle);
    static QString cleLue(const QByteArray &aBrut);

private:
    TFichierIni() = default;
    void lis(const QByteArray &aOctets);
    struct TEntree
    {
        QString FCle;       // within its section, as read
        QByteArray FBrute;  // as written before the "="
        QByteArray FValeur; // as written after the "="
    };
    struct TSection
    {
        QString FNom; // empty: [General]
        QList<TEntree> FEntrees;
    };
    // The entry of aCle, made (its section too) when aCreer.
    TEntree *entree(const QString &aCle, bool aCreer);
    const TEntree *entree(const QString &aCle) const;

    QString FFichier;
    QString FRaisonLecture;
    QList<TSection> FSections;
};

} // namespace zk
