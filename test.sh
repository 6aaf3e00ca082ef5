#!/usr/bin/env bash
# Builds Arvex with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
#   ./test.sh [CTEST-ARGUMENTS...]   (e.g. ./test.sh -L fast; ARVEX_JOBS=N caps parallel jobs)
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh dev
build=${ARVEX_TEST_BUILD:-build-test}
jobs=${ARVEX_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "test.sh: ARVEX_JOBS must be a positive number, not '$jobs'" >&2; exit 2; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARVEX_SANITIZE=ON -DARVEX_WERROR=ON
cmake --build "$build" -j "$jobs" --target arvex arvex_tests all
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks inside third-party libraries only; see the file for each. The scan of thread-local storage
# is off: on the GL driver's threads it crashes the leak tracer, depending on how the binary is laid out.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:use_tls=0}
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 "$@"
