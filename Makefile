# Set-up and everyday commands; `make help` lists them. Each first installs the Debian
# packages it needs and lacks.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Where `make install` puts the game (and `make uninstall` takes it from).
PREFIX ?= $(if $(filter 0,$(shell id -u)),/usr/local,$(HOME)/.local)

# What building and playing need: the compiler, SDL2 and its libraries, the resource
# generator's libraries and the fonts the texts are drawn with.
PLAY_PACKAGES := build-essential cmake pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libpugixml-dev libunibreak-dev libfontconfig-dev libpng-dev libcairo2-dev libmp3lame-dev \
	libcli11-dev fonts-wqy-zenhei fonts-droid-fallback
# What the tests, the benchmarks, the fuzz targets and the browser build add.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev clang-format \
	clang libclang-rt-14-dev \
	openjdk-17-jdk-headless \
	desktop-file-utils appstream \
	emscripten dpkg-dev fonttools fonts-dejavu-core webp flac brotli chromium firefox-esr \
	python3 python3-pil xvfb
PACKAGES := $(PLAY_PACKAGES) $(TEST_PACKAGES)

# The browser build: its libraries (built once from Debian's sources), the game, the site.
WEB_DIR := build/web
WEB_PORT ?= 8136
# Which native preset's generated resource pack the site carries.
WEB_PACK_PRESET ?= default
export NODE_PATH := /usr/share/nodejs

# Seconds each fuzz target runs in `make fuzz` (CI runs 60).
FUZZ_SECONDS ?= 10
FUZZ_TARGETS := PropertyListFuzz SettingsFuzz NumberDecodingFuzz SheetFuzz InputScriptFuzz \
	PictureHeaderFuzz

.PHONY: help deps deps-play build play install uninstall test bench fuzz format clean web \
	play-web

help:
	@echo "make play       install what building and playing need, build the game and start it"
	@echo "                (the program is build/default/desktop/ravelstone; flags: ARGS=\"...\")"
	@echo "make test       install the rest, build with the sanitizers and the browser site,"
	@echo "                run every test (pictures in build/asan/tests/output/)"
	@echo "make install    install the game, stripped, into PREFIX (now $(PREFIX))"
	@echo "make uninstall  remove what make install put into PREFIX"
	@echo "make web        build the browser site into $(WEB_DIR)/site/"
	@echo "make play-web   serve the site on http://127.0.0.1:$(WEB_PORT)/"
	@echo "make bench      build the benchmarks and print each figure beside its budget"
	@echo "make fuzz       run each fuzz target for FUZZ_SECONDS (now $(FUZZ_SECONDS)) s"
	@echo "make format     clang-format every source file"
	@echo "make deps       install every package the project uses (deps-play: only the game's)"
	@echo "make clean      remove build/"
	@echo "JOBS=N sets the build's parallelism (now $(JOBS))."

deps-play:
	@$(MAKE) --no-print-directory install-packages PACKAGE_LIST="$(PLAY_PACKAGES)"

deps:
	@$(MAKE) --no-print-directory install-packages PACKAGE_LIST="$(PACKAGES)"

.PHONY: install-packages
install-packages:
	@missing=""; for p in $(PACKAGE_LIST); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# The program and its pack only; `cmake --build --preset default` builds the tests too.
build: deps-play
	cmake --preset default
	cmake --build --preset default --target ravelstone -j $(JOBS)

play: build
	./build/default/desktop/ravelstone $(ARGS)

install: build
	tools/install.sh install build/default $(PREFIX)

uninstall:
	tools/install.sh uninstall $(PREFIX)

# The tests run with a temporary folder of their own, which must be empty when they end. It
# lives under /tmp, not in the checkout: a browser's sockets there need a short path.
test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	$(MAKE) --no-print-directory web WEB_PACK_PRESET=asan
	@tmp=$$(mktemp -d /tmp/ravelstone-tests.XXXXXX) && \
	TMPDIR=$$tmp RAVELSTONE_WEB_SITE=$(CURDIR)/$(WEB_DIR)/site ctest --preset asan -j $(JOBS); \
	status=$$?; left=$$(ls -A $$tmp); \
	if [ -n "$$left" ]; then echo "the tests left these in TMPDIR ($$tmp):"; echo "$$left"; exit 1; fi; \
	rmdir $$tmp; exit $$status

web: deps
	cmake --preset $(WEB_PACK_PRESET)
	cmake --build --preset $(WEB_PACK_PRESET) --target resource_pack -j $(JOBS)
	JOBS=$(JOBS) web/build-deps.sh $(WEB_DIR)/deps
	emcmake cmake -S . -B $(WEB_DIR)/game -DCMAKE_BUILD_TYPE=MinSizeRel \
		-DRAVELSTONE_WEB_PREFIX=$(CURDIR)/$(WEB_DIR)/deps/prefix \
		-DRAVELSTONE_WEB_PACK=$(CURDIR)/build/$(WEB_PACK_PRESET)/pack \
		-DRAVELSTONE_WEB_ICONS=$(CURDIR)/build/$(WEB_PACK_PRESET)/icons/web \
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
