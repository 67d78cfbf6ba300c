#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server with a window manager pauses while the player is
# away: in level 1, another program's window is made the active one; the field stops changing
# and shows the pause note; a click on the field goes on and the enemies move again. A box
# of the game's own, closed, leaves the game running.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"
require_tools openbox xmessage xwininfo

one=408020

# A window manager gives and takes the activation, as on a desktop. Both it and the other
# program go at exit with the rest.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
away=
trap 'end_program; kill $wm $away 2>/dev/null || true; rm -rf "$work"' EXIT

# The window manager frames and places the window a moment after it shows; xwininfo, unlike
# xdotool under a frame, gives the client area's corner on the screen.
client_corner() {
    xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        END { print x, y }'
}
placed() {
    xwininfo -id "$win" -tree | grep 'Parent window id' | grep -qv '(the root window)' &&
        [ "$(client_corner)" = "$(sleep 0.2; client_corner)" ]
}

# The field's pixels as one checksum.
field_sum() {
    take_screenshot
    convert "$work/screen.png" -crop "${field_size}x$field_size+$((left + field_left))+$((top + field_top))" \
        +repage rgb:- | md5sum
}
field_differs_from() { [ "$(field_sum)" != "$1" ]; }

# The pause note's dark band darkens the level's background beside its text, across the whole
# field: at its left or right end, whichever no food lies under.
dark_at() {
    local colour
    colour=$(shot_colour $((field_left + $1)) $((field_top + $2)))
    [ $((16#${colour:0:2})) -lt 48 ] && [ $((16#${colour:2:2})) -lt 48 ] && [ $((16#${colour:4:2})) -lt 48 ]
}
note_shows() {
    take_screenshot
    dark_at 5 200 || dark_at 395 200
}

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

start_program play
# Level 1 here has enemies that fly along the top and the bottom, clear of the player.
printf 'one.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n20 40 90 3\n20 340 90 2\n' \
    >"$work/files/level1.txt"
wait_for "the window manager's frame" placed
read -r left top < <(client_corner)
xdotool windowactivate --sync "$win"
wait_for "the intro" field_shows 300 50 204080

click_at "${new_game_button[@]}"
wait_for "level 1 in play" field_shows_any "$one" 185 185 215 185
wait_for "the enemies to move" field_differs_from "$(field_sum)"

# Another program's window becomes the active one.
xmessage -name away "Somewhere else" &
away=$!
other_found() { other=$(xdotool search --onlyvisible --name '^away$' 2>/dev/null | head -n 1) && [ -n "$other" ]; }
wait_for "the other window" other_found
xdotool windowactivate --sync "$other"
wait_for "the other window to be active" active_is "$other"
wait_for "the pause note" note_shows
paused=$(field_sum)
for look in 1 2 3 4 5; do
    [ "$(field_sum)" = "$paused" ] || fail "the field changed while paused (look $look)"
done

# A click on the field goes on: the note goes and the enemies fly again.
click_at $((field_left + 300)) $((field_top + 200))
wait_for "the note to go" field_shows_any "$one" 5 200 395 200
wait_for "the enemies to move again" field_differs_from "$(field_sum)"

# The game's own box takes the activation from the window but leaves the game running: a
# threshold that is no number fails the next move over the field, and the enemies fly on
# behind the error box.
click_at 132 136 # into Difficulty
xdotool key ctrl+a type x
xdotool mousemove "$((left + field_left + 300))" "$((top + field_top + 120))"
wait_for "the error box" box_open
wait_for "the box to be active" eval '! active_is "$win"'
wait_for "the enemies to fly behind the box" field_differs_from "$(field_sum)"
note_shows && fail "the game's own box paused it"
close_box_with_enter
wait_for "the enemies to fly after the box" field_differs_from "$(field_sum)"
note_shows && fail "closing the box paused the game"

exit_program
echo "passed"
