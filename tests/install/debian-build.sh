#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages twice, from clean copies of SOURCE in two different folders, one
# after the other, with a different time zone, locale and umask, and unpacks the first build's
# packages into OUT/root. The packages are built with dh and the Unix Makefiles generator, the
# tests left out (they run in the preset build).
# Usage: debian-build.sh SOURCE OUT
set -eu
source=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
build() {
    DEB_BUILD_OPTIONS="nocheck parallel=$jobs" DEB_BUILD_PROFILES=nocheck \
        sh "$source/packaging/build-deb.sh" "$source" "$1"
}
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 build "$out/a")
(umask 002 && TZ=Asia/Tokyo LC_ALL=C build "$out/b/in another folder")
[ -f "$out/a/kirobu-3.0.0/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/Makefile" ] || {
    echo "the package was not built with the Unix Makefiles generator"
    exit 1
}
for deb in "$out"/a/*.deb; do
    dpkg-deb -x "$deb" "$out/root"
done
