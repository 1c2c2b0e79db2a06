#!/bin/sh
# Builds the Debian package of tovak and Pemrix, with Debian's hardening flags,
# in build-package/, and prints its path. Install it with
#     apt install ./build-package/tovak_<version>_<arch>.deb
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVAK_TESTS=OFF -DTOVAK_BENCH=OFF
cmake --build build-package -j "$(nproc)"
cd build-package
rm -f ./*.deb
cpack -G DEB >/dev/null
ls "$(pwd)"/*.deb
