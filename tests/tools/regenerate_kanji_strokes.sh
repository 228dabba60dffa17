#!/bin/sh
# Regenerates the kanji stroke data from the installed KANJIDIC2 and compares it with the
# committed file. Skips (77) when the package is not installed.
# Usage: regenerate_kanji_strokes.sh GENERATOR COMMITTED_FILE [KANJIDIC2_XML_GZ]
generator=$1
committed=$2
source=${3:-/usr/share/edict/kanjidic2.xml.gz}
if [ ! -r "$source" ]; then
    echo "skipped: $source is not installed (Debian package kanjidic-xml)"
    exit 77
fi
fresh=$(mktemp) || exit 1
trap 'rm -f "$fresh"' EXIT
python3 "$generator" "$source" >"$fresh" || exit 1
if ! cmp -s "$fresh" "$committed"; then
    diff -u "$committed" "$fresh" | head -40
    echo "$committed differs from what the generator makes of $source; regenerate it"
    exit 1
fi
