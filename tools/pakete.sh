#!/usr/bin/env bash
# Installs the Debian 12 packages the program, its tests and its tools need.
# "--liste" only prints them, one a line (tools/abhaengigkeiten.sh checks the list against
# what a build really used).
set -euo pipefail
pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libcpp-httplib-dev
  qt6-translations-l10n libcurl4-openssl-dev qtkeychain-qt6-dev
  libgtest-dev libbenchmark-dev
  libboost-dev nginx-light wrk
  xvfb xauth poppler-utils clang-format git
  fonts-dejavu-core python3
  librsvg2-bin desktop-file-utils appstream file groff-base man-db lintian
  python3 python3-aiosmtpd openssl
  chromium chromium-driver
  at-spi2-core dbus python3-pyatspi
  openbox xdotool wmctrl x11-utils imagemagick libxcb1-dev
  clang libfuzzer-14-dev libclang-rt-14-dev
)
if [ "${1:-}" = "--liste" ]; then
  printf '%s\n' "${pakete[@]}"
  exit 0
fi
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
