#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" --tests
"$root/tools/build.sh"
build=${VELMORA_BUILD_DIR:-$root/build}
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
# A short deterministic pass of every file reader under the sanitizers: a crash fails the check.
"$root/tools/fuzz.sh" 3000
