#!/usr/bin/env bash
# Builds the release and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/run.sh
for b in build/release/bench/*_bench; do "$b"; done
