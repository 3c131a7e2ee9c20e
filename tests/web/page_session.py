"""PageSession: one headless Chromium with a profile of its own, driven through its debugging
protocol, for tests that act on the page as a player does (touches, reloads, tabs, a phone's
screen) and read what it shows. Chromium's own temporary files go into the session's folder
too, so nothing is left behind once it is closed."""

import base64
import os
import shutil
import tempfile
import time

from browser_test import chromium_command
from devtools_pipe import DevToolsPipe

TIMEOUT_SECONDS = 120
POLL_SECONDS = 0.05
DESIGN_WIDTH = 1136
DESIGN_HEIGHT = 640
FRAMES_PER_SECOND = 60
# How long one evaluation may wait for a promise.
ANSWER_SECONDS = 5
# Frames from a touch until the game has acted on it.
INPUT_FRAMES = 10


class PageSession:
    def __init__(self, url, log, window="1280,900"):
        self.folder = tempfile.mkdtemp(prefix="ravelstone-page-")
        temporary = os.path.join(self.folder, "tmp")
        os.makedirs(temporary)
        env = dict(os.environ, TMPDIR=temporary)
        command = ["--window-size=" + window if arg.startswith("--window-size=") else arg
                   for arg in chromium_command(os.path.join(self.folder, "profile"), url)]
        self.browser = DevToolsPipe(command, log, env=env)
        self.tab = self.browser.attach_to_page()
        self.tabs = {self.tab: self.browser.session}

    def close(self):
        self.browser.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def call(self, method, params=None):
        return self.browser.call(method, params)

    def evaluate(self, expression):
        result = self.browser.call("Runtime.evaluate", {"expression": expression,
                                                        "returnByValue": True,
                                                        "awaitPromise": True})
        if "exceptionDetails" in result:
            raise AssertionError("the page could not evaluate %s: %s"
                                 % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def evaluate_within(self, expression, seconds=ANSWER_SECONDS):
        """The expression's value, or None when its promise has not settled within `seconds`
        (the browser's storage can keep a promise waiting for good)."""
        return self.evaluate("Promise.race([(async () => (%s))(), new Promise(settle =>"
                             " setTimeout(() => settle(null), %d))])"
                             % (expression, int(seconds * 1000)))

    def wait_until(self, expression, what, timeout=TIMEOUT_SECONDS):
        """Polls the expression until it is truthy; its value."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate_within(expression)
            except (AssertionError, RuntimeError):
                value = None  # the page is between documents
            if value:
                return value
            time.sleep(POLL_SECONDS)
        raise AssertionError("timed out waiting for %s" % what)

    def frames(self):
        return self.evaluate("window.Module && Module.page ? Module.page.frames : 0") or 0

    def at_second(self, seconds):
        """Waits until the game has drawn that many seconds of frames (1/60 s each)."""
        frame = int(seconds * FRAMES_PER_SECOND)
        self.wait_until("window.Module && Module.page && Module.page.frames >= %d" % frame,
                        "frame %d" % frame)

    def shown(self, element_id):
        return self.evaluate("(() => { const e = document.getElementById('%s');"
                             " return !!e && !e.hidden; })()" % element_id)

    def text(self, element_id):
        return self.evaluate("document.getElementById('%s').textContent" % element_id)

    def click(self, element_id):
        self.evaluate("document.getElementById('%s').click()" % element_id)

    def page_point(self, point):
        left, top, width, height = self.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        return (left + point[0] * width / DESIGN_WIDTH,
                top + (DESIGN_HEIGHT - point[1]) * height / DESIGN_HEIGHT)

    def touch(self, point):
        """A finger's tap, and the frames that pass it to the game."""
        x, y = self.page_point(point)
        frame = self.frames()
        self.call("Input.dispatchTouchEvent",
                  {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": 1}]})
        self.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        if frame:
            self.wait_until("Module.page.frames >= %d" % (frame + INPUT_FRAMES),
                            "the frames after a touch")

    def click_at(self, point):
        x, y = self.page_point(point)
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    def press_escape(self):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent",
                      {"type": kind, "key": "Escape", "code": "Escape",
                       "windowsVirtualKeyCode": 27, "nativeVirtualKeyCode": 27})

    def phone(self, width, height, ratio, portrait=False):
        """A phone's screen: its CSS size, pixel ratio and touch screen."""
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True,
                   "screenOrientation": {"type": "portraitPrimary" if portrait
                                         else "landscapePrimary",
                                         "angle": 0 if portrait else 90}})
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def set_hidden(self, hidden):
        """The page hidden (another app in front) or shown again, as the browser tells it."""
        self.evaluate("Object.defineProperty(document, 'hidden', { value: %s, configurable: true });"
                      " document.dispatchEvent(new Event('visibilitychange'))"
                      % ("true" if hidden else "false"))

    def save_by_hiding(self):
        """The game saves when it goes to the background: hidden, then shown again."""
        self.set_hidden(True)
        self.set_hidden(False)

    def screenshot(self, path):
        shot = self.call("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def reload(self):
        self.call("Page.reload", {})

    def open_tab(self, url):
        """A second tab of the same browser, which later calls act on."""
        target = self.browser.call("Target.createTarget", {"url": url}, in_page=False)
        self.tab = self.browser.attach_to_page(target["targetId"])
        self.tabs[self.tab] = self.browser.session
        return self.tab

    def use_tab(self, tab):
        """That tab to the front (a tab behind takes no input), for the calls that follow."""
        self.tab = tab
        self.browser.session = self.tabs[tab]
        self.call("Page.bringToFront")

    def close_tab(self, tab):
        """Closes the tab and waits until it is gone (its page unloaded)."""
        self.browser.call("Target.closeTarget", {"targetId": tab}, in_page=False)
        del self.tabs[tab]
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while any(t["targetId"] == tab for t in self.browser.call(
                "Target.getTargets", in_page=False)["targetInfos"]):
            if time.monotonic() > deadline:
                raise AssertionError("the tab did not close")
            time.sleep(POLL_SECONDS)
