#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvant. What the program needs around it and does
# not find, it starts beside it: a session bus, a virtual display (Xvfb), and aereceiver in the TV
# application's place, which prints each event Quorvant sends. Closing the window or Ctrl-C ends
# everything this script started; the exit status is Quorvant's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANT_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

say() { echo "run.sh: $*" >&2; }

# The display, bus and stopping helpers are the whole-program tests' own.
source "$root/tests/e2e/lib.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-run.XXXXXX")
# The helpers run in sessions of their own: Ctrl-C reaches the whole foreground process group, and
# a display or bus that died with it would pull the ground from under Quorvant before it is asked
# to end. setsid execs in place here (a background job leads no group), so $! stays their PID.
launcher=(setsid)

stop_everything() {
    stop_started
    rm -rf "$work"
}
trap stop_everything EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

bus_reachable() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
        timeout 5 dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}

display_reachable() { [ -n "${DISPLAY:-}" ] && timeout 5 xdpyinfo >/dev/null 2>&1; }

if ! bus_reachable; then
    start_bus "$work" || {
        say "dbus-daemon gave no address:"
        cat "$work/dbus.log" >&2
        exit 1
    }
    say "no session bus was reachable: started a private one at $DBUS_SESSION_BUS_ADDRESS"
fi

if ! display_reachable; then
    reason="DISPLAY is unset"
    [ -z "${DISPLAY:-}" ] || reason="DISPLAY=$DISPLAY cannot be reached"
    start_display "$work" 1024x768x24 || {
        say "Xvfb gave no display number:"
        cat "$work/xvfb.log" >&2
        exit 1
    }
    export QT_QPA_PLATFORM=xcb
    say "no display ($reason): Quorvant runs on the virtual display $DISPLAY (Xvfb), out of sight; Ctrl-C ends it"
fi

if tv_name_has_owner; then
    say "the TV application already owns $tv_bus_name: events go to it"
else
    say "nothing owns $tv_bus_name: starting aereceiver in its place; it prints each event below"
    setsid "$build/bin/aereceiver" --signature EyTV &
    started+=($!)
    wait_until $setup_wait tv_name_has_owner || { say "aereceiver did not take $tv_bus_name"; exit 1; }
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
