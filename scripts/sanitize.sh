#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, in
# build-asan/, and runs every test there: a memory error, undefined behaviour or a leak in our code
# fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_ASAN_BUILD_DIR:-$root/build-asan}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
source "$root/scripts/configure.sh"
configure "$build" -DCMAKE_BUILD_TYPE=Debug -DQUORVANT_WERROR=ON -DQUORVANT_TESTS=ON \
  -DQUORVANT_BENCH=OFF -DQUORVANT_FUZZ=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
cmake --build "$build" -j "$(nproc)"
cd "$build"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  dbus-run-session -- ctest --output-on-failure -j "$(nproc)" --timeout 300 -E clang_format_clean
