"""Browser figures: the site's download size (each file as served, gzip and brotli, from the
precompressed copies make web writes); the time from navigation to the first drawn frame of
the main menu in headless Chromium from a local server with a cold cache (a fresh profile), a
warm one (the same profile again, served by the service worker) and offline (the server gone);
the engine's frame time on the busiest level (map 3 level 5, contest, two machine-5 stations
firing all the time) in the page against the desktop program headless; and the page's frame
intervals on that level in a phone's emulation (844 x 390 CSS pixels) at pixel ratios 1, 2
and 3, as the share of frames over 20 ms.

usage: browser_bench.py --site build/web/site --program build/default/desktop/ravelstone
Prints a Markdown section for docs/performance.md."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from page_session import PageSession  # noqa: E402
from site_server import SiteServer  # noqa: E402

FIRST_FRAME_VISITS = 5
BUSY_LEVEL = {"level": "3:5", "mode": "contest", "machine": "5"}
BUSY_FLAGS = ["--level", "3:5", "--mode", "contest", "--machine", "5"]
BUSY_SECONDS = 30
PHONE_SECONDS = 20
FIRE_EVERY = 0.25
SLOW_FRAME_MS = 20.0
PHONE = (844, 390)
RATIOS = (1, 2, 3)
MENU = {"report": "1", "splash": "0"}
# Frame intervals, from the page's own animation frames, once the level is running.
RECORD_INTERVALS = """(() => {
  window.benchIntervals = [];
  let last = 0;
  function tick(now) {
    if (last) { window.benchIntervals.push(now - last); }
    last = now;
    requestAnimationFrame(tick);
  }
  requestAnimationFrame(tick);
})()"""


def busy_script(seconds):
    lines = []
    t = 1.0
    while t < seconds:
        lines.append("%.2f key SPACE" % t)
        lines.append("%.2f key L" % (t + FIRE_EVERY / 2))
        t += FIRE_EVERY
    lines.append("%.2f quit" % seconds)
    return "\n".join(lines) + "\n"


def first_frame(page):
    return page.wait_until("window.Module && Module.page && Module.page.firstFrameMs",
                           "the first frame")


def desktop_seconds(program, seconds):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "play.txt"), "w") as f:
            f.write(busy_script(seconds))
        start = time.perf_counter()
        subprocess.run([program, "--headless", "--save-dir", "save", "--script", "play.txt"] +
                       BUSY_FLAGS, cwd=work, check=True, capture_output=True)
        return time.perf_counter() - start


def sizes(site):
    rows = []
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if name.endswith((".br", ".gz")) or not os.path.isfile(path):
            continue
        compressed = [os.path.getsize(path + suffix) if os.path.exists(path + suffix) else 0
                      for suffix in (".gz", ".br")]
        rows.append((name, os.path.getsize(path), compressed[0], compressed[1]))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    log = open(os.devnull, "wb")

    cold, warm, offline = [], [], []
    for _ in range(FIRST_FRAME_VISITS):
        server = SiteServer(args.site)
        page = PageSession(server.url(MENU), log)
        try:
            cold.append(first_frame(page))
            page.wait_until("navigator.serviceWorker.ready.then(r => !!r.active)",
                            "the service worker")
            page.navigate(server.url(MENU))
            page.wait_until("window.Module === undefined || Module.page.frames < 5", "reload")
            warm.append(first_frame(page))
            url = server.url(MENU)
            server.close()
            page.navigate(url)
            page.wait_until("window.Module === undefined || Module.page.frames < 5", "reload")
            offline.append(first_frame(page))
        finally:
            page.close()
            server.close()

    server = SiteServer(args.site)
    try:
        page = PageSession(server.url(dict(BUSY_LEVEL, report="1",
                                           script=busy_script(BUSY_SECONDS))), log)
        try:
            page_frame_ms = page.wait_until("window.Module && Module.page.result &&"
                                            " Module.page.result.averageFrameMs",
                                            "the busy level's run", 300)
        finally:
            page.close()
        phone = {}
        for ratio in RATIOS:
            page = PageSession("about:blank", log, "%d,%d" % PHONE)
            try:
                page.phone(PHONE[0], PHONE[1], ratio)
                page.navigate(server.url(dict(BUSY_LEVEL, report="1", fit="1",
                                              script=busy_script(PHONE_SECONDS))))
                page.at_second(2.0)
                page.evaluate(RECORD_INTERVALS)
                page.wait_until("window.Module && Module.page.result", "the phone's run", 300)
                intervals = page.evaluate("window.benchIntervals")
                drawn = page.evaluate("[document.getElementById('canvas').width,"
                                      " document.getElementById('canvas').height]")
                slow = sum(1 for i in intervals if i > SLOW_FRAME_MS)
                phone[ratio] = (drawn, statistics.median(intervals), 100.0 * slow / len(intervals),
                                len(intervals))
            finally:
                page.close()
    finally:
        server.close()

    # The desktop's frame time: the difference of a long and a short run of the same play,
    # so start-up and loading cancel out.
    frames = (BUSY_SECONDS - BUSY_SECONDS // 2) * 60
    long_run = min(desktop_seconds(args.program, BUSY_SECONDS) for _ in range(3))
    short_run = min(desktop_seconds(args.program, BUSY_SECONDS // 2) for _ in range(3))
    desktop_frame_ms = 1000 * (long_run - short_run) / frames

    kb = 1024
    total = [0, 0, 0]
    print("| file | as served | gzip -9 | brotli -q 11 |")
    print("|---|---:|---:|---:|")
    for name, raw, gz, br in sizes(args.site):
        print("| %s | %d KB | %d KB | %d KB |" % (name, round(raw / kb), round(gz / kb),
                                                 round(br / kb)))
        total = [total[0] + raw, total[1] + gz, total[2] + br]
    print("| **site** | **%.2f MB** | **%.2f MB** | **%.2f MB** |"
          % tuple(t / kb / kb for t in total))
    print()
    for label, figures in (("cold (fresh profile)", cold), ("warm (service worker)", warm),
                           ("offline", offline)):
        print("First drawn frame of the main menu, %s: median %.0f ms, range %.0f-%.0f ms "
              "(%d visits)." % (label, statistics.median(figures), min(figures), max(figures),
                                len(figures)))
    print()
    print("Busiest level (map 3 level 5, contest, machine 5, hooks fired every %.2f s): engine "
          "frame %.2f ms in the page, %.2f ms in the desktop program headless (ratio %.2f)."
          % (FIRE_EVERY, page_frame_ms, desktop_frame_ms, page_frame_ms / desktop_frame_ms))
    print()
    print("| phone %d x %d, pixel ratio | drawn | median frame interval | frames over %.0f ms |"
          % (PHONE[0], PHONE[1], SLOW_FRAME_MS))
    print("|---|---|---:|---:|")
    for ratio, (drawn, median, slow, count) in phone.items():
        print("| %d | %d x %d | %.1f ms | %.1f %% of %d |" % (ratio, drawn[0], drawn[1], median,
                                                          slow, count))


if __name__ == "__main__":
    main()
