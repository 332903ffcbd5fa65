#!/usr/bin/env python3
"""The include rule of the layers: a file includes only from its own layer or the layers below.

    core <- platform, druckseite <- desktop <- gui <- app
    cli: core, platform, druckseite      server: core

Inside core/ the subsystems are ordered (a subsystem includes only itself and the ones before
it). Inside gui/ the floors are ordered: widgets < seiten < shared < the subsystems and programm;
a floor includes only itself and the floors below, and the subsystems and programm include the
floors below them, never each other. tests/, bench/ and tools/ may use every layer (they check or photograph
the whole program).

Reads every #include "..." of the tracked sources, or of the files named after the source
folder, prints each wrong one and exits 1 when there is one.
"""
import re
import subprocess
import sys
from pathlib import Path

KERN = ["basis", "model", "settings", "draws", "quoten", "tipfiles", "stats", "generator", "evaluation",
        "printing", "online", "systeme"]

# What each top-level folder may include besides itself.
ERLAUBT = {
    "core": set(),
    "platform": {"core"},
    "druckseite": {"core"},
    "desktop": {"core", "platform", "druckseite"},
    "gui": {"core", "platform", "druckseite", "desktop"},
    "app": {"core", "platform", "druckseite", "desktop", "gui"},
    "cli": {"core", "platform", "druckseite"},
    "server": {"core"},
}
FREI = {"tests", "bench", "tools"}

# The floors of gui/ from the bottom; every other folder of gui/ (a subsystem, programm) stands
# on top of them.
GUI_BODEN = ["widgets", "seiten", "shared"]


def verstoss(quelle: str, ziel: str):
    """Why quelle must not include ziel, or None when it may."""
    q, z = quelle.split("/"), ziel.split("/")
    if q[0] in FREI or len(z) < 2:
        return None
    if q[0] not in ERLAUBT:
        return f"{q[0]}/ is no layer"
    if z[0] != q[0]:
        if z[0] in ERLAUBT[q[0]]:
            return None
        return f"{q[0]}/ must not include {z[0]}/"
    if q[0] == "core" and len(q) > 2 and len(z) > 2:
        if q[1] not in KERN or z[1] not in KERN:
            return f"core/{q[1]} or core/{z[1]} is not in the subsystem order"
        if KERN.index(z[1]) > KERN.index(q[1]):
            return f"core/{q[1]} must not include core/{z[1]} (later in the order)"
    if q[0] == "gui" and len(q) > 2 and len(z) > 2 and q[1] != z[1]:
        if z[1] not in GUI_BODEN:
            return f"gui/{q[1]} must not include gui/{z[1]} (handlers ask through gui/shared)"
        if q[1] in GUI_BODEN and GUI_BODEN.index(z[1]) > GUI_BODEN.index(q[1]):
            return f"gui/{q[1]} must not include gui/{z[1]} (a floor above it)"
    return None


def main() -> int:
    wurzel = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    if len(sys.argv) > 2:
        dateien = sys.argv[2:]
    else:
        dateien = subprocess.check_output(
            ["git", "-C", str(wurzel), "ls-files", "*.cpp", "*.h"], text=True).split()
    fehler = []
    muster = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
    for datei in dateien:
        with open(wurzel / datei, encoding="utf-8", errors="replace") as f:
            for nr, zeile in enumerate(f, 1):
                m = muster.match(zeile)
                if m:
                    grund = verstoss(datei, m.group(1))
                    if grund:
                        fehler.append(f"{datei}:{nr}: {m.group(1)}: {grund}")
    for f in fehler:
        print(f)
    print(f"{len(dateien)} files checked, {len(fehler)} wrong includes")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
