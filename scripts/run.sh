#!/usr/bin/env bash
# Installs what is missing, builds the release and runs the program's main
# job: the program with a simulated SCPI module on 127.0.0.1 (no hardware
# needed), in a demo home folder under the build folder so that a user's
# own settings are never touched. Without a display the program runs on a
# virtual screen for OX_DEMO_SECONDS seconds (default 20). Arguments go to
# the program: viewer options such as --command_file=FILE and files to open
# in the viewer, named relative to the folder the script is called from.
# OX_RUN_JOBS: build jobs (default: every core).
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build/release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_TESTS=OFF -DOX_BUILD_BENCH=OFF
# Only what the job runs: the program and its demo launcher, and the host
# archive that the README's line for a host program of your own links.
cmake --build "$dir" -j "${OX_RUN_JOBS:-$(nproc)}" --target oxtuvo oxtuvo_demo ox_embed_host

home="$PWD/$dir/demo-home"
mkdir -p "$home"
launcher=("$PWD/$dir/app/oxtuvo_demo" "$PWD/$dir/app/oxtuvo")
cd "$caller"
if [ -n "${DISPLAY:-}" ]; then
  HOME="$home" "${launcher[@]}" "$@"
else
  echo "No display: running on a virtual screen for ${OX_DEMO_SECONDS:-20} s."
  HOME="$home" OX_DEMO_SECONDS="${OX_DEMO_SECONDS:-20}" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "${launcher[@]}" "$@"
fi
