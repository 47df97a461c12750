#!/usr/bin/env bash
# Runs Quorvant and its plain Qt baseline (bench/baseline) alternately under one Xvfb and one
# private session bus with aereceiver standing in for the TV application, and prints for each,
# as medians over the rounds, and as ratios Quorvant/baseline:
#   CPU per tick   CPU time of all the program's threads between two arrivals at the receiver,
#                  over TICKS ticks once the first SETTLE ticks have passed
#   peak memory    VmHWM just before the program is ended
#   wake-ups/s     voluntary context switches of all its threads per second, same interval
#   start-up       time from exec to the window being mapped (quorvant_mapwatch)
#   whole run      CPU time of all its threads from exec to its end, divided by the events the
#                  receiver saw from it: the start-up's CPU spread over the ticks
#
# usage: bench/compare_with_qt.sh [ROUNDS]      (default 5; TICKS=10 SETTLE=2 in the environment)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_BUILD_DIR:-$root/build}
rounds=${1:-5}
ticks=${TICKS:-10}
settle=${SETTLE:-2}
bin=$build/bin

bash "$root/scripts/build.sh" >/dev/null

work=$(mktemp -d)
script_name=compare_with_qt
source "$root/bench/session.sh"

start_display_and_bus

"$bin/aereceiver" --signature EyTV >"$work/events" 2>"$work/receiver.log" &
started+=($!)
await "$work/receiver.log" 'serving' || fail "aereceiver did not start"

# Nanoseconds on the CPU, summed over the threads of a process.
cpu_ns() {
    local total=0 ns _
    for task in /proc/"$1"/task/*; do
        read -r ns _ <"$task/schedstat" 2>/dev/null || continue
        total=$((total + ns))
    done
    echo "$total"
}

# Voluntary context switches, summed over the threads of a process.
wakeups() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

peak_kib() {
    awk '/^VmHWM/ { print $2 }' "/proc/$1/status"
}

# One run of a program; appends to its file the line
#   cpu_us_per_tick peak_kib wakeups_per_s startup_ms whole_run_cpu_us_per_tick
run_once() {
    local name=$1 program=$2
    local first_line
    first_line=$(($(wc -l <"$work/events") + 1))
    "$bin/quorvant_mapwatch" "$program" >"$work/watch" 2>"$work/$name.stderr" &
    local watcher=$!
    started+=("$watcher")
    await "$work/watch" '^pid' || fail "$name: the stopwatch did not start it"
    local pid
    pid=$(awk '/^pid/ { print $2 }' "$work/watch")
    started+=("$pid")

    # The receiver's lines from now on, each read as soon as it arrives.
    local arrivals
    exec {arrivals}< <(exec tail -n "+$first_line" -f "$work/events")
    local tail_pid=$!
    started+=("$tail_pid")
    local line
    for _ in $(seq "$settle"); do
        read -r -t 10 -u "$arrivals" line || fail "$name: no event arrived (see $name.stderr)"
    done
    local cpu0 wake0 time0
    cpu0=$(cpu_ns "$pid") wake0=$(wakeups "$pid") time0=$EPOCHREALTIME
    for _ in $(seq "$ticks"); do
        read -r -t 10 -u "$arrivals" line || fail "$name: events stopped arriving"
    done
    local cpu1 wake1 time1 peak
    cpu1=$(cpu_ns "$pid") wake1=$(wakeups "$pid") time1=$EPOCHREALTIME
    peak=$(peak_kib "$pid")
    local total
    total=$(cpu_ns "$pid")
    kill "$pid" "$tail_pid"
    wait "$watcher" 2>/dev/null || true
    wait "$tail_pid" 2>/dev/null || true
    exec {arrivals}<&-
    forget "$watcher" "$pid" "$tail_pid"
    local seen
    seen=$(($(wc -l <"$work/events") - first_line + 1))
    local startup
    startup=$(awk '/^mapped_ms/ { print $2 }' "$work/watch")
    [ -n "$startup" ] || fail "$name: its window was never mapped"
    awk -v c0="$cpu0" -v c1="$cpu1" -v w0="$wake0" -v w1="$wake1" -v t0="$time0" -v t1="$time1" \
        -v n="$ticks" -v peak="$peak" -v up="$startup" -v total="$total" \
        -v seen="$seen" \
        'BEGIN { printf "%.1f %d %.2f %.1f %.1f\n", (c1 - c0) / 1000 / n, peak, (w1 - w0) / (t1 - t0), up,
                 total / 1000 / seen }' \
        >>"$work/$name.runs"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

column_median() {
    awk -v c="$2" '{ print $c }' "$work/$1.runs" | median
}

echo "compare_with_qt: $rounds rounds of $ticks ticks each (after $settle), on $DISPLAY" >&2
for round in $(seq "$rounds"); do
    run_once quorvant "$bin/quorvant"
    run_once baseline "$bin/quorvant_baseline"
    echo "  round $round: quorvant $(tail -n1 "$work/quorvant.runs"); baseline $(tail -n1 "$work/baseline.runs")" >&2
done

printf '%-24s %12s %12s %8s %8s\n' "median of $rounds runs" quorvant baseline ratio goal
report() {
    local title=$1 column=$2 goal=$3 scale=${4:-1}
    local ours theirs
    ours=$(column_median quorvant "$column")
    theirs=$(column_median baseline "$column")
    awk -v t="$title" -v a="$ours" -v b="$theirs" -v g="$goal" -v s="$scale" \
        'BEGIN { r = b > 0 ? a / b : 0; printf "%-24s %12.1f %12.1f %8.3f %8s %s\n", t, a / s, b / s, r, "<= " g, r <= g ? "met" : "MISSED" }'
}
report "CPU per tick (us)" 1 1.2
report "peak memory (MiB)" 2 1.15 1024
report "wake-ups per second" 3 1.1
report "start-up to map (ms)" 4 1.15
report "whole run CPU/tick (us)" 5 1.2
