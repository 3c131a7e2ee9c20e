#!/bin/sh
# Re-encodes every WAV below DIR as FLAC under its own name: the same samples in about half the
# bytes, and the browser's sound reader goes by a file's first bytes, not its name.
set -eu
find "${1:?usage: optimise-sounds.sh DIR}" -name '*.wav' -print0 |
    xargs -0 -r -I '{}' sh -euc '
        flac --silent --best --no-padding --force -o "$1.flac" "$1"
        mv "$1.flac" "$1"' sh '{}'
