#!/usr/bin/env python3
"""Runs every benchmark of bench/ and prints one table: each figure beside its budget.

Usage: budget_table.py BENCH_DIR [--markdown] [--reuse]. The benchmarks' own output goes to
BENCH_DIR/results/*.json (--reuse prints the table from the last results without running);
every figure is the median of repeated runs in one process.
"""
import json
import os
import subprocess
import sys

REPETITIONS = "5"

# Benchmark program, extra arguments.
RUNS = [
    ("SceneBench", ["--benchmark_repetitions=" + REPETITIONS]),
    ("PlayFieldBench", ["--benchmark_repetitions=" + REPETITIONS]),
    ("ScreenBench", ["--benchmark_repetitions=3"]),
    ("CompositorBench", ["--benchmark_repetitions=" + REPETITIONS]),
    ("StartupBench", []),
    ("WindowBench", []),
    ("SaveBench", []),
    ("SpriteDrawBench", ["--benchmark_filter=BM_Ratio", "--benchmark_repetitions=3"]),
    ("TextBench", ["--benchmark_repetitions=" + REPETITIONS]),
]

UNIT_SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def run(directory, program, arguments, reuse):
    out = os.path.abspath(os.path.join(directory, "results", program + ".json"))
    if reuse:
        with open(out) as f:
            return json.load(f)["benchmarks"]
    os.makedirs(os.path.dirname(out), exist_ok=True)
    command = [os.path.abspath(os.path.join(directory, program)), "--benchmark_out=" + out,
               "--benchmark_out_format=json", "--benchmark_report_aggregates_only=true"]
    # Run from the build folder: the save benchmark writes its settings folder there.
    subprocess.run(command + arguments, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, cwd=directory)
    with open(out) as f:
        return json.load(f)["benchmarks"]


def family(run_name):
    """A run's name without the harness's own parts: "BM_Tap/1000/repeats:5" -> "BM_Tap/1000"."""
    parts = [p for p in run_name.split("/")
             if p != "manual_time" and p.split(":")[0] not in ("repeats", "iterations", "min_time")]
    return "/".join(parts)


def median(results, name):
    """The median aggregate of a benchmark, or its single result."""
    for kind in ("median", None):
        for r in results:
            if family(r.get("run_name", "")) != name:
                continue
            if r.get("aggregate_name") == kind or (kind is None and r.get("run_type") == "iteration"):
                return r
    raise KeyError(name)


def seconds(entry):
    return entry["real_time"] * UNIT_SCALE[entry["time_unit"]]


def main():
    directory = sys.argv[1]
    markdown = "--markdown" in sys.argv
    reuse = "--reuse" in sys.argv
    r = {program: run(directory, program, arguments, reuse) for program, arguments in RUNS}
    scene, field, screens, compositor, start, window, save, draw, text = (r[p] for p, _ in RUNS)

    ms = lambda s: s * 1e3
    us = lambda s: s * 1e6
    help_ms = ms(seconds(median(start, "BM_Help")))
    rows = []

    def row(figure, value, unit, budget, limit, digits=2):
        met = "-" if limit == float("inf") else ("yes" if value <= limit else "NO")
        rows.append((figure, f"{value:.{digits}f} {unit}".strip(), budget, met))

    screen_names = {"0": "menu", "1": "store", "2": "carousel mid-drag", "3": "first level, tour"}
    for level in ("3/5", "1/22"):
        a = median(field, f"BM_PlayFieldAllocations/{level}")
        row(f"allocations per steady frame, level {level.replace('/', ':')} (all)",
            a["steady_allocs"], "", "0", 0, 2)
        row(f"  of them through operator new (engine and game)", a["steady_new_allocs"], "",
            "0", 0, 2)
        row(f"allocations per frame, hooks firing, level {level.replace('/', ':')} (all)",
            a["fired_allocs"], "", "<= 1", 1, 2)
        row(f"  of them through operator new (engine and game)", a["fired_new_allocs"], "",
            "<= 1", 1, 2)
    for number, name in screen_names.items():
        a = median(screens, f"BM_ScreenAllocations/screen:{number}")
        row(f"allocations per steady frame, {name} (all)", a["steady_allocs"], "", "0", 0, 2)
        row(f"  of them through operator new (engine and game)", a["steady_new_allocs"], "",
            "0", 0, 2)
    taps = median(scene, "BM_InputAllocations")
    row("allocations per tap, engine input path", taps["allocs_per_tap"], "", "0", 0, 2)
    row("allocations per finger move, engine input path", taps["allocs_per_move"], "", "0", 0,
        2)
    row("20,000 nodes built and torn down", ms(seconds(median(scene, "BM_BuildAndTeardown/20000"))),
        "ms", "< 40 ms", 40)
    row("a tap with 1,000 listeners", ms(seconds(median(scene, "BM_Tap/1000"))), "ms",
        "< 0.1 ms", 0.1, 3)
    row("visiting 5,000 unchanged nodes", ms(seconds(median(scene, "BM_VisitUnchanged/5000"))),
        "ms", "< 0.5 ms", 0.5, 3)
    row("1,000 running actions", ms(seconds(median(scene, "BM_RunningActions/1000"))), "ms",
        "< 0.3 ms", 0.3, 3)
    copy = median(field, "BM_FrameCopy")["median_us"] / 1e3
    row("a whole 1136 x 640 frame copied (the floor)", copy, "ms", "-", float("inf"), 3)
    for level in ("3/5", "1/22"):
        name = level.replace("/", ":")
        u = median(field, f"BM_PlayFieldUpdate/{level}")
        f = median(field, f"BM_PlayFieldFrame/{level}")
        row(f"busiest level {name}: update", u["median_us"], "us", "< 20 us", 20)
        row(f"busiest level {name}: frame, median", f["median_us"] / 1e3, "ms",
            f"<= 5 x copy = {5 * copy:.3f} ms", 5 * copy, 3)
        row(f"busiest level {name}: frame, p99", f["p99_us"] / 1e3, "ms",
            f"<= 8 x copy = {8 * copy:.3f} ms", 8 * copy, 3)
    for number, name in screen_names.items():
        f = median(screens, f"BM_ScreenFrame/screen:{number}")
        budget, limit = ("-", float("inf")) if number == "0" else ("<= 0.6 ms", 0.6)
        row(f"{name}: frame, median", f["median_us"] / 1e3, "ms", budget, limit, 3)
    for case, pixels_name in (("UprightBlend", "upright blended copy"),
                              ("Scaled15", "blended copy scaled by 1.5"),
                              ("Turned30", "turned by 30 degrees"), ("Rope45", "rope turned by 45 degrees"),
                              ("HalfFill", "half-transparent full-window fill")):
        for who in ("own", "pixman"):
            c = median(compositor, f"BM_{case}_{who}")
            row(f"compositor, {pixels_name}, {who}", seconds(c) * 1e9 / c["pixels"], "ns/px", "-",
                float("inf"), 3)
    row("--help (the process's own start and exit)", help_ms, "ms", "baseline", float("inf"), 1)
    menu = ms(seconds(median(start, "BM_FirstMenuFrame")))
    level = ms(seconds(median(start, "BM_FirstLevelFrame")))
    row("start-up to the first menu frame, above --help", menu - help_ms, "ms", "<= 25 ms", 25, 1)
    row("start-up into a level (--level), above --help", level - help_ms, "ms", "<= 35 ms", 35, 1)
    for level in ("3/5", "1/22"):
        m = median(start, f"BM_BusiestLevelMemory/{level}")
        row(f"peak resident memory, level {level.replace('/', ':')}", m["peak_rss_mb"], "MiB",
            "<= 36 MiB", 36, 1)
    try:
        w = median(window, "BM_WindowOnSoftwareOpenGl")
        if w.get("error_occurred"):
            raise KeyError(w.get("error_message"))
        row("window on software OpenGL (Xvfb, llvmpipe), level 3:5: CPU a frame",
            w["cpu_ms_per_frame"], "ms", "<= 1.5 ms", 1.5, 3)
        row("window on software OpenGL, level 3:5: peak resident memory", w["peak_rss_mb"], "MiB",
            "<= 60 MiB", 60, 1)
    except KeyError as missing:
        row(f"window on software OpenGL: not measured ({missing})", 0, "", "-", float("inf"))
    point = median(save, "BM_SavePoint")
    first = median(save, "BM_FirstRun")
    row(f"a save point ({point.get('fsyncs', 0):.0f} fsyncs)", ms(seconds(point)), "ms", "< 5 ms",
        5)
    row(f"the first run's writes ({first.get('fsyncs', 0):.0f} fsyncs)", ms(seconds(first)), "ms",
        "< 10 ms", 10)
    row("readData()", ms(seconds(median(save, "BM_ReadData"))), "ms", "< 1 ms", 1, 3)
    row("  one fsync on this disk now, for reading the two above",
        ms(seconds(median(save, "BM_Fsync"))), "ms", "-", float("inf"), 3)
    ratio = median(draw, "BM_Ratio")["ratio"]
    row("2,000 turned sprites: the engine's frame (its compositor) against a hand-written loop "
        "of SDL calls (SDL's rasteriser)", ratio, "x", "<= 1.05x", 1.05, 3)
    for kind, what in ((0, "Latin words"), (1, "Chinese"), (2, "one unbroken word")):
        row(f"a 4096-byte wrapped label laid out and drawn, {what}",
            ms(seconds(median(text, f"BM_WrappedLabel/{kind}"))), "ms", "< 20 ms", 20, 1)

    widths = [max(len(str(x[i])) for x in rows + [("figure", "measured", "budget", "met")])
              for i in range(4)]
    header = ("figure", "measured", "budget", "met")
    if markdown:
        print("| " + " | ".join(header) + " |")
        print("|" + "|".join("---" for _ in header) + "|")
        for x in rows:
            print("| " + " | ".join(x) + " |")
    else:
        line = lambda x: "  ".join(str(v).ljust(w) for v, w in zip(x, widths))
        print(line(header))
        print(line(["-" * w for w in widths]))
        for x in rows:
            print(line(x))


if __name__ == "__main__":
    main()
