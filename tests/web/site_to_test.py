"""Which built site a browser test runs against. The site comes from --site or from
$RAVELSTONE_WEB_SITE, which make test sets. A test skips (exit status 77) only where no site
was built at all: once make test has built one in build/web/site, a missing name, a site
without its page or a missing browser fails the test, so a skip can never pass for the
browser's results in CI."""

import os
import shutil

SKIPPED = 77
FAILED = 1
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILT_SITE = os.path.join(SOURCE_DIR, "build", "web", "site")


def site_to_test(named, browser="chromium"):
    """Returns (site, None) to test that site in `browser`, or (None, exit status) after saying
    why not."""
    site = named or os.environ.get("RAVELSTONE_WEB_SITE", "")
    if not site:
        if os.path.isfile(os.path.join(BUILT_SITE, "index.html")):
            print("a site was built in %s but none was named: make test names it in "
                  "RAVELSTONE_WEB_SITE (or pass --site)" % BUILT_SITE)
            return None, FAILED
        print("skipped: no site was built (make test builds it and names it)")
        return None, SKIPPED
    if not os.path.isfile(os.path.join(site, "index.html")):
        print("no site in %s: build it with make web" % site)
        return None, FAILED
    if shutil.which(browser) is None:
        print("%s is not installed (make deps installs it); the site cannot be tested" % browser)
        return None, FAILED
    return site, None
