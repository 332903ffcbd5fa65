#!/usr/bin/env bash
# Starts the program on an X server of its own and checks what a desktop reads from its
# main window: the window class (WM_CLASS) is the menu entry's StartupWMClass, and the
# title is the window's caption without the program's name added.
#   bash fensterklasse.sh PROGRAM DESKTOP_FILE
set -euo pipefail
programm=$1
desktopdatei=$2
if [ -z "${FENSTERKLASSE_INNEN:-}" ]; then
  export FENSTERKLASSE_INNEN=1
  # A session bus of its own: without one, the first accessible name makes libdbus fork a
  # bus of its own, and under the address sanitizer that child can hang.
  if command -v dbus-run-session >/dev/null; then
    exec xvfb-run -a dbus-run-session -- bash "$0" "$@"
  fi
  exec xvfb-run -a bash "$0" "$@"
fi
ordner=$(mktemp -d)
# SIGTERM closes the window as its close box does, which stores the settings: wait for
# that before the folder goes.
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$ordner"' EXIT
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$ordner/config XDG_DATA_HOME=$ordner/share ASAN_OPTIONS=detect_leaks=0
"$programm" >"$ordner/ausgabe" 2>&1 &
pid=$!
klasse=$(sed -n 's/^StartupWMClass=//p' "$desktopdatei")
fenster=$(timeout 120 xdotool search --sync --classname "^$klasse\$" | head -n 1)
wmclass=$(xprop -id "$fenster" WM_CLASS)
titel=$(xprop -id "$fenster" _NET_WM_NAME)
echo "$wmclass"
echo "$titel"
[ "$wmclass" = "WM_CLASS(STRING) = \"$klasse\", \"$klasse\"" ]
[ "$titel" = '_NET_WM_NAME(UTF8_STRING) = "Velmars Kugelwerk  6 aus 49 Deutschland"' ]
