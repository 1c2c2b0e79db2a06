#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over the programs' own sources
# (apps, engine, formats, platform, regex) in a build folder's compile database,
# and fails on any warning:
#
#     scripts/tidy.sh [--all] [BUILD_DIR]     (BUILD_DIR defaults to build)
#
# Without --all it leaves out the files that include Qt: the window code only
# moves finished texts in and out of widgets, and parsing Qt's headers makes those
# files take more than twice as long as all the others together.
set -eu
cd "$(dirname "$0")/.."
all=0
if [ "${1:-}" = --all ]; then
    all=1
    shift
fi
build=${1:-build}
files=$(python3 - "$build/compile_commands.json" "$(pwd)" "$all" <<'PY'
import json, re, sys
database, root, take_all = sys.argv[1], sys.argv[2], sys.argv[3] == "1"
own = re.compile(re.escape(root) + r"/(apps|engine|formats|platform|regex)/")
files = {e["file"] for e in json.load(open(database))
         if own.match(e["file"]) and (take_all or "QT_CORE_LIB" not in e["command"])}
for name in sorted(files):
    print("^" + re.escape(name) + "$")
PY
)
# shellcheck disable=SC2086 # one regular expression per file
run-clang-tidy -p "$build" -j "$(nproc)" -quiet $files
