#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times kirobu's whole-process figures against their floors, in pairs.

Each figure and its floor run alternately, RUNS times, so that a change in the machine's load
touches both alike; the medians of wall-clock time and of CPU time (user + system) are printed
with their ratio. With a DISPLAY, the window's start is timed against a bare Qt window as well.
The in-process figures (decoding, search keys, candidate load, the windows' first paint) come
from the Google Benchmark programs in BUILD_DIR/bench, medians of their repetitions.

Usage: measure_speed.py BUILD_DIR [RUNS] [--only FIGURE ...]   (BUILD_DIR e.g. build/default;
FIGURE one of report, startup, list, export, suggest, in-process, window)
"""
import argparse
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

RECORDS = 32767
TITLE = "Kirobu for Windows95 － 名前の入力"


def run_once(argv):
    """Wall and CPU milliseconds of one run, its output thrown away."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = (time.perf_counter_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(argv)}")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def paired(figure, floor, runs):
    """Medians (wall, cpu) of figure and floor, run alternately, and the median of the ratios of
    each pair's wall times."""
    times = {0: [], 1: []}
    for _ in range(runs):
        for side, argv in ((0, figure), (1, floor)):
            times[side].append(run_once(argv))
    medians = [tuple(statistics.median(t[i] for t in times[side]) for i in (0, 1))
               for side in (0, 1)]
    ratio = statistics.median(a[0] / b[0] for a, b in zip(times[0], times[1]))
    return medians[0], medians[1], ratio


def report(name, figure, floor, ratio, goal):
    (wall, cpu), (floor_wall, floor_cpu) = figure, floor
    print(f"{name:44} {wall:8.2f} ms (cpu {cpu:6.2f})  floor {floor_wall:7.2f} ms "
          f"(cpu {floor_cpu:6.2f})  paired ratio {ratio:5.2f}  {goal}")


def name_file(path):
    """A Name.txt of RECORDS people, encoded as the program stores them."""
    families = ["佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤"]
    given = ["太郎", "花子", "一", "美咲", "翔太", "陽菜", "大輔"]

    def field(text, width):
        data = text.encode("cp932")[:width]
        return data + b" " * (width - len(data))

    with open(path, "wb") as out:
        for n in range(1, RECORDS + 1):
            out.write(field(families[n % 10], 6) + field(given[n % 7], 6) +
                      struct.pack("<8h", n % 24 + 1, n // 24 % 24, 0, 3, 4, 0, n % 2 + 1,
                                  n % 2 + 1) + field(f"顧客番号 {n}", 52))


def window_start(build, work, runs):
    timer = os.path.join(build, "bench", "kirobu-window-timer")
    bare = os.path.join(build, "bench", "kirobu-bare-window")
    kirobu = os.path.join(work, "kirobu")
    times = {kirobu: [], bare: []}
    for _ in range(runs):
        for program in (kirobu, bare):
            out = subprocess.run([timer, "1", TITLE, program], capture_output=True, text=True,
                                 check=True).stdout
            times[program].append(float(out.split()[0]))
    wall, floor = statistics.median(times[kirobu]), statistics.median(times[bare])
    ratio = statistics.median(a / b for a, b in zip(times[kirobu], times[bare]))
    print(f"{'window start (to the main window mapped)':44} {wall:8.2f} ms"
          f"{'':14}  floor {floor:7.2f} ms{'':14}  paired ratio {ratio:5.2f}  goal <= 1.15")


IN_PROCESS = [
    ("kirobu-bench", "BM_DecodeRecords/32767", "decoding 32767 records (into a reused record)",
     "goal <= 3 ms"),
    ("kirobu-bench", "BM_DecodeNewRecords/32767", "decoding 32767 records (into new records)",
     ""),
    ("kirobu-bench", "BM_ReadAllRecords/32767", "ReadAllRecords 32767 (read + decode)", ""),
    ("kirobu-bench", "BM_BuildSearchIndex/32767", "search keys 32767", "goal <= 10 ms"),
    ("kirobu-bench", "BM_FilterKeystroke", "one keystroke's filter", "goal < 1 ms"),
    ("kirobu-bench", "BM_LoadCandidates", "candidate load", "goal <= 5 ms"),
    ("kirobu-bench-windows", "BM_ListWindowFirstPaint/32767", "list window first paint, 32767",
     "goal <= 50 ms"),
    ("kirobu-bench-windows", "BM_CandidateWindowFirstPaint", "candidate window first opening",
     "goal <= 50 ms"),
]


def in_process(build):
    """Medians of wall and CPU time of each benchmark over seven repetitions, in milliseconds."""
    for program in dict.fromkeys(entry[0] for entry in IN_PROCESS):
        entries = [e for e in IN_PROCESS if e[0] == program]
        names = "|".join(f"^{name}$" for _, name, _, _ in entries)
        out = subprocess.run([os.path.join(build, "bench", program), f"--benchmark_filter={names}",
                              "--benchmark_repetitions=7", "--benchmark_format=json"],
                             capture_output=True, text=True, check=True).stdout
        medians = {b["run_name"]: b for b in json.loads(out)["benchmarks"]
                   if b.get("aggregate_name") == "median"}
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
        for _, name, label, goal in entries:
            b = medians[name]
            factor = scale[b["time_unit"]]
            print(f"{label:44} {b['real_time'] * factor:8.2f} ms "
                  f"(cpu {b['cpu_time'] * factor:6.2f})  {goal}")


PHASES = ("report", "startup", "list", "export", "suggest", "in-process", "window")


def arguments():
    parser = argparse.ArgumentParser(description="Times kirobu's figures against their floors.")
    parser.add_argument("build", help="the build directory, e.g. build/default")
    parser.add_argument("runs", nargs="?", type=int, default=21, help="paired runs (21)")
    parser.add_argument("--only", action="append", choices=PHASES,
                        help="time only this figure (may be given again); every one without it")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.only = set(args.only or PHASES)
    return args


def main():
    args = arguments()
    build, runs = args.build, args.runs
    print(f"load average before: {' '.join(f'{x:.2f}' for x in os.getloadavg())}, "
          f"{os.cpu_count()} CPUs, {runs} paired runs, medians")
    with tempfile.TemporaryDirectory() as work:
        shutil.copytree(os.path.join(build, "bin"), work, dirs_exist_ok=True)
        cli = os.path.join(work, "kirobu-cli")
        data = ["--data-dir", work]
        person = ["--sei", "山田", "--mei", "太郎", "--sex", "男", "--age", "成人"]
        floor_write = os.path.join(build, "bench", "kirobu-floor-write")
        report_size = len(subprocess.run([cli, "report", *person, *data], capture_output=True,
                                         check=True).stdout)
        floor = [floor_write, str(report_size)]
        if "report" in args.only:
            report(f"kirobu-cli report ({report_size} bytes)",
                   *paired([cli, "report", *person, *data], floor, runs), "goal <= 1.5 x floor")
        if "startup" in args.only:
            for command in ("strokes", "list", "suggest", "export", "import", "add", "delete"):
                (wall, _), (report_wall, _), _ = paired([cli, command, "--help"],
                                                        [cli, "report", "--help"], runs)
                print(f"{'start-up: ' + command + ' --help':44} {wall:8.2f} ms  report --help "
                      f"{report_wall:7.2f} ms  difference {wall - report_wall:+5.2f} ms  "
                      "goal within 1")

        name_file(os.path.join(work, "Name.txt"))
        cat = ["/bin/cat", os.path.join(work, "Name.txt")]
        for command in ("list", "export"):
            if command in args.only:
                report(f"kirobu-cli {command}, {RECORDS} records",
                       *paired([cli, command, *data], cat, runs), "goal <= 5 x cat of Name.txt")
        if "suggest" in args.only:
            suggest = [cli, "suggest", "--sei", "山田", "--sex", "男", *data]
            report("kirobu-cli suggest --sei 山田 --sex 男", *paired(suggest, floor, runs),
                   "goal <= 60 ms")

        if "in-process" in args.only:
            in_process(build)
        if "window" in args.only and os.environ.get("DISPLAY"):
            os.remove(os.path.join(work, "Name.txt"))
            window_start(build, work, runs)
    print(f"load average after:  {' '.join(f'{x:.2f}' for x in os.getloadavg())}")


if __name__ == "__main__":
    main()
