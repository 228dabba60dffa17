#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates a kanji stroke data file from the installed Debian data and compares it with the
# committed file. Skips (77) when a source is not installed.
# Usage: regenerate_kanji_strokes.sh GENERATOR COMMITTED_FILE [SOURCE...]
# (the one source defaults to KANJIDIC2, /usr/share/edict/kanjidic2.xml.gz)
generator=$1
committed=$2
shift 2
[ $# -gt 0 ] || set -- /usr/share/edict/kanjidic2.xml.gz
for source in "$@"; do
    if [ ! -r "$source" ]; then
        echo "skipped: $source is not installed (Debian packages kanjidic-xml, unicode-data)"
        exit 77
    fi
done
fresh=$(mktemp) || exit 1
trap 'rm -f "$fresh"' EXIT
python3 -B "$generator" "$@" >"$fresh" || exit 1
if ! cmp -s "$fresh" "$committed"; then
    diff -u "$committed" "$fresh" | head -40
    echo "$committed differs from what the generator makes of $*; regenerate it"
    exit 1
fi
