#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server answers its keys: Ctrl+N starts level 1, P pauses
# and goes on, also from the level box, which takes numbers only, as the Pause key does, M
# turns the sound off and the setting is kept, F1 opens the help and Escape closes it, and
# Ctrl+Q ends the program.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

intro=204080
one=408020
countdown=ffff00

# The pause note's dark band darkens the level's background beside its text.
note_shows() {
    local colour
    colour=$(screen_colour $((field_left + 5)) $((field_top + 200)))
    [ $((16#${colour:0:2})) -lt 48 ] && [ $((16#${colour:2:2})) -lt 48 ] && [ $((16#${colour:4:2})) -lt 48 ]
}
# Under a bare X server nothing gives the window the keyboard by itself.
keys() {
    xdotool windowfocus --sync "$win"
    xdotool key "$@"
}
help_open() { xdotool search --onlyvisible --name '^Kryolana Help$' >/dev/null 2>&1; }
sound_off_kept() { grep -qx 'sound=false' "$XDG_CONFIG_HOME/kryolana/kryolana.conf" 2>/dev/null; }

start_program play
wait_for "the intro" field_shows 300 50 "$intro"

keys ctrl+n
wait_for "level 1's countdown" field_shows 190 190 "$countdown"
wait_for "level 1 in play" field_shows_any "$one" 185 185 215 185

keys p
wait_for "the pause note" note_shows
keys p
wait_for "the note to go" field_shows_any "$one" 5 200 45 200

# In the level box, which takes only numbers, P is the key all the same; so is Pause.
click_at "${level_box[@]}"
keys p
wait_for "the pause note from the level box" note_shows
keys Pause
wait_for "the note to go after Pause" field_shows_any "$one" 5 200 45 200
keys Pause
wait_for "the pause note after Pause" note_shows
keys p
wait_for "the note to go after P" field_shows_any "$one" 5 200 45 200
# The lives box, which the game writes, takes no letters: P is the key there too.
click_at 640 32
keys p
wait_for "the pause note from the lives box" note_shows
keys p
wait_for "the note to go after P in the lives box" field_shows_any "$one" 5 200 45 200

click_at "${new_game_button[@]}" # the focus leaves the box
keys m
wait_for "the sound setting to be kept" sound_off_kept

keys F1
wait_for "the help" help_open
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Kryolana Help$' | head -n 1)"
xdotool key Escape
wait_for "the help to close" eval '! help_open'

keys ctrl+q
wait_for "the program to end" program_ended
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "passed"
