#!/usr/bin/env bash
# Builds the fuzz harnesses with libFuzzer (clang-14, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each of them, or the one named, for a
# given time. Each run works on a scratch copy of the harness's seeds, so
# the inputs it finds stay out of the repository; crashing inputs are kept
# in build/fuzz/artifacts/<harness>/.
#
#   scripts/fuzz.sh [seconds] [harness]
#   scripts/fuzz.sh 300 base_lexerNumbers
#
# seconds defaults to 60; a harness is named <top folder>_<name>, as in
# fuzz/<top folder>/<name>_fuzz.cpp. OX_FUZZ_JOBS=n runs n processes per
# harness side by side (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
# The harnesses of the widget libraries open GTK; without a display they
# do nothing, so they get a virtual one.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$PWD/scripts/fuzz.sh" "$@"
fi
seconds=${1:-60}
only=${2:-}
jobs=${OX_FUZZ_JOBS:-1}

bash scripts/install-deps.sh
# The fuzzing tool chain is needed here only, not by the normal build.
missing=()
for p in clang-14 libfuzzer-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

dir=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DOX_FUZZ=ON -DOX_BUILD_TESTS=OFF -DOX_BUILD_BENCH=OFF

harnesses=()
for src in $(find fuzz -name '*_fuzz.cpp' | sort); do
  relative=${src#fuzz/}
  name="${relative%%/*}_$(basename "$src" _fuzz.cpp)"
  if [ -z "$only" ] || [ "$only" = "$name" ]; then harnesses+=("$name"); fi
done
if [ ${#harnesses[@]} -eq 0 ]; then
  echo "no harness named $only" >&2
  exit 1
fi

# A harness whose library is not built has no target; it is left out.
targets=()
for name in "${harnesses[@]}"; do
  if ninja -C "$dir" -t query "fuzz/fuzz_$name" >/dev/null 2>&1; then targets+=("fuzz_$name"); fi
done
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
printf '%-36s %14s  %s\n' harness executions result
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  folder=${name%%_*}
  corpus="fuzz/$folder/corpus/${name#*_}"
  work="$scratch/$name"
  artifacts="$dir/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  if [ -d "$corpus" ]; then cp -r "$corpus/." "$work/"; fi
  pids=()
  for ((j = 0; j < jobs; ++j)); do
    "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" >"$scratch/$name.$j.log" 2>&1 &
    pids+=($!)
  done
  result=ok
  for pid in "${pids[@]}"; do
    if ! wait "$pid"; then result="FAILED (see $artifacts and the log below)"; fi
  done
  runs=0
  for ((j = 0; j < jobs; ++j)); do
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$name.$j.log" | tail -1)
    runs=$((runs + ${n:-0}))
  done
  printf '%-36s %14s  %s\n' "$name" "$runs" "$result"
  if [ "$result" != ok ]; then
    failed=1
    for ((j = 0; j < jobs; ++j)); do tail -40 "$scratch/$name.$j.log"; done
  fi
done
exit $failed
