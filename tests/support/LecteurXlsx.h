/*
 * Runs a Python script, held as a string constant, on a workbook and hands what it prints back to
 * the test as Qt JSON. litAvecOpenpyxl starts the interpreter, waits for it to end, then parses
 * its standard output. Problems are recorded as non-fatal gtest expectations, so the caller gets
 * an array in every case, an empty one when nothing could be parsed.
 */
#pragma once
// An .xlsx file as an independent reader (openpyxl, from Debian's python3-openpyxl) sees
// it: one JSON object per sheet with its cells, widths, page set-up, header and footer.
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// Everything a spreadsheet reader sees of the file, as JSON.
inline const char *const LECTEUR = R"PY(
import json, re, sys, zipfile, html
import openpyxl
chemin = sys.argv[1]
wb = openpyxl.load_workbook(chemin)
z = zipfile.ZipFile(chemin)
def rgb(c):
    return None if c is None or c.rgb is None or not isinstance(c.rgb, str) else c.rgb[-6:]
res = []
for n, ws in enumerate(wb.worksheets, 1):
    xml = z.read('xl/worksheets/sheet%d.xml' % n).decode('utf-8')
    def brut(tag):
        m = re.search('<%s>(.*?)</%s>' % (tag, tag), xml, re.S)
        return html.unescape(m.group(1)) if m else None
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            cells[c.coordinate] = {
                'v': c.value, 'font': c.font.name, 'sz': c.font.sz, 'b': bool(c.font.b), 'i': bool(c.font.i),
                'fc': rgb(c.font.color), 'fill': c.fill.fill_type, 'fg': rgb(c.fill.fgColor),
                'bord': c.border.left.style, 'bordB': c.border.bottom.style, 'bc': rgb(c.border.left.color),
                'h': c.alignment.horizontal, 'va': c.alignment.vertical, 'wrap': bool(c.alignment.wrap_text)}
    ps = ws.page_setup
    pm = ws.page_margins
    res.append({'titre': ws.title, 'cells': cells,
        'cols': {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
        'rows': {str(k): v.height for k, v in ws.row_dimensions.items() if v.height is not None},
        'orientation': ps.orientation, 'papier': ps.paperSize,
        'ajuste': bool(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage),
        'fitW': ps.fitToWidth, 'fitH': ps.fitToHeight,
        'ch': bool(ws.print_options.horizontalCentered), 'cv': bool(ws.print_options.verticalCentered),
        'marges': [pm.left, pm.right, pm.top, pm.bottom, pm.header, pm.footer],
        'entete': brut('oddHeader'), 'pied': brut('oddFooter')})
print(json.dumps(res))
)PY";

inline QJsonArray litAvecOpenpyxl(const QString &aFichier)
{
    QProcess p;
    // The system's Python, which holds the Debian package of openpyxl.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(LECTEUR), aFichier});
    // Also false when the interpreter could not be started. 60000 ms replaces Qt's default wait of
    // 30 seconds.
    EXPECT_TRUE(p.waitForFinished(60000));
    // An uncaught Python exception, a missing file for instance, ends the script with code 1 and
    // leaves its traceback on standard error, which the failure message then shows.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // json.dumps escapes characters beyond ASCII by default, so the bytes read here do not depend
    // on the locale's encoding.
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput());
    EXPECT_TRUE(d.isArray());
    // Gives an empty array when the document holds none.
    return d.array();
}

} // namespace testsupport
