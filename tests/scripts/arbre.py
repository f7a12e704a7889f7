"""What the tests of the scripts share: a small tree written in a temporary folder, and a
script of scripts/ run on it with --racine."""
import os
import subprocess
import sys

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")


def ecrit(racine, fichiers):
    for chemin, texte in fichiers.items():
        complet = os.path.join(racine, chemin)
        os.makedirs(os.path.dirname(complet), exist_ok=True)
        with open(complet, "w", encoding="utf-8") as f:
            f.write(texte)


def verifie(script, racine):
    return subprocess.run([sys.executable, os.path.join(SCRIPTS, script), "--racine", racine], capture_output=True,
                          text=True)
