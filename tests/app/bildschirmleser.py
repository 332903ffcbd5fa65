#!/usr/bin/python3
"""What a screen reader is told about the window, read from the accessibility tree (AT-SPI).

Starts the program on a private X server (Xvfb, on a display it picks itself) and a private
D-Bus session bus with the accessibility bus, reads the tree as Orca would (pyatspi), and
checks that every field of the tip sheet and every row's button has its own name, that the
fields with a label are named by it rather than by the group around them, that no scroll
area is a nameless tab stop, and that the names follow a switch to English.

    bildschirmleser.py KUGELWERK
      (run under dbus-run-session; Debian's python3 with python3-pyatspi)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

FRIST = 60  # seconds for the window to appear or a switch to show


def warten(bedingung, was):
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + was)


def anwendung(prozess):
    if prozess.poll() is not None:
        raise RuntimeError("kugelwerk ended with status %d" % prozess.returncode)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "kugelwerk":
                return a
    except Exception:  # the registry is not up yet (a GLib error)
        pass
    return None


def alle(objekt):
    """Every object below objekt, depth first."""
    for i in range(objekt.childCount):
        kind = objekt.getChildAtIndex(i)
        if kind is None:
            continue
        yield kind
        yield from alle(kind)


def rolle(o):
    return o.getRoleName()


def fokussierbar(o):
    return o.getState().contains(pyatspi.STATE_FOCUSABLE)


def main():
    programm = sys.argv[1]
    ordner = tempfile.mkdtemp(prefix="kugelwerk-atspi-")
    lesen, schreiben = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[schreiben],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    prozesse = [xvfb]
    try:
        with os.fdopen(lesen) as f:
            anzeige = f.readline().strip()
        if not anzeige:
            print("FAILED: Xvfb did not start")
            return 1
        umgebung = dict(os.environ, DISPLAY=":" + anzeige, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        HOME=ordner, XDG_CONFIG_HOME=os.path.join(ordner, "config"),
                        XDG_DATA_HOME=os.path.join(ordner, "daten"))
        umgebung.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        app = subprocess.Popen([programm, "--folder", os.path.join(ordner, "programm")],
                               env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        prozesse.append(app)
        wurzel = warten(lambda: anwendung(app), "the window in the accessibility tree")

        def tippschein():
            for o in alle(wurzel):
                if rolle(o) == "panel" and o.name == "Tippschein":
                    if sum(rolle(k) == "text" for k in alle(o)) >= 84:
                        return o
            return None
        warten(tippschein, "the tip sheet with its 84 number fields")
        objekte = list(alle(wurzel))
        fehler = []

        def erwarten(rolle_, namen, art):
            da = [o.name for o in objekte if rolle(o) == rolle_]
            for n in namen:
                if da.count(n) != 1:
                    fehler.append("%s %r: %d times in the tree" % (art, n, da.count(n)))

        erwarten("text", ["Tipp %d, Zahl %d" % (k, s) for k in range(1, 15) for s in range(1, 7)],
                 "number field")
        erwarten("push button", ["Tipp %d: Zahlen wählen" % k for k in range(1, 15)],
                 "row button")
        # Fields with a label beside them, and values of a check box or a label with gaps.
        erwarten("text", ["Proxy-Server", "Proxy-Port", "Für eine Ziehung:", "Datenserver",
                          "Ergebnisseiten", "Link-Server", "Portal", "Online-Auswertung"],
                 "labelled field")
        erwarten("spin button", ["Max. Berechnungsläufe", "Quersummen von", "bis",
                                 "mindest Anzahl von Primzahlen in jedem Tipp",
                                 "Superzahlen der letzten Ziehungen nicht verwenden"],
                 "labelled spin box")
        for o in objekte:
            if rolle(o) in ("text", "spin button") and o.name in (
                    "Tippschein", "Proxy", "Kosten", "Datenquellen", "Online-Tipp",
                    "Häufigkeit", "Primzahlen, gerade und ungerade Zahlen",
                    "Allgemeine Berechnungsoptionen"):
                fehler.append("%s named by its group %r" % (rolle(o), o.name))
            # Qt shows a scroll area as a filler; so is a tab widget, whose tab bar takes
            # its focus.
            if (rolle(o) in ("filler", "scroll pane") and fokussierbar(o) and not o.name
                    and not any(rolle(o.getChildAtIndex(i)) == "page tab list"
                                for i in range(o.childCount))):
                fehler.append("a nameless area (a scroll area) is a tab stop")

        # The names follow the language: "English" from the language menu (each language
        # is named in itself).
        englisch = [o for o in objekte if rolle(o) == "menu item" and o.name == "English"]
        if not englisch:
            fehler.append("no menu item English")
        else:
            englisch[0].queryAction().doAction(0)
            try:
                warten(lambda: any(o.name == "Tip 3, number 2" for o in alle(wurzel)),
                       "the English names")
                namen = {o.name for o in alle(wurzel) if rolle(o) in ("text", "push button")}
                for n in ("Tip 14, number 6", "Tip 3: choose numbers"):
                    if n not in namen:
                        fehler.append("after the switch to English: no %r" % n)
            except RuntimeError as e:
                fehler.append(str(e))

        for f in fehler:
            print("FAILED: " + f)
        if not fehler:
            print("ok: 84 number fields, 14 row buttons and the labelled fields have their names,"
                  " in German and in English")
        return 1 if fehler else 0
    except RuntimeError as e:
        print("FAILED: " + str(e))
        return 1
    finally:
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
