#!/bin/sh
# Runs each libFuzzer target of the sanitizer build (scripts/sanitizer-build.sh)
# for SECONDS (default 30) on its seed corpus from tests/fuzz-corpus/NAME, if
# there is one.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/sanitizer-build.sh >/dev/null
[ -d build-asan/fuzzers ] || { echo "no fuzz targets"; exit 0; }
for fuzzer in build-asan/fuzzers/*; do
  name=$(basename "$fuzzer")
  corpus="build-asan/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz-corpus/$name"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    "$corpus" $seeds 2>"build-asan/$name.log" || { tail -n 60 "build-asan/$name.log"; exit 1; }
  tail -n 1 "build-asan/$name.log"
done
