#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: the whole suite, then the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer, then a bounded
# run of the number box fuzzer. Each pass runs whatever the one before it did; the last lines
# say how each went, and the script fails when any of them failed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test

summary=()
failed=0
# Runs one pass and notes how it went. A function's own errors do not stop it here, so each
# pass chains its steps with &&.
run_pass() {
    local name=$1 status=0
    shift
    "$@" || status=$?
    if [ "$status" -eq 0 ]; then
        summary+=("$name: passed")
    else
        summary+=("$name: FAILED (exit status $status)")
        failed=1
    fi
}

sanitizer_suite() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIMEA_SANITIZE=ON &&
        cmake --build build-asan --parallel &&
        ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
}

run_pass "suite" ctest --test-dir build --output-on-failure --parallel "$(nproc)"
run_pass "sanitizer suite" sanitizer_suite
run_pass "fuzzer" tools/fuzz.sh "${FUZZ_SECONDS:-60}"

echo
echo "Passes of tools/test.sh:"
printf '  %s\n' "${summary[@]}"
exit "$failed"
