#!/usr/bin/env bash
# The include rules that the layers' targets cannot express by themselves: which of the
# framework's own headers each layer may include. Prints every breach and fails when there is one.
set -uo pipefail
root=$1
cd "$root" || exit 2
breaches=0

# forbid <folders> <pattern> <why> [<files>] [<allowed>]: no file under the folders (of the names
# that the glob <files> matches; every .h and .cpp when it is empty or absent) includes a header
# matching pattern, except the one header named allowed.
forbid() {
    local folders=$1 pattern=$2 why=$3 allowed=${5:-} hits
    local files=(--include='*.h' --include='*.cpp')
    [ -n "${4:-}" ] && files=(--include="$4")
    # shellcheck disable=SC2086
    hits=$(grep -rHnE "^#include \"($pattern)" $folders "${files[@]}" || true)
    if [ -n "$allowed" ]; then
        hits=$(grep -vF "#include \"$allowed\"" <<<"$hits" || true)
    fi
    if [ -n "$hits" ]; then
        echo "$why:"
        echo "$hits"
        breaches=$((breaches + 1))
    fi
}

forbid platform/runtime "platform/(framework|qt|appleevents)/" \
    "the runtime is the bottom layer and includes nothing above it"
forbid "app window eyetv widgets" "platform/(qt|appleevents)/" \
    "the system reaches Qt and the bus only through the framework"
forbid platform/framework "platform/appleevents/" \
    "the framework's headers name no type of the bus; descriptors and events stay in .cpp files" \
    '*.h'
forbid "app window eyetv widgets platform/runtime platform/qt platform/framework/core \
platform/framework/windows" "platform/framework/appleevents/AppleEventInternals\.h" \
    "AppleEventInternals.h is private to the .cpp files of platform/framework/appleevents"
forbid platform/framework/appleevents "platform/framework/appleevents/AppleEventInternals\.h" \
    "AppleEventInternals.h is private to the .cpp files of platform/framework/appleevents" '*.h'
forbid platform/qt "platform/(framework|appleevents)/" \
    "the Qt side sees the framework only through the pane interface" \
    "" platform/framework/PaneInterface.h
forbid platform/framework "platform/qt/" \
    "the framework reaches Qt only through functions that the pane interface declares"
forbid platform/framework/PaneInterface.h "platform/(framework|qt|appleevents)/" \
    "the pane interface includes only runtime and std headers"

if [ "$breaches" -ne 0 ]; then
    exit 1
fi
echo "every layer includes only what it may"
