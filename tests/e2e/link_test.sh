#!/usr/bin/env bash
# The link at the foot of the window, clicked with a real pointer: blue and underlined at rest, red
# while the button is held inside it, nothing opened while held; a release inside opens
# http://www.example.com/Pelloran exactly once; a press inside, a drag out and a release outside
# opens nothing and leaves it blue. A recorder in the browser's place ($BROWSER) notes each address.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

readonly blue=0000c0 red=c00000
# The address's text colours some 200 pixels (smoothed, so mostly in blends with the background);
# an underline is a run of the link's very colour far longer than any glyph is wide.
readonly least_text_pixels=60 least_underline=100
# How long a press is held, and how long after a release nothing more may open. Only a browser
# launched too early or twice is looked for here, so this is not a bound on the program.
readonly hold=1 settle=1

e2e_begin link
start_display_and_bus
start_receiver aereceiver
start_quorvant
echo "quorvant $quorvant_pid on $DISPLAY, window $window"

# link_is COLOUR [underlined]: the text has the hue of COLOUR and nothing of the other; underlined,
# it is underlined in exactly COLOUR. (The underline follows the pointer in and out of the link,
# so only where the pointer is known to be inside, or has never been near, is it asked for.)
link_is() {
    local bluish reddish pixels run
    read -r bluish reddish < <(hues_of $link_box)
    case $1 in
    "$blue") [ "$bluish" -ge $least_text_pixels ] && [ "$reddish" = 0 ] || return 1 ;;
    "$red") [ "$reddish" -ge $least_text_pixels ] && [ "$bluish" = 0 ] || return 1 ;;
    esac
    [ "${2:-}" != underlined ] && return 0
    read -r pixels run < <(colour_use "$1" $link_box)
    [ "$run" -ge $least_underline ]
}
expect_link() {
    local what=$1
    shift
    wait_until $event_wait link_is "$@" ||
        fail "$what: the link is not $*; its colours: $(pixels_of $link_box | head -n 6 | tr '\n' ' ')"
}
opened_count() { grep -c . "$opened"; }
browser_called() { [ "$(opened_count)" -gt 0 ]; }

expect_link "at rest" $blue underlined
keep_screenshot link-at-rest

point_at $link_box
xdotool mousedown 1 || fail "xdotool could not press on the link"
expect_link "while the button is held inside" $red underlined
keep_screenshot link-held
sleep $hold
[ "$(opened_count)" = 0 ] || fail "the link opened while the button was still held: $(cat "$opened")"
xdotool mouseup 1 || fail "xdotool could not release the button"
wait_until $event_wait browser_called || fail "a release inside the link opened nothing within ${event_wait}s"
expect_link "after a release inside" $blue
sleep $settle
[ "$(cat "$opened")" = "$link_url" ] ||
    fail "a release inside should open $link_url exactly once; the browser got: $(cat "$opened")"
echo "a release inside opened $link_url once"

# Pressed inside, dragged out of the window, released there.
point_at $link_box
xdotool mousedown 1 || fail "xdotool could not press on the link"
expect_link "while the button is held inside, a second time" $red underlined
xdotool mousemove $((window_x + 300)) $((window_y + 200)) || fail "xdotool could not drag out"
xdotool mouseup 1 || fail "xdotool could not release the button"
expect_link "after a drag out and a release outside" $blue
sleep $settle
[ "$(opened_count)" = 1 ] || fail "a release outside the link opened something: $(cat "$opened")"
echo "a press inside, a drag out and a release outside opened nothing; the link is blue"

close_quorvant
check_sanitizer_logs
echo "PASS"
