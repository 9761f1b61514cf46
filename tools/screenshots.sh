#!/usr/bin/env bash
# Builds the editor and saves a picture of its window on every tab into the given folder
# (default: screenshots/ under the build folder). Under X when there is a display or xvfb-run,
# offscreen otherwise. The window starts in a fresh working directory; pass a folder of *.phs
# files as the second argument to start with that phase library.
# With --languages first, does so once per editor language into FOLDER/<code>/ (each run with a
# settings file naming its language), and also grabs the form's panels, pages and pop-ups, which
# the window hides until a document is open, in that language into FOLDER/<code>/form/.
#   tools/screenshots.sh [--languages] [FOLDER] [PHASE FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
languages=false
if [ "${1:-}" = --languages ]; then
    languages=true
    shift
fi
"$root/tools/build.sh"
targets=(velmora_screenshots)
if "$languages"; then
    targets+=(velmora_form_grab)
fi
cmake --build "$build" --target "${targets[@]}" -- --quiet
out=$(realpath -m "${1:-$build/screenshots}")
phases=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# grab <output folder> [settings language index]
grab() {
    local dir
    dir=$(mktemp -d "$work/run.XXXXXX")
    if [ -n "$phases" ]; then
        mkdir -p "$dir/Phase_Library"
        cp "$phases"/*.phs "$dir/Phase_Library/"
    fi
    if [ -n "${2:-}" ]; then
        mkdir -p "$dir/Settings"
        printf '%s\r\n' '<?xml version="1.0" encoding="UTF-8"?>' '<velmora_config>' \
            '    <temp_celsius>TRUE</temp_celsius>' "    <language>$2</language>" \
            '    <currency>27</currency>' '</velmora_config>' >"$dir/Settings/settings.set"
    fi
    (
        cd "$dir"
        if [ -n "${DISPLAY:-}" ]; then
            "$build/app/velmora_screenshots" "$1"
        elif command -v xvfb-run >/dev/null; then
            xvfb-run -a -s "-screen 0 1280x1024x24" "$build/app/velmora_screenshots" "$1"
        else
            QT_QPA_PLATFORM=offscreen "$build/app/velmora_screenshots" "$1"
        fi
    )
}

if ! "$languages"; then
    grab "$out"
    exit 0
fi
# In the order of the settings' language index.
codes=(es en fr de it pt ru)
for index in "${!codes[@]}"; do
    code=${codes[$index]}
    grab "$out/$code" "$index"
    QT_QPA_PLATFORM=offscreen "$build/tools/picgen/velmora_form_grab" "$out/$code/form" \
        "velmora_$code" >/dev/null
done
echo "Window and form pictures in $out/{$(IFS=,; echo "${codes[*]}")}"
