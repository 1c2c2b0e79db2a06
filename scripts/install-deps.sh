#!/bin/sh
# Installs what the project needs to build, test, benchmark and package on Debian 12.
set -eu
packages="g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxkbcommon-dev fonts-liberation fonts-freefont-ttf fontconfig locales
  libmuparser-dev libpcre2-dev libre2-dev libboost-regex-dev
  xvfb openbox x11-xkb-utils libx11-dev libxtst-dev
  librsvg2-bin dpkg-dev file lintian desktop-file-utils appstream man-db
  clang-tidy clang-format libreadline-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
