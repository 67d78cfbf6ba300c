#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The level editor, whole, under a virtual X server, with the game's icon: a new level file in
# a folder of pictures, two enemies added by clicks on the field, the speed typed, undone and
# redone with the focus in its box, one enemy turned by dragging its handle, saved with
# Ctrl+S; the check accepts the file, which holds what was placed; F5 starts the game on that
# level, which shows the enemies where they were placed.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
require_tools xprop

enemy=0000ff
editor_title='Kryolana level editor$'

mkdir "$work/files"
(cd "$work/files" && "$maker" window)
(cd "$work/files" && exec "$program" --edit level1.txt) &
pid=$!
editor_found() {
    win=$(xdotool search --onlyvisible --name "$editor_title" 2>/dev/null | head -n 1)
    [ -n "$win" ]
}
wait_for "the editor's window" editor_found
xdotool windowfocus --sync "$win"
title() { xdotool getwindowname "$win"; }
[ "$(title)" = "level1.txt* - Kryolana level editor" ] || fail "title $(title)"
# The editor's window carries the game's icon, as the game's own does.
icon=$(xprop -id "$win" _NET_WM_ICON) # whole: a reader that stops early would break the pipe
[[ "$icon" == "_NET_WM_ICON(CARDINAL) = "* ]] || fail "the editor's window has no icon: $icon"

# The field is the 400 by 400 patch of the level's background (204080) on the window's left;
# the background's small picture in its box stands further right.
field_found() {
    take_screenshot
    eval "$(xdotool getwindowgeometry --shell "$win")"
    local box
    box=$(convert "$work/screen.png" -crop "450x${HEIGHT}+${X}+${Y}" +repage \
        -fill black +opaque '#204080' -fill white -opaque '#204080' -format '%@' info:)
    [ "${box%%+*}" = "400x400" ] || return 1
    box=${box#*+}
    fx=$((X + ${box%+*}))
    fy=$((Y + ${box#*+}))
}
wait_for "the field" field_found

# field_at X Y: the field's pixel (X, Y) on the screen.
field_at() { echo "$((fx + $1)) $((fy + $2))"; }

# The first enemy, its speed typed as 0 so that it waits where it was put.
xdotool mousemove $(field_at 100 80) click 1
xdotool key alt+s ctrl+a type 0
xdotool key Return
# Undo and redo are the level's while the number box has the focus: two steps back take the
# enemy away (a box's own undo of its text never could), two forward bring it back.
xdotool key ctrl+z ctrl+z ctrl+s
saved() { [ "$(title)" = "level1.txt - Kryolana level editor" ]; }
wait_for "the level to be saved without its enemy" saved
[ "$(sed -n 6p "$work/files/level1.txt")" = 0 ] ||
    fail "undo in the speed box left $(sed -n 6p "$work/files/level1.txt") enemies"
xdotool key ctrl+shift+z ctrl+shift+z
# The second takes the first one's heading and speed; its handle stands 40 pixels from its
# centre along heading 135, and is dragged round to 45.
xdotool mousemove $(field_at 300 300) click 1
xdotool mousemove $(field_at 328 328) mousedown 1 \
    mousemove $(field_at 335 320) mousemove $(field_at 340 262) mousemove $(field_at 340 260) \
    mouseup 1
xdotool key ctrl+s
wait_for "the level to be saved" saved

expected="intro.bmp
8
food.bmp
player.bmp
enemy.bmp
2
90 70 135 0
290 290 45 0"
[ "$(cat "$work/files/level1.txt")" = "$expected" ] ||
    fail "level1.txt holds
$(cat "$work/files/level1.txt")"
check=$(cd "$work/files" && env -u DISPLAY "$program" --check level1.txt) ||
    fail "the check failed: $check"
[ "$(head -n 1 <<<"$check")" = "level1.txt: OK" ] || fail "the check says $check"

# F5: the game, in a window of its own, on this level; its enemies wait where they were put.
# The food lies where chance puts it, over the enemies, so each enemy is looked for at nine
# points of its picture, and the background at five places.
# enemy_at X Y: the enemy's picture of 20 by 20 shows with its top-left corner at (X, Y).
enemy_at() {
    local points=() dx dy
    for dx in 2 10 17; do
        for dy in 2 10 17; do
            points+=($(($1 + dx)) $(($2 + dy)))
        done
    done
    field_shows_any "$enemy" "${points[@]}"
}
editor=$win
xdotool key F5
wait_for "the game's window" window_found
game_pid=$(xdotool getwindowpid "$win")
find_client_corner
wait_for "the first enemy in the game" enemy_at 90 70
enemy_at 290 290 || fail "the second enemy is not where it was placed"
field_shows_any 204080 300 50 50 350 350 150 150 380 30 200 ||
    fail "the level's background is not shown"
kill "$game_pid"

# The editor closes with Ctrl+Q, nothing unsaved.
xdotool windowfocus --sync "$editor"
xdotool key ctrl+q
wait_for "the editor to close" program_ended
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the editor ended with status $status"
echo "passed"
