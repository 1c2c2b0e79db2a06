#!/bin/sh
# Builds and runs every test: a Release build (the one users make, with clang-tidy
# over its sources, clang-format over every file, and its Debian package checked
# by lintian), a build under AddressSanitizer and UndefinedBehaviorSanitizer, and
# a short libFuzzer run of every fuzz target. Compiler warnings stop every build.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Ninja builds on every core by itself; ctest runs as many tests at once.
CTEST_PARALLEL_LEVEL=$(nproc)
export CTEST_PARALLEL_LEVEL
export QT_QPA_PLATFORM=offscreen
# The desktop tier (real programs under Xvfb and Openbox) must run, not skip.
export TOVAK_DESKTOP_TESTS=required

# The builds, their tests and the package are the workflows of CMakePresets.json.
rm -f build/*.deb
cmake --workflow --preset ci-release
lintian --fail-on error build/tovak_*.deb
scripts/tidy.sh build
scripts/format-check.sh

# The library's 80-bit logarithms, exponentials, powers and arc tangents differ in
# their last bit between processors. The tests of computed values (label
# "computed") run again with those results one unit up and one unit down, so a
# test that would fail on another processor fails here too.
nudged_libm="$(pwd)/build/tests/support/libnudged_libm.so"
test -f "$nudged_libm"
for ulps in 1 -1; do
    echo "The tests of computed values with the library's results moved by $ulps unit:"
    TOVAK_NUDGE_ULPS=$ulps LD_PRELOAD="$nudged_libm" ctest --preset release -L computed
done

# The sanitizers' build (-O1 with line tables only: a third less compile time than
# -O2 -g, and still every source line in their reports), then a short libFuzzer
# run of every fuzz target.
cmake --workflow --preset ci-asan
cmake --workflow --preset ci-fuzz
echo "all tests passed"
