# make run  : installs what is missing, builds, runs the client headless
#             (RUN_ARGS="--seed N --mode ID" picks the battle)
# make test : installs what is missing, builds, runs every test, then again under ASan+UBSan
#             (the sanitizer build uses clang, so every change is built by both compilers)
# make fuzz : builds the fuzz targets with clang's libFuzzer and runs each for 30 s
#             (FUZZ_TIME=N); says it skipped when clang-16 or its fuzzer runtime is missing

BUILD_DIR  ?= build
ASAN_DIR   ?= build-asan
ASAN_CXX   ?= clang++-16
FUZZ_DIR   ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps build build-asan run test test-plain test-asan bench fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

$(ASAN_DIR)/build.ninja:
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBC_SANITIZE=ON -DBC_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=$(ASAN_CXX) $(CMAKE_ARGS)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-asan: deps $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/battle-client $(RUN_ARGS)

test-plain: build
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) -j $(JOBS) --output-on-failure

test: test-plain test-asan

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

fuzz:
	@JOBS=$(JOBS) FUZZ_DIR=$(FUZZ_DIR) bash scripts/run-fuzz.sh

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
