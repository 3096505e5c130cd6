# Quick start: `make play` runs the game, `make test` runs every test and the bot.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BIN := build/bin/dessert-kitchen

.PHONY: deps build build-debug play test bench install package web web-test web-serve format clean

# Packages beyond the build's own (the benches' peers).
EXTRA_DEPS ?=

deps:
	@./tools/install-deps.sh $(EXTRA_DEPS)

# Extra CMake settings, e.g. `make test CMAKE_ARGS=-DDK_WERROR=ON` (CI does).
CMAKE_ARGS ?=

build: deps
	./tools/configure.sh release $(CMAKE_ARGS) >/dev/null
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	./tools/configure.sh debug $(CMAKE_ARGS) >/dev/null
	cmake --build --preset debug -j $(JOBS)

play: build
	@./tools/play.sh

# Tests run on the sanitizer build, whose programs live apart in build/debug/bin,
# so build/bin always holds the release build that `make play` runs.
test: build-debug
	ctest --preset debug -j $(JOBS)

# Box2D is the trigger bench's peer; target variables reach `deps` too.
bench: EXTRA_DEPS += libbox2d-dev
bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The release build into PREFIX (`make install PREFIX=$HOME/.local`); DESTDIR
# stages it, as packagers do.
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install build/release --prefix $(PREFIX)

# A .tar.gz and a .deb in build/release/packages (cmake/Install.cmake).
package: build
	cd build/release && cpack

# The web build (build/web/): Debian's emscripten and the stb headers and,
# for its test, Chromium; none of them are needed by play or test.
WEB_DEPS := emscripten libstb-dev node-acorn
web: EXTRA_DEPS += $(WEB_DEPS)
web: deps
	JOBS=$(JOBS) ./tools/web/build.sh

# The bot under node, whole lines in headless Chromium against the desktop's
# frames, phone and tablet screens, offline, and the budgets (build/web-test/).
web-test: EXTRA_DEPS += chromium
web-test: web
	cmake --build --preset release -j $(JOBS) --target dessert-kitchen dk_desktop bench_render
	node --experimental-websocket tools/web/web-test.mjs

# Serves build/web on http://127.0.0.1:8080/ (WEB_PORT=... for another port).
WEB_PORT ?= 8080
web-serve: web
	node tools/web/serve.mjs $(WEB_PORT) build/web

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build
