#!/usr/bin/env bash
# Checks that tools/pakete.sh installs everything a build really used, so that a fresh machine
# does not stop where this one had a package installed by hand.
#
#   bash tools/abhaengigkeiten.sh BUILD_DIR [--zeigen]
#
# BUILD_DIR must have been configured with Ninja. Looked at: every file the CMake configure step
# read (package config files and modules, as listed for re-running CMake in build.ninja), every
# file or tool the cache holds (compiler, linker, programs and libraries found), the pkg-config
# files of pkg_check_modules, Qt's code generators, the libraries linked and, once the build has
# run, every header the compiler read (its depfiles, through `ninja -t deps`). Each file's Debian
# package (dpkg -S) must be in tools/pakete.sh, pulled in by one that is (apt-cache depends
# --recurse), or part of every Debian system (Essential or Priority required).
# Works offline and takes a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$(pwd -P)
bau=${1:?"usage: $0 BUILD_DIR"}
[ -f "$bau/build.ninja" ] && [ -f "$bau/CMakeCache.txt" ] ||
    { echo "dependency check: $bau is not a configured Ninja build" >&2; exit 2; }
bau=$(cd "$bau" && pwd -P)

# Tools the scripts call themselves, beyond what CMake finds.
skriptwerkzeuge=(clang-format git)
# Files the configure step reads only when they happen to be there, and whose absence changes
# nothing the build uses (GTest's config includes GMock's targets when present; no test uses GMock).
optional='^/usr/lib/[^/]*/cmake/GTest/GMockTargets'

mapfile -t liste < <(bash tools/pakete.sh --liste)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

{
    # Files read by the configure step.
    awk '/^build build\.ninja: RERUN_CMAKE/ {f = 1} f {print} f && !/\$$/ {exit}' "$bau/build.ninja" |
        tr ' ' '\n'
    # Tools in the cache (compiler, linker, programs found). Libraries found there count only
    # when they are linked (below): FindOpenGL, for one, records GLU without anything using it.
    sed -n 's/^[^#/][^:]*:FILEPATH=//p' "$bau/CMakeCache.txt" | while read -r p; do
        if [ -f "$p" ] && [ -x "$p" ]; then echo "$p"; fi
    done
    # pkg-config files of the modules pkg_check_modules looked up.
    sed -n 's/^__pkg_config_arguments_[^:]*:INTERNAL=//p' "$bau/CMakeCache.txt" | tr ';' '\n' |
        grep -Ev '^(REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH)$' |
        sed 's/[<>=].*//' | while read -r modul; do
        if [ -n "$modul" ]; then pkg-config --path "$modul" 2>/dev/null || true; fi
    done
    # Qt's code generators (moc, uic, rcc) as the automatic steps call them.
    find "$bau" -path '*_autogen.dir/*Info.json' -exec \
        sed -n 's/.*"[A-Z_]*EXECUTABLE" *: *"\([^"]*\)".*/\1/p' {} + 2>/dev/null
    # Libraries named by path on the link lines.
    sed -n 's/^ *LINK_LIBRARIES = //p' "$bau/build.ninja" | tr ' ' '\n'
    # Headers the compiler read, once something was built.
    if [ -f "$bau/.ninja_deps" ]; then
        ninja -C "$bau" -t deps 2>/dev/null | sed -n 's/^    //p'
    fi
    for w in "${skriptwerkzeuge[@]}"; do command -v "$w" || echo "/nonexistent/tool/$w"; done
} | grep '^/' | grep -Ev "$optional" | sort -u >"$tmp/alle"

# Only files outside the project and its build; they must exist (a tool missing entirely is
# reported as such).
: >"$tmp/dateien"
: >"$tmp/fehlt"
while read -r p; do
    case $p in "$quelle"/* | "$bau"/*) continue ;; esac
    if [ -e "$p" ]; then
        [ -d "$p" ] || echo "$p" >>"$tmp/dateien"
    elif [[ $p == /nonexistent/tool/* ]]; then
        echo "${p##*/}" >>"$tmp/fehlt"
    fi
done <"$tmp/alle"

# Owner of each file: as named, then through its symlinks, then without /usr (merged /usr:
# dpkg may have registered /lib/... for what the build saw as /usr/lib/...).
eigentuemer() { # files on stdin -> "package<TAB>file" lines; unowned files to $tmp/rest
    xargs -r dpkg-query -S 2>/dev/null | grep -v '^diversion ' | sed -n 's/: \//\t\//p' || true
}
eigentuemer <"$tmp/dateien" >"$tmp/besitz"
cut -f2 "$tmp/besitz" | sort -u >"$tmp/gefunden"
sort -u "$tmp/dateien" | comm -23 - "$tmp/gefunden" >"$tmp/rest"
: >"$tmp/nachgeschlagen"
while read -r p; do
    for alt in "$(readlink -f "$p")" "${p#/usr}"; do
        [ "$alt" != "$p" ] || continue
        if zeile=$(dpkg-query -S "$alt" 2>/dev/null | grep -v '^diversion ' | head -n1) &&
            [ -n "$zeile" ]; then
            printf '%s\t%s\n' "${zeile%%: /*}" "$p" >>"$tmp/besitz"
            echo "$p" >>"$tmp/nachgeschlagen"
            break
        fi
    done
done <"$tmp/rest"
sort -u "$tmp/nachgeschlagen" | comm -23 "$tmp/rest" - >"$tmp/fremd"

# What the list brings onto a machine: its packages and all they depend on, recursively, and
# what every Debian system has.
{
    apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances "${liste[@]}" 2>/dev/null |
        # package lines, and the installed providers of a virtual dependency (indented by four)
        sed -n 's/^\([^ ]\)/\1/p; s/^    \([^ ]\)/\1/p' | tr -d '<>'
    dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' |
        awk '$2 == "yes" || $3 == "required" {print $1}'
} | sed 's/:.*//' | sort -u >"$tmp/gedeckt"

status=0
while read -r w; do
    echo "dependency check: the tool \"$w\" is not installed; add its package to tools/pakete.sh"
    status=1
done <"$tmp/fehlt"
while read -r p; do
    echo "dependency check: $p belongs to no Debian package; the build must not use it"
    status=1
done <"$tmp/fremd"
# A file is covered when one of its owners is (a file may belong to several packages).
# One line per missing package, with the first file that needs it.
awk -F'\t' 'NR == FNR {gedeckt[$1] = 1; next}
    {n = split($1, pk, ", *"); ok = 0
     for (i = 1; i <= n; i++) {sub(/:.*/, "", pk[i]); if (pk[i] in gedeckt) ok = 1}
     if (!ok && !(pk[1] in gemeldet)) {gemeldet[pk[1]] = 1; print pk[1] "\t" $2}}' \
    "$tmp/gedeckt" "$tmp/besitz" >"$tmp/fehlend"
while IFS=$'\t' read -r paket datei; do
    echo "dependency check: $datei comes from the Debian package $paket," \
        "which tools/pakete.sh does not install (neither itself nor through a package it installs)"
    status=1
done <"$tmp/fehlend"

anzahl=$(wc -l <"$tmp/dateien")
if [ $status -eq 0 ]; then
    echo "dependency check: $anzahl files of $(cut -f1 "$tmp/besitz" | sort -u | wc -l) packages, all installed by tools/pakete.sh"
fi
# "--zeigen": how many of the files each package gave.
if [ "${2:-}" = "--zeigen" ]; then cut -f1 "$tmp/besitz" | sed 's/:[a-z0-9]*//g' | sort | uniq -c; fi
exit $status
