#!/usr/bin/env bash
# Builds the number box fuzzer with clang in build-fuzz/ and runs it for a
# bounded time; fails on any finding (the failing input lands in
# build-fuzz/findings/).
#
# Usage: tools/fuzz.sh [seconds]   (default 60)
#
# Debian packages it needs (it installs nothing):
#   clang-14 (or clang), libclang-rt-14-dev, cmake, qt6-base-dev
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" \
  -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRIMEA_FUZZ=ON \
  -DBUILD_TESTING=OFF
cmake --build "$build" --target number_text_fuzz --parallel

# New inputs go to a corpus of the build's own; the seeds stay as they are. The seeds as
# long as the number box are made afresh for each run.
mkdir -p "$build/corpus" "$build/findings"
rm -rf "$build/long-seeds"
"$root/fuzz/long_seeds.sh" "$build/long-seeds"

# The number box holds 32,767 characters, each up to three bytes in UTF-8: 98,301 bytes.
"$build/fuzz/number_text_fuzz" \
  -max_total_time="$seconds" \
  -max_len=98304 \
  -timeout=10 \
  -print_final_stats=1 \
  -artifact_prefix="$build/findings/" \
  "$build/corpus" "$root/fuzz/corpus" "$build/long-seeds"
