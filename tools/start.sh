#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor in the current working directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
build=${VELMORA_BUILD_DIR:-$root/build}
exec "$build/app/velmora"
