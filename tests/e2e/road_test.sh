#!/usr/bin/env bash
# The whole road, as a user travels it: events arrive once a second; Increase and Decrease step the
# delay by 50 ms; a value typed over the field's selected text is sent at a later tick, and letters
# send 0. A picture of the window is kept with the artifacts.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# Once a second, checked over this many gaps between events. The timer's own steadiness is a
# benchmark's business; here a tick every pass of the loop, or none for seconds, must show, and a
# loaded machine must not.
readonly gaps=5 mean_low=0.8 mean_high=1.25 gap_low=0.3 gap_high=2.5

e2e_begin road
start_display_and_bus
start_receiver aereceiver
start_quorvant
echo "quorvant $quorvant_pid on $DISPLAY, window $window"

enough_events() { [ "$(events_after "$quorvant_start" | wc -l)" -gt $gaps ]; }
wait_until $((event_wait + gaps * 3)) enough_events || fail "fewer than $((gaps + 1)) events arrived"
read -r mean shortest longest < <(events_after "$quorvant_start" | head -n $((gaps + 1)) |
    awk 'NR > 1 { gap = $1 - last; sum += gap; if (NR == 2 || gap < lo) lo = gap; if (gap > hi) hi = gap }
         { last = $1 } END { printf "%.3f %.3f %.3f\n", sum / (NR - 1), lo, hi }')
echo "gaps between the first $((gaps + 1)) events: mean ${mean}s, shortest ${shortest}s, longest ${longest}s"
awk -v m="$mean" -v lo="$shortest" -v hi="$longest" -v ml=$mean_low -v mh=$mean_high \
    -v gl=$gap_low -v gh=$gap_high 'BEGIN { exit !(m >= ml && m <= mh && lo >= gl && hi <= gh) }' ||
    fail "events do not come once a second: mean gap ${mean}s (${mean_low}..${mean_high}), shortest ${shortest}s (>= ${gap_low}), longest ${longest}s (<= ${gap_high})"
[ -z "$(events_after "$quorvant_start" | awk '$5 != "0.1"')" ] ||
    fail "before any input an event carried another value than 0.1"

# The buttons, each step checked at a later tick before the next.
step() {
    local button=$1 value=$2 at=$EPOCHREALTIME
    "click_$button"
    expect_value "$at" "$value" "a click on $button"
}
step decrease 0.05
step decrease 0
step increase 0.05
step increase 0.1
step increase 0.15

# Typing over the whole text: a triple click selects it all, and so does Ctrl+A. The field shows
# its selection in the highlight colour, and the text is typed only once it does.
# Three clicks make a triple click only when each comes within the double-click interval of the
# last; a loaded machine can stall xdotool between two of them, and then the last click lands alone
# and clears the selection. The gesture is then made again: a gesture that never selects the text
# still fails.
readonly selection_colour=308cc6 select_tries=5
field_shows_selection() {
    local pixels run
    read -r pixels run < <(colour_use $selection_colour $delay_field_box)
    [ "$pixels" -gt 0 ]
}
select_all() {
    local how=$1 try
    for ((try = 1; try <= select_tries; try++)); do
        case $how in
        triple-click)
            point_at $delay_field_box
            xdotool click --repeat 3 --delay 60 1 ||
                fail "xdotool could not triple-click the field"
            ;;
        ctrl+a)
            click $delay_field_box
            xdotool key ctrl+a || fail "xdotool could not press Ctrl+A"
            ;;
        esac
        if wait_until 2 field_shows_selection; then
            [ $try -eq 1 ] || echo "a $how selected the field's text at try $try"
            return
        fi
    done
    fail "the field shows no selected text after $select_tries tries of a $how"
}
type_over() {
    local how=$1 text=$2 value=$3 at
    select_all "$how"
    at=$EPOCHREALTIME
    xdotool type --delay 40 "$text" || fail "xdotool could not type $text"
    expect_value "$at" "$value" "\"$text\" typed after a $how"
}
type_over triple-click 250 0.25
type_over ctrl+a 1234 1.234
type_over ctrl+a abc 0
# What the letters left is the field's text, so a step starts from 0.
step increase 0.05

keep_screenshot road
"$PING_WINDOW" "$window" 2 | sed 's/^/responsiveness with a prompt receiver: /'
close_quorvant
check_sanitizer_logs
echo "PASS"
