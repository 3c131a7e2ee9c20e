"""The game in a browser against the desktop program: one input script, played by the desktop
program headless and by the site in headless Chromium (WebGL on its software rasteriser),
must draw the same pictures at the same frames, ask for no missing resource, and save the
same state, which a second visit to the page reads back from IndexedDB.

usage: browser_test.py --program RAVELSTONE --script FILE --output DIR [--site DIR]
The site comes from --site or $RAVELSTONE_WEB_SITE (make test sets it); the test skips only
where no site was built (site_to_test.py)."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from site_server import SiteServer  # noqa: E402
from site_to_test import site_to_test  # noqa: E402

# Both open on the main menu, with the desktop's simulated advertisements.
PROGRAM_FLAGS = ["--no-splash", "--ads", "simulated"]
PAGE_SETTINGS = {"splash": "0", "ads": "simulated"}
# WebGL and SDL's software renderer sample sprite edges a pixel or two apart (more on scaled
# sprites), so a pixel matches when it is within CHANNEL_TOLERANCE of some pixel in the other
# picture's 3 x 3 neighbourhood, and a picture may differ so in MAX_DIFFERING_SHARE of its
# pixels. A frame from another moment can stay under that (a hook a little further along
# differs in about 0.5 %), so each page picture must also be closer to the desktop's picture
# of its own frame than to the desktop's pictures of every other moment of the script.
CHANNEL_TOLERANCE = 16
MAX_DIFFERING_SHARE = 0.01
PAGE_TIMEOUT_SECONDS = 120


def chromium_command(profile, url):
    command = ["chromium", "--headless=new", "--use-angle=swiftshader",
               "--enable-unsafe-swiftshader", "--window-size=1280,900",
               "--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
               "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
               "--disable-backgrounding-occluded-windows", "--enable-logging=stderr", url]
    # Chromium's sandbox cannot start as root (CI containers); only then is it left off.
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    return command


def keep_browser_files_in(work):
    """Chromium writes folders of its own into TMPDIR; this puts them in `work`, removed after."""
    tmp = os.path.join(work, "tmp")
    os.makedirs(tmp, exist_ok=True)
    os.environ["TMPDIR"] = tmp


def visit(server, profile, settings, wait_for, count, log_path):
    """Opens the page; its reports once `count` of `wait_for` have arrived."""
    with open(log_path, "ab") as log:
        browser = subprocess.Popen(chromium_command(profile, server.url(settings)),
                                   stdout=subprocess.DEVNULL, stderr=log)
        try:
            arrived = server.wait_for(wait_for, PAGE_TIMEOUT_SECONDS, count)
        finally:
            browser.terminate()
            try:
                browser.wait(timeout=20)
            except subprocess.TimeoutExpired:
                browser.kill()
                browser.wait()
    reports = server.take()
    if arrived is None:
        errors = [e.decode() for e in reports.get("error", [])]
        raise AssertionError("the page sent no %s report within %d s; page errors: %s; see %s"
                             % (wait_for, PAGE_TIMEOUT_SECONDS, errors or "none", log_path))
    return reports


def differing_share(a, b):
    """The share of a's pixels with no pixel near it in b within the tolerance."""
    near_max = b.filter(ImageFilter.MaxFilter(3))
    near_min = b.filter(ImageFilter.MinFilter(3))
    off = ImageChops.lighter(ImageChops.subtract(a, near_max), ImageChops.subtract(near_min, a))
    red, green, blue = off.split()
    worst = ImageChops.lighter(ImageChops.lighter(red, green), blue)
    differing = worst.point(lambda v: 255 if v > CHANNEL_TOLERANCE else 0).histogram()[255]
    return differing / (a.width * a.height)


def distance(a, b):
    return max(differing_share(a, b), differing_share(b, a))


def settings_of(xml_bytes):
    root = ElementTree.fromstring(xml_bytes)
    return {entry.get("key"): entry.get("value") for entry in root.iter("entry")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--site", default="")
    args = parser.parse_args()
    args.site, status = site_to_test(args.site)
    if status is not None:
        return status
    with open(args.script, encoding="utf-8") as f:
        script = f.read()
    shots = [line.split()[2] for line in script.splitlines()
             if len(line.split()) == 3 and line.split()[1] == "shot"]
    os.makedirs(args.output, exist_ok=True)
    work = tempfile.mkdtemp(prefix="ravelstone-web-")
    keep_browser_files_in(work)
    failures = []
    try:
        # The desktop program, headless, from a folder of its own: shots land there.
        desktop_dir = os.path.join(work, "desktop")
        os.makedirs(desktop_dir)
        shutil.copy(args.script, os.path.join(desktop_dir, "script.txt"))
        run = subprocess.run([os.path.abspath(args.program), "--headless", "--save-dir", "save",
                              "--script", "script.txt"] + PROGRAM_FLAGS,
                             cwd=desktop_dir, capture_output=True, text=True, timeout=300)
        if run.returncode != 0:
            raise AssertionError("the desktop program failed: " + run.stderr)
        with open(os.path.join(desktop_dir, "save", "settings.xml"), "rb") as f:
            desktop_saved = settings_of(f.read())

        server = SiteServer(args.site)
        profile = os.path.join(work, "browser-profile")
        log_path = os.path.join(args.output, "web-chromium.log")
        if os.path.exists(log_path):
            os.remove(log_path)
        try:
            # The page reloads itself after the run and reads the saved game back.
            played = visit(server, profile,
                           dict(PAGE_SETTINGS, report="1", reload="1", script=script),
                           "saved-state", 2, log_path)
        finally:
            server.close()

        finished = json.loads(played["finished"][0])
        if played.get("error"):
            failures.append("page errors: %s" % [e.decode() for e in played["error"]])
        if played["saved-state"][0]:
            failures.append("a fresh browser profile already held a saved game")
        if not finished["soundOpen"]:
            failures.append("the page could not open its sound output (Web Audio)")
        if finished["missingResources"] != 0:
            failures.append("the page asked for missing resources: %s" % finished["missingNames"])

        pictures = {}
        for name in shots:
            page_shots = played.get("shot/" + name)
            if not page_shots:
                failures.append("the page sent no screenshot %s" % name)
                continue
            page_path = os.path.join(args.output, "Web_" + name)
            with open(page_path, "wb") as f:
                f.write(page_shots[0])
            desktop_path = os.path.join(args.output, "WebDesktop_" + name)
            shutil.copy(os.path.join(desktop_dir, name), desktop_path)
            pictures[name] = (Image.open(page_path).convert("RGB"),
                              Image.open(desktop_path).convert("RGB"))
        for name, (page, desktop) in pictures.items():
            if page.size != desktop.size:
                failures.append("%s: the page drew %s, the desktop %s" % (name, page.size,
                                                                           desktop.size))
                continue
            share = distance(page, desktop)
            print("%s: %.3f %% of pixels differ" % (name, 100 * share))
            if share > MAX_DIFFERING_SHARE:
                failures.append("%s: %.3f %% of pixels differ (at most %.3f %%); see Web_%s "
                                "beside WebDesktop_%s" % (name, 100 * share,
                                                          100 * MAX_DIFFERING_SHARE, name, name))
            for other, (_, other_desktop) in pictures.items():
                if other != name and distance(page, other_desktop) <= share:
                    failures.append("%s: the page's picture is as close to the desktop's %s as "
                                    "to its own frame" % (name, other))

        read_back = played["saved-state"][1]
        if not read_back:
            failures.append("the second visit found no saved game in IndexedDB")
        elif settings_of(read_back) != desktop_saved:
            page_saved = settings_of(read_back)
            differing = sorted(k for k in set(page_saved) | set(desktop_saved)
                               if page_saved.get(k) != desktop_saved.get(k))
            failures.append("the saved game read back differs from the desktop's in %s"
                            % differing)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
