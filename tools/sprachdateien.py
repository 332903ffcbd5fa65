#!/usr/bin/env python3
"""Writes the translation, message and item files of every language into data/land.

The German files come from the program (build the target sprachschluessel); this
script takes their record order from them and each text's translation from
tools/sprachen/texte.txt, where a block gives one German text ("de=") and its
translations ("en=", "fr=", ...); a block with "ort=" names the places it alone
serves ("Form1.Label59", "meldungen.1"), for words a sentence bends. Blanks around a text are kept as the German
text has them (messages 12 and 17 end in one), so the blocks hold the bare text.
The texts of the command line (help, manual pages and messages of kugelwerk,
kugelwerk-cli and kugelwerk-server) it gathers from the sources itself into
befehlszeile.txt.de, one text a line with line breaks as "\\n": every literal written as
ue("...") or ueb("..."), and the texts of the command tables of kugelwerk-cli
(wertoption, schalteroption and the call and text of each Befehlsregistrierung).
Run it after the key file, texte.txt or such a text changed, and commit data/land: texte.txt is the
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


def zeile(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def inhalt(liste):
    return b"\xef\xbb\xbf" + "".join(z + "\r\n" for z in liste).encode("utf-8")


QUELLEN = ["core/basis/Befehlszeile.cpp", "core/basis/Meldungen.h", "cli", "server", "app/main.cpp"]
TOKEN = re.compile(r'''
    (?P<kommentar>//[^\n]*|/\*.*?\*/)
  | (?P<zeichenliteral>'(?:[^'\\\n]|\\.)*')
  | (?:u8)?"(?P<text>(?:[^"\\\n]|\\.)*)"
  | (?P<wort>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<zeichen>[(){},])
  | (?P<sonst>\S)''', re.S | re.X)
# Which arguments of a call are texts to translate (counted from 0).
AUFRUFE = {"ue": [0], "ueb": [0], "wertoption": [1, 2], "schalteroption": [1]}


def literal(text):
    # A C++ string literal's text: the escapes the program's texts use.
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def argumente(tokens, i):
    """The arguments of the call or braces opening at tokens[i]: each a text when it is
    nothing but string literals, else None; and the index after the closing one."""
    tiefe, aktuell, liste = 0, [], []
    while i < len(tokens):
        art, wert = tokens[i]
        if art == "zeichen" and wert in "({":
            tiefe += 1
            if tiefe > 1:
                aktuell.append(None)
        elif art == "zeichen" and wert in ")}":
            tiefe -= 1
            if tiefe == 0:
                liste.append(aktuell)
                break
        elif art == "zeichen" and wert == "," and tiefe == 1:
            liste.append(aktuell)
            aktuell = []
        elif tiefe == 1:
            aktuell.append(wert if art == "text" else None)
        i += 1
    texte = [("".join(a) if a and None not in a else None) for a in liste]
    return texte, i


def befehlszeilentexte():
    texte = []
    dateien = []
    for q in QUELLEN:
        pfad = WURZEL / q
        dateien += sorted(pfad.rglob("*.cpp")) + sorted(pfad.rglob("*.h")) if pfad.is_dir() else [pfad]
    for datei in dateien:
        tokens = []
        for m in TOKEN.finditer(datei.read_text(encoding="utf-8")):
            if m.lastgroup in ("kommentar", "zeichenliteral"):
                continue
            if m.lastgroup == "text":
                tokens.append(("text", literal(m.group("text"))))
            else:
                tokens.append((m.lastgroup, m.group(m.lastgroup)))
        for i, (art, wert) in enumerate(tokens[:-1]):
            # A shared text: inline constexpr const char* Name = "...";
            if tokens[i:i + 3] == [("wort", "constexpr"), ("wort", "const"), ("wort", "char")] \
                    and i + 6 < len(tokens) and tokens[i + 6][0] == "text" and datei.name == "Meldungen.h":
                if tokens[i + 6][1] not in texte:
                    texte.append(tokens[i + 6][1])
                continue
            # A command: Befehlsregistrierung({"name", "call", "text", ...}) or
            # Befehlsregistrierung r{{...}}; its call and its text.
            if (art, wert) == ("wort", "Befehlsregistrierung"):
                j = i + 1
                if tokens[j][0] == "wort":
                    j += 1
                if tokens[j] in (("zeichen", "("), ("zeichen", "{")) and tokens[j + 1] == ("zeichen", "{"):
                    args, _ = argumente(tokens, j + 1)
                    for n in (1, 2):
                        if n < len(args) and args[n] and args[n].strip() and args[n] not in texte:
                            texte.append(args[n])
                continue
            if art != "wort" or tokens[i + 1] != ("zeichen", "("):
                continue
            if wert in AUFRUFE:
                args, _ = argumente(tokens, i + 1)
                stellen = AUFRUFE[wert]
            else:
                continue
            for n in stellen:
                if n < len(args) and args[n] and args[n].strip() and args[n] not in texte:
                    texte.append(args[n])
    return texte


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

    schreiben(LAND / "befehlszeile.txt.de", [zeile(t) for t in befehlszeilentexte()])
    schluessel = zeilen(LAND / "bezeich.txt")
    for code in CODES:
        aus = []
        for b in range(len(schluessel) // 5):
            ort = schluessel[5 * b].strip() + "." + schluessel[5 * b + 1].strip()
            aus.append(uebersetzen(schluessel[5 * b + 2], code, ort))
            aus.append(uebersetzen(schluessel[5 * b + 3], code, ort))
        schreiben(LAND / f"bezeich.txt.{code}", aus)
        for name in ["meldungen.txt", "Radio1.txt", "Radio2.txt", "Radio3.txt", "befehlszeile.txt"]:
            deutsch = zeilen(LAND / f"{name}.de")
            ort = name.split(".")[0]
            schreiben(LAND / f"{name}.{code}",
                      [uebersetzen(z, code, f"{ort}.{n}") for n, z in enumerate(deutsch)])
    # Texts that stay as they are in every language (addresses, digit masks) are fine;
    # anything else missing is listed.
    gleich = re.compile(r"[x0-9]+|https?://\S+|www\.\S+|\.\.\.|%|OK|Kugelwerk  6 aus 49  V .*")
    # So are the command line's names of values and its words (FILE is a word, N a name).
    werte = {"yes|no|grey", "sa,mi|sa|mi", "K=a,b,c,d,e,f", "EditN=TEXT", "GlücksSpirale"}
    for code, kern in sorted(fehlend):
        if gleich.fullmatch(kern) or kern in werte:
            continue
        # (unless English names the value otherwise: "[DATUM]" is "[DATE]").
        englisch = (tabelle.get(kern) or {}).get("en", kern).strip()
        if not re.search(r"[a-zäöüß]", re.sub(r"--[a-z0-9-]+", "", kern)) and len(kern) < 100 \
                and not re.fullmatch(r"[A-ZÄÖÜ]{5,}:?", kern) and englisch == kern:
            continue
        print(f"ohne Übersetzung ({code}): {kern}", file=sys.stderr)
    for name in abweichend:
        print(f"weicht ab von tools/sprachen/texte.txt: data/land/{name}", file=sys.stderr)
    return 1 if abweichend else 0


if __name__ == "__main__":
    sys.exit(main())
