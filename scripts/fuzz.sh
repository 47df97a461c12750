#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (60 by default), all at once.
# A crash, a leak or a time-out in any of them fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzz targets skipped"
  exit 0
fi
source "$root/scripts/configure.sh"
configure "$build" -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANT_WERROR=ON -DQUORVANT_FUZZ=ON -DQUORVANT_TESTS=OFF -DQUORVANT_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

targets=$(find "$build/bin" -maxdepth 1 -type f -name 'fuzz_*' -executable | sort)
pids=()
for target in $targets; do
  name=$(basename "$target")
  corpus="$build/corpus-$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/$name"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seconds}s"
  (cd "$build" && QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 "$corpus" $seeds >"$build/$name.log" 2>&1) &
  pids+=("$!:$name")
done
status=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then
    echo "fuzz $name: passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FAILED"
    tail -n 60 "$build/$name.log"
    status=1
  fi
done
exit $status
