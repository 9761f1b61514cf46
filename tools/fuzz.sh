#!/usr/bin/env bash
# Builds the libFuzzer targets of the seven file readers (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ (or $VELMORA_FUZZ_BUILD_DIR) and runs each for a
# bounded, deterministic number of executions, seeded from the test fixtures.
#
#   tools/fuzz.sh [RUNS] [KIND...]     RUNS defaults to 5000; KIND is one of the seven below
#   VELMORA_FUZZ_JOBS=N                how many targets run at once (default 1)
#
# Fails when a reader crashes, leaks, hangs (10 s on one input) or trips a sanitizer; the input
# that did it is kept in build-fuzz/fuzz-artifacts/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
runs=${1:-5000}
[ $# -gt 0 ] && shift
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(rabc historical config priceplan settings program phase)
jobs=${VELMORA_FUZZ_JOBS:-1}

declare -A extension=([rabc]=rabc [historical]=sts [config]=cfg [priceplan]=plan
                      [settings]=set [program]=prg [phase]=phs)

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target velmora_fuzz -- --quiet -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"

fuzz_one() {
    local kind=$1 ext=${extension[$1]:?unknown kind $1}
    local seeds="$work/$kind-seeds" corpus="$work/$kind-corpus" log="$build/fuzz-$kind.log"
    mkdir -p "$seeds" "$corpus"
    find "$root/tests/data" -type f -name "*.$ext" -exec cp -t "$seeds" {} +
    # The names of the fixtures' elements and attributes, for the mutations to splice in.
    { find "$seeds" -type f -exec grep -ohE '</?[A-Za-z_][A-Za-z0-9_-]*|[A-Za-z_][A-Za-z0-9_]*="' {} + || true; } \
        | sort -u | sed 's/"/\\"/g; s/.*/"&"/' >"$work/$kind.dict"
    local dict=()
    [ -s "$work/$kind.dict" ] && dict=("-dict=$work/$kind.dict")
    if "$build/fuzz/fuzz_$kind" -runs="$runs" -seed=1 -timeout=10 -rss_limit_mb=2048 \
        "${dict[@]}" -artifact_prefix="$build/fuzz-artifacts/$kind-" \
        "$corpus" "$seeds" >"$log" 2>&1; then
        echo "fuzz_$kind: $(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1)s, clean"
    else
        echo "fuzz_$kind FAILED, see $log:"
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" || tail -20 "$log"
        return 1
    fi
}

failed=0
running=0
for kind in "${kinds[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz_one "$kind" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
