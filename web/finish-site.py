"""Finishes the assembled site in SITE: build.json (every file's size and SHA-256 digest, and
the build's version made of them), which the page checks its downloads against; sw.js, the
service worker template with that list written in; and precompressed copies of every file
(.br, .gz) for servers that serve them. Copies already newer than their file are kept.

usage: finish-site.py SITE SERVICE_WORKER_TEMPLATE"""

import gzip
import hashlib
import json
import os
import subprocess
import sys

COMPRESSED = (".br", ".gz")
WRITTEN = ("build.json", "sw.js")


def describe(path):
    with open(path, "rb") as f:
        data = f.read()
    return {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def fresh(copy, source):
    return os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(source)


def compress(site, name):
    source = os.path.join(site, name)
    if not fresh(source + ".br", source):
        subprocess.run(["brotli", "--best", "--force", "--output=" + source + ".br", source],
                       check=True)
    if not fresh(source + ".gz", source):
        with open(source, "rb") as f:
            data = f.read()
        with open(source + ".gz", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))


def main():
    site, template = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(site)
                   if os.path.isfile(os.path.join(site, n)) and not n.endswith(COMPRESSED)
                   and n not in WRITTEN)
    files = {name: describe(os.path.join(site, name)) for name in names}
    version = hashlib.sha256("".join("%s %d %s\n" % (n, f["size"], f["sha256"])
                                     for n, f in files.items()).encode()).hexdigest()[:16]
    build = {"version": version, "files": files}
    write_if_changed(os.path.join(site, "build.json"), json.dumps(build, indent=1) + "\n")
    worker_files = dict(files)
    worker_files["build.json"] = describe(os.path.join(site, "build.json"))
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    write_if_changed(os.path.join(site, "sw.js"),
                     "var BUILD = %s;\n%s" % (json.dumps({"version": version,
                                                          "files": worker_files}), worker))
    for name in os.listdir(site):
        if name.endswith(COMPRESSED) and not os.path.exists(os.path.join(site, name[:-3])):
            os.remove(os.path.join(site, name))
    for name in names + list(WRITTEN):
        compress(site, name)


if __name__ == "__main__":
    main()
