#!/bin/sh
# Regenerates every file the project produces (the SWF movies, HTML pages,
# Page Loom projects and movie files of the tests, the benchmarks and the
# built-in movies) and writes their SHA-256 sums, one line per file in a
# stable order, to OUT_FILE. Two builds whose sums match produce the same bytes.
#
#   scripts/output-hashes.sh BUILD_DIR OUT_FILE
#
# BUILD_DIR must hold a finished build with tests and benchmarks. The tests run
# in full (the external renderer too); a failing test stops the script. The
# outputs stay in BUILD_DIR/output-hashes for a closer look.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR OUT_FILE" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out_file=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work="$build/output-hashes"
rm -rf "$work"
mkdir -p "$work"

# Tests: TempDir folders are kept and in-memory movies written (tests/support/TestFiles.h).
VIMBEL_KEEP_OUTPUTS="$work/tests" ctest --test-dir "$build" -j2 >"$work/ctest.log" 2>&1 || {
  tail -n 30 "$work/ctest.log" >&2
  exit 1
}

# Benchmarks: each movie a benchmark builds is written once (bench/support/KeptOutput.h).
for program in "$build"/bench/*/*_bench; do
  [ -x "$program" ] || continue
  VIMBEL_KEEP_OUTPUTS="$work/bench/$(basename "$program")" \
    "$program" --benchmark_min_time=0.000001 >/dev/null 2>&1
done

# Built-in movies: published as each kind of output, and previewed (SWF, page and autosave).
export VIMBEL_HOME="$work/home"
cli="$build/src/cli/vimbel-cli"
for movie in "$source_dir/data/Resources/Tavro Movies"/*.tv?; do
  name=$(basename "$movie")
  for kind in swf html pageloom; do
    mkdir -p "$work/built-in/$name/$kind"
    "$cli" publish "$movie" --out "$work/built-in/$name/$kind" --kind "$kind" >/dev/null
  done
  "$cli" preview "$movie" >/dev/null
  mkdir -p "$work/built-in/$name/preview"
  find "$VIMBEL_HOME" -maxdepth 1 -type f \( -name '*.swf' -o -name '*.html' -o -name '*.tvr' \) \
    -exec mv {} "$work/built-in/$name/preview/" \;
done

# Some outputs name where they were written or what they read (a page its
# movie, a movie file its pictures, a Page Loom project its folder with every
# slash doubled): those paths are hashed as placeholders, so that sums made in
# two checkouts or build folders compare. A movie file also stores each path's
# length, so compare sums from checkouts whose paths are equally long.
export OUTPUTS_DIR="$work" BUILD_DIR="$build" SOURCE_DIR="$source_dir"
normalised_sum() {
  perl -0777 -pe '
    for my $name (qw(OUTPUTS BUILD SOURCE)) {
      my $path = $ENV{"${name}_DIR"};
      (my $doubled = $path) =~ s{/}{//}g;
      s/\Q$doubled\E/\@$name\@/g;
      s/\Q$path\E/\@$name\@/g;
    }' "$1" | sha256sum | cut -d' ' -f1
}
cd "$work"
find tests bench built-in -type f \
  \( -name '*.swf' -o -name '*.html' -o -name '*.plao' -o -name '*.tv[123r]' \) -print |
  LC_ALL=C sort | while IFS= read -r file; do echo "$(normalised_sum "$file")  $file"; done >"$work/sums"
mv "$work/sums" "$out_file"
echo "$(wc -l <"$out_file") outputs hashed into $out_file"
