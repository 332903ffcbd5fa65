#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer, UBSan,
# float-cast-overflow) and runs each for a bounded time on its seeds. New inputs go
# to a temporary folder, never into the repository; a finding stops the script
# with the input that caused it (in build/fuzz/funde/).
#   tools/fuzzen.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-20}
ordner=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKUGELWERK_FUZZ=ON -DKUGELWERK_TESTS=OFF -DKUGELWERK_BENCH=OFF -DKUGELWERK_WERROR=ON
cmake --build "$ordner" --target fuzzziele -j "${KUGELWERK_JOBS:-4}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$ordner/funde"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
for korpus in tests/fuzz/korpus/*/; do
  ziel=$(basename "$korpus")
  echo "== $ziel (${sekunden} s)"
  mkdir -p "$arbeit/$ziel"
  TMPDIR="$arbeit" "$ordner/$ziel" -max_total_time="$sekunden" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$ordner/funde/$ziel-" -print_final_stats=1 \
    "$arbeit/$ziel" "$korpus" 2>&1 | tail -n 12
  test "${PIPESTATUS[0]}" -eq 0
done
