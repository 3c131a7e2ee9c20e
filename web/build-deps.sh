#!/usr/bin/env bash
# Builds the libraries the browser build links for WebAssembly from Debian's source packages,
# with Debian's patches applied (dpkg-source -x), into PREFIX. The source entries are this
# machine's own apt sources turned into deb-src, kept in a private apt directory so the
# system's apt set-up is left as it is. Does nothing when PREFIX was completed by this very
# script; a changed script builds everything again.
set -euo pipefail

out=${1:?usage: build-deps.sh OUT_DIR}
jobs=${JOBS:-2}
mkdir -p "$out"
out=$(cd "$out" && pwd)
prefix=$out/prefix
stamp=$prefix/.complete
recipe=$(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ] && exit 0

# The source packages in build order; each builds through build_<name> below (dashes as
# underscores), which gets the unpacked, patched source folder.
packages=(
    libsdl2
    freetype
    libwebp
    libsdl2-image
    libsdl2-ttf
    libsdl2-mixer
    pugixml
    libunibreak
)

cmake_build() {
    local name=$1 source=$2
    shift 2
    emcmake cmake -S "$source" -B "$out/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$out/build-$name.log"
    cmake --build "$out/build/$name" -j "$jobs" >> "$out/build-$name.log"
    cmake --install "$out/build/$name" >> "$out/build-$name.log"
}

build_libsdl2() {
    cmake_build libsdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
build_freetype() {
    cmake_build freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
# Only the decoder: the site's pictures are WebP, and nothing in the browser writes one.
build_libwebp() {
    cmake_build libwebp "$1" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
        -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
        -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
        -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF -DWEBP_ENABLE_SIMD=OFF
}
build_libsdl2_image() {
    cmake_build libsdl2-image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_JPG=OFF
}
build_libsdl2_ttf() {
    cmake_build libsdl2-ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
        -DSDL2TTF_HARFBUZZ=OFF
}
build_libsdl2_mixer() {
    cmake_build libsdl2-mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=ON \
        -DSDL2MIXER_FLAC_DRFLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF \
        -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_OGG=OFF \
        -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
        -DSDL2MIXER_WAVE=ON
}
build_pugixml() {
    cmake_build pugixml "$1" -DPUGIXML_BUILD_TESTS=OFF
}
build_libunibreak() {
    (cd "$1" && emconfigure ./configure --host=wasm32-unknown-none --prefix="$prefix" \
        --disable-shared --enable-static && emmake make -j "$jobs" && emmake make install) \
        > "$out/build-libunibreak.log" 2>&1
}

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

# Each package once: its source files fetched into a folder of its own, then unpacked by
# dpkg-source, which applies Debian's patch series.
unpack() {
    local package=$1 fetched=$src/$1.fetched
    if [ ! -f "$fetched/.complete" ]; then
        [ -f "$apt/lists/.updated" ] || { apt-get "${aptopts[@]}" update && touch "$apt/lists/.updated"; }
        rm -rf "$fetched" "$src/$package"
        mkdir -p "$fetched"
        (cd "$fetched" && apt-get "${aptopts[@]}" source --download-only "$package")
        touch "$fetched/.complete"
    fi
    if [ ! -d "$src/$package" ]; then
        dpkg-source -x "$(find "$fetched" -maxdepth 1 -name '*.dsc' | head -n 1)" \
            "$src/$package" > "$out/unpack-$package.log" 2>&1
    fi
}

rm -rf "$prefix" "$out/build"
# One line per library as it starts and one with its time, since the first build takes minutes.
for package in "${packages[@]}"; do
    unpack "$package"
    started=$SECONDS
    echo "building $package for WebAssembly (log: $out/build-$package.log)"
    "build_${package//-/_}" "$src/$package"
    echo "built $package in $((SECONDS - started)) s"
done
echo "$recipe" > "$stamp"
