#!/bin/sh
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30)
# on its seed corpus from tests/fuzz-corpus/NAME, if there is one.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIMBEL_FUZZ=ON -DVIMBEL_GUI=ON -DVIMBEL_BENCH=OFF
cmake --build build-fuzz --target all_fuzzers
[ -d build-fuzz/fuzzers ] || { echo "no fuzz targets"; exit 0; }
for fuzzer in build-fuzz/fuzzers/*; do
  name=$(basename "$fuzzer")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz-corpus/$name"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    "$corpus" $seeds 2>"build-fuzz/$name.log" || { tail -n 60 "build-fuzz/$name.log"; exit 1; }
  tail -n 1 "build-fuzz/$name.log"
done
