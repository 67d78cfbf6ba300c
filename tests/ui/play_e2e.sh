#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server plays a small level set through: a new game, the
# countdown, the pointer swept over the field until each level is cleared, the boxes closed
# with the keyboard, the final message over the intro, the name typed for the high scores and
# the table closed; then a level whose enemy waits on the player's start takes every life and
# the intro returns.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

intro=204080
one=408020
two=804040
nine=802020
countdown=ffff00

start_program play
wait_for "the intro" field_shows 300 50 "$intro"

click_at "${new_game_button[@]}"
wait_for "level 1's countdown" field_shows 190 190 "$countdown"
wait_for "the end of the countdown" field_shows_any "$one" 185 185 215 185
for attempt in 1 2 3; do
    box_open && break
    sweep_field
done
wait_for "Level Completed!!!" box_open
field_shows 300 50 "$one" || fail "level 1 left the field before the box was closed"
close_box_with_enter

# Level 2 is stored as level2.txt; the game asks for Level2.txt.
wait_for "level 2's countdown" field_shows 190 190 "$countdown"
wait_for "level 2 in play" field_shows_any "$two" 185 185 215 185
for attempt in 1 2 3; do
    box_open && break
    sweep_field
done
wait_for "the final message" box_open
wait_for "the intro behind the final message" field_shows 300 50 "$intro"

# The game began with New Game and ends with points: once the message is closed, the name is
# asked, the entry is stored in the user's data folder and the table shows until Escape.
final=$(kryolana_windows | grep -v "^$win\$" | head -n 1)
xdotool windowfocus --sync "$final"
xdotool key Return
name_box_found() {
    name_box=$(kryolana_windows | grep -v -e "^$win\$" -e "^$final\$" | head -n 1)
    [ -n "$name_box" ]
}
wait_for "the name box" name_box_found
xdotool windowfocus --sync "$name_box"
xdotool key ctrl+a
xdotool type "Ada Tester"
xdotool key Return
table_found() { table=$(xdotool search --onlyvisible --name '^High Scores$' | head -n 1) && [ -n "$table" ]; }
wait_for "the high-score table" table_found
grep -q "$(printf 'entry\t14\t2\t300\t')[0-9-]*$(printf '\t')Ada Tester\$" "$XDG_DATA_HOME"/kryolana/scores-*.txt ||
    fail "the entry is not in the user's data folder"
xdotool windowfocus --sync "$table"
xdotool key Escape
wait_for "the table to close" eval '! table_found && no_box_open'

# Level 9: the enemy sits on the player's start, so every life goes once the countdown ends.
click_at "${level_box[@]}"
xdotool key ctrl+a type 9
click_at "${chose_level_button[@]}"
wait_for "level 9" field_shows_any "$nine" 300 50 60 340
wait_for "game over and the intro" field_shows 300 50 "$intro"
no_box_open || fail "a box opened at game over"

exit_program
echo "passed"
