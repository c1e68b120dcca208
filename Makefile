# The README's two commands: `make run` and `make test`. Both install what is
# missing first (scripts/install-deps), so they work on a fresh Debian 12:
# `make run` only what the program needs, `make test` everything.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 30
PREFIX ?= /usr/local

.PHONY: all run program install test deps release asan fuzz fuzz-run lint memcheck bench clean

all: release

# --- the program alone, for `make run` and `make install` ---
# Its own build folder, with warnings left as warnings: a newer compiler's new
# warning must not stop a user from building it.

program:
	@scripts/install-deps run
	@[ -f build/run/build.ninja ] || cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DBUILD_TESTING=OFF -DVELMORA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/run -j $(JOBS) --target velmora

run: program
	./build/run/velmora

install: program
	cmake --install build/run --prefix $(PREFIX)

# --- the test builds: warnings are errors in all of them ---
# A build folder is configured again when it lacks -Werror (configured by
# hand, or before warnings became errors here).

deps:
	@scripts/install-deps test

werror = grep -qx 'VELMORA_WERROR:BOOL=ON' $(1)/CMakeCache.txt 2>/dev/null && [ -f $(1)/build.ninja ]

release: deps
	@$(call werror,build/release) || cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVELMORA_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build/release -j $(JOBS)

asan: deps
	@$(call werror,build/asan) || cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELMORA_SANITIZE=ON -DVELMORA_BENCH=OFF -DVELMORA_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build/asan -j $(JOBS)

fuzz: deps
	@$(call werror,build/fuzz) || CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF -DBUILD_TESTING=OFF -DVELMORA_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build/fuzz -j $(JOBS)

# Every stage below and more, one line each; full logs in build/logs.
test: deps
	@JOBS=$(JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) MAKE="$(MAKE)" scripts/test-all

# Each fuzz target for a bounded time, from an empty corpus.
fuzz-run: fuzz
	scripts/run-fuzzers build/fuzz/fuzz $(FUZZ_SECONDS)

# One default batch run and one practice square under valgrind's memcheck.
memcheck: release
	scripts/memcheck build/release

lint: release
	scripts/static-analysis build/release

# The engine's benchmarks, then those through the window's event hook and
# the printer path (offscreen, with the PDF queue as the default printer).
bench: release
	./build/release/bench/velmora_bench
	QT_QPA_PLATFORM=offscreen scripts/with-print-queue ./build/release/bench/velmora_window_bench

clean:
	rm -rf build
