#!/usr/bin/env bash
# Builds the editor and saves a picture of its window on every tab into the given folder
# (default: screenshots/ under the build folder). Under X when there is a display or xvfb-run,
# offscreen otherwise. The window starts in a fresh working directory; pass a folder of *.phs
# files as the second argument to start with that phase library.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
cmake --build "$build" --target velmora_screenshots -- --quiet
out=$(realpath -m "${1:-$build/screenshots}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${2:-}" ]; then
    mkdir -p "$work/Phase_Library"
    cp "$2"/*.phs "$work/Phase_Library/"
fi
cd "$work"
if [ -n "${DISPLAY:-}" ]; then
    "$build/app/velmora_screenshots" "$out"
elif command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/app/velmora_screenshots" "$out"
else
    QT_QPA_PLATFORM=offscreen "$build/app/velmora_screenshots" "$out"
fi
