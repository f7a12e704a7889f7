#!/usr/bin/env python3
"""scripts/check-folder against CMake and Ninja themselves: a small Qt project (compiler checks,
moc, rcc, the compilers' launcher, a forced include) in a folder whose name holds a character that
the check refuses fails to configure or to build, or is not up to date after its build, or misses
the edit of a header; and the check names that character. In a folder whose name holds every
other awkward character, the check passes and the project builds and follows its headers."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the sources
from arbre import SCRIPTS, ecrit  # noqa: E402


def lis(chemin):
    with open(os.path.join(SCRIPTS, "..", chemin), encoding="utf-8") as f:
        return f.read()


# A clone in small: what CMake, Ninja and Qt's CMake files do with the build folder's path. The
# compilers run through the clone's launcher, and the test programs' forced include is quoted as
# tests/CMakeLists.txt quotes it.
PROJET = {
    "CMakeLists.txt": ("cmake_minimum_required(VERSION 3.25)\nproject(Essai LANGUAGES C CXX)\n"
                       "include(cmake/HoraxisLanceur.cmake)\n"
                       "set(CMAKE_AUTOMOC ON)\nfind_package(Qt6 6.4 REQUIRED COMPONENTS Core)\n"
                       "qt_add_resources(RESSOURCES essai.qrc)\n"
                       "add_executable(essai essai.cpp Objet.h ${RESSOURCES})\n"
                       "target_compile_options(essai PRIVATE \"SHELL:-include \\\"${CMAKE_CURRENT_SOURCE_DIR}/Force.h\\\"\")\n"
                       "target_link_libraries(essai Qt6::Core)\n"),
    "cmake/HoraxisLanceur.cmake": lis("cmake/HoraxisLanceur.cmake"),
    "cmake/lanceur-compilateur.sh": lis("cmake/lanceur-compilateur.sh"),
    "essai.qrc": '<RCC><qresource prefix="/"><file>texte.txt</file></qresource></RCC>\n',
    "texte.txt": "rien\n",
    "Force.h": "#define FORCE 0\n",
    "Objet.h": "#pragma once\n#include <QObject>\nclass Objet : public QObject {\n  Q_OBJECT\n};\n",
    "essai.cpp": '#include "Objet.h"\nint main() { Objet o; return FORCE; }\n',
}

# (what the folder's name holds, what the check names); a « $ » before a letter builds once, but
# Ninja then reads a depfile from another path, as it cuts one at the last rows' characters.
REFUSES = [('"', '« " »'), ("\\", "« \\ »"), (";", "« ; »"), ("#", "« # »"), ("[", "« [ »"), ("]", "« ] »"),
           ("|", "« | »"), ("<", "« < »"), (">", "« > »"), ("${", "« $ »"), ("$(z)", "« $ »"), ("$.", "« $ »"),
           ("\n", "a line break"), ("'", "« ' »"), ("`", "« ` »"), ("&", "« & »"), ("*", "« * »"), ("?", "« ? »"),
           ("^", "« ^ »"), ("\t", "a tab"), ("\x01", "a control character"), ("\x7f", "a control character")]
ACCEPTES = " @y@ (é) ~%{}!=:,+-_"


def construit(dossier):
    """The first failure among the configure, the build, a build again (nothing to do) and a build
    after a header's edit (its unit compiled again); else the last one's result."""
    construction = os.path.join(dossier, "build")
    # The compiler cache's own folder, so that nothing here reaches the account's.
    env = dict(os.environ, CCACHE_DIR=os.path.join(dossier, "cache"))
    r = subprocess.run(["cmake", "-S", dossier, "-B", construction, "-G", "Ninja"], env=env, capture_output=True,
                       text=True)
    for etape in ("construction", "a jour", "entete"):
        if r.returncode != 0:
            break
        if etape == "entete":
            with open(os.path.join(dossier, "Force.h"), "a", encoding="utf-8") as f:
                f.write("#define AUTRE 1\n")
            plus_tard = os.stat(construction).st_mtime + 10
            os.utime(os.path.join(dossier, "Force.h"), (plus_tard, plus_tard))
        r = subprocess.run(["ninja", "-C", construction], env=env, capture_output=True, text=True)
        if etape == "a jour" and "no work to do" not in r.stdout:
            r.returncode = 1
        if etape == "entete" and "essai.cpp.o" not in r.stdout:
            r.returncode = 1
    return r


def check_folder(dossier):
    return subprocess.run([os.path.join(SCRIPTS, "check-folder"), dossier], capture_output=True, text=True)


class CheckFolder(unittest.TestCase):
    def test_refuse_ce_que_cmake_refuse(self):
        with tempfile.TemporaryDirectory() as racine:
            dossiers = []
            for i, (caracteres, _) in enumerate(REFUSES):
                dossier = os.path.join(racine, "%d-a%sb c" % (i, caracteres), "horaxis")
                ecrit(dossier, PROJET)
                dossiers.append(dossier)
            with concurrent.futures.ThreadPoolExecutor(4) as taches:
                resultats = list(taches.map(construit, dossiers))
            for (caracteres, nom), dossier, resultat in zip(REFUSES, dossiers, resultats):
                with self.subTest(caracteres=caracteres):
                    self.assertNotEqual(resultat.returncode, 0, "CMake builds in %r" % dossier)
                    r = check_folder(dossier)
                    self.assertEqual(r.returncode, 1, r.stdout)
                    self.assertIn("holds %s," % nom, r.stdout)

    def test_accepte_ce_que_cmake_construit(self):
        with tempfile.TemporaryDirectory() as racine:
            dossier = os.path.join(racine, "a%sb" % ACCEPTES, "horaxis")
            ecrit(dossier, PROJET)
            r = check_folder(dossier)
            self.assertEqual(r.returncode, 0, r.stdout)
            r = construit(dossier)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_refuse_le_chemin_resolu(self):
        """A clone reached through a link is checked where it really is too: CMake resolves it."""
        with tempfile.TemporaryDirectory() as racine:
            script = os.path.join(racine, "a#b", "horaxis", "scripts", "check-folder")
            os.makedirs(os.path.dirname(script))
            shutil.copy2(os.path.join(SCRIPTS, "check-folder"), script)
            os.symlink("a#b", os.path.join(racine, "lien"))
            r = subprocess.run([os.path.join(racine, "lien", "horaxis", "scripts", "check-folder")],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 1, r.stdout)
            reel = os.path.join(os.path.realpath(racine), "a#b", "horaxis")
            self.assertIn("in %s: its path holds « # »," % reel, r.stdout)


if __name__ == "__main__":
    unittest.main()
