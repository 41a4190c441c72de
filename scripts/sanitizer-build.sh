#!/bin/sh
# Builds the project with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, tests and libFuzzer targets alike.
# Extra arguments go to cmake's configure step.
set -eu
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVIMBEL_WERROR=ON \
  -DVIMBEL_SANITIZE=ON -DVIMBEL_FUZZ=ON -DVIMBEL_BENCH=OFF "$@"
cmake --build build-asan
