#!/usr/bin/python3
"""Checks the include rules of ARCHITECTURE.md over the source tree; prints every breach.

A quoted include must name a file beside the including one or a path from the root, so
that no folder can reach another through an include path of the build."""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.MULTILINE)
# An SDL type, function or header named in code or in a comment.
SDL_NAME = re.compile(r'\b_?SDL_[A-Za-z]\w*|#\s*include\s*<SDL')
SDL_FOLDER = 'engine/backend/sdl/'

# (folder, folders it must not include); a folder covers its subfolders.
FORBIDDEN = [
    ('engine/', ['game/', 'host/', 'desktop/', 'web/']),
    ('game/', [SDL_FOLDER, 'host/', 'desktop/', 'web/']),
    ('game/gameplay/', ['game/app/']),
    ('host/', ['desktop/', 'web/']),
    ('desktop/', ['web/']),
    ('web/', ['desktop/']),
]
CODE_FOLDERS = ['engine/', 'game/', 'host/', 'desktop/', 'web/', 'tools/']


def resolve(root, source, name):
    """The included file as a path from the root, or None when it is neither beside the
    including file nor a path from the root."""
    for candidate in (source.parent / name, root / name):
        if candidate.is_file():
            return candidate.resolve().relative_to(root.resolve()).as_posix()
    return None


def breaches(root):
    found = []
    for folder in CODE_FOLDERS:
        for source in sorted((root / folder).rglob('*')):
            if source.suffix not in ('.h', '.cpp'):
                continue
            relative = source.relative_to(root).as_posix()
            text = source.read_text(encoding='utf-8', errors='replace')
            if source.suffix == '.h' and not relative.startswith(SDL_FOLDER):
                match = SDL_NAME.search(text)
                if match:
                    found.append(f'{relative}: names {match.group(0)} outside {SDL_FOLDER}')
            for kind, name in INCLUDE.findall(text):
                if kind == '<':
                    below_sdl = relative.startswith('game/') or (
                        relative.startswith('engine/') and not relative.startswith(SDL_FOLDER))
                    if below_sdl and name.startswith('SDL'):
                        found.append(f'{relative}: includes <{name}>')
                    continue
                target = resolve(root, source, name)
                if target is None:
                    elsewhere = [f for f in ('desktop/', 'web/', 'host/')
                                 if (root / f / name).is_file()]
                    where = f' (it is {elsewhere[0]}{name})' if elsewhere else ''
                    found.append(f'{relative}: includes "{name}", found neither beside it '
                                 f'nor from the root{where}')
                    continue
                for owner, banned in FORBIDDEN:
                    if relative.startswith(owner):
                        for folder in banned:
                            if target.startswith(folder):
                                found.append(f'{relative}: includes {target}')
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--root', type=Path, required=True)
    root = parser.parse_args().root
    found = breaches(root)
    for line in found:
        print(line)
    print(f'{len(found)} breaches of the include rules')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
