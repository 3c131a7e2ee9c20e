# Set-up and everyday commands. `make play` builds and starts the game, `make test` builds
# the sanitizer preset and the browser site and runs every test. `make web` builds the site
# into build/web/site/, `make play-web` serves it on 127.0.0.1. All install missing Debian
# packages first.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Everything the build, the resource generator and the tests need.
PACKAGES := build-essential cmake pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libpugixml-dev libfontconfig-dev libcairo2-dev libmp3lame-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	fonts-wqy-zenhei fonts-droid-fallback clang-format \
	openjdk-17-jdk-headless \
	libcli11-dev desktop-file-utils appstream \
	emscripten dpkg-dev fonttools fonts-dejavu-core chromium python3 python3-pil

# The browser build: its libraries (built once from Debian's sources), the game, the site.
WEB_DIR := build/web
WEB_PORT ?= 8136
# Which native preset's generated resource pack the site carries.
WEB_PACK_PRESET ?= default
export NODE_PATH := /usr/share/nodejs

.PHONY: deps build play test bench format clean web play-web

deps:
	@missing=""; for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

play: build
	./build/default/desktop/ravelstone $(ARGS)

test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	$(MAKE) --no-print-directory web WEB_PACK_PRESET=asan
	RAVELSTONE_WEB_SITE=$(CURDIR)/$(WEB_DIR)/site ctest --preset asan -j $(JOBS)

web: deps
	cmake --preset $(WEB_PACK_PRESET)
	cmake --build --preset $(WEB_PACK_PRESET) --target resource_pack -j $(JOBS)
	JOBS=$(JOBS) web/build-deps.sh $(WEB_DIR)/deps
	emcmake cmake -S . -B $(WEB_DIR)/game -DCMAKE_BUILD_TYPE=Release \
		-DRAVELSTONE_WEB_PREFIX=$(CURDIR)/$(WEB_DIR)/deps/prefix \
		-DRAVELSTONE_WEB_PACK=$(CURDIR)/build/$(WEB_PACK_PRESET)/pack \
		-DRAVELSTONE_WEB_SITE=$(CURDIR)/$(WEB_DIR)/site > $(WEB_DIR)/configure.log
	cmake --build $(WEB_DIR)/game -j $(JOBS)

play-web: web
	@echo "Serving the game at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)/site

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
