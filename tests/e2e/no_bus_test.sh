#!/usr/bin/env bash
# No session bus at all: DBUS_SESSION_BUS_ADDRESS names a socket that does not exist and
# $XDG_RUNTIME_DIR holds no bus. The window still works, which is seen in its pixels (a click on
# Increase and one on Decrease show different numbers, and Increase again shows the first one
# exactly), it stays responsive while every tick finds no bus, and it closes with status 0.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

readonly slowest_answer_ms=1000 watch_seconds=4

e2e_begin no_bus
start_display "$work" 640x480x24 || fail "Xvfb gave no display number"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-such-bus XDG_RUNTIME_DIR=$work/runtime
start_quorvant
echo "quorvant $quorvant_pid on $DISPLAY without a bus, window $window"

# A button takes the focus when clicked, so the field shows no caret in any of these pictures.
field_shows() { [ "$(digest_of $delay_field_box)" = "$1" ]; }
field_differs() { [ "$(digest_of $delay_field_box)" != "$1" ]; }
initial=$(digest_of $delay_field_box)
click_increase
wait_until $event_wait field_differs "$initial" || fail "a click on Increase did not change the field"
increased=$(digest_of $delay_field_box)
click_decrease
wait_until $event_wait field_differs "$increased" || fail "a click on Decrease did not change the field"
click_increase
wait_until $event_wait field_shows "$increased" ||
    fail "Increase after Decrease does not show what the first Increase showed"
echo "the field follows Increase, Decrease, Increase"

report=$("$PING_WINDOW" "$window" $watch_seconds) || fail "the window stopped answering: $report"
echo "without a bus: $report"
[ "${report##* }" -lt $slowest_answer_ms ] ||
    fail "without a bus the window kept the user waiting ${report##* } ms"
keep_screenshot no-bus
close_quorvant
check_sanitizer_logs
echo "PASS"
