"""A smoke test in Firefox ESR: headless, driven through WebDriver BiDi, it opens the site and
must reach the main menu (a scripted run that ends there after three seconds), drawing with
WebGL, with no download message and no missing resource. Writes WebFirefox_menu.png.

usage: firefox_test.py [--site DIR] [--output DIR]  (or $RAVELSTONE_WEB_SITE; skipped only
where no site was built, site_to_test.py)"""

import argparse
import base64
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bidi_client import BidiClient  # noqa: E402
from site_server import SiteServer  # noqa: E402
from site_to_test import site_to_test  # noqa: E402

TIMEOUT_SECONDS = 120
POLL_SECONDS = 0.1
LISTENING = re.compile(rb"WebDriver BiDi listening on ws://([\d.]+):(\d+)")


def start_firefox(folder, log_path):
    """Firefox with a fresh profile in folder; the BiDi port it listens on."""
    profile = os.path.join(folder, "profile")
    temporary = os.path.join(folder, "tmp")
    os.makedirs(profile)
    os.makedirs(temporary)
    log = open(log_path, "wb")
    browser = subprocess.Popen(["firefox-esr", "--headless", "--no-remote", "--profile", profile,
                                "--remote-debugging-port=0", "about:blank"],
                               stdout=log, stderr=subprocess.STDOUT,
                               env=dict(os.environ, TMPDIR=temporary, MOZ_HEADLESS="1"),
                               start_new_session=True)
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        with open(log_path, "rb") as f:
            found = LISTENING.search(f.read())
        if found:
            return browser, log, found.group(1).decode(), int(found.group(2))
        if browser.poll() is not None:
            break
        time.sleep(POLL_SECONDS)
    browser.kill()
    browser.wait()
    log.close()
    raise AssertionError("Firefox opened no WebDriver BiDi port; see %s" % log_path)


def evaluate(client, context, expression):
    result = client.call("script.evaluate", {"expression": expression, "awaitPromise": True,
                                             "target": {"context": context},
                                             "resultOwnership": "none"})
    if result.get("type") == "exception":
        raise AssertionError("Firefox could not evaluate %s: %s"
                             % (expression, result.get("exceptionDetails")))
    return result["result"].get("value")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default="")
    parser.add_argument("--output", default=tempfile.gettempdir())
    args = parser.parse_args()
    args.site, status = site_to_test(args.site, "firefox-esr")
    if status is not None:
        return status
    os.makedirs(args.output, exist_ok=True)
    failures = []
    folder = tempfile.mkdtemp(prefix="ravelstone-firefox-")
    server = SiteServer(args.site)
    browser = log = client = None
    try:
        browser, log, host, port = start_firefox(folder, os.path.join(args.output,
                                                                      "web-firefox.log"))
        client = BidiClient(host, port)
        client.call("session.new", {"capabilities": {}})
        context = client.call("browsingContext.getTree", {})["contexts"][0]["context"]
        client.call("browsingContext.setViewport",
                    {"context": context, "viewport": {"width": 1280, "height": 800}})
        url = server.url({"report": "1", "fit": "1", "splash": "0", "script": "3.0 quit\n"})
        client.call("browsingContext.navigate", {"context": context, "url": url,
                                                 "wait": "complete"})
        deadline = time.monotonic() + TIMEOUT_SECONDS
        result = None
        while result is None and time.monotonic() < deadline:
            result = evaluate(client, context,
                              "window.Module && Module.page && Module.page.result ?"
                              " JSON.stringify(Module.page.result) : null")
            if result is None and evaluate(client, context,
                                           "!document.getElementById('error').hidden"):
                failures.append("Firefox showed: " + evaluate(
                    client, context, "document.getElementById('error').textContent"))
                break
            time.sleep(POLL_SECONDS)
        shot = client.call("browsingContext.captureScreenshot", {"context": context})
        with open(os.path.join(args.output, "WebFirefox_menu.png"), "wb") as f:
            f.write(base64.b64decode(shot["data"]))
        if result is None and not failures:
            failures.append("the page in Firefox did not finish its run within %d s"
                            % TIMEOUT_SECONDS)
        elif result is not None:
            finished = json.loads(result)
            print("Firefox ended on %s after %d frames" % (finished["scene"], finished["frames"]))
            if finished["scene"] != "MenuScene":
                failures.append("Firefox ended on %s, not the main menu" % finished["scene"])
            if finished["missingResources"] != 0:
                failures.append("Firefox missed resources: %s" % finished["missingNames"])
    except AssertionError as error:
        failures.append(str(error))
    finally:
        if client:
            try:
                client.call("session.end", {})
            except (RuntimeError, OSError):
                pass
            client.close()
        if browser:
            browser.terminate()
            try:
                browser.wait(timeout=20)
            except subprocess.TimeoutExpired:
                browser.kill()
                browser.wait()
            # Its content processes too, so none writes into the profile once it is removed.
            try:
                os.killpg(browser.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            log.close()
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
