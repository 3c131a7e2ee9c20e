"""Browser figures: the site's download size (each file as served and gzip-compressed), the
time from navigation to the first drawn frame of the main menu in headless Chromium from a
local server, and the engine's frame time on the busiest level (map 3 level 5, contest, two
machine-5 stations firing all the time) in the page against the desktop program headless.

usage: browser_bench.py --site build/web/site --program build/default/desktop/ravelstone
Prints a Markdown section for docs/performance.md."""

import argparse
import gzip
import json
import os
import statistics
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from browser_test import chromium_command, keep_browser_files_in  # noqa: E402
from site_server import SiteServer  # noqa: E402

FIRST_FRAME_VISITS = 5
BUSY_LEVEL = {"level": "3:5", "mode": "contest", "machine": "5"}
BUSY_FLAGS = ["--level", "3:5", "--mode", "contest", "--machine", "5"]
BUSY_SECONDS = 30
FIRE_EVERY = 0.25
TIMEOUT_SECONDS = 180


def busy_script(seconds):
    lines = []
    t = 1.0
    while t < seconds:
        lines.append("%.2f key SPACE" % t)
        lines.append("%.2f key L" % (t + FIRE_EVERY / 2))
        t += FIRE_EVERY
    lines.append("%.2f quit" % seconds)
    return "\n".join(lines) + "\n"


def open_page(server, settings, wait_for):
    work = tempfile.mkdtemp(prefix="ravelstone-bench-")
    saved_tmpdir = os.environ.get("TMPDIR")
    keep_browser_files_in(work)
    browser = subprocess.Popen(chromium_command(os.path.join(work, "profile"),
                                                server.url(settings)),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if server.wait_for(wait_for, TIMEOUT_SECONDS) is None:
            raise RuntimeError("no %s report from the page" % wait_for)
        return server.take()
    finally:
        browser.terminate()
        browser.wait()
        if saved_tmpdir is None:
            os.environ.pop("TMPDIR", None)
        else:
            os.environ["TMPDIR"] = saved_tmpdir
        shutil.rmtree(work, ignore_errors=True)


def desktop_seconds(program, seconds):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "play.txt"), "w") as f:
            f.write(busy_script(seconds))
        start = time.perf_counter()
        subprocess.run([program, "--headless", "--save-dir", "save", "--script", "play.txt"] +
                       BUSY_FLAGS, cwd=work, check=True, capture_output=True)
        return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)

    rows = []
    total_raw = total_gz = 0
    for name in sorted(os.listdir(args.site)):
        with open(os.path.join(args.site, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        rows.append((name, len(data), packed))
        total_raw += len(data)
        total_gz += packed

    server = SiteServer(args.site)
    try:
        firsts = []
        for _ in range(FIRST_FRAME_VISITS):
            reports = open_page(server, {"report": "1", "splash": "0"}, "first-frame")
            firsts.append(float(reports["first-frame"][0]))
        busy = open_page(server, dict(BUSY_LEVEL, report="1", script=busy_script(BUSY_SECONDS)),
                         "finished")
        page_frame_ms = json.loads(busy["finished"][0])["averageFrameMs"]
    finally:
        server.close()

    # The desktop's frame time: the difference of a long and a short run of the same play,
    # so start-up and loading cancel out.
    frames = (BUSY_SECONDS - BUSY_SECONDS // 2) * 60
    long_run = min(desktop_seconds(args.program, BUSY_SECONDS) for _ in range(3))
    short_run = min(desktop_seconds(args.program, BUSY_SECONDS // 2) for _ in range(3))
    desktop_frame_ms = 1000 * (long_run - short_run) / frames

    kb = 1024
    print("| file | as served | gzip -9 |")
    print("|---|---:|---:|")
    for name, raw, packed in rows:
        print("| %s | %d KB | %d KB |" % (name, round(raw / kb), round(packed / kb)))
    print("| **site** | **%.2f MB** | **%.2f MB** |" % (total_raw / kb / kb, total_gz / kb / kb))
    print()
    print("First drawn frame of the main menu after navigation (%d visits, fresh profiles): "
          "median %.0f ms, range %.0f-%.0f ms." % (FIRST_FRAME_VISITS, statistics.median(firsts),
                                                   min(firsts), max(firsts)))
    print()
    print("Busiest level (map 3 level 5, contest, machine 5, hooks fired every %.2f s): engine "
          "frame %.2f ms in the page, %.2f ms in the desktop program headless (ratio %.2f)."
          % (FIRE_EVERY, page_frame_ms, desktop_frame_ms, page_frame_ms / desktop_frame_ms))


if __name__ == "__main__":
    main()
