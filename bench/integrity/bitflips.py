#!/usr/bin/python3
"""Flips single bits of a save with progress and counts, from outside the program, how often a
value changed without the program noticing.

Each trial puts the damaged file beside the intact generation (settings.xml.bak), runs the real
program headless for a few frames (it saves as it stops), and reads back what it saved. A trial
is "noticed" when the program logged damage or a replaced value, or set a file aside; "changed"
when any value of the game's state differs from the intact save.

    bench/integrity/bitflips.py build/default/desktop/ravelstone [--trials 300] [--seed 1]
"""

import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS_SOURCE = os.path.join(HERE, "..", "..", "game", "data", "ZkTools.cpp")
DIGEST_KEY = "store_digest"

# A save with progress: number keys with their values, then the flags.
PROGRESS = {
    "ntbjditn01": 12345, "dadjwoeowoeicd": 3, "dadafdfdtaatvel": 5, "dacjkldjklmap": 1,
    "dadjkhkjsddel": 0,
}
PROGRESS.update({f"luvedkve{i}": v for i, v in enumerate([22, 5, -1, -1])})
PROGRESS.update({f"biduhbthnjou{i}": v for i, v in enumerate([1, 0, 1, 0, 0, 0, 0, 0])})
PROGRESS.update({f"biduhbthnjouall{i}": (1 if i in (0, 2, 8, 10) else 0) for i in range(32)})
PROGRESS.update({f"ewfkewfdewklshr{i}": v for i, v in enumerate([1, 1, 0, 1, 0, 0])})
PROGRESS.update({f"daokmnbygnop{i}": v for i, v in enumerate([7, 3, 0, 12, 4])})
PROGRESS.update({f"dadfkdfladjeihdar{i}": (1000 + 37 * i if i < 28 else 0) for i in range(110)})
FLAGS = {"isHaveSaveFileXml": "true", "datdakldsoundkdhk": "true", "dalkjfklatta": "false",
         "dadfjaklfantltgame": "false"}


def alphabet():
    with open(TOOLS_SOURCE, encoding="utf-8") as source:
        return re.search(r'ALPHABET\[\] = "([^"]{64})"', source.read()).group(1)


def encode(number, letters):
    data = str(number).encode()
    out = ""
    for start in range(0, len(data), 3):
        group = data[start:start + 3]
        bits = int.from_bytes(group + b"\0" * (3 - len(group)), "big")
        chars = [letters[(bits >> shift) & 63] for shift in (18, 12, 6, 0)]
        out += "".join(chars[:len(group) + 1]) + "=" * (3 - len(group))
    return out


def decode(text, letters):
    positions = []
    for char in text:
        if char == "=" or char not in letters:
            break
        positions.append(letters.index(char))
    data = bytearray()
    for start in range(0, len(positions), 4):
        group = positions[start:start + 4]
        if len(group) < 2:
            break
        bits = 0
        for value in group + [0] * (4 - len(group)):
            bits = (bits << 6) | value
        data += bits.to_bytes(3, "big")[:len(group) - 1]
    match = re.match(rb"\s*([+-]?\d+)", bytes(data))
    if not match:
        return 0
    return max(-2**31, min(2**31 - 1, int(match.group(1))))


def entries_of(text):
    root = ElementTree.fromstring(text)
    return {entry.get("key"): entry.get("value") for entry in root}


def game_state(entries, letters):
    """The values the game reads, decoded (None for a missing one). Entries it never reads (the
    store's digest, the window's placement, a stray key a flip made) are no part of it."""
    state = {}
    for key in list(FLAGS) + list(PROGRESS):
        value = entries.get(key)
        state[key] = value if key in FLAGS or value is None else decode(value, letters)
    return state


def run(program, folder):
    result = subprocess.run([program, "--headless", "--frames", "2", "--save-dir", folder],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=300)
    return result.returncode, result.stderr.decode("utf-8", "replace")


def make_save(program, letters):
    """The progress above, loaded and saved by the program itself, so it is written as it
    writes every save."""
    folder = tempfile.mkdtemp(prefix="bitflips-")
    root = ElementTree.Element("settings")
    values = dict(FLAGS)
    values.update({key: encode(number, letters) for key, number in PROGRESS.items()})
    for key in sorted(values):
        ElementTree.SubElement(root, "entry", key=key, value=values[key])
    with open(os.path.join(folder, "settings.xml"), "wb") as out:
        out.write(ElementTree.tostring(root, encoding="utf-8", xml_declaration=True))
    status, errors = run(program, folder)
    with open(os.path.join(folder, "settings.xml"), "rb") as saved:
        good = saved.read()
    if status != 0 or DIGEST_KEY.encode() not in good:
        sys.exit(f"the program did not save the progress (status {status}):\n{errors}")
    state = game_state(entries_of(good), letters)
    for key, number in PROGRESS.items():
        if state.get(key) != number:
            sys.exit(f"{key} saved as {state.get(key)}, not {number}")
    return good, state


def trial(program, good, state, letters, position, bit):
    with tempfile.TemporaryDirectory(prefix="bitflip-") as folder:
        damaged = bytearray(good)
        damaged[position] ^= 1 << bit
        with open(os.path.join(folder, "settings.xml"), "wb") as out:
            out.write(damaged)
        with open(os.path.join(folder, "settings.xml.bak"), "wb") as out:
            out.write(good)
        status, errors = run(program, folder)
        set_aside = any(".damaged-" in name for name in os.listdir(folder))
        noticed = set_aside or "is damaged" in errors or "saved value" in errors or \
            "saved flag" in errors
        try:
            with open(os.path.join(folder, "settings.xml"), "rb") as saved:
                after = game_state(entries_of(saved.read()), letters)
        except (OSError, ElementTree.ParseError):
            after = None
        changed = after != state
        return {"position": position, "bit": bit, "status": status, "noticed": noticed,
                "changed": changed, "errors": errors}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--trials", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    letters = alphabet()
    good, state = make_save(program, letters)
    picker = random.Random(args.seed)
    flips = [(picker.randrange(len(good)), picker.randrange(8)) for _ in range(args.trials)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda flip: trial(program, good, state, letters, *flip), flips))
    unnoticed = [r for r in results if r["changed"] and not r["noticed"]]
    lost = [r for r in results if r["changed"] and r["noticed"]]
    failed = [r for r in results if r["status"] != 0]
    print(f"save of {len(good)} bytes, {len(results)} single-bit flips (seed {args.seed})")
    print(f"  noticed (set aside or logged):        {sum(r['noticed'] for r in results)}")
    print(f"  harmless (nothing the game reads):    "
          f"{sum(not r['noticed'] and not r['changed'] for r in results)}")
    print(f"  a value changed, noticed:             {len(lost)}")
    print(f"  a value changed, unnoticed:           {len(unnoticed)}")
    print(f"  runs that did not exit 0:             {len(failed)}")
    for r in unnoticed + lost + failed:
        snippet = good[max(0, r["position"] - 30):r["position"] + 30].decode("utf-8", "replace")
        print(f"    byte {r['position']} bit {r['bit']}: ...{snippet!r}... status {r['status']}")
    return 1 if unnoticed else 0


if __name__ == "__main__":
    sys.exit(main())
