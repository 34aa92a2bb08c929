#!/usr/bin/env bash
# Installs what is missing, builds the release with the tests (so the
# optimiser's warnings are caught too) and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_TESTS=ON -DOX_BUILD_BENCH=ON
cmake --build "$dir" -j "$(nproc)"
# The editor's and the GUI's benchmarks draw real widgets: without a display
# they run on a virtual screen.
run=()
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x1024x24"); fi
for b in "$dir"/bench/*_bench; do "${run[@]}" "$b"; done
