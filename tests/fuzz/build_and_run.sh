#!/usr/bin/env bash
# Builds every fuzz target as README.md describes (clang, -DTESSOR_FUZZ=ON) in BUILD_DIR and runs each one
# briefly over its seeds, so a target that no longer builds or links fails the test suite.
# usage: build_and_run.sh SOURCE_DIR BUILD_DIR [RUNS]
set -euo pipefail
src=$1
out=$2
runs=${3:-64}
targets=(fuzz_lottery_file fuzz_history_file fuzz_import_line fuzz_import_file fuzz_line_set_file fuzz_filter_file
         fuzz_hot_number_sets fuzz_settings_values fuzz_update_index fuzz_history_download)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSOR_FUZZ=ON \
    -DTESSOR_BUILD_UI=OFF -DTESSOR_BUILD_BENCH=OFF -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build "$out" -j2 --target "${targets[@]}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for t in "${targets[@]}"; do
    seeds="$src/tests/fuzz/corpus/${t#fuzz_}"
    mkdir -p "$scratch/$t"
    [ -d "$seeds" ] && cp "$seeds"/* "$scratch/$t/"
    "$out/tests/fuzz/$t" -runs="$runs" -seed=1 "$scratch/$t" >"$scratch/$t.log" 2>&1 || {
        cat "$scratch/$t.log"
        echo "$t failed"
        exit 1
    }
done
echo "all ${#targets[@]} fuzz targets built and ran $runs inputs each"
