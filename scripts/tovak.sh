#!/bin/sh
# Builds tovak (the window, and tovak-cli beside it) and starts the window.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target tovak tovak-cli
exec build/apps/tovak/tovak "$@"
