#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/pakete.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUGELWERK_TESTS=OFF -DKUGELWERK_BENCH=OFF
cmake --build build/release
exec ./build/release/kugelwerk "$@"
