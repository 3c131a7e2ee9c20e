#!/usr/bin/python3
"""Peak memory and time of the main menu when every text of the game is 4096 bytes long, from
outside the program: the built program is copied beside a copy of its pack (where an installed
program finds it), whose text tables are rewritten, and run headless on the menu.

    bench/integrity/text_memory.py build/default/desktop/ravelstone build/default/pack
"""

import argparse
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile

TEXT_BYTES = 4096
# The text tables' own line-break mark.
LINE_BREAK = "\\"
LINE_CHARACTERS = 40


def stretched(text, breaks):
    """The text repeated to exactly TEXT_BYTES bytes, cut on a character boundary and filled
    up with spaces."""
    text = text or "text"
    if breaks:
        pieces = [text[i:i + LINE_CHARACTERS] for i in range(0, len(text), LINE_CHARACTERS)]
        text = LINE_BREAK.join(pieces) + LINE_BREAK
    repeated = (text * (TEXT_BYTES // max(1, len(text.encode())) + 1)).encode()
    cut = repeated[:TEXT_BYTES].decode("utf-8", "ignore")
    return cut + " " * (TEXT_BYTES - len(cut.encode()))


def prepare(program, pack, folder, mode):
    os.makedirs(os.path.join(folder, "bin"))
    shutil.copy2(program, os.path.join(folder, "bin", "ravelstone"))
    target = os.path.join(folder, "share", "ravelstone", "pack")
    shutil.copytree(pack, target)
    if mode == "normal":
        return
    for name in os.listdir(target):
        if name.startswith("zkgameinfo_") and name.endswith(".plist"):
            path = os.path.join(target, name)
            with open(path, "rb") as table:
                texts = plistlib.load(table)
            texts = {key: stretched(value, mode == "breaks") if isinstance(value, str) else value
                     for key, value in texts.items()}
            with open(path, "wb") as table:
                plistlib.dump(texts, table)


def measure(program, pack, mode, frames):
    with tempfile.TemporaryDirectory(prefix="textmemory-") as folder:
        prepare(program, pack, folder, mode)
        report = os.path.join(folder, "time.txt")
        result = subprocess.run(
            ["/usr/bin/time", "-o", report, "-f", "%M %e", os.path.join(folder, "bin", "ravelstone"),
             "--headless", "--no-splash", "--lang", "en", "--frames", str(frames), "--save-dir",
             os.path.join(folder, "save")],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=3600)
        with open(report) as lines:
            peak_kb, seconds = lines.read().split()[-2:]
        refused = result.stderr.decode("utf-8", "replace").count("not drawn")
        return int(peak_kb) / 1024.0, float(seconds), result.returncode, refused


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("pack")
    parser.add_argument("--frames", type=int, default=120)
    args = parser.parse_args()
    rows = []
    for mode, label in (("normal", "texts as shipped"), ("long", "every text 4096 bytes"),
                        ("breaks", "every text 4096 bytes, a line break every 40 characters")):
        peak, seconds, status, refused = measure(os.path.abspath(args.program), args.pack, mode,
                                                 args.frames)
        rows.append((label, peak, seconds, status, refused))
    normal = rows[0][1]
    for label, peak, seconds, status, refused in rows:
        print(f"{label:58} peak {peak:7.1f} MB ({peak - normal:+6.1f}), {seconds:5.2f} s, "
              f"exit {status}, {refused} texts refused")
    return 0


if __name__ == "__main__":
    sys.exit(main())
