#!/bin/sh
# Re-encodes every PNG below DIR as WebP under its own name, on up to eight cores: the pictures
# are most of the site's download, and the browser's picture reader goes by a file's first
# bytes, not its name. Each picture keeps the smallest of its PNG, lossless WebP and WebP's
# near-lossless mode at level 60, which moves a colour channel by at most a few steps where it
# saves bytes (not visible, and within the browser-against-desktop picture test's tolerance).
set -eu
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
    jobs=8
fi
find "${1:?usage: optimise-pictures.sh DIR}" -name '*.png' -print0 |
    xargs -0 -r -P "$jobs" -I '{}' sh -euc '
        cwebp -quiet -lossless -z 9 -exact -metadata none "$1" -o "$1.lossless"
        cwebp -quiet -lossless -z 9 -exact -metadata none -near_lossless 60 "$1" -o "$1.near"
        for candidate in "$1.lossless" "$1.near"; do
            if [ "$(stat -c %s "$candidate")" -lt "$(stat -c %s "$1")" ]; then
                mv "$candidate" "$1"
            else
                rm "$candidate"
            fi
        done' sh '{}'
