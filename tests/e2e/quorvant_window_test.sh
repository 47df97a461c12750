#!/usr/bin/env bash
# The whole program, as a user first meets it: the real quorvant on a virtual display of its own,
# with aereceiver standing in for the TV application on a private session bus. It checks that the
# first event carries 0.1 within two seconds of the process starting, that a click on Increase
# makes a later event carry 0.15, that the window is 212 by 107 and tells window managers it cannot
# be resized, and that a window manager's close request ends the program with status 0.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

readonly first_event_limit=2.0 # seconds from the process start, as the program promises
readonly window_w=212 window_h=107

e2e_begin quorvant_window
start_display_and_bus
start_receiver aereceiver
start_quorvant
echo "quorvant started (pid $quorvant_pid) on display $DISPLAY"
echo "window $window mapped after $(elapsed "$quorvant_start" "$EPOCHREALTIME")s"

# The first event: 0.1 s, the initial 100 ms, within two seconds of the start.
wait_until $event_wait event_after "$quorvant_start" ||
    fail "no event reached the receiver within ${event_wait}s of the start"
first=$(events_after "$quorvant_start" | head -n 1)
first_after=$(elapsed "$quorvant_start" "${first%% *}")
echo "first event after ${first_after}s: ${first#* }"
[ "${first#* }" = "core/setd ASyO = 0.1" ] || fail "the first event is \"${first#* }\", not 0.1"
awk -v t="$first_after" -v limit="$first_event_limit" 'BEGIN { exit !(t <= limit) }' ||
    fail "the first event came ${first_after}s after the start, later than ${first_event_limit}s"

# The size: 212 by 107, with equal minimum and maximum sizes in WM_NORMAL_HINTS, which is how a
# window tells any window manager that it cannot be resized. (Without a window manager nothing
# enforces the hints, so resizing it here would prove nothing about the program.)
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH"x"$HEIGHT" = ${window_w}x${window_h} ] ||
    fail "the window is ${WIDTH}x${HEIGHT}, not ${window_w}x${window_h}"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
for bound in minimum maximum; do
    grep -q "program specified $bound size: $window_w by $window_h\$" <<<"$hints" ||
        fail "WM_NORMAL_HINTS has no $bound size of $window_w by $window_h: $hints"
done
echo "window ${WIDTH}x${HEIGHT} at $X,$Y; minimum and maximum size ${window_w}x${window_h}"

clicked=$EPOCHREALTIME
click_increase
before_click=$(awk -v to="$clicked" '$1 <= to && $2 == "core/setd" && $5 != "0.1"' "$events")
[ -z "$before_click" ] || fail "an event before the click carried another value: $before_click"
expect_value "$clicked" 0.15 "the click on Increase"

keep_screenshot quorvant-window
close_quorvant
# The receiver quits on SIGTERM with status 0; under the sanitizers a leak or error there shows too.
kill -TERM "$receiver_pid"
wait "$receiver_pid"
receiver_status=$?
forget "$receiver_pid"
[ $receiver_status -eq 0 ] || fail "aereceiver ended with status $receiver_status"
check_sanitizer_logs
echo "events seen:"
cut -d' ' -f2- "$events"
echo "PASS"
