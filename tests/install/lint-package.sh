#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the Debian packages in DIR: an error or a warning fails, and so does any
# hardening tag, informational ones included.
# Usage: lint-package.sh DIR
set -eu
dir=$1
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$dir"/*.deb \
    >"$dir/lintian.txt" 2>&1 || status=$?
grep -v "running with root privileges" "$dir/lintian.txt" || true
if grep -q "hardening-" "$dir/lintian.txt"; then
    echo "FAIL: lintian names a hardening tag"
    exit 1
fi
exit "$status"
