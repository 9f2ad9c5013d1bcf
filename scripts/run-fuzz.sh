#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, then runs each for FUZZ_TIME seconds over a
# scratch corpus seeded from fuzz/corpus/<name>/. Without clang or its fuzzer
# runtime it says so and succeeds: fuzzing is an extra, not part of the tests.
set -euo pipefail

FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
FUZZ_CXX=${FUZZ_CXX:-clang++-16}
FUZZ_TIME=${FUZZ_TIME:-30}
JOBS=${JOBS:-$(nproc)}

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
if ! command -v "$FUZZ_CXX" >/dev/null 2>&1 ||
  ! "$FUZZ_CXX" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  echo "make fuzz: skipped ($FUZZ_CXX with its fuzzer runtime, libclang-rt-16-dev, is not installed)"
  exit 0
fi

cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBC_FUZZ=ON -DBC_SANITIZE=ON \
  -DBC_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER="$FUZZ_CXX" ${CMAKE_ARGS:-}
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  corpus=${name%_fuzz}
  cmake --build "$FUZZ_DIR" --target "$name" -j "$JOBS"
  mkdir -p "$FUZZ_DIR/fuzz/found/$corpus" "$FUZZ_DIR/fuzz/crashes/$corpus"
  # Crash inputs go to the build dir, not to the working directory of the sources.
  "$FUZZ_DIR/fuzz/$name" -max_total_time="$FUZZ_TIME" -artifact_prefix="$FUZZ_DIR/fuzz/crashes/$corpus/" \
    "$FUZZ_DIR/fuzz/found/$corpus" "fuzz/corpus/$corpus"
done
