#!/usr/bin/env python3
"""Writes the translation, message and item files of every language into data/land.

The German files come from the program (build the target sprachschluessel); this
script takes their record order from them and each text's translation from
tools/sprachen/texte.txt, where a block gives one German text ("de=") and its
translations ("en=", "fr=", ...); a block with "ort=" names the places it alone
serves ("Form1.Label59", "meldungen.1"), for words a sentence bends. Blanks around a text are kept as the German
text has them (messages 12 and 17 end in one), so the blocks hold the bare text.
Run it after the key file or texte.txt changed, and commit data/land: texte.txt is the
only place a translation is edited, a text changed in a written file is lost on the next
run. With --pruefen it writes nothing and lists each file of data/land that differs from
what it would write (exit 1), so that a test keeps the two in step.
"""
import pathlib
import re
import sys

WURZEL = pathlib.Path(__file__).resolve().parent.parent
LAND = WURZEL / "data" / "land"
CODES = ["en", "fr", "sp", "tr", "ru", "nl", "cz", "pl"]


def zeilen(pfad):
    text = pfad.read_bytes().decode("utf-8-sig")
    teile = text.split("\r\n")
    if teile and teile[-1] == "":
        teile.pop()
    return teile


def inhalt(liste):
    return b"\xef\xbb\xbf" + "".join(z + "\r\n" for z in liste).encode("utf-8")


def woerterbuch():
    tabelle = {}
    block = {}

    def ablegen():
        if "de" not in block:
            return
        orte = block.get("ort", "").split()
        for ort in orte:
            tabelle[(ort, block["de"].strip())] = block
        if not orte:
            tabelle[block["de"].strip()] = block
    for zeile in (WURZEL / "tools" / "sprachen" / "texte.txt").read_text(encoding="utf-8").split("\n"):
        if zeile.startswith("#"):
            continue
        if not zeile.strip():
            ablegen()
            block = {}
            continue
        code, _, text = zeile.partition("=")
        block[code.strip()] = text
    ablegen()
    return tabelle


def main():
    pruefen = "--pruefen" in sys.argv[1:]
    abweichend = []

    def schreiben(pfad, liste):
        neu = inhalt(liste)
        if not pruefen:
            pfad.write_bytes(neu)
        elif not pfad.exists() or pfad.read_bytes() != neu:
            abweichend.append(pfad.name)

    tabelle = woerterbuch()
    fehlend = set()

    def uebersetzen(text, code, ort):
        kern = text.strip()
        if not kern:
            return text
        eintrag = tabelle.get((ort, kern)) or tabelle.get(kern)
        if eintrag is None or code not in eintrag:
            fehlend.add((code, kern))
            return text
        vorn = text[: len(text) - len(text.lstrip())]
        hinten = text[len(text.rstrip()):]
        return vorn + eintrag[code].strip() + hinten

    schluessel = zeilen(LAND / "bezeich.txt")
    for code in CODES:
        aus = []
        for b in range(len(schluessel) // 5):
            ort = schluessel[5 * b].strip() + "." + schluessel[5 * b + 1].strip()
            aus.append(uebersetzen(schluessel[5 * b + 2], code, ort))
            aus.append(uebersetzen(schluessel[5 * b + 3], code, ort))
        schreiben(LAND / f"bezeich.txt.{code}", aus)
        for name in ["meldungen.txt", "Radio1.txt", "Radio2.txt", "Radio3.txt"]:
            deutsch = zeilen(LAND / f"{name}.de")
            ort = name.split(".")[0]
            schreiben(LAND / f"{name}.{code}",
                      [uebersetzen(z, code, f"{ort}.{n}") for n, z in enumerate(deutsch)])
    # Texts that stay as they are in every language (addresses, digit masks) are fine;
    # anything else missing is listed.
    gleich = re.compile(r"[x0-9]+|https?://\S+|www\.\S+|\.\.\.|%|OK|Kugelwerk  6 aus 49  V .*")
    for code, kern in sorted(fehlend):
        if gleich.fullmatch(kern):
            continue
        print(f"ohne Übersetzung ({code}): {kern}", file=sys.stderr)
    for name in abweichend:
        print(f"weicht ab von tools/sprachen/texte.txt: data/land/{name}", file=sys.stderr)
    return 1 if abweichend else 0


if __name__ == "__main__":
    sys.exit(main())
