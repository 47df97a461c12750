#!/usr/bin/env bash
# Runs Quorvant for MINUTES (default 10) under Xvfb and a private session bus, with aereceiver
# standing in for the TV application and every line it prints timestamped as it arrives, and
# reports how far the arrivals drift from the ideal once-a-second line through the first one:
# arrival k is compared with first + k seconds. The goal is less than 5 ms in total over ten
# minutes, judged on the final arrival and on the line fitted through all of them; the largest
# single offset is printed beside them. A tick that never arrived leaves a gap in k; it is
# counted, not papered over.
#
# usage: bench/timer_steadiness.sh [MINUTES]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_BUILD_DIR:-$root/build}
minutes=${1:-10}
bin=$build/bin
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')
[ "$seconds" -ge 10 ] || {
    echo "timer_steadiness: run for at least ten seconds" >&2
    exit 2
}

bash "$root/scripts/build.sh" >/dev/null

work=$(mktemp -d)
script_name=timer_steadiness
source "$root/bench/session.sh"

# Prefixes each line with the wall-clock time it was read at; EPOCHREALTIME is a bash built-in,
# so stamping forks nothing and adds microseconds, not milliseconds.
stamp() {
    local line
    while IFS= read -r line; do
        printf '%s %s\n' "$EPOCHREALTIME" "$line"
    done
}

start_display_and_bus

"$bin/aereceiver" --signature EyTV > >(stamp >"$work/arrivals") 2>"$work/receiver.log" &
started+=($!)
await "$work/receiver.log" 'serving' || fail "aereceiver did not start"

"$bin/quorvant" 2>"$work/quorvant.log" &
started+=($!)
echo "timer_steadiness: running Quorvant for $minutes minutes ($seconds s) on $DISPLAY" >&2
sleep "$seconds"
kill -0 "${started[-1]}" 2>/dev/null || fail "Quorvant ended early: $(cat "$work/quorvant.log")"

awk -v minutes="$minutes" '
    NR == 1 { first = $1 }
    {
        since = $1 - first
        k = int(since + 0.5)
        drift = (since - k) * 1000
        if (k in seen) duplicates++
        seen[k] = 1
        if (drift > max) max = drift
        if (-drift > max) max = -drift
        last = drift; lastK = k; n++
        sx += k; sy += drift; sxx += k * k; sxy += k * drift
    }
    END {
        if (n < 2) { print "timer_steadiness: fewer than two events arrived"; exit 1 }
        slope = (n * sxy - sx * sy) / (n * sxx - sx * sx)
        printf "arrivals                %d over %d s (%d missing, %d doubled)\n", n, lastK, lastK + 1 - n + duplicates, duplicates + 0
        printf "final drift             %+.3f ms\n", last
        printf "fitted drift over run   %+.3f ms (%+.4f ms per tick)\n", slope * lastK, slope
        printf "largest single offset   %.3f ms (one late arrival the next ones recover from is jitter)\n", max
        total = slope * lastK
        printf "goal                    < 5 ms in total: %s\n", (last < 5 && -last < 5 && total < 5 && -total < 5) ? "met" : "MISSED"
    }' "$work/arrivals"
