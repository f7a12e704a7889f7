#!/usr/bin/env python3
"""cmake/HoraxisLanceur.cmake on a project of one C file, in a folder whose name holds a space, a
colon and a comma: a builder's own launcher and GLIBC_TUNABLES are kept, with the allocator's
settings added; without them, every compile goes through the compiler cache. Fake launchers, a
fake compiler cache and a fake compiler record each call (its arguments, its environment) and
run the rest of the line, then the real compiler. Then the real compiler cache, shared by
clones in awkward folders, serves each clone with its own headers."""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written into the sources
from arbre import SCRIPTS, ecrit  # noqa: E402

MODULE = os.path.realpath(os.path.join(SCRIPTS, "..", "cmake", "HoraxisLanceur.cmake"))
NOTRES = "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864"

# Appends its call to the file that APPELS names (none at the configure), then runs the rest of
# its line; as « cc-essai », the real compiler.
ENREGISTREUR = """#!/usr/bin/env python3
import json, os, sys
nom = os.path.basename(sys.argv[0])
if os.environ.get("APPELS"):
    with open(os.environ["APPELS"], "a") as f:
        f.write(json.dumps({"qui": nom, "argv": sys.argv[1:], "tunables": os.environ.get("GLIBC_TUNABLES"),
                            "base": os.environ.get("CCACHE_BASEDIR")}) + "\\n")
suite = ["cc"] + sys.argv[1:] if nom == "cc-essai" else sys.argv[1:]
os.execvp(suite[0], suite)
"""

# (name, options of the configure, its environment, the build's environment, the compile's chain,
# the link's chain, the GLIBC_TUNABLES the compiler and linker get); « outils » stands for the
# fakes' folder, whose name holds a space too.
CAS = [
    ("rien", [], {}, {}, ["ccache", "cc-essai"], ["cc-essai"], NOTRES),
    ("sans cache", ["-DCCACHE_PROGRAM="], {}, {}, ["cc-essai"], ["cc-essai"], NOTRES),
    ("lanceur donné", ["-DCMAKE_C_COMPILER_LAUNCHER=outils/distcc"], {}, {}, ["distcc", "cc-essai"],
     ["cc-essai"], NOTRES),
    ("lanceur de l'environnement", [], {"CMAKE_C_COMPILER_LAUNCHER": "outils/distcc"}, {},
     ["distcc", "cc-essai"], ["cc-essai"], NOTRES),
    ("lanceur du lien", ["-DCMAKE_C_LINKER_LAUNCHER=outils/distcc"], {}, {}, ["ccache", "cc-essai"],
     ["distcc", "cc-essai"], NOTRES),
    ("réglages à la construction", [], {"GLIBC_TUNABLES": "glibc.malloc.arena_max=1"},
     {"GLIBC_TUNABLES": "glibc.malloc.arena_max=2"}, ["ccache", "cc-essai"], ["cc-essai"],
     "glibc.malloc.arena_max=2:" + NOTRES),
    ("les leurs gagnent", ["-DCMAKE_C_COMPILER_LAUNCHER=outils/distcc"], {},
     {"GLIBC_TUNABLES": "glibc.malloc.top_pad=0:glibc.malloc.hugetlb=0"}, ["distcc", "cc-essai"],
     ["cc-essai"], "glibc.malloc.top_pad=0:glibc.malloc.hugetlb=0"),
    ("l'un des leurs", [], {}, {"GLIBC_TUNABLES": "glibc.malloc.hugetlb=2"}, ["ccache", "cc-essai"],
     ["cc-essai"], "glibc.malloc.hugetlb=2:glibc.malloc.top_pad=67108864"),
]


def environnement(ajouts, outils):
    env = {k: v for k, v in os.environ.items()
           if k not in ("GLIBC_TUNABLES", "CMAKE_C_COMPILER_LAUNCHER", "CCACHE_BASEDIR")}
    env.update({k: v.replace("outils", outils) for k, v in ajouts.items()})
    return env


def ecrit_projet(projet):
    ecrit(projet, {
        "CMakeLists.txt": 'cmake_minimum_required(VERSION 3.25)\nproject(Essai LANGUAGES C)\ninclude("%s")\n'
                          "add_executable(essai essai.c)\n" % MODULE,
        "essai.c": '#include "essai.h"\nint main(void) { return ESSAI; }\n',
        "essai.h": "#define ESSAI 0\n",
    })


def essaie(racine, outils, i, options, env_configure, env_construction):
    """The configure's result, or the build's with the calls it recorded."""
    projet = os.path.join(racine, "%d a:b,c" % i, "essai")
    ecrit_projet(projet)
    construction = os.path.join(projet, "build")
    commande = ["cmake", "-S", projet, "-B", construction, "-G", "Ninja",
                "-DCMAKE_C_COMPILER=" + os.path.join(outils, "cc-essai"),
                "-DCCACHE_PROGRAM=" + os.path.join(outils, "ccache")] + [o.replace("outils", outils) for o in options]
    r = subprocess.run(commande, env=environnement(env_configure, outils), capture_output=True, text=True)
    if r.returncode != 0:
        return projet, r, []
    appels = os.path.join(racine, "appels-%d" % i)
    env = environnement(env_construction, outils)
    env["APPELS"] = appels
    r = subprocess.run(["cmake", "--build", construction], env=env, capture_output=True, text=True)
    with open(appels, encoding="utf-8") if os.path.exists(appels) else open(os.devnull) as f:
        return projet, r, [json.loads(ligne) for ligne in f]


class Lanceur(unittest.TestCase):
    def test_lanceurs_et_reglages(self):
        with tempfile.TemporaryDirectory() as racine:
            outils = os.path.join(racine, "les outils")
            ecrit(outils, {"enregistreur": ENREGISTREUR})
            os.chmod(os.path.join(outils, "enregistreur"), 0o755)
            for nom in ("cc-essai", "ccache", "distcc"):
                os.symlink("enregistreur", os.path.join(outils, nom))
            with concurrent.futures.ThreadPoolExecutor(4) as taches:
                resultats = list(taches.map(lambda c: essaie(racine, outils, c[0], *c[1][1:4]), enumerate(CAS)))
            for (nom, options, _, _, compile_, lien, tunables), (projet, r, appels) in zip(CAS, resultats):
                with self.subTest(nom):
                    self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
                    # The compile ends at the compiler's first call, the link is the rest.
                    fin = next(i for i, a in enumerate(appels) if a["qui"] == "cc-essai") + 1
                    self.assertEqual([a["qui"] for a in appels[:fin]], compile_)
                    self.assertEqual([a["qui"] for a in appels[fin:]], lien)
                    self.assertIn("-c", appels[fin - 1]["argv"])
                    for etape in (appels[:fin], appels[fin:]):
                        # A launcher gets the compiler's own line, unchanged: the cache's key.
                        if len(etape) == 2:
                            self.assertEqual(etape[0]["argv"],
                                             [os.path.join(outils, "cc-essai")] + etape[1]["argv"])
                    for appel in appels:
                        self.assertEqual(appel["tunables"], tunables, appel)
                    # The cache's settings, to any launcher of the compile where there is a cache.
                    self.assertEqual(appels[0]["base"], None if "-DCCACHE_PROGRAM=" in options else projet)

    def test_le_cache_sert_chaque_clone(self):
        """The real compiler cache, shared by clones below a space, a colon and neither, in that
        order: in each, a compile made again hits, and Ninja follows the clone's own header, not
        that of the clone which filled the cache."""
        with tempfile.TemporaryDirectory() as racine:
            env = dict(os.environ, CCACHE_DIR=os.path.join(racine, "cache"))

            def lance(*commande):
                r = subprocess.run(commande, env=env, capture_output=True, text=True)
                self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
                return r.stdout

            def succes():
                compteurs = dict(ligne.split("\t") for ligne in lance("ccache", "--print-stats").splitlines())
                return int(compteurs["direct_cache_hit"]) + int(compteurs["preprocessed_cache_hit"])

            for nom in ("a b", "a:b", "ab"):
                with self.subTest(nom):
                    projet = os.path.join(racine, nom, "essai")
                    ecrit_projet(projet)
                    construction = os.path.join(projet, "build")
                    lance("cmake", "-S", projet, "-B", construction, "-G", "Ninja", "-DCMAKE_C_COMPILER=cc",
                          "-DCCACHE_PROGRAM=" + shutil.which("ccache"))
                    lance("cmake", "--build", construction)
                    lance("ninja", "-C", construction, "-t", "clean")
                    avant = succes()
                    lance("cmake", "--build", construction)
                    self.assertEqual(succes(), avant + 1)
                    suivis = [os.path.normpath(os.path.join(construction, ligne.strip()))
                              for ligne in lance("ninja", "-C", construction, "-t", "deps").splitlines()[1:]]
                    self.assertIn(os.path.join(projet, "essai.h"), suivis)


if __name__ == "__main__":
    unittest.main()
