#!/bin/sh
# Recompresses every PNG below DIR losslessly (the pixels stay as they are), on up to eight
# cores: the pictures are most of the site's download and gain nothing from gzip.
set -eu
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
    jobs=8
fi
find "${1:?usage: optimise-pictures.sh DIR}" -name '*.png' -print0 |
    xargs -0 -r -P "$jobs" -n 8 optipng -quiet -o2 -strip all
