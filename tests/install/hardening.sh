#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# hardening-check passes on every program of the unpacked package ROOT: PIE, stack protector,
# fortified functions, read-only relocations and immediate binding. Control-flow protection is
# not asked for: Debian 12's build flags have none, and its C library's start files carry no
# IBT/SHSTK property, so no program linked on it can show one.
# Usage: hardening.sh ROOT
set -eu
root=$1
failures=0
for program in "$root"/usr/bin/* "$root"/usr/libexec/kirobu/*; do
    hardening-check --nocfprotection "$program" || failures=$((failures + 1))
done
[ "$failures" -eq 0 ]
