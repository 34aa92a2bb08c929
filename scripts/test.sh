#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test (GUI tests under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Each step says how long it took, so that a slow run shows where its time went.
step() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "test.sh: $name took $((SECONDS - start)) s"
  return "$status"
}

step "installing" bash scripts/install-deps.sh
# Every file the program writes goes through the door (base/files/outputDoor.h):
# a new open, folder, mode change or rename by name fails the run at once.
step "checking the opens go through the door" python3 scripts/check-output-door.py --quiet
dir=build/test
# Line tables (-g1) are all the sanitizers' reports need, at a fifth less
# compile time and disk than full debug information.
# The benchmarks are built and run by scripts/bench.sh, optimised.
# Shared project libraries keep the hundred sanitized programs to about 3 GB
# of disk instead of over 20 GB; the programs users run stay static.
# Two or three cores leave the tests little idle time: there a walk takes
# two of CTest's slots instead of three (see tests/CMakeLists.txt), CTest
# runs six slots a core instead of four (below), and the check of sources
# compiled alone below is left out.
few_cores=false
if [ "$(nproc)" -lt 4 ]; then few_cores=true; fi
walk_slots=3
slots_per_core=4
if $few_cores; then
  walk_slots=2
  slots_per_core=6
fi
step "configuring" cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O0" \
  -DOX_SANITIZE=ON -DOX_BUILD_BENCH=OFF -DOX_SHARED_LIBS=ON -DOX_WALK_SLOTS="$walk_slots"
step "building" cmake --build "$dir" -j "$(nproc)"

# The unity build hides a source that leans on its neighbours' includes.
# The check needs the configured build only, no object of it: it runs beside
# the tests, at the lowest priority, on the cores the tests leave idle while
# they wait on windows, peers and timers, and its verdict closes the run.
# Where the cores are few it would take a quarter of the run's CPU time:
# there it is left to the script itself and to scripts/fuzz.sh, whose build
# compiles every source alone.
sources_log=$(mktemp)
trap 'rm -f "$sources_log"' EXIT
sources=""
if ! $few_cores; then
  step "compiling sources alone (beside the tests)" nice -n 19 bash scripts/check-sources-alone.sh "$dir" \
    >"$sources_log" 2>&1 &
  sources=$!
else
  echo "test.sh: the sources compiled alone are left to scripts/check-sources-alone.sh and scripts/fuzz.sh" \
    "on this machine of $(nproc) cores" >"$sources_log"
fi

# Most test programs spend most of their run waiting on a window, a peer, a
# module's slow answer or a timer, and their waits sleep: four of them per
# core keep the cores busy. On two or three cores the longest tests, which
# start first and mostly wait, took all four a core at once and left the
# cores idle for a sixth of the run (measured): there six. CTest's own summary
# closes the run and says how long the tests took. The tests that need no
# X server of their own share one, on a display it finds free.
# A test program that fails runs once more: on a loaded machine a walk can
# still lose a race with the X server, and one rerun tells that from a fault,
# which fails twice. The first failure's output stays in the log.
status=0
(cd "$dir" && step "testing" bash "$root/tests/support/oxOwnXServer.sh" \
  ctest --output-on-failure -j "$((slots_per_core * $(nproc)))" --timeout 300 --repeat until-pass:2) || status=$?

if [ -n "$sources" ]; then
  wait "$sources" || status=$?
fi
cat "$sources_log"
exit "$status"
