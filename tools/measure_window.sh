#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the window's start-up time and resident memory on an X display (e.g. Xvfb):
# the time from starting the program to its main window being mapped, the resident set size
# then, and the resident set size after a name beyond the table has been typed in new-entry mode
# (which reads the kanji data). Prints the median of RUNS runs.
# Usage: DISPLAY=:NN measure_window.sh PROGRAM_DIR [RUNS]
set -eu
dir=$1
runs=${2:-15}
title="Kirobu for Windows95 － 名前の入力"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$dir"/. "$work"/
rm -f "$work/Name.txt"

rss() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

: >"$work/start.ms"
: >"$work/rss.kb"
: >"$work/typed.kb"
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$work/kirobu" >/dev/null 2>&1 &
    pid=$!
    until window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) &&
        [ -n "$window" ]; do :; done
    echo $((($(date +%s%N) - start) / 1000000)) >>"$work/start.ms"
    sleep 0.5
    rss "$pid" >>"$work/rss.kb"
    # 新規データの入力 (Alt+S), then 澤 into the family-name box.
    xdotool windowfocus --sync "$window" key alt+s
    sleep 0.3
    xdotool type --window "$window" "澤"
    sleep 0.5
    rss "$pid" >>"$work/typed.kb"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
echo "start-up to window mapped: $(median <"$work/start.ms") ms (median of $runs)"
echo "resident after start-up:   $(median <"$work/rss.kb") kB"
echo "resident after typing 澤:  $(median <"$work/typed.kb") kB"
