#!/bin/sh
# Builds the Debian package from the build tree into OUT, and unpacks it into OUT/root.
# Usage: build-package.sh BUILD_DIR OUT
set -eu
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
set -- "$out"/cpack/kirobu_*.deb
[ -f "$1" ] || { echo "no package in $out/cpack"; exit 1; }
mv "$1" "$out/"
dpkg-deb -x "$out/$(basename "$1")" "$out/root"
echo "package: $(ls "$out"/kirobu_*.deb)"
