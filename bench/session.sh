# Sourced by the whole-program benchmarks: the whole-program tests' harness (tests/e2e/lib.sh)
# gives one Xvfb and one private session bus for the run and stops, on exit, every process the
# script started. The sourcing script sets `root`, `work` (a folder of its own) and `script_name`
# first, and adds each pid it starts to `started`.

source "$root/tests/e2e/lib.sh"

trap 'stop_started; rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "$script_name: $*" >&2
    exit 1
}

# Waits up to five seconds for a file to hold text matching a pattern.
await() { wait_until 5 grep -qs "$2" "$1"; }

# Exports DISPLAY and DBUS_SESSION_BUS_ADDRESS for a fresh Xvfb and a fresh bus daemon.
start_display_and_bus() {
    start_display "$work" 1024x768x24 || fail "Xvfb did not start"
    start_bus "$work" || fail "dbus-daemon did not start"
}
