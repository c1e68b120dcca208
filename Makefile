# The README's two commands: `make run` and `make test`. Both install what is
# missing first (scripts/install-deps), so they work on a fresh Debian 12.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 30

.PHONY: all run test deps release asan fuzz fuzz-run lint memcheck bench clean

all: release

deps:
	@scripts/install-deps

build/release/build.ninja:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build/asan/build.ninja:
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
	  -DVELMORA_BENCH=OFF $(CMAKE_FLAGS)

build/fuzz/build.ninja:
	CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
	  -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF -DBUILD_TESTING=OFF $(CMAKE_FLAGS)

release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

asan: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

fuzz: deps build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS)

# Each fuzz target for a bounded time, from an empty corpus.
fuzz-run: fuzz
	scripts/run-fuzzers build/fuzz/fuzz $(FUZZ_SECONDS)

run: release
	./build/release/velmora

test: release asan
	scripts/with-print-queue ctest --test-dir build/release -j $(JOBS) --output-on-failure
	scripts/with-print-queue ctest --test-dir build/asan -j $(JOBS) --output-on-failure
	$(MAKE) memcheck
	$(MAKE) fuzz-run
	$(MAKE) lint
	scripts/check-install build/release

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
