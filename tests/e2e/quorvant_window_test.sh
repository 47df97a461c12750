#!/usr/bin/env bash
# The whole program, as a user first meets it: the real quorvant on a virtual display of its own,
# with aereceiver standing in for the TV application on a private session bus. It checks that the
# first event carries 0.1 within two seconds of the process starting, that a click on Increase
# makes a later event carry 0.15, that a delay typed beyond the range of a Double stays at the
# Int32's bound through a press of Increase (and below it, through Decrease), that the window is
# 212 by 107 and tells window managers it cannot be resized, and that a window manager's close
# request ends the program with status 0.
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

# Beyond the range of a Double: a typed 1e999 stores the Int32's bound, and a press of Increase
# keeps it there, since the field then shows "Infinity" and that reads back as the same bound. The
# field's text is read as a paste would take it: selected, copied, and read from the clipboard.
[ -x "${READ_SELECTION:-}" ] || fail "read_selection is not built"
field_text() { "$READ_SELECTION" CLIPBOARD 2>/dev/null; }
field_shows() { [ "$(field_text)" = "$1" ]; }
two_events_after() { [ "$(events_after "$1" | wc -l)" -ge 2 ]; }
press_beyond_double() {
    local text=$1 button=$2 shown=$3 value=$4 read sent
    click $delay_field_box
    xdotool key ctrl+a || fail "xdotool could not press Ctrl+A"
    xdotool type --delay 40 -- "$text" || fail "xdotool could not type $text"
    "click_$button"
    click $delay_field_box
    xdotool key ctrl+a ctrl+c || fail "xdotool could not copy the field's text"
    wait_until $event_wait field_shows "$shown" ||
        fail "after \"$text\" and $button the field reads \"$(field_text)\", not \"$shown\""
    # The program handled the press before the copy. A tick already on its way then carries the
    # typed value, the same bound; the second tick after the read comes surely after the press.
    read=$EPOCHREALTIME
    wait_until $((event_wait * 2)) two_events_after "$read" ||
        fail "fewer than two events came within $((event_wait * 2))s after the field was read"
    sent=$(events_after "$read" | head -n 2 | cut -d' ' -f5 | tr '\n' ' ')
    [ "$sent" = "$value $value " ] ||
        fail "after \"$text\" and $button the next ticks sent ${sent}not $value twice"
    echo "\"$text\", then $button: the field shows $shown, the next ticks send $value"
}
press_beyond_double 1e999 increase Infinity 2147483.647
press_beyond_double -1e999 decrease -Infinity -2147483.648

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
