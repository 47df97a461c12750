# The harness the whole-program tests share, and with them scripts/run.sh: a virtual display and a
# session bus of one's own, receivers in the TV application's place, polling instead of sleeping,
# the window found and driven as a user would, and everything stopped again on exit.
#
# Sourcing defines functions and constants only. A test calls e2e_begin first; run.sh uses the
# parts that start and stop things. The programs come from the environment CTest sets (see
# CMakeLists.txt): QUORVANT, AERECEIVER, AE_TEST_RECEIVER, SEND_CLOSE_REQUEST, WINDOW_PIXELS,
# PING_WINDOW, E2E_ARTIFACTS.

readonly tv_bus_name=org.appframework.AppleEvents.app_45795456
# Waits for things that only tell whether the program works at all: generous, since the sanitizer
# build runs every test again on a loaded machine. None of them is a bound the program promises.
readonly setup_wait=30 event_wait=15 exit_wait=30

started=()   # PIDs of what was started, stopped in reverse order on exit
launcher=()  # run.sh puts setsid here, so that a Ctrl-C meant for Quorvant spares its helpers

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

# Asks PID to end, gives it five seconds, then kills it, and reaps it in any case.
stop_pid() {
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

stop_started() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        stop_pid "${started[i]}"
    done
    started=()
}

# Takes PIDs off the list once the caller has waited for them itself.
forget() {
    local kept=() pid gone
    for pid in "${started[@]}"; do
        for gone in "$@"; do
            [ "$pid" = "$gone" ] && continue 2
        done
        kept+=("$pid")
    done
    started=("${kept[@]}")
}

# start_display DIR SCREEN: an Xvfb that picks a free display number and writes it to a file when
# it is ready; exports DISPLAY. Without -auth it lets in local clients only (no TCP), so no xauth
# cookie is needed.
# -noreset: by default the server resets each time its last client leaves, and refuses a client
# that connects meanwhile. Before the program connects, the window poll is often the only client,
# so every poll reset the server, and a program slowed by a loaded machine could meet a reset and
# end with "could not connect to display".
# -r: no key auto-repeat. A key that xdotool holds down while a loaded machine stalls it would
# repeat, and "1234" would arrive as "11234".
start_display() {
    local dir=$1 screen=$2
    "${launcher[@]}" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -r \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    started+=($!)
    wait_until $setup_wait file_has_line "$dir/display" || return 1
    export DISPLAY=":$(head -n 1 "$dir/display")"
}

# start_bus DIR: a session bus of one's own; exports DBUS_SESSION_BUS_ADDRESS.
start_bus() {
    local dir=$1
    "${launcher[@]}" dbus-daemon --session --nofork --print-address=3 3>"$dir/bus" \
        >"$dir/dbus.log" 2>&1 &
    started+=($!)
    wait_until $setup_wait file_has_line "$dir/bus" || return 1
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
}

tv_name_has_owner() {
    timeout 5 dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$tv_bus_name" 2>/dev/null |
        grep -q true
}
tv_name_is_free() { ! tv_name_has_owner; }

# --- what only the tests use --------------------------------------------------------------------

# e2e_begin NAME: a work folder, the artifact folder NAME under $E2E_ARTIFACTS, and the exit trap
# that stops everything and keeps the logs there.
e2e_begin() {
    test_name=$1
    artifacts=$E2E_ARTIFACTS/$test_name
    work=$(mktemp -d "${TMPDIR:-/tmp}/quorvant-$test_name.XXXXXX")
    mkdir -p "$artifacts"
    rm -f "$artifacts"/*.log
    trap e2e_end EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    local tool program
    for tool in Xvfb xdotool xprop xwd dbus-daemon dbus-send awk perl; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/install-deps.sh installs it)"
    done
    for program in "$QUORVANT" "$AERECEIVER" "$AE_TEST_RECEIVER" "$SEND_CLOSE_REQUEST" \
        "$WINDOW_PIXELS" "$PING_WINDOW"; do
        [ -x "$program" ] || fail "$program is not built"
    done
}

e2e_end() {
    stop_started
    cp "$work"/*.log "$artifacts"/ 2>/dev/null
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log")" >&2
        tail -n 40 "$log" >&2
    done
    exit 1
}

# A display and a bus of the test's own: those of a ctest run are shared with other tests.
start_display_and_bus() {
    start_display "$work" 640x480x24 || fail "Xvfb gave no display number"
    start_bus "$work" || fail "dbus-daemon gave no address"
}

# Every event any receiver gets goes to one file, one line each, prefixed with the moment it
# arrived (seconds since the epoch) and in aereceiver's words: "STAMP core/setd ASyO = 0.15".
events=
stamp_events() {
    local line bits
    while IFS= read -r line; do
        if [[ $line =~ s:\"setd\".*s:\"data\"=\(s:\"doub\",v:d:([0-9a-f]{16})\) ]]; then
            # ae_test_receiver shows the double's bits; Perl prints it as aereceiver does.
            bits=${BASH_REMATCH[1]}
            line="core/setd ASyO = $(perl -e 'print unpack("d>", pack("H16", $ARGV[0]))' "$bits")"
        fi
        printf '%s %s\n' "$EPOCHREALTIME" "$line"
    done
}

# start_receiver NAME [MODE]: aereceiver, or ae_test_receiver answering in MODE (see
# tests/appleevents/TestReceiver.cpp), under the TV application's name; sets receiver_pid and
# returns once the name is taken. NAME names its logs.
receiver_pid=
start_receiver() {
    local name=$1 mode=${2:-}
    events=$work/events.log
    mkfifo "$work/$name.out"
    stamp_events <"$work/$name.out" >>"$events" &
    started+=($!)
    if [ -z "$mode" ]; then
        "$AERECEIVER" --signature EyTV >"$work/$name.out" 2>"$work/$name.log" &
    else
        "$AE_TEST_RECEIVER" --name "$tv_bus_name" --mode "$mode" >"$work/$name.out" \
            2>"$work/$name.log" &
    fi
    receiver_pid=$!
    started+=($receiver_pid)
    wait_until $setup_wait tv_name_has_owner || fail "the receiver $name did not take $tv_bus_name"
}

# kill_receiver: ends the receiver at once, as a crash would, and waits until the name is free.
kill_receiver() {
    kill -KILL "$receiver_pid" 2>/dev/null
    wait "$receiver_pid" 2>/dev/null
    forget "$receiver_pid"
    wait_until $setup_wait tv_name_is_free || fail "$tv_bus_name still has an owner after the kill"
}

# start_quorvant [VAR=VALUE...]: the program on the test's display, with a BROWSER that only
# records each address it is given (in $opened), so that a link opens nothing real. Sets
# quorvant_pid, quorvant_start and window.
quorvant_pid=
window=
start_quorvant() {
    opened=$work/opened.txt
    : >"$opened"
    printf '#!/bin/sh\nfor url in "$@"; do printf "%%s\\n" "$url" >>"%s"; done\n' "$opened" \
        >"$work/browser"
    chmod +x "$work/browser"
    quorvant_start=$EPOCHREALTIME
    # No desktop is named, so Qt does not ask a desktop's own opener; and xdg-open, if it is
    # installed, has no handler in these empty folders and so turns to $BROWSER as well.
    mkdir -p "$work/xdg-data" "$work/xdg-config"
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        QT_QPA_PLATFORM=xcb BROWSER="$work/browser" XDG_DATA_HOME="$work/xdg-data" \
        XDG_DATA_DIRS="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config" \
        XDG_CONFIG_DIRS="$work/xdg-config" "$@" "$QUORVANT" >"$work/quorvant.log" 2>&1 &
    quorvant_pid=$!
    started+=($quorvant_pid)
    wait_until $setup_wait window_mapped_or_quorvant_gone ||
        fail "no visible window named Quorvant within ${setup_wait}s"
    window_mapped || fail "quorvant ended before its window showed"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    window_x=$X window_y=$Y
}

# Polled here rather than with `search --sync`, which looks only every half second.
window_mapped() {
    window=$(xdotool search --onlyvisible --name '^Quorvant$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
# A program that could not start is not waited for: its log says why.
window_mapped_or_quorvant_gone() { window_mapped || quorvant_gone; }

# The window's controls, in window coordinates: X Y WIDTH HEIGHT.
readonly delay_field_box="104 14 54 22" decrease_box="20 53 80 20" increase_box="112 53 80 20"
readonly link_box="3 85 207 20"
readonly link_url=http://www.example.com/Pelloran

# centre_of X Y W H: the screen position of a box's centre. There is no window manager, so the
# window has no frame and its position is its client area's origin.
centre_of() { echo $((window_x + $1 + $3 / 2)) $((window_y + $2 + $4 / 2)); }

# point_at BOX: the pointer to the middle of the box. No --sync: it waits for the pointer to move,
# and when the pointer is there already, it waits until xdotool gives up. The server takes the
# motion before any button that follows on the same connection, so nothing is lost without it.
point_at() {
    # shellcheck disable=SC2046
    xdotool mousemove $(centre_of "$@") || fail "xdotool could not move the pointer to $*"
}
# click BOX: a click in the middle of the box.
click() {
    point_at "$@"
    xdotool click 1 || fail "xdotool could not click at $*"
}
click_increase() { click $increase_box; }
click_decrease() { click $decrease_box; }

# The digest or the colours of a box of the window (see WindowPixels.cpp).
pixels_of() { "$WINDOW_PIXELS" "$window" "$@" || fail "could not read the window's pixels"; }
digest_of() { pixels_of "$@" | awk '$1 == "digest" { print $2 }'; }
# colour_use RGB X Y W H: "PIXELS RUN" for the colour, or "0 0".
colour_use() {
    local rgb=$1
    shift
    pixels_of "$@" | awk -v rgb="$rgb" '$1 == "colour" && $2 == rgb { print $4, $6; found = 1 }
        END { if (!found) print 0, 0 }'
}

# hues_of X Y W H: "BLUISH REDDISH": how many pixels have a clearly blue or a clearly red hue. Text
# is drawn smoothed, so its colour shows in blends with the background more than in itself.
hues_of() {
    pixels_of "$@" | awk 'function digit(c) { return index("0123456789abcdef", c) - 1 }
        function byte(hex) { return digit(substr(hex, 1, 1)) * 16 + digit(substr(hex, 2, 1)) }
        $1 == "colour" {
            r = byte(substr($2, 1, 2)); g = byte(substr($2, 3, 2)); b = byte(substr($2, 5, 2))
            if (b - (r > g ? r : g) >= 48) blue += $4
            if (r - (g > b ? g : b) >= 48) red += $4
        } END { print blue + 0, red + 0 }'
}

# keep_screenshot NAME: the window as xwd saw it, kept with the artifacts.
keep_screenshot() {
    xwd -silent -id "$window" -out "$artifacts/$1.xwd" || fail "xwd could not take the window's picture"
}

# The number of seconds from one stamp to another, to the millisecond.
elapsed() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.3f", to - from }'; }

# Events after a stamp: their stamps, their values.
events_after() { awk -v from="$1" '$1 > from && $2 == "core/setd"' "$events" 2>/dev/null; }
first_event_after() { events_after "$1" | awk '{ print $1; exit }'; }
event_after() { [ -n "$(first_event_after "$1")" ]; }
# value_after FROM VALUE: an event after FROM carried VALUE.
value_after() { events_after "$1" | awk -v v="$2" '$5 == v { found = 1 } END { exit !found }'; }
# expect_value FROM VALUE WHAT: waits for an event after FROM carrying VALUE.
expect_value() {
    wait_until $event_wait value_after "$1" "$2" ||
        fail "no event carried $2 within ${event_wait}s after $3; events since: $(events_after "$1" | cut -d' ' -f5 | tr '\n' ' ')"
    echo "$3: an event carried $2 after $(elapsed "$1" "$(events_after "$1" | awk -v v="$2" '$5 == v { print $1; exit }')")s"
}

# close_quorvant: a window manager's close request (WM_DELETE_WINDOW); the program must end with
# status 0.
close_quorvant() {
    "$SEND_CLOSE_REQUEST" "$window" || fail "the close request could not be sent"
    local closed=$EPOCHREALTIME status
    wait_until $exit_wait quorvant_gone || fail "quorvant still runs ${exit_wait}s after the close request"
    wait "$quorvant_pid"
    status=$?
    forget "$quorvant_pid"
    echo "quorvant ended $(elapsed "$closed" "$EPOCHREALTIME")s after the close request, status $status"
    [ $status -eq 0 ] || fail "quorvant ended with status $status after the close request"
}
quorvant_gone() { ! kill -0 "$quorvant_pid" 2>/dev/null; }

# A sanitizer's report in any log fails the test, even when every program ended well.
check_sanitizer_logs() {
    if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: .*Sanitizer' "$work"/*.log >&2; then
        fail "a sanitizer reported the above"
    fi
}
