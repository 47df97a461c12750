# Sourced by the whole-program benchmarks: one Xvfb and one private session bus for the run, and a
# trap that ends every process the script started. The sourcing script sets `work` (a folder of
# its own) and `script_name` first, and adds each pid it starts to `started`.

started=()

cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Drops pids that have been waited for, so that the trap never signals a pid reused since.
forget() {
    local gone kept=() pid
    for pid in "${started[@]}"; do
        for gone in "$@"; do
            [ "$pid" = "$gone" ] && continue 2
        done
        kept+=("$pid")
    done
    started=("${kept[@]}")
}

fail() {
    echo "$script_name: $*" >&2
    exit 1
}

# Waits up to five seconds for a file to hold text matching a pattern.
await() {
    local file=$1 pattern=$2
    for _ in $(seq 500); do
        grep -q "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.01
    done
    return 1
}

# Exports DISPLAY and DBUS_SESSION_BUS_ADDRESS for a fresh Xvfb and a fresh bus daemon.
start_display_and_bus() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
    await "$work/display" '[0-9]' || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"

    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
    started+=($!)
    await "$work/bus" 'unix:' || fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
