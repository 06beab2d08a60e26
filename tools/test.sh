#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: the whole suite, then the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded
# run of the number box fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test

ctest --test-dir build --output-on-failure --parallel "$(nproc)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIMEA_SANITIZE=ON
cmake --build build-asan --parallel
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

tools/fuzz.sh "${FUZZ_SECONDS:-60}"
