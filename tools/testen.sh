#!/usr/bin/env bash
# Installs what is needed, checks the formatting and that the package list is complete, and
# builds and tests what users get twice:
# a Debug build with AddressSanitizer and UBSan, and the Release build the program ships as.
# Warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh

echo "== Formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

bauen_und_testen() {
  local ordner=$1
  shift
  echo "== $ordner"
  cmake -S . -B "$ordner" -G Ninja -DKUGELWERK_WERROR=ON "$@"
  # What the configure step used must come from tools/pakete.sh; after the build, the headers too.
  bash tools/abhaengigkeiten.sh "$ordner"
  cmake --build "$ordner"
  bash tools/abhaengigkeiten.sh "$ordner"
  ctest --test-dir "$ordner" --output-on-failure -j "$(nproc)"
}
bauen_und_testen build/test -DCMAKE_BUILD_TYPE=Debug -DKUGELWERK_SANITIZE=ON
bauen_und_testen build/release-test -DCMAKE_BUILD_TYPE=Release

echo "== Debian package"
rm -f build/release-test/kugelwerk_*.deb
# Files dated by the newest commit, so that two builds of one source make the same package.
(cd build/release-test && SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}" cpack -G DEB)
dpkg-deb -f build/release-test/kugelwerk_*.deb Package Version Depends
# The package as Debian checks it, pedantic and experimental tags included: no tag at all
# (an override only with its reason).
lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental \
  build/release-test/kugelwerk_*.deb

echo "== Fuzzing"
bash tools/fuzzen.sh 20
