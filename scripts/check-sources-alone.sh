#!/usr/bin/env bash
# Checks that every source of the project's libraries compiles on its own:
# a syntax-only pass with the flags its library builds with over each .cpp
# that the unity build puts after another. The unity build puts several
# sources in one unit, where a header one of them includes also serves the
# next; the one-unit-per-source fuzz build (scripts/fuzz.sh) meets a source
# that leans on that as an error.
#
#   scripts/check-sources-alone.sh [build dir]
#
# The build dir (default build/test) has to be configured, for its
# compile_commands.json. The standard library and GTK headers come in
# through one precompiled prelude, so the pass looks at the project's own
# includes; OX_SOURCES_JOBS=n runs n compilers side by side (default nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/test}
jobs=${OX_SOURCES_JOBS:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One line per source: the flags, then the source.
python3 - "$dir/compile_commands.json" "$scratch" <<'EOF'
import glob, json, os, re, shlex, sys
entries = json.load(open(sys.argv[1]))
scratch = sys.argv[2]
libraries = ["base", "devices", "gui", "waveform", "viewer", "editor", "embed", "app"]
flags = {}
for entry in entries:
    path = entry["file"]
    for library in libraries:
        if f"/{library}/CMakeFiles/ox_{library}.dir/Unity/" in path and library not in flags:
            words = shlex.split(entry["command"])
            kept, skip = [], False
            for word in words[1:]:
                if skip:
                    skip = False
                elif word in ("-o", "-c", "-include"):
                    skip = True
                elif word.startswith(("-fsanitize", "-g", "-O", "-Winvalid-pch", "-fno-sanitize")) or \
                        (word.startswith("-D") and word.endswith("_EXPORTS")):
                    pass
                else:
                    kept.append(word)
            flags[library] = kept
missing = [library for library in libraries if library not in flags]
if missing:
    sys.exit("no unity unit of " + ", ".join(missing) + " in " + sys.argv[1])
# One set of flags for every source, the editor's (GTK, Scintilla, threads)
# with the include folders of the others added, so that one prelude
# serves them all.
common = list(flags["editor"])
for library in libraries:
    for at, word in enumerate(flags[library]):
        if word in ("-isystem", "-I") and at + 1 < len(flags[library]):
            pair = [word, flags[library][at + 1]]
            if not any(common[i:i + 2] == pair for i in range(len(common))):
                common[1:1] = pair
        elif word.startswith("-I") and word not in common:
            common.insert(1, word)
# A library's own macros (kiss_fft_scalar) stay its own.
flags = {library: common + [w for w in flags[library] if w.startswith("-D") and w not in common]
         for library in libraries}
with open(os.path.join(scratch, "flags"), "w") as out:
    out.write(" ".join(shlex.quote(w) for w in common) + "\n")
# Only a source that follows another in its unity unit can lean on what an
# earlier one included: the first of each unit, and a source outside any
# unit (an entry point), the build itself compiles with nothing before it
# but the standard headers, which the prelude holds too.
build = os.path.dirname(os.path.abspath(sys.argv[1]))
include = re.compile(r'^#include "(.*)"$')
with open(os.path.join(scratch, "sources"), "w") as out:
    for library in libraries:
        units = glob.glob(os.path.join(build, library, "CMakeFiles", f"ox_{library}.dir", "Unity", "unity_*_cxx.cxx"))
        for unit in sorted(units):
            sources = [m.group(1) for m in map(include.match, open(unit).read().splitlines()) if m]
            for source in sources[1:]:
                out.write(" ".join(shlex.quote(w) for w in flags[library]) + " " +
                          shlex.quote(os.path.relpath(source)) + "\n")
EOF

cat >"$scratch/prelude.h" <<'EOF'
#include <gtk/gtk.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>
EOF
eval "prelude_flags=($(cat "$scratch/flags"))"
g++ "${prelude_flags[@]}" -x c++-header "$scratch/prelude.h" -o "$scratch/prelude.h.gch"

count=$(wc -l <"$scratch/sources")
export scratch
# Each line is one compiler run; a failing source's errors follow its name.
xargs -P "$jobs" -L 1 -a "$scratch/sources" bash -c \
  'out=$(g++ "$@" -include "$scratch/prelude.h" -Winvalid-pch -fsyntax-only 2>&1) ||
   { printf "== %s\n%s\n" "${@: -1}" "$out"; exit 1; }' bash >"$scratch/log" 2>&1 || true
cat "$scratch/log"
bad=$(grep -c '^== ' "$scratch/log" || true)
echo "sources compiled alone: $((count - bad)) passed, $bad failed"
[ "$bad" -eq 0 ]
