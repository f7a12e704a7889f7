#!/usr/bin/env python3
"""scripts/check-formats on a small tree: each planted chain of QString::arg fails the check
naming its file and line, an allowed one passes, and an entry of the allow-list that matches no
chain fails too."""
import os
import tempfile
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the sources
import arbre  # noqa: E402
from arbre import ecrit  # noqa: E402

# Files whose calls are all safe: one call, the multi-argument form, markers inside texts and
# comments, nested calls, and the allowed chain of the list below.
ARBRE = {
    "zk/src/Chemin.cpp": (
        'QString a(const QString &d, const QString &n) { return QStringLiteral("%1/%2").arg(d, n); }\n'
        '// ".arg(d).arg(n)" in a comment\n'
        'QString b() { return QStringLiteral(".arg(x).arg(y)"); }\n'
        "/* .arg(x)\n   .arg(y) */\n"
        'QString c(int n) { return QStringLiteral("%1 %2").arg(QStringLiteral("(%1)").arg(n), QStringLiteral(")")); }\n'
        "char d() { return ')'; }\n"
    ),
    "src/Version.cpp": 'QString v(int a, int b) { return QStringLiteral("%1.%2").arg(a).arg(b); }\n',
}
LISTE = "# kinds of chain left\nsrc/Version.cpp | a | a version number\n"

# (file, planted text, line, earlier argument as reported)
FAUTES = [
    ("src/Nom.cpp", 'QString f(QString n, int q) { return QStringLiteral("%1 (%2)").arg(n).arg(q); }\n', 1, "n"),
    ("src/Eclate.cpp", 'QString f(QString n, int q)\n{\n    return QStringLiteral("%1 (%2)")\n        .arg(n)\n'
     "        // the count\n        .arg(q);\n}\n", 4, "n"),
    ("src/Plusieurs.cpp", 'QString f(QString a, QString b, int n) { return QStringLiteral("%1%2%3").arg(a, b)\n'
     "    .arg(n); }\n", 1, "a, b"),
    ("zk/src/Espaces.h", 'inline QString f(QString n, int q) { return QString::fromUtf8("%1 (%2)").arg( n ) . arg(q); }\n',
     1, "n"),
    ("src/Version.cpp", 'QString w(int a, int b) { return QStringLiteral("%1.%2").arg(b).arg(a); }\n', 1, "b"),
]


def verifie(racine):
    return arbre.verifie("check-formats", racine)


class CheckFormats(unittest.TestCase):
    def test_chaque_chaine_plantee_echoue_puis_l_arbre_repasse(self):
        with tempfile.TemporaryDirectory() as racine:
            ecrit(racine, ARBRE)
            ecrit(racine, {"scripts/check-formats.allow": LISTE})
            r = verifie(racine)
            self.assertEqual(r.returncode, 0, r.stderr)
            for chemin, texte, ligne, argument in FAUTES:
                with self.subTest(chemin=chemin, argument=argument):
                    complet = os.path.join(racine, chemin)
                    avant = None
                    if os.path.exists(complet):
                        with open(complet, encoding="utf-8") as f:
                            avant = f.read()
                    ecrit(racine, {chemin: texte + (avant or "")})
                    r = verifie(racine)
                    self.assertEqual(r.returncode, 1)
                    self.assertIn("%s:%d: .arg(%s) is followed by another .arg(" % (chemin, ligne, argument), r.stderr)
                    if avant is None:
                        os.remove(complet)
                    else:
                        ecrit(racine, {chemin: avant})
                    r = verifie(racine)
                    self.assertEqual(r.returncode, 0, r.stderr)

    def test_une_entree_sans_chaine_echoue(self):
        with tempfile.TemporaryDirectory() as racine:
            ecrit(racine, ARBRE)
            ecrit(racine, {"scripts/check-formats.allow": LISTE + "src/Autre.cpp | n | a number\n"})
            r = verifie(racine)
            self.assertEqual(r.returncode, 1)
            self.assertIn("check-formats.allow:3: no chain .arg(n) left in src/Autre.cpp", r.stderr)


if __name__ == "__main__":
    unittest.main()
