#!/usr/bin/env bash
# The test command: installs what is missing, builds with warnings as errors, runs every test
# (on a private session bus), runs them again built with the address and undefined-behaviour
# sanitizers, then the fuzz targets. It fails, naming them, when the run leaves files in the work
# tree that were not there before it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/tree_state.sh"
tree_before=$(tree_state)
trap 'status=$?; check_tree_unchanged "$tree_before" || status=1; exit $status' EXIT
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build=${QUORVANT_BUILD_DIR:-$root/build}
cd "$build"
QT_QPA_PLATFORM=offscreen dbus-run-session -- ctest --output-on-failure -j "$(nproc)" --timeout 300
bash "$root/scripts/sanitize.sh"
bash "$root/scripts/fuzz.sh"
