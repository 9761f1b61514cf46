#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor in the current working directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
build=${VELMORA_BUILD_DIR:-$root/build}
if [ ! -x "$build/app/velmora" ]; then
    echo "Velmora is built, but its main window does not exist yet: there is no editor to start."
    exit 0
fi
exec "$build/app/velmora"
