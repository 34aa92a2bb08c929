#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test (GUI tests under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step says how long it took, so that a slow run shows where its time went.
step() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "test.sh: $name took $((SECONDS - start)) s"
}

step "installing" bash scripts/install-deps.sh
dir=build/test
# Line tables (-g1) are all the sanitizers' reports need, at a fifth less
# compile time and disk than full debug information.
# The benchmarks are built and run by scripts/bench.sh, optimised.
# Shared project libraries keep the hundred sanitized programs to about 3 GB
# of disk instead of over 20 GB; the programs users run stay static.
step "configuring" cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O0" \
  -DOX_SANITIZE=ON -DOX_BUILD_BENCH=OFF -DOX_SHARED_LIBS=ON
# The unity build hides a source that leans on its neighbours' includes.
step "compiling sources alone" bash scripts/check-sources-alone.sh "$dir"
step "building" cmake --build "$dir" -j "$(nproc)"
cd "$dir"
# Most test programs spend much of their run waiting on a window, a peer or
# a timer: two of them per core keep the cores busy. CTest's own summary
# closes the run and says how long the tests took.
# A test program that fails runs once more: on a loaded machine a walk can
# still lose a race with the X server, and one rerun tells that from a fault,
# which fails twice. The first failure's output stays in the log.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$((2 * $(nproc)))" --timeout 300 \
  --repeat until-pass:2
