#!/usr/bin/env bash
# The include rules that the layers' targets cannot express by themselves: which of the
# framework's own headers each layer may include, and which of the system's folders each of the
# system's folders may include. Prints every breach and fails when there is one.
set -uo pipefail
root=$1
cd "$root" || exit 2
breaches=0

# forbid <folders> <pattern> <rule> [<files>] [<allowed>]: no file under the folders (of the names
# that the glob <files> matches; every .h and .cpp when it is empty or absent) includes a header
# matching pattern, except the headers that the pattern allowed matches. Each breach is one line
# that names the rule, the file and the header it includes.
forbid() {
    local folders=$1 pattern=$2 rule=$3 allowed=${5:-} hits
    local files=(--include='*.h' --include='*.cpp')
    [ -n "${4:-}" ] && files=(--include="$4")
    # shellcheck disable=SC2086
    hits=$(grep -rHnE "^#include \"($pattern)" $folders "${files[@]}" || true)
    if [ -n "$allowed" ]; then
        hits=$(grep -vE "#include \"($allowed)\"" <<<"$hits" || true)
    fi
    if [ -n "$hits" ]; then
        local file line text header
        while IFS=: read -r file line text; do
            header=${text#\#include \"}
            echo "$rule: $file:$line includes ${header%%\"*}"
        done <<<"$hits"
        breaches=$((breaches + 1))
    fi
}

# The pane interface: the framework's only headers that platform/qt includes.
pane_names=(PaneLayout Panes PlatformServices UserInput)
pane_headers=$(printf 'platform/framework/%s.h ' "${pane_names[@]}")
pane_interface="platform/framework/($(IFS='|'; echo "${pane_names[*]}"))\.h"

forbid platform/runtime "platform/(framework|qt|appleevents)/" \
    "the runtime is the bottom layer and includes nothing above it"

# The system's folders. Dependencies point one way: app -> window, menubar, widgets;
# window -> menubar, widgets; eyetv defines two of MainWin's methods and so sees its header.
forbid "menubar window eyetv widgets" "app/" "nothing includes app/"
forbid app "eyetv/" "of the system's folders app/ may include window/, menubar/ and widgets/"
forbid window "eyetv/" "of the system's folders window/ may include menubar/ and widgets/"
forbid eyetv "(menubar|window|widgets)/" \
    "of the system's headers eyetv/ may include window/MainWin.h alone" "" 'window/MainWin\.h'
forbid menubar "(window|eyetv|widgets)/" "menubar/ includes no other folder of the system"
forbid widgets "(menubar|window|eyetv)/" "widgets/ includes no other folder of the system"
forbid "app menubar window eyetv widgets" "platform/(qt|appleevents)/" \
    "the system reaches Qt and the bus only through the framework"
forbid platform/framework "platform/appleevents/" \
    "the framework's headers name no type of the bus; descriptors and events stay in .cpp files" \
    '*.h'
forbid "app menubar window eyetv widgets platform/runtime platform/qt platform/framework/core \
platform/framework/windows" "platform/framework/appleevents/AppleEventInternals\.h" \
    "AppleEventInternals.h is private to the .cpp files of platform/framework/appleevents"
forbid platform/framework/appleevents "platform/framework/appleevents/AppleEventInternals\.h" \
    "AppleEventInternals.h is private to the .cpp files of platform/framework/appleevents" '*.h'
forbid platform/qt "platform/(framework|appleevents)/" \
    "the Qt side sees the framework only through the pane interface" \
    "" "$pane_interface"
forbid platform/framework "platform/qt/" \
    "the framework reaches Qt only through functions that the pane interface declares"
forbid "$pane_headers" "platform/(framework|qt|appleevents)/" \
    "the pane interface includes only runtime and std headers"

if [ "$breaches" -ne 0 ]; then
    exit 1
fi
echo "every layer includes only what it may"
