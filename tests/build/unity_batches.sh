#!/usr/bin/env bash
# The libFuzzer build (clang) must compile the libraries in the very batches
# of CI's sanitized build (g++): a name that two files of one batch both
# define then breaks CI, not only the fuzz build nobody runs on a change.
# Configures both (no compiling) and compares each library's batches. Exits 77
# (skipped) when no clang is installed.
#
#   unity_batches.sh SOURCE_DIR
set -euo pipefail
source=$1
clang=""
for candidate in clang++-16 clang++; do
  if command -v "$candidate" >/dev/null; then
    clang=$candidate
    break
  fi
done
if [ -z "$clang" ]; then
  echo "no clang++: the fuzz build's batches are not compared"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source" -B "$work/ci" -G Ninja -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Sanitize >"$work/ci.log" 2>&1 \
  || { cat "$work/ci.log" >&2; exit 1; }
cmake -S "$source" -B "$work/fuzz" -G Ninja -DFARM_FUZZ=ON -DFARM_BENCH=OFF -DCMAKE_CXX_COMPILER="$clang" \
  >"$work/fuzz.log" 2>&1 || { cat "$work/fuzz.log" >&2; exit 1; }

# Each source a line, after the batch that includes it.
batches() {
  (cd "$1" && find engine src -path '*/Unity/unity_*_cxx.cxx' | sort | while read -r batch; do
    sed -n "s|^#include \"$source/\(.*\)\"|$batch \1|p" "$batch"
  done)
}
batches "$work/ci" >"$work/ci.batches"
batches "$work/fuzz" >"$work/fuzz.batches"
if [ ! -s "$work/ci.batches" ]; then
  echo "CI's sanitized build has no unity batches to compare" >&2
  exit 1
fi
if ! diff "$work/ci.batches" "$work/fuzz.batches" >"$work/diff"; then
  echo "the fuzz build's unity batches differ from CI's sanitized build's (< CI, > fuzz):" >&2
  head -40 "$work/diff" >&2
  exit 1
fi
echo "$(wc -l <"$work/ci.batches") sources in the same unity batches in both builds"
