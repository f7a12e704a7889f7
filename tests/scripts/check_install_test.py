#!/usr/bin/env python3
"""scripts/check-install on a copy of the packaging and of what a built tree installs: the copy as
it is passes; a man page that lacks an option of the command line, or names one the program does
not take, fails naming it, and so does a --help that lacks one, a Build-Depends that lacks the
package of a find_package, and a find_package that the check's table does not know.
   check_install_test.py <build folder>   (a tree with the program built)"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the sources

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCRIPT = os.path.join(RACINE, "scripts", "check-install")
CONSTRUCTION = None  # the build folder given on the command line

# What check-install reads of the sources.
SOURCES = ["CMakeLists.txt", "debian/control", "debian/changelog", "src/classes/CommandLine.h",
           "src/classes/CommandLine.cpp", "zk/CMakeLists.txt", "src/CMakeLists.txt", "cmake/HoraxisOptions.cmake",
           "cmake/HoraxisUnity.cmake", "cmake/HoraxisInstall.cmake"]
MANUEL = "installe/share/man/man1/Horaxis.1"


def remplace(chemin, avant, apres):
    with open(chemin, encoding="utf-8") as f:
        texte = f.read()
    nouveau = re.sub(avant, apres, texte, count=1, flags=re.MULTILINE)
    if nouveau == texte:
        raise AssertionError("%s: nothing matches %r" % (chemin, avant))
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(nouveau)


def aide_sans(option):
    """bin/Horaxis: the program, whose --help loses the line of aOption."""
    def change(arbre):
        programme = os.path.join(arbre, "installe/bin/Horaxis")
        with open(programme, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n[ \"$1\" = --help ] || exec '%s' \"$@\"\n'%s' --help | grep -v -- '^  %s,'\n"
                    % (os.path.join(CONSTRUCTION, "src", "Horaxis"), os.path.join(CONSTRUCTION, "src", "Horaxis"),
                       option))
    return change


# (case, change of the copy, what check-install says)
FAUTES = [
    ("the man page lacks -Dev", lambda a: remplace(os.path.join(a, MANUEL), r"^\.TP\n\\fB\\-Dev\\fR.*\n.*\n", ""),
     ["not in the man page: -Dev", "not in the man page: -d"]),
    ("the man page lacks --version",
     lambda a: remplace(os.path.join(a, MANUEL), r"^\.TP\n\\fB\\-\\-version\\fR\n.*\n", ""),
     ["not in the man page: -version"]),
    ("the man page names an option the program does not take",
     lambda a: remplace(os.path.join(a, MANUEL), r"^\.SH FICHIERS", ".TP\n\\\\fB\\\\-Inconnue\\\\fR\nRien.\n.SH FICHIERS"),
     ["not an option: -Inconnue"]),
    ("--help lacks -Numeros", aide_sans("-Numeros"), ["not in --help: -Numeros", "not in --help: -n"]),
    ("Build-Depends lacks libqt6opengl6-dev",
     lambda a: remplace(os.path.join(a, "debian/control"), r"^ +libqt6opengl6-dev,\n", ""),
     ["look for Qt6Charts, which libqt6opengl6-dev gives: it is not in debian/control's Build-Depends"]),
    ("a find_package the table does not know",
     lambda a: remplace(os.path.join(a, "src/CMakeLists.txt"), r"^(find_package\(Qt6 [^\n]*Charts\))$",
                        "\\1\nfind_package(Inconnu REQUIRED)"),
     ["the CMake files look for Inconnu: add it to the table of scripts/check-install"]),
]


def copie(arbre):
    """The sources check-install reads, and a build folder whose install gives the real tree's
    files, the program being the real one through a script."""
    for chemin in SOURCES:
        os.makedirs(os.path.dirname(os.path.join(arbre, chemin)), exist_ok=True)
        shutil.copy(os.path.join(RACINE, chemin), os.path.join(arbre, chemin))
    installe = os.path.join(arbre, "installe")
    subprocess.run(["cmake", "--install", CONSTRUCTION, "--prefix", installe], check=True, capture_output=True)
    programme = os.path.join(installe, "bin/Horaxis")
    os.remove(programme)
    with open(programme, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\nexec '%s' \"$@\"\n" % os.path.join(CONSTRUCTION, "src", "Horaxis"))
    os.chmod(programme, 0o755)
    construction = os.path.join(arbre, "construction")
    os.makedirs(os.path.join(construction, "zk/generated/zk"))
    shutil.copy(os.path.join(CONSTRUCTION, "zk/generated/zk/BuildInfo.h"), os.path.join(construction, "zk/generated/zk"))
    with open(os.path.join(construction, "cmake_install.cmake"), "w", encoding="utf-8") as f:
        f.write('file(COPY "%s/" DESTINATION "${CMAKE_INSTALL_PREFIX}" USE_SOURCE_PERMISSIONS)\n' % installe)


def verifie(arbre):
    return subprocess.run([SCRIPT, "--racine", arbre, os.path.join(arbre, "construction")], capture_output=True,
                          text=True)


class CheckInstall(unittest.TestCase):
    def test_la_copie_passe(self):
        with tempfile.TemporaryDirectory() as arbre:
            copie(arbre)
            r = verifie(arbre)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            self.assertIn("check-install: the 5 files of the package and no other", r.stdout)

    def test_chaque_faute_echoue_en_la_nommant(self):
        for cas, change, messages in FAUTES:
            with self.subTest(cas=cas), tempfile.TemporaryDirectory() as arbre:
                copie(arbre)
                change(arbre)
                r = verifie(arbre)
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                for message in messages:
                    self.assertIn(message, r.stdout)


if __name__ == "__main__":
    CONSTRUCTION = os.path.abspath(sys.argv.pop(1))
    unittest.main()
