#!/bin/sh
# Builds and runs every test: a Release build (the one users make, with clang-tidy
# over its sources, clang-format over every file, and its Debian package checked
# by lintian), a build under AddressSanitizer and UndefinedBehaviorSanitizer, and
# a short libFuzzer run of every fuzz target. Compiler warnings stop every build.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# The desktop tier (real programs under Xvfb and Openbox) must run, not skip.
export TOVAK_DESKTOP_TESTS=required

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVAK_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
scripts/tidy.sh build
scripts/format-check.sh
(cd build && rm -f ./*.deb && cpack -G DEB >/dev/null)
lintian --fail-on error build/tovak_*.deb

# The library's 80-bit logarithms, exponentials, powers and arc tangents differ in
# their last bit between processors. The programs that test what the engine
# computes run again with those results one unit up and one unit down, so a test
# that would fail on another processor fails here too.
nudged_libm="$(pwd)/build/tests/support/libnudged_libm.so"
test -f "$nudged_libm"
for ulps in 1 -1; do
    for program in builtins/builtins_tests builtins/builtins_library_tests engine/engine_tests \
        printf/printf_tests formats/formats_tests tovak/tovak_tests tovak/tovak_cli_tests \
        pemrix/pemrix_tests pemrix/pemrix_cli_tests tovak_window/tovak_window_tests \
        pemrix_window/pemrix_window_tests; do
        echo "$program with the library's results moved by $ulps unit:"
        TOVAK_NUDGE_ULPS=$ulps LD_PRELOAD="$nudged_libm" "build/tests/$program" --gtest_brief=1
    done
done

# -O1 with line tables only: a third less compile time than -O2 -g, and still
# every source line in the sanitizers' reports.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVAK_SANITIZE=ON -DTOVAK_BENCH=OFF \
    -DTOVAK_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOVAK_FUZZ=ON -DTOVAK_SANITIZE=ON -DTOVAK_GUI=OFF -DTOVAK_BENCH=OFF -DTOVAK_WERROR=ON \
    -DTOVAK_FUZZ_SECONDS=20
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
echo "all tests passed"
