"""Real page input reaches the game: in headless Chromium, driven through its debugging
protocol, a mouse click, touches, the browser's back gesture and the Escape key on the page's
canvas, fitted into a window smaller than the design size, walk the menus as a player would.
A first visit clicks Play with the mouse, touches
Solo and the first map's card, and goes back from the level grid with the browser's back
gesture: it must end on the map screen. A second visit presses Escape on the main menu: the
page's exit dialog must show, and a second Escape must close it.

usage: input_test.py [--site DIR]  (or $RAVELSTONE_WEB_SITE; skipped only where no site was
built, site_to_test.py)"""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import chromium_command, keep_browser_files_in  # noqa: E402
from devtools_pipe import DevToolsPipe  # noqa: E402
from site_server import SiteServer  # noqa: E402
from site_to_test import site_to_test  # noqa: E402

FRAMES_PER_SECOND = 60
TIMEOUT_SECONDS = 120
DESIGN_HEIGHT = 640
# Design points (y up from the bottom), as the desktop's walk script taps them.
PLAY_BUTTON = (820, 333)
SOLO_CARD = (224, 292)
FIRST_MAP_CARD = (568, 320)
WINDOW_SIZE = "--window-size=1000,800"


class Page:
    def __init__(self, server, profile, seconds, log):
        # The canvas fitted into a window smaller than the design size, as a player sees it.
        settings = {"report": "1", "fit": "1", "splash": "0", "script": "%.1f quit\n" % seconds}
        command = [WINDOW_SIZE if arg.startswith("--window-size=") else arg
                   for arg in chromium_command(profile, server.url(settings))]
        self.browser = DevToolsPipe(command, log)
        self.browser.attach_to_page()

    def wait_for_frame(self, frame):
        """Waits until the game has drawn `frame` frames (its clock: 1/60 s each)."""
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            drawn = self.browser.evaluate("window.Module && Module.page ? Module.page.frames : 0")
            if drawn and drawn >= frame:
                return
            time.sleep(0.05)
        raise AssertionError("the page did not reach frame %d" % frame)

    def at_second(self, seconds):
        self.wait_for_frame(int(seconds * FRAMES_PER_SECOND))

    def page_point(self, point):
        left, top, scale_x, scale_y = self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width / 1136, r.height / 640]; })()")
        return left + point[0] * scale_x, top + (DESIGN_HEIGHT - point[1]) * scale_y

    def click(self, point):
        x, y = self.page_point(point)
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent",
                              {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def touch(self, point):
        x, y = self.page_point(point)
        self.browser.call("Input.dispatchTouchEvent",
                          {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 1}]})
        self.browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def press_escape(self):
        for kind in ("keyDown", "keyUp"):
            self.browser.call("Input.dispatchKeyEvent",
                              {"type": kind, "key": "Escape", "code": "Escape",
                               "windowsVirtualKeyCode": 27, "nativeVirtualKeyCode": 27})

    def close(self):
        self.browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default="")
    parser.add_argument("--output", default=tempfile.gettempdir())
    args = parser.parse_args()
    args.site, status = site_to_test(args.site)
    if status is not None:
        return status
    failures = []
    work = tempfile.mkdtemp(prefix="ravelstone-input-")
    keep_browser_files_in(work)
    server = SiteServer(args.site)
    try:
        with open(os.path.join(args.output, "web-input-chromium.log"), "wb") as log:
            page = Page(server, os.path.join(work, "walk"), 9.0, log)
            try:
                page.at_second(2.5)
                width = page.browser.evaluate(
                    "document.getElementById('canvas').getBoundingClientRect().width")
                if width >= 1136:
                    failures.append("the canvas was not fitted into the window (%s px)" % width)
                page.click(PLAY_BUTTON)
                page.at_second(3.5)
                page.touch(SOLO_CARD)
                page.at_second(4.5)
                page.touch(FIRST_MAP_CARD)
                page.at_second(6.0)
                page.browser.evaluate("history.back()")
                finished = server.wait_for("finished", TIMEOUT_SECONDS)
            finally:
                page.close()
            if finished is None:
                failures.append("the walk's page never finished")
            else:
                scene = json.loads(finished[0])["scene"]
                print("walk ended on %s" % scene)
                if scene != "MapScene":
                    failures.append("mouse, touches and the back gesture should end on the map "
                                    "screen, not %s" % scene)
            server.take()

            page = Page(server, os.path.join(work, "exit"), 6.0, log)
            try:
                page.at_second(2.5)
                page.press_escape()
                page.at_second(3.0)
                shown = page.browser.evaluate("!document.getElementById('exit').hidden")
                # As on the desktop, Escape goes back from the dialog, to the menu.
                page.press_escape()
                page.at_second(3.5)
                closed = page.browser.evaluate("document.getElementById('exit').hidden")
            finally:
                page.close()
            print("exit dialog shown: %s, closed by Escape: %s" % (shown, closed))
            if not shown:
                failures.append("Escape on the main menu did not show the page's exit dialog")
            if not closed:
                failures.append("Escape did not close the page's exit dialog")
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
