#!/usr/bin/env bash
# Builds a fuzz target with clang in build-fuzz/ and runs it for the given number of seconds
# (default 300), seeded from the test fixtures (for the block target each one twice, after a first
# byte that turns the duplicate filter off and on):
#   tests/fuzz/run.sh [document|blocks] [SECONDS]
# document: the document model (load, write back, reads, one edit); blocks: the scan, the
# write-back of every block's own text, export and import. Each target's corpus grows in
# build-fuzz/corpus-<target>/; a crashing input is kept as build-fuzz/crash-* and the script
# exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/../.."
target=${1:-document}_fuzz
seconds=${2:-300}

tools/install-deps.sh cmake clang libclang-rt-14-dev
cmake -S . -B build-fuzz -DTOLVANE_FUZZ=ON -DTOLVANE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j2 --target "$target"

seeds="build-fuzz/seeds-$target"
rm -rf "$seeds"
mkdir -p "build-fuzz/corpus-$target" "$seeds"
if [ "$target" = blocks_fuzz ]; then
  # The block target's first byte picks the duplicate filter: every fixture with it off and on.
  for page in tests/fixtures/*.html; do
    { printf '\0'; cat "$page"; } >"$seeds/filter-off-$(basename "$page")"
    { printf '\1'; cat "$page"; } >"$seeds/filter-on-$(basename "$page")"
  done
else
  cp tests/fixtures/*.html "$seeds/"
fi
cd build-fuzz
"./tests/fuzz/$target" -max_len=65536 -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix=./ "corpus-$target" "seeds-$target"
