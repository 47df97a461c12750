#!/usr/bin/env bash
# The whole program, as a user meets it: the real quorvant on a virtual display of its own, with
# aereceiver standing in for the TV application on a private session bus. It checks that the first
# event carries 0.1 within two seconds of the process starting, that a click on Increase makes a
# later event carry 0.15, that the window is 212 by 107 and tells window managers it cannot be
# resized, and that a window manager's close request ends the program with status 0.
#
# usage: quorvant_window_test.sh QUORVANT AERECEIVER SEND_CLOSE_REQUEST ARTIFACT_DIR
# Each run has its own display and bus, so runs in parallel (ctest -j, two build trees) never meet.
set -uo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 QUORVANT AERECEIVER SEND_CLOSE_REQUEST ARTIFACT_DIR" >&2
    exit 2
fi
quorvant=$1
receiver=$2
send_close_request=$3
artifacts=$4

readonly bus_name=org.appframework.AppleEvents.app_45795456
readonly first_event_limit=2.0 # seconds from the process start, as the program promises
readonly increase_x=112 increase_y=53 increase_w=80 increase_h=20
readonly window_w=212 window_h=107
# Waits for things that only tell whether the program works at all: generous, since the sanitizer
# build runs every test again on a loaded machine.
readonly setup_wait=30 event_wait=15 exit_wait=30

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-e2e.XXXXXX")
mkdir -p "$artifacts"
started=() # PIDs of everything this test started, stopped in reverse order on exit

stop_everything() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill -TERM "${started[i]}" 2>/dev/null
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null
    done
    started=()
    cp "$work"/*.log "$artifacts"/ 2>/dev/null
    rm -rf "$work"
}
# Takes a PID off the list once the test has waited for it itself.
forget() {
    local kept=() pid
    for pid in "${started[@]}"; do
        [ "$pid" = "$1" ] || kept+=("$pid")
    done
    started=("${kept[@]}")
}
trap stop_everything EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log")" >&2
        tail -n 40 "$log" >&2
    done
    exit 1
}

for tool in Xvfb xdotool xprop xwd dbus-daemon dbus-send awk; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/install-deps.sh installs it)"
done
for program in "$quorvant" "$receiver" "$send_close_request"; do
    [ -x "$program" ] || fail "$program is not built"
done

# Polls a command every 0.1 s until it succeeds or SECONDS pass.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds + 1))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

file_has_line() { [ -n "$(head -n 1 "$1" 2>/dev/null)" ] && [ "$(tail -c 1 "$1")" = "" ]; }

# A display of its own: Xvfb picks a free number and writes it to the file when it is ready.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
wait_until $setup_wait file_has_line "$work/display" || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n 1 "$work/display")"

# A bus of its own: the shared bus of a ctest run may hold other tests' receivers.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
started+=($!)
wait_until $setup_wait file_has_line "$work/bus" || fail "dbus-daemon gave no address"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

# Each line the receiver prints, prefixed with the moment it arrived (seconds since the epoch).
stamp_lines() {
    local line
    while IFS= read -r line; do
        printf '%s %s\n' "$EPOCHREALTIME" "$line"
    done
}
mkfifo "$work/receiver.out"
stamp_lines <"$work/receiver.out" >"$work/events.log" &
started+=($!)
"$receiver" --signature EyTV >"$work/receiver.out" 2>"$work/receiver.log" &
receiver_pid=$!
started+=($receiver_pid)
name_has_owner() {
    dbus-send --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$bus_name" 2>/dev/null | grep -q true
}
wait_until $setup_wait name_has_owner || fail "aereceiver did not take $bus_name"

start=$EPOCHREALTIME
QT_QPA_PLATFORM=xcb "$quorvant" >"$work/quorvant.log" 2>&1 &
quorvant_pid=$!
started+=($quorvant_pid)
echo "quorvant started (pid $quorvant_pid) on display $DISPLAY"

# The number of seconds from one stamp to another, to the millisecond.
elapsed() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.3f", to - from }'; }
# The stamp of the first event line whose stamp is after FROM, or nothing.
first_event_after() {
    awk -v from="$1" '$1 > from && $2 == "core/setd" { print $1; exit }' "$work/events.log"
}
event_after() { [ -n "$(first_event_after "$1")" ]; }

# Polled here rather than with `search --sync`, which looks only every half second.
window=
window_mapped() {
    window=$(xdotool search --onlyvisible --name '^Quorvant$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_until $setup_wait window_mapped || fail "no visible window named Quorvant within ${setup_wait}s"
echo "window $window mapped after $(elapsed "$start" "$EPOCHREALTIME")s"

# The first event: 0.1 s, the initial 100 ms, within two seconds of the start.
wait_until $event_wait event_after "$start" ||
    fail "no event reached the receiver within ${event_wait}s of the start"
first=$(awk '$2 == "core/setd" { print; exit }' "$work/events.log")
first_after=$(elapsed "$start" "${first%% *}")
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

# A click in the middle of Increase. There is no window manager, so the window has no frame and
# its position is its client area's origin.
click=$EPOCHREALTIME
xdotool mousemove --sync $((X + increase_x + increase_w / 2)) $((Y + increase_y + increase_h / 2)) \
    click 1 || fail "xdotool could not click Increase"
before_click=$(awk -v to="$click" '$1 <= to && $2 == "core/setd" && $0 !~ / = 0\.1$/' \
    "$work/events.log")
[ -z "$before_click" ] || fail "an event before the click carried another value: $before_click"
increased() {
    awk -v from="$click" '$1 > from && $0 ~ / core\/setd ASyO = 0\.15$/ { found = 1 }
        END { exit !found }' "$work/events.log"
}
wait_until $event_wait increased || fail "no event carried 0.15 within ${event_wait}s of the click"
echo "0.15 arrived $(elapsed "$click" "$(awk -v from="$click" '$1 > from && / = 0\.15$/ { print $1; exit }' \
    "$work/events.log")")s after the click"

xwd -silent -id "$window" -out "$artifacts/quorvant-window.xwd" ||
    fail "xwd could not take the window's picture"

# The close request a window manager's close button sends (WM_DELETE_WINDOW): the program ends,
# with status 0.
"$send_close_request" "$window" || fail "the close request could not be sent"
closed=$EPOCHREALTIME
gone() { ! kill -0 "$quorvant_pid" 2>/dev/null; }
wait_until $exit_wait gone || fail "quorvant still runs ${exit_wait}s after the close request"
wait "$quorvant_pid"
status=$?
forget "$quorvant_pid"
echo "quorvant ended $(elapsed "$closed" "$EPOCHREALTIME")s after the close request, status $status"
[ $status -eq 0 ] || fail "quorvant ended with status $status after the close request"

# The receiver quits on SIGTERM with status 0; under the sanitizers a leak or error there shows too.
kill -TERM "$receiver_pid"
wait "$receiver_pid"
receiver_status=$?
forget "$receiver_pid"
[ $receiver_status -eq 0 ] || fail "aereceiver ended with status $receiver_status"
if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work"/*.log >&2; then
    fail "a sanitizer reported the above"
fi
echo "events seen:"
cut -d' ' -f2- "$work/events.log"
echo "PASS"
