#!/usr/bin/env bash
# Configures and builds Quorvant in build/ with warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_BUILD_DIR:-$root/build}
source "$root/scripts/configure.sh"
configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANT_WERROR=ON -DQUORVANT_TESTS=ON \
  -DQUORVANT_BENCH=ON -DQUORVANT_FUZZ=OFF
cmake --build "$build" -j "$(nproc)"
