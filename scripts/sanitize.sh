#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak detection on) in ./build-sanitize and runs the whole test suite there.
# Every report fails the test that made it; the suppressions in
# scripts/sanitize/ name only frames wholly inside Qt, Boost, fontconfig, the
# SQL drivers and the C library. Reports land in build-sanitize/reports/; the
# end of the run prints each unsuppressed one and the suppressions used, by
# library. Further arguments go to ctest (for example -R Entity).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh

build=build-sanitize
supp="$root/scripts/sanitize"
reports="$root/$build/reports"
# Programs that the tests build from generated code link the sanitized
# libraries without being sanitized themselves: the runtime then comes in with
# those libraries, not first.
export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=0:check_initialization_order=1:log_path=$reports/report:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=1"
export QTEST_FUNCTION_TIMEOUT=1800000
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1:log_path=$reports/report:log_exe_name=1"

if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" -DTVL_TEST_TIMEOUT=1800 \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
rm -rf "$reports"
mkdir -p "$reports"
cmake --build "$build" --parallel "${SANITIZE_BUILD_JOBS:-$(nproc)}"

status=0
(cd "$build" && ctest --output-on-failure --parallel "${SANITIZE_TEST_JOBS:-$(nproc)}" --timeout 1800 "$@") || status=$?

bash "$supp/summary.sh" "$reports"
exit "$status"
