#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the window's start-up time and resident memory on an X display (e.g. Xvfb):
# the time from starting the program to its main window being visible (found by polling with
# xdotool), the resident set size then, and the resident set size after a name beyond the table
# has been typed in new-entry mode (which reads the kanji data). Prints the median of RUNS runs.
# Given BARE_WINDOW (build/default/bench/kirobu-bare-window), each run of kirobu is followed by a
# run of that floor, timed the same way, and the median of the pairs' ratios is printed too.
# Usage: DISPLAY=:NN measure_window.sh PROGRAM_DIR [RUNS] [BARE_WINDOW]
set -eu
dir=$1
runs=${2:-15}
bare=${3:-}
title="Kirobu for Windows95 － 名前の入力"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$dir"/. "$work"/
rm -f "$work/Name.txt"

rss() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Starts PROGRAM in the background and waits for its window: sets pid, window and elapsed (ms).
start_and_wait() {
    local start
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) &&
        [ -n "$window" ]; do :; done
    elapsed=$((($(date +%s%N) - start) / 1000))
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

: >"$work/start.us"
: >"$work/bare.us"
: >"$work/ratio"
: >"$work/rss.kb"
: >"$work/typed.kb"
for _ in $(seq "$runs"); do
    start_and_wait "$work/kirobu"
    echo "$elapsed" >>"$work/start.us"
    kirobu_us=$elapsed
    sleep 0.5
    rss "$pid" >>"$work/rss.kb"
    # 新規データの入力 (Alt+S), then 澤 into the family-name box.
    xdotool windowfocus --sync "$window" key alt+s
    sleep 0.3
    xdotool type --window "$window" "澤"
    sleep 0.5
    rss "$pid" >>"$work/typed.kb"
    stop
    if [ -n "$bare" ]; then
        start_and_wait "$bare"
        echo "$elapsed" >>"$work/bare.us"
        echo "$kirobu_us $elapsed" | awk '{printf "%.4f\n", $1 / $2}' >>"$work/ratio"
        stop
    fi
done
ms() { awk '{printf "%.1f", $1 / 1000}'; }
echo "start-up to window mapped: $(median <"$work/start.us" | ms) ms (median of $runs)"
if [ -n "$bare" ]; then
    echo "bare window, same way:     $(median <"$work/bare.us" | ms) ms"
    echo "paired ratio (median):     $(median <"$work/ratio")"
fi
echo "resident after start-up:   $(median <"$work/rss.kb") kB"
echo "resident after typing 澤:  $(median <"$work/typed.kb") kB"
