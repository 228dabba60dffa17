#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a clean copy of the source tree: copies SOURCE (without its
# build folders) to OUT/kirobu-VERSION and runs `dpkg-buildpackage -us -uc -b` there, so that
# the .deb files end up in OUT. MAINTAINER, when set, replaces the Maintainer of debian/control
# and of the changelog entry in the copy. DEB_BUILD_OPTIONS passes through (nocheck, parallel=N).
# Usage: build-deb.sh SOURCE OUT
set -eu
source=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
tree=$out/kirobu-${version%-*}
rm -rf "$tree"
mkdir -p "$tree"
tar -C "$source" --exclude=./build --exclude=./.git --exclude='./obj-*' \
    --exclude=./debian/.debhelper --exclude=./debian/tmp --exclude=./debian/kirobu \
    --exclude=./debian/kirobu-data --exclude='./debian/*.substvars' --exclude=./debian/files \
    --exclude='./debian/*.debhelper.log' --exclude=./debian/debhelper-build-stamp -cf - . |
    tar -C "$tree" -xf -
if [ -n "${MAINTAINER:-}" ]; then
    sed -i "s/^Maintainer: .*/Maintainer: $MAINTAINER/" "$tree/debian/control"
    sed -i "0,/^ -- .*  /s/^ -- .*  / -- $MAINTAINER  /" "$tree/debian/changelog"
fi
(cd "$tree" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log"
    exit 1
}
ls "$out"/*.deb
