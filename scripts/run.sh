#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvant. What the program needs around it and does
# not find, it starts beside it: a session bus, a virtual display (Xvfb), and aereceiver in the TV
# application's place, which prints each event Quorvant sends. Closing the window or Ctrl-C ends
# everything this script started; the exit status is Quorvant's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_BUILD_DIR:-$root/build}
readonly tv_bus_name=org.appframework.AppleEvents.app_45795456

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

say() { echo "run.sh: $*" >&2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-run.XXXXXX")
started=() # PIDs of what this script started, stopped in reverse order on exit
# The helpers run in sessions of their own: Ctrl-C reaches the whole foreground process group, and
# a display or bus that died with it would pull the ground from under Quorvant before it is asked
# to end. setsid execs in place here (a background job leads no group), so $! stays their PID.

# Asks PID to end, gives it five seconds, then kills it, and reaps it in any case.
stop() {
    local pid=$1 tries=50
    kill -TERM "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null && [ "$(ps -o stat= -p "$pid" | cut -c1)" != Z ] &&
        [ $tries -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

stop_everything() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        stop "${started[i]}"
    done
    started=()
    rm -rf "$work"
}
trap stop_everything EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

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

bus_reachable() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
        timeout 5 dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}

tv_name_has_owner() {
    timeout 5 dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$tv_bus_name" 2>/dev/null |
        grep -q true
}

display_reachable() { [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1; }

if ! bus_reachable; then
    setsid dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
    started+=($!)
    wait_until 10 file_has_line "$work/bus" || {
        say "dbus-daemon gave no address:"
        cat "$work/dbus.log" >&2
        exit 1
    }
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    say "no session bus was reachable: started a private one at $DBUS_SESSION_BUS_ADDRESS"
fi

if ! display_reachable; then
    # Xvfb without -auth lets in local clients only (no TCP), so no xauth cookie is needed.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
    wait_until 10 file_has_line "$work/display" || {
        say "Xvfb gave no display number:"
        cat "$work/xvfb.log" >&2
        exit 1
    }
    reason="DISPLAY is unset"
    [ -z "${DISPLAY:-}" ] || reason="DISPLAY=$DISPLAY cannot be reached"
    export DISPLAY=":$(head -n 1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
    say "no display ($reason): Quorvant runs on the virtual display $DISPLAY (Xvfb), out of sight; Ctrl-C ends it"
fi

if tv_name_has_owner; then
    say "the TV application already owns $tv_bus_name: events go to it"
else
    say "nothing owns $tv_bus_name: starting aereceiver in its place; it prints each event below"
    setsid "$build/bin/aereceiver" --signature EyTV &
    started+=($!)
    wait_until 10 tv_name_has_owner || { say "aereceiver did not take $tv_bus_name"; exit 1; }
fi

"$build/bin/quorvant" &
quorvant_pid=$!
started+=($quorvant_pid)
# Ctrl-C or a TERM asks Quorvant to end; the loop below then collects its status.
trap 'say "interrupted: stopping Quorvant and what run.sh started"; kill -TERM "$quorvant_pid" 2>/dev/null || true' INT TERM
set +e
while :; do
    wait "$quorvant_pid"
    status=$?
    # A signal caught by the trap interrupts the wait while Quorvant is still there (or not yet
    # reaped); only a wait that reaped it gives its status.
    kill -0 "$quorvant_pid" 2>/dev/null || break
done
set -e
unset 'started[-1]'
say "Quorvant ended with status $status"
exit "$status"
