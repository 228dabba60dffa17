#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into the scratch root OUT/root as a package would (`cmake --install`
# with DESTDIR, prefix /usr).
# Usage: build-package.sh BUILD_DIR OUT
set -eu
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
DESTDIR="$out/root" cmake --install "$build" --prefix /usr >"$out/install.log" 2>&1 || {
    cat "$out/install.log"
    exit 1
}
echo "installed into $out/root"
