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

# Xvfb takes a free display itself and names it once it accepts connections; a display
# guessed at random could be another one's, left by an X server that runs beside.
nummer=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"$nummer" >/dev/null 2>&1 &
xvfb=$!
app="" wm=""
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -f "$nummer"' EXIT
for _ in $(seq 100); do
  [ -s "$nummer" ] && break
  kill -0 $xvfb 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$nummer" ] || { echo "Xvfb named no display" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$nummer")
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
