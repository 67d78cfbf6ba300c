#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server never locks the player out. An enemy whose speed
# fails every game tick shows its error box once, clear of the field; after OK the buttons
# work and Exit ends the program. First in level 1 after New Game, then in the intro at
# program start.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

intro=204080
one=408020

# The main window is the one at 241,130, where the program puts it; a box goes elsewhere.
find_main_window() {
    local id
    for id in $(kryolana_windows); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$X" -eq 241 ] && [ "$Y" -eq 130 ]; then
            win=$id left=$X top=$Y
            return 0
        fi
    done
    return 1
}

# The open box lies wholly beside, below or above the field.
box_clear_of_field() {
    local box screen_left=$((left + field_left)) screen_top=$((top + field_top))
    box=$(kryolana_windows | grep -v "^$win\$" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    [ $((X + WIDTH)) -le "$screen_left" ] || [ "$X" -ge $((screen_left + field_size)) ] ||
        [ $((Y + HEIGHT)) -le "$screen_top" ] || [ "$Y" -ge $((screen_top + field_size)) ]
}

start_program lockout
wait_for 20 "the main window" find_main_window
wait_for 20 "the intro" field_shows 300 50 "$intro"
click_at "${new_game_button[@]}"
wait_for 20 "the error box of level 1" box_open
box_clear_of_field || fail "the error box lies over the field"
close_box_with_enter
wait_for 20 "level 1 on the field" field_shows 300 50 "$one"
no_box_open || fail "the error box came back"
exit_program

rm -rf "$work/files"
start_program intro-lockout
wait_for 20 "the main window" find_main_window
wait_for 20 "the error box of the intro" box_open
box_clear_of_field || fail "the error box lies over the field"
close_box_with_enter
click_at "${new_game_button[@]}" # level 1 is an ordinary level here
wait_for 20 "level 1 on the field" field_shows 300 50 "$one"
no_box_open || fail "a box opened in level 1"
exit_program
echo "passed"
