#!/bin/sh
# Builds the project in build/ and runs every test. Extra arguments go to cmake's configure step.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIMBEL_WERROR=ON "$@"
cmake --build build
ctest --test-dir build --output-on-failure -j2
