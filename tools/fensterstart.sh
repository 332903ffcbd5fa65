#!/usr/bin/env bash
# Time from exec to the main window mapped, under Xvfb, against the smallest Qt Widgets
# program started the same way: tools/fensterstart.sh [BUILD_DIR] [RUNS]
# Use a Release build. The window starts in the build's program folder with settings of
# its own; one start before the measured ones brings the delivered database and the
# settings store into place, as every start after the first finds them.
set -euo pipefail
bau="${1:-build/release}"
laeufe="${2:-20}"
for p in kugelwerk kugelwerk-kleinstfenster kugelwerk-fensterzeit; do
  [ -x "$bau/$p" ] || { echo "fensterstart: $bau/$p fehlt (ninja -C $bau $p)" >&2; exit 1; }
done
bau="$(cd "$bau" && pwd)"
einst="$(mktemp -d)"
trap 'rm -rf "$einst"' EXIT
export XDG_CONFIG_HOME="$einst" XDG_CONFIG_DIRS="$einst"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  bau="$1"; laeufe="$2"
  "$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk" >/dev/null
  "$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk-kleinstfenster" >/dev/null
  "$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk-kleinstfenster" symbol >/dev/null
  # One start of each in turn, so that a load that comes and goes meets all alike.
  k=() m=() t=() s=()
  for _ in $(seq "$laeufe"); do
    k+=("$("$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk" | head -1)")
    m+=("$("$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk-kleinstfenster" | head -1)")
    t+=("$("$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk-kleinstfenster" text | head -1)")
    s+=("$("$bau/kugelwerk-fensterzeit" 1 "$bau/kugelwerk-kleinstfenster" symbol | head -1)")
  done
  median() { printf "%s\n" "$@" | sort -g | awk "{ z[NR] = \$1 } END { print z[int(NR / 2) + 1] }"; }
  echo "kugelwerk:               Median $(median "${k[@]}") ms"
  echo "kleinstes Qt-Programm:   Median $(median "${m[@]}") ms"
  # What a window pays for one line of text, and for the text and one standard icon.
  echo "  mit einem Text:        Median $(median "${t[@]}") ms"
  echo "  mit Text und Symbol:   Median $(median "${s[@]}") ms"
' fensterstart "$bau" "$laeufe"
