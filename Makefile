# Set-up and everyday commands. `make play` builds and starts the game, `make test` builds
# the sanitizer preset and runs every test. Both install missing Debian packages first.

JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Everything the build, the resource generator and the tests need.
PACKAGES := build-essential cmake pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
	libpugixml-dev libfontconfig-dev libpng-dev libcairo2-dev libmp3lame-dev \
	libgtest-dev libgmock-dev libbenchmark-dev \
	fonts-wqy-zenhei fonts-droid-fallback clang-format \
	openjdk-17-jdk-headless \
	libcli11-dev desktop-file-utils appstream

.PHONY: deps build play test bench format clean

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
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
