#!/usr/bin/env bash
# Installs what is missing, builds the release and runs the program's main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build/release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_TESTS=OFF -DOX_BUILD_BENCH=ON
cmake --build "$dir" -j "$(nproc)"
echo "Built the libraries and benchmarks in $dir."
echo "The application program does not exist yet: it arrives with the application core."
