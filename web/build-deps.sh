#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer,
# FreeType, pugixml, libunibreak) for WebAssembly from Debian's source packages, into PREFIX.
# The source entries are this machine's own apt sources turned into deb-src, kept in a private
# apt directory so the system's apt set-up is left as it is. Does nothing when PREFIX is
# complete.
set -euo pipefail

out=${1:?usage: build-deps.sh OUT_DIR}
jobs=${JOBS:-2}
mkdir -p "$out"
out=$(cd "$out" && pwd)
prefix=$out/prefix
stamp=$prefix/.complete
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype pugixml libunibreak)
# The stamps name the packages, so a prefix built before a library was added is built again.
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "${packages[*]}" ] && exit 0

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
src=$out/src
apt=$out/apt
mkdir -p "$src" "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"

# deb-src twins of every deb entry, in both source formats apt knows.
: > "$apt/parts/sources.sources"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >> "$apt/parts/sources.sources" &&
        echo >> "$apt/parts/sources.sources"
done
: > "$apt/parts/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >> "$apt/parts/sources.list"
done
aptopts=(-o "Dir::Etc::SourceParts=$apt/parts" -o "Dir::Etc::SourceList=$apt/parts/sources.list"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root -qq)

if [ ! -f "$src/.fetched" ] || [ "$(cat "$src/.fetched")" != "${packages[*]}" ]; then
    rm -rf "$src" && mkdir -p "$src"
    apt-get "${aptopts[@]}" update
    (cd "$src" && apt-get "${aptopts[@]}" source --download-only "${packages[@]}")
    for tarball in "$src"/*.orig.tar.*; do
        case "$tarball" in *.asc | *-ft2demos* | *-ft2docs* | */libunibreak_*) continue ;; esac
        tar -xf "$tarball" -C "$src"
    done
    # Unpacked with Debian's patches applied.
    (cd "$src" && dpkg-source -x libunibreak_*.dsc > /dev/null)
    echo "${packages[*]}" > "$src/.fetched"
fi

dir_of() { find "$src" -maxdepth 1 -type d -name "$1" | head -n 1; }

build() {
    local name=$1 source=$2
    shift 2
    emcmake cmake -S "$source" -B "$out/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$out/build-$name.log"
    cmake --build "$out/build/$name" -j "$jobs" >> "$out/build-$name.log"
    cmake --install "$out/build/$name" >> "$out/build-$name.log"
}

build sdl2 "$(dir_of 'SDL2-*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(dir_of 'freetype-*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_image "$(dir_of 'SDL2_image-*')" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
build sdl2_ttf "$(dir_of 'SDL2_ttf-*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
build sdl2_mixer "$(dir_of 'SDL2_mixer-*')" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_MP3=ON \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
build pugixml "$(dir_of 'pugixml-*')" -DPUGIXML_BUILD_TESTS=OFF
unibreak=$(dir_of 'libunibreak-*')
(cd "$unibreak" && emconfigure ./configure --host=wasm32-unknown-none --prefix="$prefix" \
    --disable-shared --enable-static && emmake make -j "$jobs" && emmake make install) \
    > "$out/build-libunibreak.log" 2>&1
echo "${packages[*]}" > "$stamp"
