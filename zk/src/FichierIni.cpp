#include "zk/src/FichierIni.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zk {

namespace {

// Settings are a few lines: anything larger is not the program's.
constexpr qsizetype TAILLE_MAXIMALE = 1024 * 1024;

// A key as the library spells it once written: no slash at either end, none doubled (a section
// "[]" reads its keys as "/key", written back under [General] as "key").
QString cleNormalisee(const QString &aCle)
{
    return aCle.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

const QString NOM_COPIE = QStringLiteral("reglages.ini");

// The settings library follows links and writes where it is told: it only ever sees a copy, in a
// folder of the user's own made for it (mode 0700, checked as her private places are), which goes
// with this object.
class TCopiePrivee
{
public:
    explicit TCopiePrivee(const QByteArray &aOctets)
        : FDossier(renvoieDossierTemporaire() + QStringLiteral("reglages-XXXXXX"))
    {
        if (!FDossier.isValid())
            throw Exception(QStringLiteral("Impossible de créer un dossier temporaire pour les réglages\u00A0: %1")
                                .arg(FDossier.errorString()));
        FLieu.FBase = renvoieDossierTemporaire();
        FLieu.FSousDossier = QFileInfo(FDossier.path()).fileName();
        TDossierOuvert dossier;
        if (const QString raison = FLieu.ouvre(TCreationDossier::sans, dossier); !raison.isEmpty())
            throw Exception(raison);
        // A copy that goes with the object: nothing to sync.
        const TDescripteur fichier(::openat(dossier.FDescripteur.get(), QFile::encodeName(NOM_COPIE).constData(),
                                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fichier.estOuvert())
            echec(errno);
        for (qsizetype fait = 0; fait < aOctets.size();) {
            const ssize_t n =
                ::write(fichier.get(), aOctets.constData() + fait, static_cast<size_t>(aOctets.size() - fait));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                echec(errno);
            fait += n;
        }
    }

    QString chemin() const { return FLieu.chemin() + NOM_COPIE; }

    // What the library left in the copy, read back from the checked folder.
    QByteArray relis() const
    {
        const TCopieRelue copie = relisCopie(FLieu, NOM_COPIE, TLectureOctets::avec, TAILLE_MAXIMALE);
        if (!copie.estSure())
            throw Exception(copie.FRaison);
        return copie.FOctets;
    }

private:
    [[noreturn]] void echec(int aErreur) const
    {
        throw Exception(raisonSurChemin(chemin(), messageErreurSysteme(aErreur)));
    }

    QTemporaryDir FDossier;
    TDossierPrive FLieu;
};

} // namespace

TFichierIni::TFichierIni(QString aFichier) : FFichier(std::move(aFichier))
{
    const TFichierASoi fichier = ouvreFichierASoi(FFichier, O_RDONLY);
    if (!fichier.estOuvert()) {
        if (fichier.FErreur == ENOENT)
            FIdentiteLue = TIdentiteFichier::absente();
        else
            FRaisonLecture = fichier.FRaison;
        return;
    }
    struct stat etat
    {};
    if (::fstat(fichier.FDescripteur.get(), &etat) != 0) {
        FRaisonLecture = messageErreurSysteme(errno);
        return;
    }
    QByteArray octets;
    char bloc[8192];
    for (;;) {
        const ssize_t lus = ::read(fichier.FDescripteur.get(), bloc, sizeof bloc);
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            FRaisonLecture = messageErreurSysteme(errno);
            return;
        }
        if (lus == 0)
            break;
        octets.append(bloc, lus);
        if (octets.size() > TAILLE_MAXIMALE) {
            FRaisonLecture = QStringLiteral("le fichier est trop volumineux");
            return;
        }
    }
    lis(octets);
    if (FRaisonLecture.isEmpty())
        FIdentiteLue = TIdentiteFichier::de(etat);
}

TFichierIni TFichierIni::deTexte(const QByteArray &aOctets)
{
    TFichierIni ini;
    ini.lis(aOctets);
    return ini;
}

void TFichierIni::lis(const QByteArray &aOctets)
{
    FOctets = aOctets;
    if (aOctets.isEmpty())
        return;
    try {
        const TCopiePrivee copie(aOctets);
        const QSettings reglages(copie.chemin(), QSettings::IniFormat);
        for (const QString &cle : reglages.allKeys())
            FValeurs.insert(cle, reglages.value(cle));
        // Read as the library reads it, but not written: what it could not make out would go.
        if (reglages.status() != QSettings::NoError)
            FRaisonLecture = QStringLiteral("une partie de son texte n'est pas lisible comme des réglages");
    } catch (const Exception &e) {
        FValeurs.clear();
        FRaisonLecture = e.message();
    }
}

QVariant TFichierIni::valeur(const QString &aCle) const
{
    const auto fixee = FFixees.constFind(aCle);
    return fixee != FFixees.cend() ? *fixee : FValeurs.value(aCle);
}

bool TFichierIni::contient(const QString &aCle) const
{
    return FFixees.contains(aCle) || FValeurs.contains(aCle);
}

QStringList TFichierIni::toutesLesCles() const
{
    QStringList cles = FValeurs.keys();
    for (const QString &cle : FFixees.keys())
        if (!FValeurs.contains(cle))
            cles << cle;
    cles.sort();
    return cles;
}

QStringList TFichierIni::cles(const QString &aSection) const
{
    const QString debut = aSection.isEmpty() ? QString() : aSection + QLatin1Char('/');
    QStringList cles;
    for (const QString &cle : toutesLesCles())
        if (aSection.isEmpty() ? !cle.contains(QLatin1Char('/')) : cle.startsWith(debut))
            cles << cle.mid(debut.size());
    return cles;
}

void TFichierIni::fixe(const QString &aCle, const QString &aTexte)
{
    FFixees.insert(aCle, aTexte);
}

void TFichierIni::fixe(const QString &aCle, int aEntier)
{
    FFixees.insert(aCle, aEntier);
}

void TFichierIni::fixe(const QString &aCle, bool aBooleen)
{
    FFixees.insert(aCle, aBooleen);
}

QByteArray TFichierIni::texte() const
{
    if (FFixees.isEmpty())
        return FOctets;
    const TCopiePrivee copie(FOctets);
    {
        QSettings reglages(copie.chemin(), QSettings::IniFormat);
        // The copy is thrown away: the file itself is replaced atomically, and synced, below.
        reglages.setAtomicSyncRequired(false);
        for (auto it = FFixees.cbegin(); it != FFixees.cend(); ++it)
            reglages.setValue(it.key(), it.value());
        reglages.sync();
        if (reglages.status() != QSettings::NoError)
            throw Exception(
                QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: les réglages n'ont pas pu être "
                               "écrits dans le dossier temporaire \"%2\"")
                    .arg(FFichier, QFileInfo(copie.chemin()).absolutePath()));
    }
    // Some texts the library reads it cannot write back (a key ending with a slash): a text it
    // would not read again whole, every key there, is never written.
    const QByteArray octets = copie.relis();
    const TFichierIni relu = deTexte(octets);
    QSet<QString> cles;
    for (const QString &cle : relu.toutesLesCles())
        cles.insert(cleNormalisee(cle));
    bool entier = relu.raisonLecture().isEmpty();
    for (const QString &cle : toutesLesCles())
        entier = entier && cles.contains(cleNormalisee(cle));
    if (!entier)
        throw Exception(QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: les réglages ne pourraient pas "
                                       "être relus tels quels\u00A0; il reste tel quel")
                            .arg(FFichier));
    return octets;
}

void TFichierIni::ecris() const
{
    // What could not be read would be lost: only the keys set would be written.
    if (!FRaisonLecture.isEmpty() || !FIdentiteLue)
        throw Exception(
            QStringLiteral(
                "Impossible d'écrire le fichier \"%1\"\u00A0: il n'a pas pu être lu (%2)\u00A0; il reste tel quel")
                .arg(FFichier, FRaisonLecture));
    const QByteArray octets = texte();
    TFichierAtomique fichier(FFichier, TPermissionsFichier::conservees, TLiensCible::refuses);
    // Never over a file that came or changed since it was read: its keys would be lost.
    fichier.exigeCible(*FIdentiteLue);
    fichier.ecrire(octets);
    fichier.valider();
}

} // namespace zk
