#!/usr/bin/env bash
# The TV application failing Quorvant in the ways a peer on the bus can. usage: SCENARIO, one of
#   comes-and-goes  no receiver at first: the program runs on, and a receiver started later gets
#                   events within two ticks carrying the current value; one killed mid-run and
#                   started again gets the current value too.
#   misbehaves      a receiver that answers with an error number, then one that never answers,
#                   then one that answers seconds late: the program keeps sending, a click made
#                   meanwhile shows in a later event, events keep coming at least every 1.5 s, and
#                   a send costs the window at most 250 ms a tick.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# The window must answer within this, where the program's bound is 250 ms a send: the margin is
# for a loaded machine running the sanitizer build, a window that waits for the reply as long as
# the bus lets it (25 s) is far beyond it.
readonly slowest_answer_ms=1000
# Events at least every 1.5 s (a tick plus a send's bound), with a margin for a loaded machine.
readonly longest_gap=2.0
# Two ticks, with the same margin.
readonly two_ticks=3.0
readonly watch_seconds=5

# expect_responsive WHAT: pings the window for a while; its slowest answer must be quick.
expect_responsive() {
    local report slowest
    report=$("$PING_WINDOW" "$window" $watch_seconds) || fail "$1: the window stopped answering: $report"
    slowest=${report##* }
    echo "$1: $report"
    [ "$slowest" -lt $slowest_answer_ms ] ||
        fail "$1: the window kept the user waiting ${slowest} ms (at most ${slowest_answer_ms} ms allowed)"
}

expect_running() {
    kill -0 "$quorvant_pid" 2>/dev/null || fail "$1: quorvant ended"
}

# expect_gaps FROM WHAT: the events after FROM came at least every $longest_gap seconds.
expect_gaps() {
    local longest count
    read -r count longest < <(events_after "$1" |
        awk 'NR > 1 && $1 - last > hi { hi = $1 - last } { last = $1 } END { printf "%d %.3f\n", NR, hi }')
    echo "$2: $count events, the longest gap ${longest}s"
    [ "$count" -ge 3 ] || fail "$2: only $count events in ${watch_seconds}s"
    awk -v hi="$longest" -v limit=$longest_gap 'BEGIN { exit !(hi <= limit) }' ||
        fail "$2: ${longest}s passed between two events (at most ${longest_gap}s allowed)"
}

# expect_prompt_start FROM VALUE WHAT: the first event after FROM (a receiver taking the name)
# came within two ticks and carried VALUE.
expect_prompt_start() {
    wait_until $event_wait event_after "$1" || fail "$3: no event within ${event_wait}s"
    local first after value
    first=$(events_after "$1" | head -n 1)
    after=$(elapsed "$1" "${first%% *}")
    value=${first##* }
    echo "$3: the first event came ${after}s after the name was taken, carrying $value"
    awk -v t="$after" -v limit=$two_ticks 'BEGIN { exit !(t <= limit) }' ||
        fail "$3: the first event came ${after}s after the receiver took the name (at most ${two_ticks}s)"
    [ "$value" = "$2" ] || fail "$3: the first event carried $value, not the current $2"
}

comes_and_goes() {
    start_quorvant
    events=$work/events.log
    : >"$events"
    expect_responsive "with no receiver"
    expect_running "with no receiver"
    local clicked=$EPOCHREALTIME taken
    click_increase
    # The field shows the step at once; what the program sends is seen when a receiver comes.
    start_receiver late-receiver
    taken=$EPOCHREALTIME
    expect_prompt_start "$taken" 0.15 "a receiver started after a click on Increase"

    kill_receiver
    click_increase
    expect_responsive "after the receiver was killed"
    start_receiver restarted-receiver
    taken=$EPOCHREALTIME
    expect_prompt_start "$taken" 0.2 "the receiver started again after another click"
}

misbehaves() {
    local since
    start_receiver error-receiver errn=-1708
    start_quorvant
    since=$EPOCHREALTIME
    expect_responsive "a receiver that answers with an error number"
    expect_gaps "$since" "a receiver that answers with an error number"
    since=$EPOCHREALTIME
    click_increase
    expect_value "$since" 0.15 "a click while every reply is an error"
    expect_running "after error replies"

    local mode
    for mode in never late=3000; do
        kill_receiver
        start_receiver "receiver-$mode" "$mode"
        since=$EPOCHREALTIME
        expect_responsive "a receiver in mode $mode"
        expect_gaps "$since" "a receiver in mode $mode"
        since=$EPOCHREALTIME
        click_decrease
        expect_value "$since" "$([ $mode = never ] && echo 0.1 || echo 0.05)" \
            "a click while the receiver is in mode $mode"
        expect_running "with a receiver in mode $mode"
    done
}

[ $# -eq 1 ] || { echo "usage: $0 comes-and-goes|misbehaves" >&2; exit 2; }
scenario=$1
case $scenario in
comes-and-goes | misbehaves) ;;
*) echo "$0: no scenario $scenario" >&2; exit 2 ;;
esac
e2e_begin "receiver-$scenario"
start_display_and_bus
"${scenario//-/_}"
keep_screenshot "receiver-$scenario"
close_quorvant
check_sanitizer_logs
echo "PASS"
