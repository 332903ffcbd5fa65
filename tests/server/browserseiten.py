#!/usr/bin/env python3
"""The server's pages in a real browser, as a phone shows them.

Headless Chromium through its WebDriver (chromedriver) opens every kind of page the server
hands a person (results pages with their ball pictures, the portal, the evaluation, an error
page) in a 320-pixel-wide phone viewport, once with JavaScript and once without, and checks:
the page is laid out for that width (no zooming out, nothing wider than the screen), every
resource the browser fetched came back without an error (no 404), every picture was decoded,
and the text a reader sees is the same in both runs.

    browserseiten.py SERVER HISTORIE [--chromium PFAD] [--chromedriver PFAD] [--bilder ORDNER]

SERVER is kugelwerk-server, HISTORIE a drawing history of data/; --bilder keeps a screenshot of
each page. Only 127.0.0.1 is used; the browser gets a new, empty profile.
"""
import argparse
import base64
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

BREITE = 320
HOEHE = 640
FRIST = 60  # seconds for any one step


def zeile_abwarten(prozess, muster, frist=FRIST):
    """The first line of the process's output matching muster, or an error."""
    ende = time.monotonic() + frist
    gelesen = []
    while time.monotonic() < ende:
        bereit, _, _ = select.select([prozess.stdout], [], [], max(0.0, ende - time.monotonic()))
        if not bereit:
            break
        zeile = prozess.stdout.readline()
        if not zeile:
            break
        gelesen.append(zeile)
        treffer = re.search(muster, zeile)
        if treffer:
            return treffer
    raise RuntimeError("no line like %r in time; got:\n%s" % (muster, "".join(gelesen)))


class Webdriver:
    """The few W3C WebDriver commands the check needs, over plain HTTP."""

    def __init__(self, port):
        self.basis = "http://127.0.0.1:%d" % port
        self.sitzung = None

    def rufen(self, methode, pfad, inhalt=None):
        daten = None if inhalt is None else json.dumps(inhalt).encode()
        anfrage = urllib.request.Request(self.basis + pfad, data=daten, method=methode,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(anfrage, timeout=FRIST) as antwort:
                wert = json.loads(antwort.read())["value"]
        except urllib.error.HTTPError as e:
            raise RuntimeError("WebDriver %s %s: %s" % (methode, pfad, e.read().decode()[:2000]))
        return wert

    def starten(self, chromium, argumente):
        wert = self.rufen("POST", "/session", {"capabilities": {"alwaysMatch": {
            "goog:chromeOptions": {"binary": chromium, "args": argumente},
            "goog:loggingPrefs": {"performance": "ALL"},
        }}})
        self.sitzung = wert["sessionId"]

    def s(self, methode, pfad, inhalt=None):
        return self.rufen(methode, "/session/%s%s" % (self.sitzung, pfad), inhalt)

    def devtools(self, befehl, parameter):
        return self.s("POST", "/goog/cdp/execute", {"cmd": befehl, "params": parameter})

    def skript(self, code):
        return self.s("POST", "/execute/sync", {"script": code, "args": []})

    def oeffnen(self, url):
        self.s("POST", "/url", {"url": url})

    def netzereignisse(self):
        """The network events since the last call: (url, status) answers and failed loads."""
        antworten, fehlgeschlagen, urls = [], [], {}
        for eintrag in self.s("POST", "/se/log", {"type": "performance"}):
            nachricht = json.loads(eintrag["message"])["message"]
            p = nachricht.get("params", {})
            if nachricht["method"] == "Network.requestWillBeSent":
                urls[p["requestId"]] = p["request"]["url"]
            elif nachricht["method"] == "Network.responseReceived":
                antworten.append((p["response"]["url"], p["response"]["status"]))
            elif nachricht["method"] == "Network.loadingFailed" and not p.get("canceled"):
                fehlgeschlagen.append((urls.get(p["requestId"], "?"), p.get("errorText", "")))
        return antworten, fehlgeschlagen

    def beenden(self):
        if self.sitzung:
            try:
                self.rufen("DELETE", "/session/" + self.sitzung)
            except (RuntimeError, OSError):
                pass


# What each page shows and the status it comes with. Pages named by a lambda get the number
# of the last results page.
def seiten(letzte):
    kaesten = "&".join("kasten%d=%s" % (k, ",".join(str((k * 7 + i * 5) % 49 + 1)
                                                    for i in range(6)))
                       for k in range(1, 12))
    zeilen = "&".join("Z%d_%d=%d" % (r, s, (r * 3 + s * 8) % 49 + 1)
                      for r in range(1, 14) for s in range(1, 7))
    return [
        ("Ergebnisseite 1955", "/layer.php?content=statistik/gwz_lotto.php&nr=1", 200,
         "Ausspielung 1 vom"),
        ("Ergebnisseite mit Zusatzzahl", "/layer.php?content=statistik/gwz_lotto.php&nr=3513",
         200, "Zusatzzahl"),
        ("Ergebnisseite mit zwei Sätzen",
         "/layer.php?content=statistik/gwz_lotto.php&nr=%d" % letzte, 200, "Lottozahlen B"),
        ("Ergebnisseite ohne Ziehung",
         "/layer.php?content=statistik/gwz_lotto.php&nr=%d" % (letzte + 1), 200,
         "keine Daten"),
        ("Portal", "/lotto/in-den-warenkorb-legen?tag_teilnahme=B&spiel77_teilnahme=1"
         "&super6_teilnahme=0&gs_teilnahme=1&spielscheinnummer=" + "1234567" * 8 + "&laufzeit=52&"
         + kaesten + "&kasten12=1,2,3,4,5,77", 200, "ungültig"),
        ("Auswertung", "/auswerten.asp?" + zeilen + "&Z14_1=7&Z14_2=8", 200,
         "Nicht ausgewertet"),
        ("Auswertung ohne Tipp", "/auswerten.asp", 200, "keinen vollständigen Tipp"),
        ("Fehlerseite", "/lotto/lotto.asp?Spiel=Anderes", 400, "unbekanntes Spiel"),
    ]


def ansehen(wd, url, status, ursprung):
    """What the browser made of the page: layout figures, pictures, text and what failed."""
    wd.netzereignisse()  # what came before belongs to another page
    wd.oeffnen(url)
    werte = wd.skript(
        "const e = document.documentElement;"
        "return {innen: window.innerWidth, breite: Math.max(e.scrollWidth, document.body.scrollWidth),"
        " text: document.body.innerText,"
        " bilder: Array.from(document.images, b => [b.getAttribute('src'), b.complete,"
        "                                           b.naturalWidth])};")
    antworten, fehlgeschlagen = wd.netzereignisse()
    fehler = []
    if werte["innen"] != BREITE:
        fehler.append("laid out %d pixels wide, not for the phone's %d (no viewport?)"
                      % (werte["innen"], BREITE))
    if werte["breite"] > BREITE:
        fehler.append("content %d pixels wide on a %d-pixel screen" % (werte["breite"], BREITE))
    for src, fertig, breite in werte["bilder"]:
        if not fertig or breite == 0:
            fehler.append("picture %s not shown" % src)
    eigene = [(u, s) for u, s in antworten if u.startswith(ursprung)]
    for u, s in eigene:
        erwartet = status if u == url else 200
        if s != erwartet:
            fehler.append("%s answered %d, expected %d" % (u[len(ursprung):], s, erwartet))
    if not any(u == url for u, _ in eigene):
        fehler.append("the page itself was not fetched")
    for u, grund in fehlgeschlagen:
        fehler.append("%s failed: %s" % (u, grund))
    return werte, fehler


def main():
    a = argparse.ArgumentParser()
    a.add_argument("server")
    a.add_argument("historie")
    a.add_argument("--chromium", default=shutil.which("chromium") or "/usr/bin/chromium")
    a.add_argument("--chromedriver", default=shutil.which("chromedriver") or "/usr/bin/chromedriver")
    a.add_argument("--bilder")
    o = a.parse_args()

    ordner = tempfile.mkdtemp(prefix="kugelwerk-browser-")
    prozesse = []
    wd = None
    try:
        # The history of data/ with a second drawing on its last day, so that the newest
        # results page shows two sets.
        with open(o.historie, encoding="utf-8") as f:
            historie = f.read().rstrip("\n").split("\n")
        letzter = historie[-1].split(",")
        zweiter = [letzter[0], "1", "2", "3", "4", "5", "6", "", "9", "", ""][:len(letzter)]
        daten = os.path.join(ordner, "historie.csv")
        with open(daten, "w", encoding="utf-8") as f:
            f.write("\n".join(historie + [",".join(zweiter)]) + "\n")
        tage = {z.split(",")[0] for z in historie[1:]}

        server = subprocess.Popen([o.server, "--data", daten, "--port", "0"],
                                  stdout=subprocess.PIPE, text=True)
        prozesse.append(server)
        port = int(zeile_abwarten(server, r"^listening;[^;]*;(\d+)").group(1))
        ursprung = "http://127.0.0.1:%d" % port

        # The browser's profile, caches and home stay in the temporary folder.
        umgebung = dict(os.environ, HOME=ordner, XDG_CONFIG_HOME=os.path.join(ordner, "config"),
                        XDG_CACHE_HOME=os.path.join(ordner, "cache"))
        treiber = subprocess.Popen([o.chromedriver, "--port=0"], stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, env=umgebung)
        prozesse.append(treiber)
        wd = Webdriver(int(zeile_abwarten(treiber, r"started successfully on port (\d+)")
                           .group(1)))
        argumente = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + os.path.join(ordner, "profil")]
        if os.geteuid() == 0:
            argumente.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        wd.starten(o.chromium, argumente)
        wd.devtools("Emulation.setDeviceMetricsOverride",
                    {"width": BREITE, "height": HOEHE, "deviceScaleFactor": 1, "mobile": True})

        fehlschlaege = 0
        ergebnisse = {}
        for ohne_skript in (False, True):
            wd.devtools("Emulation.setScriptExecutionDisabled", {"value": ohne_skript})
            if ohne_skript:
                # The check itself: page scripts no longer run.
                wd.oeffnen("data:text/html,<p id=a>aus</p><script>"
                           "document.getElementById('a').textContent='an'</script>")
                if wd.skript("return document.body.innerText").strip() != "aus":
                    print("FAILED: JavaScript could not be switched off")
                    return 1
            for name, pfad, status, kennzeichen in seiten(len(tage)):
                art = "ohne JavaScript" if ohne_skript else "mit JavaScript"
                werte, fehler = ansehen(wd, ursprung + pfad, status, ursprung)
                if kennzeichen not in werte["text"]:
                    fehler.append("does not show %r" % kennzeichen)
                if ohne_skript and werte["text"] != ergebnisse.get(name):
                    fehler.append("text differs from the page with JavaScript")
                ergebnisse[name] = werte["text"]
                if o.bilder and not ohne_skript:
                    os.makedirs(o.bilder, exist_ok=True)
                    datei = re.sub(r"\W+", "-", name.lower()) + ".png"
                    with open(os.path.join(o.bilder, datei), "wb") as f:
                        f.write(base64.b64decode(wd.s("GET", "/screenshot")))
                for f in fehler:
                    print("FAILED: %s (%s): %s" % (name, art, f))
                fehlschlaege += len(fehler)
                if not fehler:
                    print("ok: %s (%s), %d pixels wide, %d pictures"
                          % (name, art, werte["breite"], len(werte["bilder"])))
        return 1 if fehlschlaege else 0
    finally:
        if wd:
            wd.beenden()
        for p in reversed(prozesse):
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        shutil.rmtree(ordner, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
