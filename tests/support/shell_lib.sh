# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests share: skipping when a tool is missing, a scratch folder that goes at
# exit together with the program under test, waiting on a condition with a deadline, and for
# the tests that drive the real window under a virtual X server, where its parts lie and how
# to find it, look at it and click it. Each test defines its own fail, which wait_for calls
# when it gives up.

# require_tools TOOL...: skips the test (status 77) unless every tool can be run.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# make_work_folder: a fresh folder in $work, removed at exit; a program whose process id the
# test has put in $pid is ended first. Call it after run_under_x_server, since exec skips the
# exit trap.
make_work_folder() {
    work=$(mktemp -d)
    pid=
    trap 'end_program; rm -rf "$work"' EXIT
}

program_ended() { ! kill -0 "$pid" 2>/dev/null || [ "$(ps -o stat= -p "$pid")" = Z ]; }

# settled_or_ended: the program in $pid has loaded its window system's plugin, which it does
# only once it has settled in the folder it plays in, or it has ended.
settled_or_ended() { grep -q '/platforms/libq' "/proc/$pid/maps" 2>/dev/null || program_ended; }

end_program() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
}

# How long a wait gives its condition, in seconds: far longer than anything the tests wait
# for takes on a loaded machine, so that only a condition that never comes fails a test.
# Waits poll their condition and end as soon as it holds, so this costs nothing when all goes
# well; KRYOLANA_TEST_PATIENCE changes it.
patience=${KRYOLANA_TEST_PATIENCE:-120}

# poll_for COMMAND...: polls COMMAND until it succeeds; fails when patience runs out.
poll_for() {
    local deadline=$((SECONDS + patience))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# wait_for DESCRIPTION COMMAND...: polls COMMAND until it succeeds, or fails the test.
wait_for() {
    local what=$1
    shift
    poll_for "$@" || fail "gave up waiting for $what"
}

# ---- the window under a virtual X server -------------------------------------------------

# Where ui/unit1.ui lays the window out, in client-area pixels: the field's top-left corner
# and side, and the middle of each button and box the tests use.
field_left=168
field_top=32
field_size=400
new_game_button=(96 71)
chose_level_button=(76 104)
level_box=(132 104)
exit_button=(96 169)

# run_under_x_server "$0" "$@": runs the calling script again inside a virtual X server of
# its own, unless it already runs in one; the Qt platform is then the X server's.
run_under_x_server() {
    if [ -z "${KRYOLANA_UNDER_X_SERVER:-}" ]; then
        exec env KRYOLANA_UNDER_X_SERVER=1 \
            bash "$(dirname "${BASH_SOURCE[0]}")/with_x_server.sh" bash "$@"
    fi
    unset QT_QPA_PLATFORM
}

# Every window titled Kryolana that shows: the main window and any open box. The main window
# playing another set than the game's own is titled "Kryolana - " and the set's name.
kryolana_windows() {
    xdotool search --onlyvisible --name '^Kryolana( - .*)?$' 2>/dev/null || true
}

# window_found: a window titled Kryolana shows; sets win to it.
window_found() {
    win=$(kryolana_windows | head -n 1)
    [ -n "$win" ]
}

windows_shown() { kryolana_windows | wc -l; }
box_open() { [ "$(windows_shown)" -ge 2 ]; }
no_box_open() { [ "$(windows_shown)" -eq 1 ]; }

# find_client_corner: sets left and top to where window win's client area begins on the
# screen.
find_client_corner() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    left=$X
    top=$Y
}


# take_screenshot: saves the whole screen in $work/screen.png.
take_screenshot() {
    import -window root "$work/screen.png" 2>/dev/null
}

# shot_colour X Y: the colour (rrggbb) at client-area point (X, Y) in the last screenshot.
shot_colour() {
    convert "$work/screen.png" -format "%[hex:u.p{$((left + $1)),$((top + $2))}]" info: |
        tr 'A-F' 'a-f'
}

# screen_colour X Y: the colour (rrggbb) at client-area point (X, Y), from a fresh screenshot.
screen_colour() {
    take_screenshot
    shot_colour "$1" "$2"
}

# field_shows X Y RRGGBB: the field's pixel (X, Y) has that colour now.
field_shows() {
    [ "$(screen_colour $((field_left + $1)) $((field_top + $2)))" = "$3" ]
}

# field_shows_any RRGGBB X Y [X Y]...: one of the field's points has that colour now. Food
# lies wherever chance puts it, and a piece of it hides the level's background wherever it
# lands, for good: a check of a level with food looks at points that no one piece (20 by
# 20 pixels) covers together, 30 pixels or more apart.
field_shows_any() {
    local colour=$1
    shift
    take_screenshot
    while [ $# -ge 2 ]; do
        [ "$(shot_colour $((field_left + $1)) $((field_top + $2)))" = "$colour" ] && return 0
        shift 2
    done
    return 1
}

# click_at X Y: moves the pointer to client-area point (X, Y) and clicks there.
click_at() {
    xdotool mousemove "$((left + $1))" "$((top + $2))" click 1
}

# Sweeps the pointer over the whole field in rows, close enough to touch every food item.
sweep_field() {
    local moves=() x y
    for ((y = 0; y <= field_size - 20; y += 20)); do
        for ((x = 0; x <= field_size - 20; x += 20)); do
            moves+=(mousemove "$((left + field_left + x))" "$((top + field_top + y))" sleep 0.01)
        done
    done
    xdotool "${moves[@]}"
}

# Closes the open box with the keyboard.
close_box_with_enter() {
    local box
    box=$(kryolana_windows | grep -v "^$win\$" | head -n 1)
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for "the box to close" no_box_open
}

# Clicks Exit and checks that the program ends by itself, successfully.
exit_program() {
    click_at "${exit_button[@]}"
    wait_for "the program to end" program_ended
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
