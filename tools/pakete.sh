#!/usr/bin/env bash
# Installs the Debian 12 packages the program, its tests and its tools need.
set -euo pipefail
pakete=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev-tools
  qt6-translations-l10n
  libgl1-mesa-dev libcpp-httplib-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth poppler-utils clang-format git
)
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
