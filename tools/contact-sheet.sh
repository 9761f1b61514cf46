#!/usr/bin/env bash
# Review aid, not part of the build or the tests: lays every generated picture out with its
# name on a few PNG pages, then grabs the form with its pictures on every tab, panel, Config
# page, pop-up and settings page. Output in the given folder (default: contact-sheet/ under
# the build folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
cmake --build "$build" --target velmora_contact_sheet velmora_form_grab -- --quiet
out=$(realpath -m "${1:-$build/contact-sheet}")
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
"$build/tools/picgen/velmora_contact_sheet" --manifest "$root/resources/pictures.manifest" \
    --pictures "$build/resources/pictures" \
    --fonts /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF --out "$out"
"$build/tools/picgen/velmora_form_grab" "$out/form" >/dev/null
echo "Contact sheets and form pictures in $out"
