"""The site as an installable phone app, in headless Chromium driven through its debugging
protocol, one case per run (--case):
  manifest   the manifest parses without errors, names its icons (maskable ones too) in the
             sizes they have, and Chromium finds the page installable
  offline    after a first visit the site loads and plays with the server gone
  phone      at a phone's size with touch the whole canvas shows, drawn at most at twice the
             design size; held upright the page shows the turn-your-phone notice
  download   a missing and a cut-off download each show their message, and the retry starts
             the game once the server is mended
  tabs       two tabs lose nothing: the second takes over with the first's change, and the
             first writes nothing after it stepped aside
  reload     a reload right after a change keeps it
  storage    full storage shows the failed-save notice and a later save lands once there is
             room; storage cleared under the running game is reopened for the next save; the
             game failing to write its file shows the same notice
Screenshots at the phone's size go into --output (WebPhone_*.png).

usage: app_test.py --case NAME [--site DIR] [--output DIR]"""

import argparse
import faulthandler
import json
import os
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_session import PageSession  # noqa: E402
from site_server import SiteServer  # noqa: E402
from site_to_test import site_to_test  # noqa: E402

# Design points (y up from the bottom), as the desktop's scripts tap them.
PLAY_BUTTON = (820, 333)
SOLO_CARD = (224, 292)
FIRST_MAP_CARD = (568, 320)
FIRST_LEVEL = (290, 95)
MUSIC_TOGGLE = (96, 80)
MUSIC_KEY = "datdakldsoundkdhk"
# A phone held sideways: its CSS size and pixel ratio.
PHONE = (844, 390, 3)
LIVE_PAGE = {"report": "1", "fit": "1", "splash": "0"}
WAIT_SECONDS = 30
POLL_SECONDS = 0.1
HANG_SECONDS = 400

SAVED_IN_DATABASE = """indexedDB.databases().then(found => new Promise(resolve => {
  if (!found.some(database => database.name === "ravelstone")) {
    resolve("");
    return;
  }
  const request = indexedDB.open("ravelstone");
  request.onerror = () => resolve("");
  request.onsuccess = () => {
    const database = request.result;
    try {
      const read = database.transaction("saves").objectStore("saves").get("folder");
      read.onsuccess = () => {
        const folder = read.result;
        database.close();
        resolve(folder && folder.files["settings.xml"]
                ? new TextDecoder().decode(folder.files["settings.xml"]) : "");
      };
      read.onerror = () => { database.close(); resolve(""); };
    } catch (error) {
      database.close();
      resolve("");
    }
  };
}))"""


FULL_STORAGE = """(() => {
  window.storageFull = true;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    if (window.storageFull) {
      this.transaction.abort();
    }
    return request;
  };
})()"""


def setting(xml_bytes, key):
    if not xml_bytes:
        return None
    root = ElementTree.fromstring(xml_bytes)
    for entry in root.iter("entry"):
        if entry.get("key") == key:
            return entry.get("value")
    return None


def music_in_database(page):
    return setting(page.evaluate_within(SAVED_IN_DATABASE), MUSIC_KEY)


def wait_for_music_in_database(page, value):
    deadline = time.monotonic() + WAIT_SECONDS
    while music_in_database(page) != value:
        if time.monotonic() > deadline:
            raise AssertionError("the music switch was not saved as %s in IndexedDB "
                                 "(it reads %s)" % (value, music_in_database(page)))
        time.sleep(POLL_SECONDS)


class Case:
    def __init__(self, site, output, log):
        self.site = site
        self.output = output
        self.log = log
        self.server = SiteServer(site)
        self.failures = []
        self.pages = []

    def page(self, settings, window="1280,900"):
        page = PageSession(self.server.url(settings), self.log, window)
        self.pages.append(page)
        return page

    def close(self):
        for page in self.pages:
            page.close()
        self.server.close()

    def expect(self, condition, failure):
        if not condition:
            self.failures.append(failure)

    def manifest(self):
        page = self.page(LIVE_PAGE)
        page.at_second(1.0)
        found = page.call("Page.getAppManifest")
        self.expect(found["errors"] == [], "the manifest has errors: %s" % found["errors"])
        self.expect(found["url"].endswith("/manifest.webmanifest"),
                    "the page names no manifest (%s)" % found["url"])
        manifest = json.loads(found["data"])
        self.expect(manifest["name"] == "Ravelstone" and manifest["short_name"] == "Ravelstone",
                    "the manifest's names are %s / %s" % (manifest["name"],
                                                          manifest["short_name"]))
        self.expect(manifest["display"] == "fullscreen", "display is %s" % manifest["display"])
        self.expect(manifest["orientation"] == "landscape",
                    "orientation is %s" % manifest["orientation"])
        purposes = set()
        sizes = set()
        for icon in manifest["icons"]:
            path = os.path.join(self.site, icon["src"])
            if not os.path.isfile(path):
                self.failures.append("the manifest's icon %s is not on the site" % icon["src"])
                continue
            with Image.open(path) as picture:
                drawn = "%dx%d" % picture.size
            self.expect(drawn == icon["sizes"], "%s is %s, the manifest says %s"
                        % (icon["src"], drawn, icon["sizes"]))
            purposes.add(icon.get("purpose", "any"))
            sizes.add(icon["sizes"])
        self.expect(purposes == {"any", "maskable"}, "icon purposes %s" % sorted(purposes))
        self.expect({"192x192", "512x512"} <= sizes, "icon sizes %s" % sorted(sizes))
        self.expect(os.path.isfile(os.path.join(self.site, "favicon.ico")), "no favicon.ico")
        page.wait_until("navigator.serviceWorker.ready.then(() => true)", "the service worker")
        errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        self.expect(errors == [], "Chromium cannot install the page: %s" % errors)

    def offline(self):
        page = self.page(LIVE_PAGE)
        page.at_second(1.0)
        cached = page.wait_until(
            "(async () => { await navigator.serviceWorker.ready;"
            " const build = await (await fetch('build.json')).json();"
            " const cache = await caches.open('ravelstone-' + build.version);"
            " const kept = (await cache.keys()).length;"
            " return kept >= Object.keys(build.files).length + 1 ? kept : 0; })()",
            "the service worker's cache")
        print("offline: %d files kept" % cached)
        url = self.server.url(dict(LIVE_PAGE, script="2.0 tap 820 333\n3.0 quit\n"))
        self.server.close()
        page.navigate(url)
        result = page.wait_until("window.Module && Module.page && Module.page.result",
                                 "the offline page's run")
        self.expect(result["scene"] == "GameModelScene",
                    "offline, Play led to %s, not the mode screen" % result["scene"])
        self.expect(result["missingResources"] == 0,
                    "offline, resources were missing: %s" % result["missingNames"])
        self.expect(not page.shown("error"), "offline, the page showed: %s" % page.text("error"))
        self.server = SiteServer(self.site)

    def phone(self):
        width, height, ratio = PHONE
        page = self.page(LIVE_PAGE, "%d,%d" % (width, height))
        page.phone(width, height, ratio)
        page.reload()
        page.at_second(2.5)
        left, top, right, bottom, drawn_width, drawn_height = page.evaluate(
            "(() => { const c = document.getElementById('canvas');"
            " const r = c.getBoundingClientRect();"
            " return [r.left, r.top, r.right, r.bottom, c.width, c.height]; })()")
        print("phone: canvas %.0f x %.0f CSS px at (%.0f, %.0f), drawn %d x %d"
              % (right - left, bottom - top, left, top, drawn_width, drawn_height))
        self.expect(left >= 0 and top >= 0 and right <= width and bottom <= height,
                    "the canvas (%s, %s, %s, %s) does not fit the phone's %d x %d"
                    % (left, top, right, bottom, width, height))
        self.expect(bottom - top >= height - 1 or right - left >= width - 1,
                    "the canvas fills neither side of the phone's screen")
        self.expect(drawn_width <= 2 * 1136 and drawn_height <= 2 * 640,
                    "the drawing size %d x %d is over twice the design size"
                    % (drawn_width, drawn_height))
        self.expect(drawn_width <= 2 * (right - left) + 1,
                    "the canvas is drawn at %.2f pixels per CSS pixel"
                    % (drawn_width / (right - left)))
        self.expect(drawn_width > right - left, "the phone's pixel ratio is not used at all")
        page.screenshot(os.path.join(self.output, "WebPhone_menu.png"))
        page.touch(PLAY_BUTTON)
        page.at_second(3.5)
        page.touch(SOLO_CARD)
        page.at_second(4.5)
        page.touch(FIRST_MAP_CARD)
        page.at_second(5.5)
        page.touch(FIRST_LEVEL)
        page.at_second(7.5)
        page.screenshot(os.path.join(self.output, "WebPhone_level.png"))
        self.expect(not page.shown("turn"), "the notice to turn the phone shows in landscape")
        page.phone(height, width, ratio, portrait=True)
        page.wait_until("!document.getElementById('turn').hidden", "the notice to turn the phone",
                        WAIT_SECONDS)
        page.screenshot(os.path.join(self.output, "WebPhone_portrait.png"))
        page.phone(width, height, ratio)
        page.wait_until("document.getElementById('turn').hidden", "the notice going away",
                        WAIT_SECONDS)

    def download(self):
        width, height, ratio = PHONE
        cases = [("ravelstone.data", "missing", "error 404", "WebPhone_download_error.png"),
                 ("ravelstone.data", "truncated", "incomplete", None),
                 ("ravelstone.wasm", "missing", "error 404", None)]
        for name, fault, words, shot in cases:
            self.server.faults = {name: fault}
            page = self.page(dict(LIVE_PAGE, offline="0"), "%d,%d" % (width, height))
            page.phone(width, height, ratio)
            page.wait_until("!document.getElementById('error').hidden",
                            "the message for a %s %s" % (fault, name), WAIT_SECONDS)
            message = page.text("error-text")
            print("%s %s: %s" % (fault, name, message))
            self.expect(name in message and words in message,
                        "a %s %s shows \"%s\"" % (fault, name, message))
            if shot:
                page.screenshot(os.path.join(self.output, shot))
            self.server.faults = {}
            page.click("error-retry")
            page.at_second(1.0)
            self.expect(not page.shown("error"), "the retry after a %s %s did not start the game"
                        % (fault, name))
            page.close()
            self.pages.remove(page)

    def tabs(self):
        page = self.page(LIVE_PAGE)
        first = page.tab
        page.at_second(3.0)
        page.touch(MUSIC_TOGGLE)
        self.server.take()
        second = page.open_tab(self.server.url(LIVE_PAGE))
        page.wait_until("!document.getElementById('elsewhere').hidden",
                        "the second tab's notice that the game is open elsewhere", WAIT_SECONDS)
        self.expect(page.frames() == 0, "the second tab started a game beside the first")
        page.click("elsewhere-take")
        page.at_second(3.0)
        read = self.server.wait_for("saved-state", WAIT_SECONDS)
        self.expect(read and setting(read[0], MUSIC_KEY) == "false",
                    "the second tab took over without the first tab's change")
        page.use_tab(first)
        page.wait_until("!document.getElementById('elsewhere').hidden",
                        "the first tab's notice that it stepped aside", WAIT_SECONDS)
        page.use_tab(second)
        page.touch(MUSIC_TOGGLE)
        page.save_by_hiding()
        wait_for_music_in_database(page, "true")
        # The first tab, stepped aside, is touched and closed: it must write nothing.
        page.use_tab(first)
        page.touch(MUSIC_TOGGLE)
        page.close_tab(first)
        page.use_tab(second)
        page.close_tab(second)
        self.server.take()
        page.open_tab(self.server.url(LIVE_PAGE))
        read = self.server.wait_for("saved-state", WAIT_SECONDS)
        self.expect(not page.shown("elsewhere"),
                    "a tab opened after both others closed says the game is open elsewhere")
        self.expect(read and setting(read[0], MUSIC_KEY) == "true",
                    "after both tabs closed the music switch reads %s, not the second tab's "
                    "true" % (read and setting(read[0], MUSIC_KEY)))

    def reload(self):
        page = self.page(LIVE_PAGE)
        page.at_second(3.0)
        self.server.take()
        page.touch(MUSIC_TOGGLE)
        page.reload()
        read = self.server.wait_for("saved-state", WAIT_SECONDS)
        self.expect(read and setting(read[0], MUSIC_KEY) == "false",
                    "the music switch turned off just before a reload came back as %s"
                    % (read and setting(read[0], MUSIC_KEY)))

    def storage(self):
        page = self.page(dict(LIVE_PAGE, offline="0"))
        page.at_second(3.0)
        # Storage full: the browser aborts every write (Chromium's quota override does not
        # reach IndexedDB from here, so the page's writes are aborted as a full disk aborts
        # them, with no completion).
        page.evaluate(FULL_STORAGE)
        self.server.take()
        page.touch(MUSIC_TOGGLE)
        page.save_by_hiding()
        page.wait_until("!document.getElementById('save-notice').hidden",
                        "the failed-save notice with storage full", WAIT_SECONDS)
        self.expect(page.text("save-notice") == "Your progress could not be saved.",
                    "the notice reads \"%s\"" % page.text("save-notice"))
        page.screenshot(os.path.join(self.output, "WebPage_save_failed.png"))
        self.expect(music_in_database(page) != "false", "a save landed in full storage")
        page.evaluate("window.storageFull = false")
        self.expect(self.server.wait_for("save-landed", WAIT_SECONDS) is not None,
                    "no save landed once storage had room again")
        self.expect(music_in_database(page) == "false",
                    "the save that landed does not hold the change made while storage was full")
        # Storage cleared under the running game closes its database: the next save opens it
        # again.
        page.call("Storage.clearDataForOrigin",
                  {"origin": self.server.origin(), "storageTypes": "indexeddb"})
        page.wait_until("indexedDB.databases().then(found => found.length === 0)",
                        "the database to be cleared", WAIT_SECONDS)
        page.touch(MUSIC_TOGGLE)
        page.save_by_hiding()
        wait_for_music_in_database(page, "true")
        # The game's own write failing (its folder read-only) shows the same notice.
        page.wait_until("document.getElementById('save-notice').hidden",
                        "the earlier notice to go", WAIT_SECONDS)
        page.evaluate("Module.FS.readdir('/save').filter(n => n[0] !== '.').forEach(n =>"
                      " Module.FS.chmod('/save/' + n, 0o444)); Module.FS.chmod('/save', 0o555)")
        page.touch(MUSIC_TOGGLE)
        page.save_by_hiding()
        page.wait_until("!document.getElementById('save-notice').hidden",
                        "the failed-save notice when the game cannot write its file", WAIT_SECONDS)


CASES = ["manifest", "offline", "phone", "download", "tabs", "reload", "storage"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--case", required=True, choices=CASES)
    parser.add_argument("--site", default="")
    parser.add_argument("--output", default=tempfile.gettempdir())
    args = parser.parse_args()
    # A browser that stops answering shows where, before the test's own limit ends it.
    faulthandler.dump_traceback_later(HANG_SECONDS, exit=True)
    args.site, status = site_to_test(args.site)
    if status is not None:
        return status
    os.makedirs(args.output, exist_ok=True)
    with open(os.path.join(args.output, "web-app-%s-chromium.log" % args.case), "wb") as log:
        case = Case(os.path.realpath(args.site), args.output, log)
        try:
            getattr(case, args.case)()
        except AssertionError as error:
            case.failures.append(str(error))
        finally:
            case.close()
    for failure in case.failures:
        print("FAILED: " + failure)
    return 1 if case.failures else 0


if __name__ == "__main__":
    sys.exit(main())
