#!/usr/bin/env bash
# Builds the parse benchmark in build-bench/ and runs it on the corpus: the speed of both parsers,
# then the peak memory of loading the largest page, in a process of its own; the scan; and the
# command-line tool as whole processes against gumbo, with its peak memory on pages of 1 to 64 MB.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh build-essential cmake pkg-config libgumbo-dev xvfb
bench/fetch-corpus.sh
cmake -S . -B build-bench -DTOLVANE_BENCH=ON -DTOLVANE_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j2 --target parse_bench scan_bench cli_bench tags_search_bench edit_view_bench

status=0
build-bench/bench/parse_bench bench/corpus || status=$?
largest=$(find bench/corpus -maxdepth 1 -name '*.html' -type f -printf '%s %p\n' |
  awk '$1 > size {size = $1; page = $2} END {print page}')
build-bench/bench/parse_bench --memory "$largest" || status=$?
build-bench/bench/scan_bench bench/corpus || status=$?
build-bench/bench/cli_bench build-bench/src/tolvane-cli bench/corpus || status=$?
# The desktop program on a virtual display; the web engine's sandbox cannot start as root.
QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu xvfb-run -a \
  build-bench/bench/tags_search_bench bench/corpus/python3.11-html-whatsnew-changelog.html || status=$?
QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu xvfb-run -a \
  build-bench/bench/edit_view_bench bench/corpus || status=$?
exit "$status"
