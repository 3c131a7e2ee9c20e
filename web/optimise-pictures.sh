#!/bin/sh
# Re-encodes every PNG below DIR as lossless WebP under its own name, on up to eight cores: the
# pictures are most of the site's download, WebP holds the same pixels in about two thirds of
# the bytes, and the browser's picture reader goes by a file's first bytes, not its name. A
# picture that WebP would not make smaller stays as it is.
set -eu
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
    jobs=8
fi
find "${1:?usage: optimise-pictures.sh DIR}" -name '*.png' -print0 |
    xargs -0 -r -P "$jobs" -I '{}' sh -euc '
        cwebp -quiet -lossless -z 9 -exact -metadata none "$1" -o "$1.webp"
        if [ "$(stat -c %s "$1.webp")" -lt "$(stat -c %s "$1")" ]; then
            mv "$1.webp" "$1"
        else
            rm "$1.webp"
        fi' sh '{}'
