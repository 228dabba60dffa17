#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The two builds of debian-build.sh give byte-identical packages; for a package that differs,
# names the files inside it that differ.
# Usage: compare-builds.sh OUT
set -eu
out=$1
second="$out/b/in another folder"
failures=0
for deb in "$out"/a/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$second/$name"; then
        echo "identical: $name"
        continue
    fi
    failures=$((failures + 1))
    echo "FAIL: $name differs between the two builds"
    rm -rf "$out/diff"
    mkdir -p "$out/diff/a" "$out/diff/b"
    dpkg-deb -R "$deb" "$out/diff/a"
    dpkg-deb -R "$second/$name" "$out/diff/b"
    diff -rq "$out/diff/a" "$out/diff/b" || true
done
[ "$failures" -eq 0 ]
