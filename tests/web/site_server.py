"""SiteServer: serves the built site on 127.0.0.1 and collects what the page reports under
/report/ (screenshots, the saved state it read, the first frame's time, the run's figures).
A test can make a file fail: faults[name] = "missing" answers 404, "truncated" sends the first
half of it as if it were whole."""

import http.server
import os
import threading
import urllib.parse

MIME_TYPES = {
    ".html": "text/html",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".ico": "image/x-icon",
}


class SiteServer:
    def __init__(self, site_dir):
        self.site_dir = os.path.realpath(site_dir)
        self.reports = {}
        self.faults = {}
        self.arrived = threading.Condition()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                name = urllib.parse.urlparse(self.path).path.lstrip("/") or "index.html"
                path = os.path.realpath(os.path.join(server.site_dir, name))
                fault = server.faults.get(name)
                if (not path.startswith(server.site_dir + os.sep) or not os.path.isfile(path)
                        or fault == "missing"):
                    self.send_error(404)
                    return
                with open(path, "rb") as f:
                    body = f.read()
                if fault == "truncated":
                    body = body[:len(body) // 2]
                self.send_response(200)
                self.send_header("Content-Type",
                                 MIME_TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def do_POST(self):
                path = urllib.parse.unquote(urllib.parse.urlparse(self.path).path)
                body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
                self.send_response(204)
                self.end_headers()
                if path.startswith("/report/"):
                    with server.arrived:
                        server.reports.setdefault(path[len("/report/"):], []).append(body)
                        server.arrived.notify_all()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, query):
        return "http://127.0.0.1:%d/index.html?%s" % (self.port, urllib.parse.urlencode(query))

    def origin(self):
        return "http://127.0.0.1:%d" % self.port

    def wait_for(self, name, timeout, count=1):
        """The reports of that name once `count` have arrived, or None after `timeout` s."""
        with self.arrived:
            self.arrived.wait_for(lambda: len(self.reports.get(name, [])) >= count, timeout)
            found = self.reports.get(name, [])
            return found if len(found) >= count else None

    def take(self):
        with self.arrived:
            taken, self.reports = self.reports, {}
            return taken

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()
