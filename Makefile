# Joyfall2: the developer's entry points. `make run` plays, `make test` runs every test.
BUILD ?= build
GENERATOR ?= Ninja
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench rules-only format clean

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

bench: CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Release -DJOYFALL_BENCH=ON
bench: BUILD = build-bench
bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_min_time=0.5; done

# Proves that the rules build and pass their tests without Qt.
rules-only:
	@scripts/install-deps --rules-only
	@cmake -S . -B build-rules -G $(GENERATOR) -DJOYFALL_RULES_ONLY=ON -DJOYFALL_BENCH=OFF >/dev/null
	@cmake --build build-rules -j $(JOBS)
	@cd build-rules && ctest --output-on-failure -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-bench build-rules
