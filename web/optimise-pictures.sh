#!/bin/sh
# Re-encodes every PNG below DIR as WebP under its own name, on up to eight cores: the pictures
# are most of the site's download, and the browser's picture reader goes by a file's first
# bytes, not its name. Each picture keeps the smallest of its PNG, lossless WebP and WebP's
# near-lossless mode at levels 60 and 40, which move a colour channel by at most 2 and 4 steps
# of 255 where that saves bytes: not visible, and within the browser-against-desktop picture
# test's tolerance.
set -eu
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
    jobs=8
fi
find "${1:?usage: optimise-pictures.sh DIR}" -name '*.png' -print0 |
    xargs -0 -r -P "$jobs" -I '{}' sh -euc '
        cp "$1" "$1.source"
        for level in 100 60 40; do
            cwebp -quiet -lossless -z 9 -exact -metadata none -near_lossless "$level" \
                "$1.source" -o "$1.webp"
            if [ "$(stat -c %s "$1.webp")" -lt "$(stat -c %s "$1")" ]; then
                mv "$1.webp" "$1"
            else
                rm "$1.webp"
            fi
        done
        rm "$1.source"' sh '{}'
