#pragma once
// An ini file that the program keeps for itself beside the data file (the window's placement,
// a refused offer), where others may write the folder. It is read from the name itself, never
// through a link, and only when it is a file of the user's own (zk::ouvreFichierASoi); it is
// written whole through zk::TFichierAtomique with TLiensCible::refuses, so never through a link
// nor over another account's file, which stay as they are, nor over a file that changed since it
// was read. It is hers alone (0600) wherever it lies, whatever mode it had: in a folder her group
// writes, nobody else may change her answers.
//
// The text itself is the settings library's (QSettings, IniFormat) both ways: the bytes read go
// into an anonymous memory file, which the library only reads (a copy in a private folder where
// the system has none), and the keys set are written by the library into a copy of the bytes read
// in a private folder of the user's own (mode 0700, checked: in her runtime folder when it is hers
// alone, else in the temporary folder), whose text then replaces the file. So a hand-edited file
// reads as the library reads it, a full temporary folder leaves it readable, and the entries this
// class does not change are written back as the library writes them.
//
// A file of hers that could not be read (no permission, too large, a text the library calls
// malformed) is never written: a write would keep only the keys set.
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace zk {

class TFichierIni
{
public:
    // Reads aFichier. Nothing there gives an empty file; what may not be read (a link, another
    // account's file, a file too large) an empty file too, which raisonLecture explains. A text
    // that the library finds malformed reads as the library reads it, raisonLecture saying so.
    explicit TFichierIni(QString aFichier);
    // Reads aOctets as the file's text (the tests, the fuzz target).
    static TFichierIni deTexte(const QByteArray &aOctets);

    const QString &fichier() const { return FFichier; }
    // Why what stands at the name was not read (« c'est un lien symbolique d'un autre
    // utilisateur (bob, 1001) »), empty when it was or when there is nothing.
    const QString &raisonLecture() const { return FRaisonLecture; }
    // Whether nothing stood at the name when it was read.
    bool estAbsent() const { return FIdentiteLue && !FIdentiteLue->FExiste; }

    // The value of aCle ("section/key"; a key without a section is in the file's [General]) as
    // the settings library gives it; an invalid QVariant when the key is absent.
    QVariant valeur(const QString &aCle) const;
    bool contient(const QString &aCle) const;
    // The keys within aSection ("position": "left", "top"...), sorted.
    QStringList cles(const QString &aSection) const;
    // Every key, sections included ("position/left"), sorted.
    QStringList toutesLesCles() const;

    void fixe(const QString &aCle, const QString &aTexte);
    void fixe(const QString &aCle, int aEntier);
    void fixe(const QString &aCle, bool aBooleen);

    // The whole text, as the library writes the bytes read with the keys set; fails with a
    // zk::Exception when no private copy can be made (neither in her runtime folder nor in the
    // temporary folder), or when the library would not read that
    // text again whole (a hand-edited key it reads but cannot write back).
    QByteArray texte() const;
    // Writes it as the whole file, atomically, the name itself: fails with a zk::Exception that
    // says why (a link or another account's file at the name, with its owner; a file that could
    // not be read, or that changed since), the file then left as it is.
    void ecris() const;

private:
    TFichierIni() = default;
    void lis(const QByteArray &aOctets);

    QString FFichier;
    QString FRaisonLecture;
    QByteArray FOctets;
    // What stood at the name when it was read (absent: nothing); none for a text alone.
    std::optional<TIdentiteFichier> FIdentiteLue;
    QMap<QString, QVariant> FValeurs;
    QMap<QString, QVariant> FFixees;
};

} // namespace zk
