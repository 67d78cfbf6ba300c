#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game starts as a player starts it, under a virtual X server: by the kryolana
# command from a terminal in an unrelated folder, from its menu entry launched the way a
# desktop launches it, and with a level author's folder of levels named relative to the
# terminal's folder. Each time the program must be the installed one, run in the folder of
# the levels, show the intro drawn from that folder's files with no error box, and end
# cleanly by its Exit button. A pack of the author's levels opens from the menu entry the way
# a desktop opens a file with it.
# Arguments: cmake, the build folder. The install folders come in the environment.
set -euo pipefail
cmake=$1
build=$2

source "$(dirname "$0")/../../tests/support/shell_lib.sh"

require_tools Xvfb xdotool import convert gio
run_under_x_server "$0" "$@"
make_work_folder

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; exit 1; }
program=$(realpath "$prefix/$KRYOLANA_BINDIR/kryolana")
data=$(realpath "$prefix/$KRYOLANA_DATA_DIR")
desktop="$prefix/$KRYOLANA_DATAROOT/applications/$KRYOLANA_APP_ID.desktop"
mkdir "$work/elsewhere"

# An author's folder of levels beside the installed one: the same files, but an intro of
# another background, so that the intro shows which folder the game plays.
authors="$work/my levels"
cp -r "$data" "$authors"
{ echo glacier.bmp; tail -n +2 "$data/level0.txt"; } >"$authors/level0.txt"

# find_probes FOLDER: the intro's background is the picture named on the first line of
# level0.txt. Points of the field where that picture is not white tell the drawn intro from
# an empty field; food lies at random and enemies fly, so any one of them showing the picture
# is enough.
find_probes() {
    local background point x y colour
    background=$(head -n 1 "$1/level0.txt" | tr -d '\r')
    background=$(find "$1" -maxdepth 1 -iname "$background" | head -n 1)
    [ -n "$background" ] || fail "level0.txt names a background that is not in $1"
    probes=()
    for point in "200 200" "390 10" "10 390" "390 390" "100 300"; do
        read -r x y <<<"$point"
        colour=$(convert "$background" -format "%[hex:u.p{$x,$y}]" info: | tr 'A-F' 'a-f')
        [ "$colour" = ffffff ] || probes+=("$x $y $colour")
    done
    [ ${#probes[@]} -gt 0 ] || fail "the intro's background in $1 is white at every probe"
}

intro_shown() {
    take_screenshot || return 1
    local probe x y colour
    for probe in "${probes[@]}"; do
        read -r x y colour <<<"$probe"
        [ "$(shot_colour $((field_left + x)) $((field_top + y)))" = "$colour" ] && return 0
    done
    return 1
}

# check_game HOW FOLDER: the game's window has opened; checks what runs, that it plays the
# levels in FOLDER and shows their intro, then ends it with Exit.
check_game() {
    local how=$1 folder=$2
    find_probes "$folder"
    [ "$(realpath "/proc/$pid/exe")" = "$program" ] ||
        fail "$how: the running program is $(realpath "/proc/$pid/exe")"
    [ "$(realpath "/proc/$pid/cwd")" = "$(realpath "$work/elsewhere")" ] ||
        fail "$how: the game moved to $(realpath "/proc/$pid/cwd")"
    find_client_corner
    wait_for "$how: the intro on the field" intro_shown
    no_box_open || fail "$how: a box opened beside the window"
    click_at "${exit_button[@]}"
    wait_for "$how: the game to end" program_ended
}

# A program under a busy virtual X server now and then fails to connect to it and ends at once
# ("could not load the Qt platform plugin"); that is the test's X server, not the game, so
# each way of starting is tried up to three times.
# started_by HOW: starts the program by the function named start_ and HOW, spaces made
# underscores, until its window shows.
started_by() {
    local how=$1 attempt
    for attempt in 1 2 3; do
        "start_${how// /_}"
        poll_for window_found_or_ended && window_found && return 0
        echo "$how: no window at attempt $attempt" >&2
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    fail "$how: the program never showed its window"
}
window_found_or_ended() { window_found || { [ -n "$pid" ] && program_ended; }; }

# From a terminal in another folder, by the command on the PATH.
start_the_kryolana_command() {
    (cd "$work/elsewhere" && PATH="$prefix/$KRYOLANA_BINDIR:$PATH" exec kryolana) &
    pid=$!
}
started_by "the kryolana command"
check_game "the kryolana command" "$data"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the kryolana command ended with status $status"

# From the menu entry, launched by gio as a desktop launches it.
start_the_menu_entry() {
    pid=
    (cd "$work/elsewhere" && PATH="$prefix/$KRYOLANA_BINDIR:$PATH" gio launch "$desktop") ||
        fail "gio could not launch the menu entry"
}
started_by "the menu entry"
pid=$(xdotool getwindowpid "$win")
check_game "the menu entry" "$data"
pid=

# From a terminal, with the author's folder named relative to the terminal's folder.
start_the_kryolana_command_with_a_folder() {
    (cd "$work/elsewhere" && PATH="$prefix/$KRYOLANA_BINDIR:$PATH" exec kryolana "../my levels") &
    pid=$!
}
started_by "the kryolana command with a folder"
check_game "the kryolana command with a folder" "$authors"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the kryolana command with a folder ended with status $status"

# The author's levels packed, and the pack opened by the menu entry as a double-click does.
"$program" --pack "$authors" "$work/my levels.kryolana" >"$work/pack.log" 2>&1 ||
    fail "--pack: $(cat "$work/pack.log")"
start_the_menu_entry_with_a_pack() {
    pid=
    (cd "$work/elsewhere" && PATH="$prefix/$KRYOLANA_BINDIR:$PATH" \
        gio launch "$desktop" "$work/my levels.kryolana") ||
        fail "gio could not launch the menu entry with a pack"
}
started_by "the menu entry with a pack"
pid=$(xdotool getwindowpid "$win")
check_game "the menu entry with a pack" "$authors"
pid=
echo "passed"
