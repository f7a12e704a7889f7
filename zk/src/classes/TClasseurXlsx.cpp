/*
 * Turns a TClasseur into .xlsx bytes with libxlsxwriter and passes them on to be placed on disk.
 * sauve gets the bytes from octetsClasseur, which opens a file in memory, has ecritClasseur
 * rebuild the sheets into it, then reads it back. The library reports failures by return codes or
 * null pointers; verifie and echec turn them into an Exception that names the user's file, not the
 * path in memory.
 */
#include "zk/src/classes/TClasseurXlsx.h"

#include "zk/src/Descripteur.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/TextesComposes.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TNuancier.h"

#include <QStringList>

#include <cerrno>
#include <map>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace zk {

namespace {

// The format counts characters, not UTF-16 code units.
int nombreCaracteres(const QString &aTexte)
{
    // A character outside the basic plane, such as an emoji, is two UTF-16 units but counts as one
    // here.
    return static_cast<int>(aTexte.toUcs4().size());
}

// One part of a header or footer: "&" doubled. The library refuses a text holding "&G" or
// "&[Picture]" (image placeholders) even after the doubling, so a word joiner, which shows
// nothing, goes between the doubled "&" and such a follower.
QString echappePartie(const QString &aTexte)
{
    QString r;
    r.reserve(aTexte.size() + 8);
    for (qsizetype i = 0; i < aTexte.size(); ++i) {
        const QChar c = aTexte.at(i);
        r += c;
        if (c != QLatin1Char('&'))
            continue;
        r += QLatin1Char('&');
        // The look-ahead reads the source text, not r: "A&B" becomes "A&&B", while in "&G" the
        // joiner lands between the doubled "&" and the "G".
        const QStringView suite = QStringView(aTexte).mid(i + 1);
        if (suite.startsWith(QLatin1Char('G')) || suite.startsWith(QLatin1String("[Picture]")))
            r += QChar(0x2060);
    }
    return r;
}

lxw_color_t couleurXlsx(TColor aCouleur)
{
    const TRGB c = TConvertisseurCouleur::TColorToRGB(TConvertisseurCouleur::resoutCouleur(aCouleur));
    // Red goes in the high byte: components 0x12, 0x34, 0x56 give 0x123456.
    return (static_cast<lxw_color_t>(c.r) << 16) | (static_cast<lxw_color_t>(c.g) << 8) | c.b;
}

// The key under which ecritClasseur shares formats. It must cover every field of TFormatCellule: a
// field added there but not here would let two cells that differ only by it share the first one's
// look.
QString cleFormat(const TFormatCellule &f)
{
    // Joined, not formatted: a "%1" in a font name is never read as a marker.
    return QStringList{f.police,
                       QString::number(f.taillePolice),
                       QString::number(static_cast<int>(f.gras)),
                       QString::number(static_cast<int>(f.italique)),
                       QString::number(f.couleurPolice),
                       QString::number(static_cast<int>(f.remplie)),
                       QString::number(f.couleurFond),
                       QString::number(static_cast<int>(f.encadree)),
                       QString::number(f.couleurBordure),
                       QString::number(static_cast<int>(f.alignementHorizontal)),
                       QString::number(static_cast<int>(f.alignementVertical)),
                       QString::number(static_cast<int>(f.retourALaLigne))}
        .join(QLatin1Char('|'));
}

// Sets only what departs from a new library format, so x must come fresh from workbook_add_format.
// Black text, general alignment and bottom alignment need no call.
void appliqueFormat(lxw_format *x, const TFormatCellule &f)
{
    format_set_font_name(x, f.police.toUtf8().constData());
    format_set_font_size(x, f.taillePolice);
    if (f.gras)
        format_set_bold(x);
    if (f.italique)
        format_set_italic(x);
    if (TConvertisseurCouleur::resoutCouleur(f.couleurPolice) != 0)
        format_set_font_color(x, couleurXlsx(f.couleurPolice));
    if (f.remplie) {
        format_set_pattern(x, LXW_PATTERN_SOLID);
        format_set_bg_color(x, couleurXlsx(f.couleurFond));
    }
    if (f.encadree) {
        format_set_border(x, LXW_BORDER_THIN);
        format_set_border_color(x, couleurXlsx(f.couleurBordure));
    }
    switch (f.alignementHorizontal) {
    case TAlignementHorizontal::tahGeneral:
        break;
    case TAlignementHorizontal::tahGauche:
        format_set_align(x, LXW_ALIGN_LEFT);
        break;
    case TAlignementHorizontal::tahCentre:
        format_set_align(x, LXW_ALIGN_CENTER);
        break;
    case TAlignementHorizontal::tahDroite:
        format_set_align(x, LXW_ALIGN_RIGHT);
        break;
    }
    // The library keeps horizontal and vertical alignment apart, so this second call does not undo
    // the first.
    switch (f.alignementVertical) {
    case TAlignementVertical::tavHaut:
        format_set_align(x, LXW_ALIGN_VERTICAL_TOP);
        break;
    case TAlignementVertical::tavCentre:
        format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
        break;
    case TAlignementVertical::tavBas:
        break;
    }
    if (f.retourALaLigne)
        format_set_text_wrap(x);
}

[[noreturn]] void echec(const QString &aFichier, const QString &aRaison)
{
    // Both values go in with a single arg call: a "%2" inside the file name is then left as it is
    // instead of being taken for the reason's place.
    throw Exception(QString::fromUtf8("Impossible d'enregistrer le classeur \"%1\"\u00A0: %2")
                        .arg(aFichier, suiteApresDeuxPoints(aRaison)));
}

// Puts the library's code into words for the user; codes without a sentence of their own show
// their number and the library's own text.
QString raison(lxw_error aErreur)
{
    switch (aErreur) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QString::fromUtf8("mémoire insuffisante.");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
        return QString::fromUtf8("le fichier ne peut pas être créé (dossier protégé en écriture ou disque plein\u00A0?).");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_CLOSE:
    case LXW_ERROR_ZIP_FILE_ADD:
        return QString::fromUtf8("l'écriture du fichier a échoué (disque plein\u00A0?).");
    default:
        return QString::fromUtf8("erreur n°%1 de l'écriture du classeur (%2).")
            .arg(static_cast<int>(aErreur))
            .arg(QString::fromUtf8(lxw_strerror(aErreur)));
    }
}

void verifie(lxw_error aErreur, const QString &aFichier)
{
    if (aErreur != LXW_NO_ERROR)
        echec(aFichier, raison(aErreur));
}

} // namespace

// Composes the three parts with their "&L", "&C" and "&R" codes, which count towards
// LONGUEUR_MAX_ENTETE, and shortens the longest part until the whole fits. On a tie the leftmost
// part is cut.
QString TClasseurXlsx::texteEnteteOuPied(const TEnteteOuPied &aTextes)
{
    // The unescaped texts are kept beside the escaped ones because cuts are made on them: cutting
    // an escaped text could split a doubled "&" and leave a single one that starts a code.
    QString bruts[3] = {aTextes.gauche, aTextes.centre, aTextes.droite};
    QString parties[3];
    for (int i = 0; i < 3; ++i)
        parties[i] = echappePartie(bruts[i]);
    const auto compose = [&parties] {
        return QStringLiteral("&L") + parties[0] + QStringLiteral("&C") + parties[1] + QStringLiteral("&R") +
               parties[2];
    };
    QString texte = compose();
    while (nombreCaracteres(texte) > LONGUEUR_MAX_ENTETE) {
        int plusLongue = 0;
        for (int i = 1; i < 3; ++i)
            if (nombreCaracteres(parties[i]) > nombreCaracteres(parties[plusLongue]))
                plusLongue = i;
        // The longest part bears the whole excess: a text 10 characters over the limit whose
        // longest part counts 100 gives a target of 90. When the target is below zero the part
        // ends up empty, and the next pass shortens another one.
        const int cible = nombreCaracteres(parties[plusLongue]) - (nombreCaracteres(texte) - LONGUEUR_MAX_ENTETE);
        const QString &brut = bruts[plusLongue];
        int garde = static_cast<int>(brut.size());
        QString partie;
        // The length is found by trial, one unit less each time, because escaping makes it uneven:
        // one "&" takes two characters, or three with the joiner. The loop stops at the latest
        // after trying length 0.
        do {
            partie = echappePartie(tronqueAvecEllipse(brut, garde--));
        } while (garde >= 0 && nombreCaracteres(partie) > cible);
        // garde was already decremented after the last try, so garde + 1 is the length that was
        // kept. Storing the cut text means that a later pass replaces its ellipsis instead of
        // adding a second one.
        bruts[plusLongue] = tronqueAvecEllipse(brut, garde + 1);
        parties[plusLongue] = partie;
        texte = compose();
    }
    return texte;
}

namespace {

// The workbook written by the library at aChemin, a path it opens itself; failures name aFichier.
void ecritClasseur(const TClasseur &aClasseur, const QByteArray &aChemin, const QString &aFichier)
{
    // The library gathers the content and produces the file only in workbook_close.
    lxw_workbook *classeur = workbook_new(aChemin.constData());
    if (!classeur)
        echec(aFichier, raison(LXW_ERROR_MEMORY_MALLOC_FAILED));
    try {
        // The workbook owns the formats; the map only holds pointers to them and must not free
        // them.
        std::map<QString, lxw_format *> formats;
        const auto format = [&](const TFormatCellule &f) {
            // x refers to the map's own entry, null when the key is new, so filling it stores the
            // format for the next cell with the same look. A thousand cells that look alike create
            // one format.
            lxw_format *&x = formats[cleFormat(f)];
            if (!x) {
                x = workbook_add_format(classeur);
                if (!x)
                    echec(aFichier, raison(LXW_ERROR_MEMORY_MALLOC_FAILED));
                appliqueFormat(x, f);
            }
            return x;
        };
        for (int n = 1; n <= aClasseur.nombreFeuilles(); ++n) {
            const TFeuille &feuille = aClasseur.feuille(n);
            lxw_worksheet *ws = workbook_add_worksheet(classeur, feuille.nom().toUtf8().constData());
            if (!ws)
                echec(aFichier, QString::fromUtf8("le nom de feuille \"%1\" est refusé.").arg(feuille.nom()));
            for (const auto &[position, cellule] : feuille.cellules()) {
                // Cells count from 1 in TFeuille and from 0 in the library: (1, 1) is written at
                // (0, 0).
                const lxw_row_t ligne = static_cast<lxw_row_t>(position.first - 1);
                const lxw_col_t colonne = static_cast<lxw_col_t>(position.second - 1);
                lxw_format *x = format(cellule.format);
                // A cell without text may still show a fill or a border, so it is written as a
                // blank with its format. Other texts are cut to LONGUEUR_MAX_CELLULE before the
                // library sees them.
                if (cellule.texte.isEmpty())
                    verifie(worksheet_write_blank(ws, ligne, colonne, x), aFichier);
                else
                    verifie(
                        worksheet_write_string(
                            ws, ligne, colonne,
                            tronqueAvecEllipse(cellule.texte, TClasseurXlsx::LONGUEUR_MAX_CELLULE).toUtf8().constData(),
                            x),
                        aFichier);
            }
            // The scan ends at the last column that has a cell, and the row scan below at the last
            // such row: a size fixed further out is not written. Widths go out in characters and
            // heights in points, without conversion.
            const int derniereColonne = feuille.derniereColonne();
            for (int c = 1; c <= derniereColonne; ++c)
                if (feuille.largeurColonneFixee(c))
                    verifie(worksheet_set_column(ws, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1),
                                                 feuille.largeurColonne(c), nullptr),
                            aFichier);
            const int derniereLigne = feuille.derniereLigne();
            for (int l = 1; l <= derniereLigne; ++l)
                if (feuille.hauteurLigneFixee(l))
                    verifie(worksheet_set_row(ws, static_cast<lxw_row_t>(l - 1), feuille.hauteurLigne(l), nullptr),
                            aFichier);

            const TMiseEnPage &page = feuille.miseEnPage();
            worksheet_set_paper(ws, 9); // A4
            if (page.orientation == TOrientationPage::topPaysage)
                worksheet_set_landscape(ws);
            else
                worksheet_set_portrait(ws);
            if (page.ajusterSurUnePage)
                worksheet_fit_to_pages(ws, 1, 1);
            if (page.centrerHorizontalement)
                worksheet_center_horizontally(ws);
            if (page.centrerVerticalement)
                worksheet_center_vertically(ws);
            constexpr double cmParPouce = 2.54;
            // The library takes inches, so 2 cm becomes about 0.787. Its order is left, right,
            // top, bottom, unlike the fields of TMiseEnPage, where top comes second.
            worksheet_set_margins(ws, page.margeGauche / cmParPouce, page.margeDroite / cmParPouce,
                                  page.margeHaut / cmParPouce, page.margeBas / cmParPouce);
            lxw_header_footer_options optionsEntete{};
            optionsEntete.margin = page.margeEntete / cmParPouce;
            lxw_header_footer_options optionsPied{};
            optionsPied.margin = page.margePied / cmParPouce;
            verifie(worksheet_set_header_opt(ws, TClasseurXlsx::texteEnteteOuPied(page.entete).toUtf8().constData(),
                                             &optionsEntete),
                    aFichier);
            verifie(worksheet_set_footer_opt(ws, TClasseurXlsx::texteEnteteOuPied(page.pied).toUtf8().constData(),
                                             &optionsPied),
                    aFichier);
        }
    } catch (...) {
        lxw_workbook_free(classeur); // nothing written
        throw;
    }
    // This stays outside the try block: workbook_close frees the workbook even when it fails, and
    // the handler above would free it a second time.
    verifie(workbook_close(classeur), aFichier);
}

// The bytes of the workbook. The library writes only to a path: a file in memory, which nobody
// else can open, lends it one, so that what reaches the disk goes through the file's placement.
QByteArray octetsClasseur(const TClasseur &aClasseur, const QString &aFichier)
{
    const TDescripteur memoire(::memfd_create("classeur.xlsx", MFD_CLOEXEC));
    if (!memoire.estOuvert())
        echec(aFichier, messageErreurSysteme(errno));
    // Opening this path reaches the same file in memory, so the descriptor must stay open until
    // the bytes have been read back.
    ecritClasseur(aClasseur, QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(memoire.get()), aFichier);
    struct stat etat
    {};
    // The size is final only now that workbook_close has written and closed its side.
    if (::fstat(memoire.get(), &etat) != 0)
        echec(aFichier, messageErreurSysteme(errno));
    QByteArray octets(static_cast<qsizetype>(etat.st_size), Qt::Uninitialized);
    for (qsizetype lus = 0; lus < octets.size();) {
        // pread may return fewer bytes than asked, so the loop goes on from lus. The explicit
        // position makes the read independent of the descriptor's own offset.
        const ssize_t n = ::pread(memoire.get(), octets.data() + lus, static_cast<size_t>(octets.size() - lus), lus);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero before the announced size is an error too: the rest of the array was never
        // initialised and must not be returned.
        if (n <= 0)
            echec(aFichier, n < 0 ? messageErreurSysteme(errno) : QString::fromUtf8("lecture incomplète du classeur."));
        lus += n;
    }
    return octets;
}

} // namespace

void TClasseurXlsx::sauve(const TClasseur &aClasseur, const QString &aFichier, TPlacement aPlacement)
{
    ZK_TRACE_ROUTINE("TClasseurXlsx.sauve");
    // The bytes are built before the placement starts: when that fails, the exception leaves from
    // here and ecrisFichierPlace is not called.
    ecrisFichierPlace(aFichier, octetsClasseur(aClasseur, aFichier), aPlacement);
}

} // namespace zk
