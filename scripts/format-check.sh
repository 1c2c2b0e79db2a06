#!/bin/sh
# Fails when clang-format (with the repository's .clang-format) would change any
# C or C++ file that git tracks; `scripts/format-check.sh --fix` formats them.
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = --fix ]; then
    git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format -i
else
    git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi
