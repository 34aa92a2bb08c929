#!/usr/bin/env bash
# Installs what is missing, builds the release with the tests (so the
# optimiser's warnings are caught too) and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_TESTS=ON -DOX_BUILD_BENCH=ON
cmake --build "$dir" -j "$(nproc)"
for b in "$dir"/bench/*_bench; do "$b"; done
