# Joyfall2: the developer's entry points. `make run` plays, `make test` runs every test.
BUILD ?= build
GENERATOR ?= Ninja
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench rules-only format clean test-asan fuzz soak package

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/shell/joyfall2 ]; then exec $(BUILD)/shell/joyfall2 $(ARGS); \
	else echo "The game window is not built yet: only the headless rules exist so far."; exit 1; fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# The Debian package of the build, made by CPack and copied here:
# `sudo apt install ./joyfall2_*.deb`.
package: build
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@cp $(BUILD)/joyfall2_*.deb .
	@ls joyfall2_*.deb

bench: CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Release -DJOYFALL_BENCH=ON
bench: BUILD = build-bench
bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $${b##*/}"; "$$b" --benchmark_min_time=0.5; fi; \
	done

# Proves that the rules build and pass their tests without Qt.
rules-only:
	@scripts/install-deps --rules-only
	@cmake -S . -B build-rules -G $(GENERATOR) -DJOYFALL_RULES_ONLY=ON -DJOYFALL_BENCH=OFF >/dev/null
	@cmake --build build-rules -j $(JOBS)
	@cd build-rules && ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, with 500 levels of
# checked random play and 40 kills of each kind. Leaks of third-party libraries only are
# suppressed (tests/hardening/lsan.supp).
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/hardening/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	JOYFALL_NIVEAUX=500 JOYFALL_KILLS=40
# -O1 and line tables only keep the build short enough for CI; asserts stay on.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G $(GENERATOR) -DJOYFALL_SANITIZE=ON -DJOYFALL_BENCH=OFF \
		-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 900

# Each fuzz target for FUZZ_SECONDS (60 by default), clang and libFuzzer; see fuzz/run.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G $(GENERATOR) -DJOYFALL_FUZZ=ON \
		-DJOYFALL_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all
	@fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# One hour of the real window under Xvfb with random keys, RSS each minute (SOAK_MINUTES).
soak: build
	@scripts/soak $(BUILD)/shell/joyfall2

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-bench build-rules build-asan build-fuzz
