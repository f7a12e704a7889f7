#!/usr/bin/env python3
"""scripts/check-layers on a small tree: each planted include fails the check, and the tree
passes again once it is removed."""
import os
import tempfile
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the sources
import arbre  # noqa: E402
from arbre import ecrit  # noqa: E402

# Files of a tree whose includes all follow the layers.
ARBRE = {
    "zk/src/classes/Flux.h": "#pragma once\n#include <QString>\n",
    "src/classes/modele/Enumerations.h": '#pragma once\n#include "zk/src/classes/Flux.h"\n',
    "src/classes/readWrite/Barrette.h": '#pragma once\n#include "src/classes/modele/Enumerations.h"\n',
    "src/classes/Services.h": '#pragma once\n#include "src/classes/readWrite/Barrette.h"\n',
    "src/forms/Ecran.h": '#pragma once\n#include "src/classes/Services.h"\n',
    "src/forms/EcranAide.h": '#pragma once\n#include "EcranAide2.h"\n',
    "src/forms/EcranAide2.h": "#pragma once\n",
    "src/planner/Vue.h": '#pragma once\n#include "src/forms/Ecran.h"\n',
    "src/planner/base/Racine.h": '#pragma once\n#include "src/planner/Vue.h"\n',
    "src/planner/planning/Planning.h": '#pragma once\n#include "src/planner/base/Racine.h"\n',
    "src/planner/semainier/Semainier.h": '#pragma once\n#include "src/planner/base/Racine.h"\n',
    "src/application/Fenetre.h": '#pragma once\n#include "src/planner/Vue.h"\n',
    "src/application/Onglets.h": ('#pragma once\n#include "src/planner/planning/Planning.h"\n'
                                  '#include "src/planner/semainier/Semainier.h"\n'),
}

# (file, planted include, words of the expected reason)
FAUTES = [
    ("src/forms/Ecran.cpp", '"../planner/Vue.h"', "climbs folders"),
    ("src/classes/readWrite/Barrette.cpp", '"../modele/Enumerations.h"', "climbs folders"),
    ("src/classes/modele/Enumerations.cpp", '"../readWrite/Barrette.h"', "climbs folders"),
    ("zk/src/classes/Flux.cpp", '"../../../src/classes/Services.h"', "climbs folders"),
    ("src/planner/Vue.cpp", '"./../application/Fenetre.h"', "climbs folders"),
    ("src/forms/Ecran.cpp", '"src/planner/../application/Fenetre.h"', "climbs folders"),
    ("src/classes/modele/Enumerations.cpp", "<src/classes/Services.h>", "includes the services"),
    ("src/forms/Ecran.cpp", "<src/planner/Vue.h>", "a floor above its own"),
    ("src/planner/planning/Planning.cpp", '"src/planner/semainier/Semainier.h"', "includes the other view"),
    ("src/planner/semainier/Semainier.cpp", '"src/planner/planning/Planning.h"', "includes the other view"),
    ("src/planner/base/Racine.cpp", '"src/planner/planning/Planning.h"', "base (src/planner/base/) includes a view"),
    ("src/planner/base/Racine.cpp", '<src/planner/semainier/Semainier.h>', "base (src/planner/base/) includes a view"),
]


def verifie(racine):
    return arbre.verifie("check-layers", racine)


class CheckLayers(unittest.TestCase):
    def plante(self, racine, chemin, inclus, attendus):
        """The include planted in chemin fails the check with each of attendus; removed, the tree passes."""
        with self.subTest(chemin=chemin, inclus=inclus):
            ecrit(racine, {chemin: "#include %s\n" % inclus})
            r = verifie(racine)
            self.assertEqual(r.returncode, 1)
            for attendu in attendus:
                self.assertIn(attendu, r.stderr)
            os.remove(os.path.join(racine, chemin))
            r = verifie(racine)
            self.assertEqual(r.returncode, 0, r.stderr)

    def test_chaque_include_plante_echoue_puis_l_arbre_repasse(self):
        with tempfile.TemporaryDirectory() as racine:
            ecrit(racine, ARBRE)
            self.assertEqual(verifie(racine).returncode, 0, verifie(racine).stderr)
            for chemin, inclus, raison in FAUTES:
                self.plante(racine, chemin, inclus, ["%s:1: #include %s" % (chemin, inclus), raison])

    def test_un_cercle_entre_unites_des_copies_echoue_puis_l_arbre_repasse(self):
        # Layers Genres < Interne < Backup < Lecture; a unit includes another from its .h or its .cpp.
        copies = "src/classes/copies/"
        sain = {
            copies + "Genres.h": "#pragma once\n",
            copies + "Interne.h": '#pragma once\n#include "src/classes/copies/Genres.h"\n',
            copies + "Backup.h": '#pragma once\n#include "src/classes/copies/Genres.h"\n',
            copies + "Backup.cpp": '#include "src/classes/copies/Backup.h"\n#include "Interne.h"\n',
            copies + "Lecture.h": '#pragma once\n#include "src/classes/copies/Backup.h"\n',
        }
        # (file, planted include, the circle told)
        cercles = [
            (copies + "Interne.cpp", '<src/classes/copies/Backup.h>', "Backup -> Interne -> Backup"),
            (copies + "Interne.cpp", '"Lecture.h"', "Backup -> Interne -> Lecture -> Backup"),
            (copies + "Genres.cpp", '"src/classes/copies/Lecture.h"', "Backup -> Genres -> Lecture -> Backup"),
        ]
        with tempfile.TemporaryDirectory() as racine:
            ecrit(racine, sain)
            self.assertEqual(verifie(racine).returncode, 0, verifie(racine).stderr)
            for chemin, inclus, cercle in cercles:
                self.plante(racine, chemin, inclus, [copies + ": units that include each other in a circle: " + cercle])
            # Elsewhere in the services, units may still include each other.
            ecrit(racine, {"src/classes/A.h": '#include "src/classes/B.h"\n',
                           "src/classes/B.cpp": '#include "src/classes/A.h"\n'})
            self.assertEqual(verifie(racine).returncode, 0, verifie(racine).stderr)


if __name__ == "__main__":
    unittest.main()
