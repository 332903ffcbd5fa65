#!/usr/bin/env bash
# Screenshots of every page of the main window at the given window sizes, as a
# player sees it: a real X server (Xvfb) with a window manager (openbox).
#   tools/fensterfotos.sh PROGRAMM ORDNER ZIEL [BREITExHOEHE|max ...]
# PROGRAMM is the built kugelwerk, ORDNER the program folder (--folder), ZIEL the
# folder for the PNG files (seite<N>-<groesse>.png). Sizes default to the smallest
# window, 1100x1000 and maximised.
set -euo pipefail
programm=$1 ordner=$2 ziel=$3
shift 3
groessen=("$@")
[ ${#groessen[@]} -eq 0 ] && groessen=(580x556 1100x1000 max)
mkdir -p "$ziel"

anzeige=:$((90 + RANDOM % 100))
Xvfb "$anzeige" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$anzeige
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
# A window mapped while the window manager is still starting may stay unmapped: the
# program starts once the manager has announced itself on the root window.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
"$programm" --folder "$ordner" >/dev/null 2>&1 &
app=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT

fenster=""
for _ in $(seq 50); do
  fenster=$(xdotool search --onlyvisible --name "6 aus 49 Deutschland" 2>/dev/null | head -1) || true
  [ -n "$fenster" ] && break
  sleep 0.2
done
[ -n "$fenster" ] || { echo "no window" >&2; exit 1; }
sleep 1

for g in "${groessen[@]}"; do
  wmctrl -i -r "$fenster" -b remove,maximized_vert,maximized_horz
  if [ "$g" = max ]; then
    wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
  else
    xdotool windowsize "$fenster" "${g%x*}" "${g#*x}"
  fi
  sleep 1
  # The tab bar takes the focus; the arrow keys walk through the pages.
  xdotool mousemove --window "$fenster" 30 40 click 1
  for _ in 1 2 3 4 5 6 7; do xdotool key Left; done
  for seite in 1 2 3 4 5 6 7; do
    sleep 0.5
    import -window "$fenster" -frame "$ziel/seite$seite-$g.png" 2>/dev/null ||
      import -window root "$ziel/seite$seite-$g.png"
    xdotool key Right
  done
done
echo "$ziel"
