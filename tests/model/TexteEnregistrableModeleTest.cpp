// No text the data file cannot carry enters the model: every setter and constructor that
// keeps a user's text refuses it with the message the interface shows.
#include "EnregistrementsTexte.h"

#include "src/classes/readWrite/ActionBasique.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/CategoriePostIt.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Departement.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/JourParticulier.h"
#include "src/classes/readWrite/PeriodeVacances.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PointAvancementProjet.h"
#include "src/classes/readWrite/PostIt.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/ProjetVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "src/classes/readWrite/VolumeHoraireExceptionnel.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TexteEnregistrable.h"

#include <gtest/gtest.h>

#include <functional>

using namespace thrx;

namespace {

// Pairs a text the model must refuse with a label. The label only serves to name the case in a
// failure message, where the text itself would be unreadable or far too long to print.
struct TexteRefuse
{
    const char *nom;
    QString texte;
};

// The list is a static variable inside a function, so it is built on first use and shared by later
// calls. The reference stays valid until the program ends.
const std::vector<TexteRefuse> &textesRefuses()
{
    // The emoji lies beyond U+FFFF, so QString holds it as two surrogates: a correct pair is
    // refused just like a lone half. The last text has 65536 units, one more than the largest
    // 16-bit number, and contains only plain letters, so its length alone is the reason for the
    // refusal.
    static const std::vector<TexteRefuse> textes = {
        {"emoji", QString::fromUtf8("Inès \xF0\x9F\x98\x80")},
        {"surrogate haut isole", QStringLiteral("A") + QChar(0xD83D)},
        {"surrogate bas isole", QString(QChar(0xDE00)) + QStringLiteral("B")},
        {"65536 unites", QString(65536, QLatin1Char('a'))},
    };
    return textes;
}

// The counterpart of the refused texts: accents, the ligature and French quotation marks must pass
// unchanged. They show that the refusal is not aimed at anything beyond ASCII, or even beyond
// Latin-1, which has no Œ.
const std::vector<QString> &textesAcceptes()
{
    static const std::vector<QString> textes = {
        QString::fromUtf8("Inès"),
        QString::fromUtf8("Œuvre « cœur »"),
        QString::fromUtf8("Éloïse àâçéèêëîïôùûü"),
    };
    return textes;
}

// One text the model keeps: how to set it and how to read it back.
struct Champ
{
    const char *nom;
    // The functions given here capture the test's local objects by reference, so a Champ must not
    // outlive the test that builds it.
    std::function<void(const QString &)> fixe;
    std::function<QString()> lit;
    bool longueurPropre = false; // a shorter limit of its own answers the over-long text first
};

// Runs an action and returns the message of the zk::Exception it throws, or "(rien)" when it
// throws nothing. A missing refusal thus appears as an ordinary text mismatch. Exceptions of other
// types are not caught and make the test fail by themselves.
QString messageDe(const std::function<void()> &aAction)
{
    try {
        aAction();
    } catch (const zk::Exception &e) {
        return e.message();
    }
    return QStringLiteral("(rien)");
}

} // namespace

// Puts the same sequence through each setter in the table: accepted texts are stored and read
// back, then refused ones must throw and leave the stored text alone. Supporting a new text field
// takes one more row, with its setter and its getter.
TEST(TexteEnregistrableModele, LesSettersRefusentCeQueLeFichierNePeutPorter)
{
    // The objects are declared before the table because its functions refer to them. Each row acts
    // on a single field, so rows sharing an object do not disturb one another.
    TSurveillant aed;
    TContrat contrat;
    TBarrette barrette;
    TInfosMinimalesBarretteNuit participant;
    TBarretteExceptionnelle evenement;
    TPosteVieScolaire poste(QStringLiteral("Accueil"), true);
    TPlanningHebdomadaire planning;
    TGroupeAED groupe(QStringLiteral("Groupe"));
    TJourParticulier jour;
    TPeriodeVacances vacances;
    TPostIt postIt;
    TCategoriePostIt categorie;
    TProjetVieScolaire projet;
    TPointAvancementProjet point;
    TActionBasique action;
    TEtablissement etablissement(QStringLiteral("Lycée"), TTypesEtablissements::tteLycee);
    TUtilisateur utilisateur(QStringLiteral("CPE"), QString(), true);

    // Each row gives a label, a setter and the matching getter. The final true marks the two
    // fields with a shorter limit of their own, which answer the very long text with a different
    // message.
    const std::vector<Champ> champs = {
        {"AED nom", [&](const QString &t) { aed.setNom(t); }, [&] { return aed.nom(); }},
        {"AED prenom", [&](const QString &t) { aed.setPrenom(t); }, [&] { return aed.prenom(); }},
        {"AED diminutif", [&](const QString &t) { aed.setDiminutif(t); }, [&] { return aed.diminutif(); }},
        {"AED portable", [&](const QString &t) { aed.setPortable(t); }, [&] { return aed.portable(); }},
        {"AED email", [&](const QString &t) { aed.setEmail(t); }, [&] { return aed.email(); }},
        {"AED remarque", [&](const QString &t) { aed.setRemarqueEventuelle(t); },
         [&] { return aed.remarqueEventuelle(); }},
        {"contrat remarque", [&](const QString &t) { contrat.setRemarqueContrat(t); },
         [&] { return contrat.remarqueContrat(); }},
        {"barrette remarque", [&](const QString &t) { barrette.setRemarque(t); }, [&] { return barrette.remarque(); }},
        {"barrette evenement", [&](const QString &t) { barrette.setDescriptionEvenement(t); },
         [&] { return barrette.descriptionEvenement(); }},
        {"participant remarque", [&](const QString &t) { participant.setRemarque(t); },
         [&] { return participant.remarque(); }},
        {"evenement description", [&](const QString &t) { evenement.setDescription(t); },
         [&] { return evenement.description(); }},
        {"evenement notes", [&](const QString &t) { evenement.setNotes(t); }, [&] { return evenement.notes(); }},
        {"poste", [&](const QString &t) { poste.setIntitule(t); }, [&] { return poste.intitule(); }},
        {"planning titre", [&](const QString &t) { planning.setIntitule(t); }, [&] { return planning.intitule(); }},
        {"planning commentaire", [&](const QString &t) { planning.setCommentaire(t); },
         [&] { return planning.commentaire(); }},
        {"groupe", [&](const QString &t) { groupe.setNom(t); }, [&] { return groupe.nom(); }},
        {"jour particulier", [&](const QString &t) { jour.setNom(t); }, [&] { return jour.nom(); }},
        {"vacances", [&](const QString &t) { vacances.setIntitule(t); }, [&] { return vacances.intitule(); }},
        {"post-it titre", [&](const QString &t) { postIt.setTitre(t); }, [&] { return postIt.titre(); }},
        {"post-it contenu", [&](const QString &t) { postIt.setContenu(t); }, [&] { return postIt.contenu(); }},
        {"categorie", [&](const QString &t) { categorie.setIntitule(t); }, [&] { return categorie.intitule(); }},
        {"projet intitule", [&](const QString &t) { projet.setIntitule(t); }, [&] { return projet.intitule(); }},
        {"projet resume", [&](const QString &t) { projet.setResume(t); }, [&] { return projet.resume(); }},
        {"projet bilan", [&](const QString &t) { projet.setBilan(t); }, [&] { return projet.bilan(); }},
        {"point d'avancement", [&](const QString &t) { point.setDescription(t); }, [&] { return point.description(); }},
        {"action remarque", [&](const QString &t) { action.setRemarque(t); }, [&] { return action.remarque(); }},
        {"etablissement", [&](const QString &t) { etablissement.setNom(t); }, [&] { return etablissement.nom(); },
         true},
        {"utilisateur", [&](const QString &t) { utilisateur.setNomPrenom(t); }, [&] { return utilisateur.nomPrenom(); },
         true},
    };
    for (const Champ &c : champs) {
        SCOPED_TRACE(c.nom);
        for (const QString &accepte : textesAcceptes()) {
            // The text read back must be identical, so a setter that trimmed or converted it would
            // fail here.
            c.fixe(accepte);
            EXPECT_EQ(c.lit(), accepte);
        }
        // Holds the last accepted text. It is not empty, so a setter that cleared the field before
        // refusing would be noticed.
        const QString avant = c.lit();
        for (const TexteRefuse &r : textesRefuses()) {
            SCOPED_TRACE(r.nom);
            const QString message = messageDe([&] { c.fixe(r.texte); });
            // Only the text of 65536 units is longer than 100, the others having 7 units at most.
            // The two fields with their own limit are therefore excused from the exact message for
            // that text alone, and still owe it for the surrogates.
            if (!(c.longueurPropre && r.texte.size() > 100)) {
                EXPECT_EQ(message, zk::raisonTexteNonEnregistrable(r.texte));
            }
            // Applies to the excused case as well: whatever the message, the text must have been
            // refused.
            EXPECT_NE(message, QStringLiteral("(rien)"));
            // The check has to come before the assignment, so that a refused text leaves the field
            // as it was.
            EXPECT_EQ(c.lit(), avant);
        }
    }
}

// A constructor must not be a way round the setters. Each construction receives the same refused
// text, so a single expected message serves for the whole list.
TEST(TexteEnregistrableModele, LesConstructeursRefusentAussi)
{
    const QString emoji = QString::fromUtf8("Inès \xF0\x9F\x98\x80");
    const QString attendu = zk::raisonTexteNonEnregistrable(emoji);
    // Each function builds a temporary object and drops it. The braces in TGroupeAED{emoji} and
    // TCategoriePostIt{emoji} are needed: with parentheses, the statement would declare a new
    // variable called emoji and the text would not be tested. The planning appears twice, the
    // second time with a valid title, so that the refusal can only come from the comment.
    const std::vector<std::pair<const char *, std::function<void()>>> constructions = {
        {"poste", [&] { TPosteVieScolaire(emoji, true); }},
        {"planning", [&] { TPlanningHebdomadaire({}, emoji, QString(), TGranularites{}); }},
        {"planning commentaire", [&] { TPlanningHebdomadaire({}, QStringLiteral("P"), emoji, TGranularites{}); }},
        {"groupe", [&] { TGroupeAED{emoji}; }},
        {"jour particulier", [&] { TJourParticulier(emoji, QDate(2025, 11, 11), true, TTypesJourParticulier{}); }},
        {"volume exceptionnel", [&] { TVolumeHoraireExceptionnel(60, emoji); }},
        {"categorie", [&] { TCategoriePostIt{emoji}; }},
        {"point d'avancement", [&] { TPointAvancementProjet(emoji, QDate(2025, 9, 1)); }},
        {"action", [&] { TActionBasique(1, emoji); }},
        {"participant de nuit", [&] { TInfosMinimalesBarretteNuit(1, 1, false, emoji); }},
        {"etablissement", [&] { TEtablissement(emoji, TTypesEtablissements::tteCollege); }},
        {"departement", [&] { TDepartement(emoji, 69); }},
        {"utilisateur", [&] { TUtilisateur(emoji, QString(), false); }},
    };
    for (const auto &[nom, construction] : constructions) {
        SCOPED_TRACE(nom);
        // If the constructor accepts the text, messageDe returns "(rien)" and the comparison fails
        // under the label of that row.
        EXPECT_EQ(messageDe(construction), attendu);
    }
}

// ------------------------------------------------------------------ invisible characters

namespace {

// A text with a character that does not show, or that changes how the rest is displayed. The flag
// separates the characters refused everywhere from those refused only in one-line fields.
struct CaractereInvisible
{
    const char *nom;
    QString texte;
    bool refuseSurPlusieursLignes; // a remark keeps the tab and the line break
};

// Built once and shared by the test of names and the test of remarks, so both kinds of field face
// the same characters and differ only in the answer they must give.
const std::vector<CaractereInvisible> &caracteresInvisibles()
{
    // Only the line break and the tab carry false. NUL and the others are joined on as a QChar,
    // which leaves no doubt about the unit placed in the text. U+202E and U+2066 are Unicode
    // direction controls, able to make a name display in another order than it is stored.
    static const std::vector<CaractereInvisible> textes = {
        {"NUL", QStringLiteral("Xab") + QChar(0x0000) + QStringLiteral("cd"), true},
        {"saut de ligne", QStringLiteral("Jean\nPaul"), false},
        {"tabulation", QStringLiteral("Jean\tPaul"), false},
        {"U+202E", QStringLiteral("X") + QChar(0x202E) + QStringLiteral("abcd"), true},
        {"U+2066", QStringLiteral("X") + QChar(0x2066) + QStringLiteral("abcd"), true},
        {"DEL", QStringLiteral("X") + QChar(0x7F), true},
        {"C1", QStringLiteral("X") + QChar(0x9B), true},
    };
    return textes;
}

// Builds a complete AED in which only the name and the remark vary. The other texts are fixed and
// differ from the marker used by the reading test, so the marker appears in just one field.
TSurveillant aedAvec(const QString &aNom, const QString &aRemarque)
{
    return TSurveillant(TDonneesSurveillant{.femme = true,
                                            .nom = aNom,
                                            .prenom = QStringLiteral("Marie"),
                                            .diminutif = QStringLiteral("Marie D."),
                                            .remarqueEventuelle = aRemarque},
                        TDonneesContrat{.anneeScolaire = 2025,
                                        .dateDebut = QDate(2025, 9, 1),
                                        .dateFin = QDate(2026, 8, 31),
                                        .quotite = 50,
                                        .nombreHeures = 803,
                                        .nombreSemainesTravaillees = 41},
                        0);
}

} // namespace

// A name, a title or a post's name holds one line and never lies about itself: the setters
// refuse what the line edits refuse, with the same message.
TEST(TexteEnregistrableModele, LesNomsRefusentLesCaracteresInvisibles)
{
    TSurveillant aed;
    TPosteVieScolaire poste(QStringLiteral("Accueil"), true);
    TPlanningHebdomadaire planning;
    TGroupeAED groupe(QStringLiteral("Groupe"));
    TEtablissement etablissement(QStringLiteral("Lycée"), TTypesEtablissements::tteLycee);
    TUtilisateur utilisateur(QStringLiteral("CPE"), QString(), true);
    TCategoriePostIt categorie;
    TPeriodeVacances vacances;
    TJourParticulier jour;
    TProjetVieScolaire projet;
    // One-line fields only: names, titles and short labels. Remarks, comments and notes follow
    // another rule and have their own test.
    const std::vector<Champ> noms = {
        {"AED nom", [&](const QString &t) { aed.setNom(t); }, [&] { return aed.nom(); }},
        {"AED prenom", [&](const QString &t) { aed.setPrenom(t); }, [&] { return aed.prenom(); }},
        {"AED diminutif", [&](const QString &t) { aed.setDiminutif(t); }, [&] { return aed.diminutif(); }},
        {"poste", [&](const QString &t) { poste.setIntitule(t); }, [&] { return poste.intitule(); }},
        {"planning titre", [&](const QString &t) { planning.setIntitule(t); }, [&] { return planning.intitule(); }},
        {"groupe", [&](const QString &t) { groupe.setNom(t); }, [&] { return groupe.nom(); }},
        {"etablissement", [&](const QString &t) { etablissement.setNom(t); }, [&] { return etablissement.nom(); }},
        {"utilisateur", [&](const QString &t) { utilisateur.setNomPrenom(t); },
         [&] { return utilisateur.nomPrenom(); }},
        {"categorie", [&](const QString &t) { categorie.setIntitule(t); }, [&] { return categorie.intitule(); }},
        {"vacances", [&](const QString &t) { vacances.setIntitule(t); }, [&] { return vacances.intitule(); }},
        {"jour particulier", [&](const QString &t) { jour.setNom(t); }, [&] { return jour.nom(); }},
        {"projet intitule", [&](const QString &t) { projet.setIntitule(t); }, [&] { return projet.intitule(); }},
    };
    for (const Champ &c : noms) {
        SCOPED_TRACE(c.nom);
        // A known starting text. As no setter in this loop may succeed afterwards, it must still
        // be there after each refusal.
        c.fixe(QStringLiteral("Avant"));
        for (const CaractereInvisible &r : caracteresInvisibles()) {
            SCOPED_TRACE(r.nom);
            // The one-line option matters for the line break and the tab, which the same function
            // accepts without it. The setters must therefore ask the question with this option to
            // give the same message.
            const QString attendu = zk::raisonTexteNonEnregistrable(r.texte, zk::TLigneUnique::oui);
            // Makes sure that the shared check does refuse the text, so the comparison below is
            // made against a real message and not an empty one.
            EXPECT_FALSE(attendu.isEmpty());
            EXPECT_EQ(messageDe([&] { c.fixe(r.texte); }), attendu);
            EXPECT_EQ(c.lit(), QStringLiteral("Avant"));
        }
    }
}

// A remark, a comment or notes keep their tabs and line breaks, and still refuse NUL and
// the bidirectional controls.
TEST(TexteEnregistrableModele, LesRemarquesGardentLeursLignes)
{
    TSurveillant aed;
    TPlanningHebdomadaire planning;
    TBarretteExceptionnelle evenement;
    TPostIt postIt;
    // The captured objects above are again modified through these functions. Each field is one
    // where a user may write several lines.
    const std::vector<Champ> remarques = {
        {"AED remarque", [&](const QString &t) { aed.setRemarqueEventuelle(t); },
         [&] { return aed.remarqueEventuelle(); }},
        {"planning commentaire", [&](const QString &t) { planning.setCommentaire(t); },
         [&] { return planning.commentaire(); }},
        {"evenement notes", [&](const QString &t) { evenement.setNotes(t); }, [&] { return evenement.notes(); }},
        {"post-it contenu", [&](const QString &t) { postIt.setContenu(t); }, [&] { return postIt.contenu(); }},
    };
    for (const Champ &c : remarques) {
        SCOPED_TRACE(c.nom);
        c.fixe(QStringLiteral("Avant"));
        for (const CaractereInvisible &r : caracteresInvisibles()) {
            SCOPED_TRACE(r.nom);
            // The expected reason is asked for without the one-line option here, since that is the
            // rule for these fields.
            if (r.refuseSurPlusieursLignes) {
                EXPECT_EQ(messageDe([&] { c.fixe(r.texte); }), zk::raisonTexteNonEnregistrable(r.texte));
                EXPECT_EQ(c.lit(), QStringLiteral("Avant"));
            } else {
                // The line break and the tab are accepted and must come back exactly as given, not
                // turned into spaces.
                EXPECT_NO_THROW(c.fixe(r.texte));
                EXPECT_EQ(c.lit(), r.texte);
                // The accepted text has replaced the starting one. Without this reset, the U+202E
                // case that follows the tab would find "Jean\tPaul" where it expects "Avant".
                c.fixe(QStringLiteral("Avant"));
            }
        }
    }
}

// A file written before these characters were refused still opens: the reader mends the
// text (a line break or a tab becomes a space, the others go) instead of refusing the file.
TEST(TexteEnregistrableModele, UnFichierQuiLesContientSeLitCorrige)
{
    // The constructors refuse the characters under test, so no object can be built with them and
    // then written. A valid object holding this marker is written instead, and the marker is
    // replaced in its records before they are read back.
    const QString marque = QStringLiteral("MARQUE");
    const QString nul(QChar(0x0000));
    const QString rlo(QChar(0x202E));
    const QString lri(QChar(0x2066));
    // Each case gives the text found in the file and the two results expected after reading. They
    // differ only for the line break and the tab: "Jean\nPaul" becomes "Jean Paul" as a name but
    // keeps its two lines as a remark.
    const struct
    {
        const char *nom;
        QString lu;
        QString attenduNom;      // in a one-line text
        QString attenduRemarque; // in a remark
    } cas[] = {
        {"NUL", QStringLiteral("Xab") + nul + QStringLiteral("cd"), QStringLiteral("Xabcd"), QStringLiteral("Xabcd")},
        {"saut de ligne", QStringLiteral("Jean\nPaul"), QStringLiteral("Jean Paul"), QStringLiteral("Jean\nPaul")},
        {"tabulation", QStringLiteral("Jean\tPaul"), QStringLiteral("Jean Paul"), QStringLiteral("Jean\tPaul")},
        {"U+202E", QStringLiteral("X") + rlo + QStringLiteral("abcd"), QStringLiteral("Xabcd"),
         QStringLiteral("Xabcd")},
        {"U+2066", QStringLiteral("X") + lri + QStringLiteral("abcd"), QStringLiteral("Xabcd"),
         QStringLiteral("Xabcd")},
    };
    // The records of aObjet with the marked one replaced by aTexte, read back as a T.
    const auto avec = [&marque](const zk::IReadWrite &aObjet, const QString &aTexte) {
        // Turns the object into the list of its text records, in the order they were written.
        // Working on this list avoids any assumption about the position of the field.
        QStringList r = testmodele::enregistrements(aObjet);
        // Looks for a record equal to the whole marker and takes the first one, so the marker must
        // fill its field alone and appear only once in the object.
        const qsizetype i = r.indexOf(marque);
        // Reports a marker that was not written. GoogleTest's ASSERT macros cannot be used in a
        // function that returns a value, so the test continues and the condition below protects
        // the list from an index of -1.
        EXPECT_GE(i, 0);
        if (i >= 0)
            r[i] = aTexte;
        // The modified records become a stream again, which the reader then treats like the
        // contents of a file.
        return testmodele::fluxDeTextes(r);
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // The marker is in the name and the remark is a simple "r", so the altered record can only
        // be the name.
        const TSurveillant aed = aedAvec(marque, QStringLiteral("r"));
        EXPECT_EQ(testmodele::relit<TSurveillant>(avec(aed, c.lu)).nom(), c.attenduNom);
        // Now the name is ordinary and the marker is in the remark. The same class must thus apply
        // both rules, one to each field.
        const TSurveillant aedRemarque = aedAvec(QStringLiteral("DURAND"), marque);
        EXPECT_EQ(testmodele::relit<TSurveillant>(avec(aedRemarque, c.lu)).remarqueEventuelle(), c.attenduRemarque);
        // The post, the establishment and the group have a one-line name, so they are expected to
        // be corrected in the same way as the AED's name.
        const TPosteVieScolaire poste(marque, true);
        EXPECT_EQ(testmodele::relit<TPosteVieScolaire>(avec(poste, c.lu)).intitule(), c.attenduNom);
        const TEtablissement etablissement(marque, TTypesEtablissements::tteCollege);
        EXPECT_EQ(testmodele::relit<TEtablissement>(avec(etablissement, c.lu)).nom(), c.attenduNom);
        const TGroupeAED groupe(marque);
        EXPECT_EQ(testmodele::relit<TGroupeAED>(avec(groupe, c.lu)).nom(), c.attenduNom);
    }
}
