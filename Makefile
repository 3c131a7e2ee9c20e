# Set-up and everyday commands. `make play` builds and starts the game, `make test` builds
# the sanitizer preset and the browser site and runs every test. `make web` builds the site
# into build/web/site/, `make play-web` serves it on 127.0.0.1. All install missing Debian
# packages first.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Everything the build, the resource generator and the tests need.
PACKAGES := build-essential cmake pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libpugixml-dev libunibreak-dev libfontconfig-dev libpng-dev libcairo2-dev libmp3lame-dev \
	libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev \
	fonts-wqy-zenhei fonts-droid-fallback clang-format \
	clang libclang-rt-14-dev \
	openjdk-17-jdk-headless \
	libcli11-dev desktop-file-utils appstream \
	emscripten dpkg-dev fonttools fonts-dejavu-core optipng chromium python3 python3-pil \
	xvfb

# The browser build: its libraries (built once from Debian's sources), the game, the site.
WEB_DIR := build/web
WEB_PORT ?= 8136
# Which native preset's generated resource pack the site carries.
WEB_PACK_PRESET ?= default
export NODE_PATH := /usr/share/nodejs

# Seconds each fuzz target runs in `make fuzz` (CI runs 60).
FUZZ_SECONDS ?= 10
FUZZ_TARGETS := PropertyListFuzz SettingsFuzz NumberDecodingFuzz SheetFuzz InputScriptFuzz \
	PngHeaderFuzz

.PHONY: deps build play test bench fuzz format clean web play-web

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
	@/usr/bin/python3 bench/budget_table.py build/bench/bench

# Each target runs over a copy of its committed seeds (new finds stay in build/fuzz/corpus)
# and stops at the first crash, which it keeps in build/fuzz/artifacts/.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/artifacts
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p build/fuzz/corpus/$$t && \
		echo "fuzzing $$t for $(FUZZ_SECONDS) s" && \
		./build/fuzz/tests/fuzz/targets/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=build/fuzz/artifacts/$$t- build/fuzz/corpus/$$t tests/fuzz/corpus/$$t \
			2> build/fuzz/$$t.log || { tail -n 60 build/fuzz/$$t.log; exit 1; }; \
		grep -E "stat::number_of_executed_units|stat::peak_rss_mb" build/fuzz/$$t.log; \
	done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
