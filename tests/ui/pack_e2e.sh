#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A set shared as one file: packed from its folder, checked as a pack, and then played from
# the pack alone, with the folder gone, through its first level into its second.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

intro=204080
one=408020
two=804040
countdown=ffff00
pack="$work/play.kryolana"

# Packs the folder and checks the pack, then empties the folder: the game has only the pack.
pack_and_clear() {
    "$program" --pack . "$pack" >"$work/pack.log" 2>&1 ||
        fail "--pack: $(cat "$work/pack.log")"
    grep -q "play.kryolana: 2 levels and 1[0-9] files packed" "$work/pack.log" ||
        fail "--pack said: $(cat "$work/pack.log")"
    "$program" --check "$pack" >"$work/check.log" 2>&1 || fail "--check: $(cat "$work/check.log")"
    tail -n 1 "$work/check.log" | grep -q ": 2 levels playable of 2 in a game, 0 errors, " ||
        fail "--check said: $(cat "$work/check.log")"
    rm -f ./*
}

program_arguments=("$pack")
start_program play pack_and_clear
[ -z "$(ls "$work/files")" ] || fail "the folder of levels is still there"
wait_for "the intro from the pack" field_shows 300 50 "$intro"

click_at "${new_game_button[@]}"
wait_for "level 1's countdown" field_shows 190 190 "$countdown"
wait_for "the end of the countdown" field_shows_any "$one" 185 185 215 185
for attempt in 1 2 3; do
    box_open && break
    sweep_field
done
wait_for "Level Completed!!!" box_open
close_box_with_enter
wait_for "level 2 from the pack" field_shows_any "$two" 185 185 215 185

exit_program
echo "passed"
