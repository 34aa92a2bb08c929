#!/usr/bin/env bash
# Installs what is missing, builds the release with the tests (so the
# optimiser's warnings are caught too) and runs every benchmark on one
# core, then sums up every figure held to a bound: a benchmark that sets
# the counters "bound" and "met" (bench/benchRatio.h) is listed with its
# figure ("ratio", "share" or the one other counter it names), the bound,
# whether it is met, and the figures of the peer tools beside it.
#
# OX_BENCH_CORE: the core to run on (default: the last one);
# OX_BENCH_JOBS: build jobs (default: every core);
# OX_BENCH_FILTER: a pattern of benchmark programs to run (default: all).
# Ends with 1 when a bound is not met or a benchmark program fails.
#
# Peer tools the benchmarks compare with: polars, through its Node package
# (Debian's nodejs and npm, then nodejs-polars and its platform package of
# the same version from the registry npm is configured with, installed once
# under the bench build folder); the benchmarks find it through
# OX_BENCH_NODE_MODULES, and without it they say so and skip its ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build/bench

# Installs the polars peer unless it is there; a failure only leaves it out.
install_polars() {
  local peers="$dir/peers" sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  # A node of another origin that brings its own npm is taken as it is.
  if ! command -v node > /dev/null 2>&1 || ! command -v npm > /dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends nodejs npm ||
      return 1
  fi
  if [ ! -d "$peers/node_modules/nodejs-polars-linux-x64-gnu" ]; then
    mkdir -p "$peers"
    # A package file of its own keeps npm from installing into a folder above.
    [ -f "$peers/package.json" ] || echo '{"private": true}' > "$peers/package.json"
    (cd "$peers" && version=$(npm view nodejs-polars version) &&
      npm install --no-audit --no-fund "nodejs-polars@$version" "nodejs-polars-linux-x64-gnu@$version") ||
      return 1
  fi
  export OX_BENCH_NODE_MODULES="$PWD/$peers/node_modules"
}
if [ -z "${OX_BENCH_NODE_MODULES:-}" ] && ! install_polars; then
  echo "polars could not be installed: the benchmarks skip its ratios" >&2
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_TESTS=ON -DOX_BUILD_BENCH=ON
cmake --build "$dir" -j "${OX_BENCH_JOBS:-$(nproc)}"
core=${OX_BENCH_CORE:-$(($(nproc) - 1))}
results="$dir/results"
rm -rf "$results"
mkdir -p "$results"
# The editor's and the GUI's benchmarks draw real widgets: without a display
# they run on a virtual screen.
run=()
if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1280x1024x24"); fi
failed=()
for b in "$dir"/bench/*_bench; do
  name=$(basename "$b")
  if [ -n "${OX_BENCH_FILTER:-}" ] && ! [[ $name =~ $OX_BENCH_FILTER ]]; then continue; fi
  if ! "${run[@]}" taskset -c "$core" "$b" --benchmark_counters_tabular=true \
      --benchmark_out="$results/$name.json" --benchmark_out_format=json; then
    failed+=("$name")
  fi
done

python3 - "$results" "${failed[@]}" <<'EOF'
import json, os, sys

results, failed = sys.argv[1], sys.argv[2:]
# Counters that are not the figure itself.
known = {"bound", "met", "ours_ms", "bare_ms", "family_index", "per_family_instance_index", "repetitions",
         "repetition_index", "threads", "iterations", "real_time", "cpu_time"}
peers = ("ngspice", "numpy", "pandas", "polars", "fst2vcd", "time_")
rows, unmet = [], 0
for file in sorted(os.listdir(results)):
    with open(os.path.join(results, file)) as f:
        try:
            report = json.load(f)
        except ValueError:
            failed.append(file + " (unreadable results)")
            continue
    for b in report.get("benchmarks", []):
        name = b.get("run_name", b.get("name", "?"))
        if b.get("error_occurred"):
            rows.append((name, "-", "-", "-", "skipped: " + b.get("error_message", ""), ""))
            continue
        if "bound" not in b or "met" not in b:
            continue
        counters = {k: v for k, v in b.items() if isinstance(v, (int, float)) and not isinstance(v, bool)}
        figure = next((k for k in ("ratio", "share", "peak_ratio", "growth_KiB_per_cycle") if k in counters), None)
        if figure is None:
            figure = next((k for k in counters if k not in known and k.islower() and "_" not in k), "?")
        met = counters["met"] >= 1
        unmet += 0 if met else 1
        beside = ", ".join("%s=%.4g" % (k, counters[k]) for k in counters
                           if k.startswith(peers) or k in ("ours_ms", "bare_ms") or k.startswith("ours_"))
        value = counters.get(figure, float("nan"))
        rows.append((name, figure, "%.3f" % value, "%.3g" % counters["bound"], "yes" if met else "NO", beside))

print()
print("Bounds (%d figures, %d not met)" % (sum(r[4] in ("yes", "NO") for r in rows), unmet))
widths = [max(len(str(r[i])) for r in rows + [("benchmark", "figure", "value", "bound", "met", "")])
          for i in range(5)]
header = ("benchmark", "figure", "value", "bound", "met", "beside")
for r in [header] + rows:
    print("  ".join(str(c).ljust(w) for c, w in zip(r[:5], widths)) + "  " + r[5])
for name in failed:
    print("failed: " + name)
sys.exit(1 if unmet or failed else 0)
EOF
