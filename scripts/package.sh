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
cmake --preset package
cmake --build --preset package
rm -f build-package/*.deb
cpack --preset package >/dev/null
ls "$(pwd)"/build-package/*.deb
