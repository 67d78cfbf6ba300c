#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under a virtual X server: it opens on the intro, the player follows the
# pointer over the field, the intro's enemy flies, and Exit ends the program.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

start_program window
[ "$left" -eq 241 ] && [ "$top" -eq 130 ] || fail "window at $left,$top"

intro=204080
player=ff0000
wait_for "the intro's background on the field" field_shows 300 50 "$intro"

# The player's 20 by 20 sprite goes where the pointer is.
xdotool mousemove "$((left + field_left + 100))" "$((top + field_top + 100))"
wait_for "the player under the pointer" field_shows 110 110 "$player"
field_shows 300 50 "$intro" || fail "the background moved"

# The enemy starts at (20, 300) and flies right one pixel a tick: its old place clears.
wait_for "the intro's enemy to fly on" field_shows 25 310 "$intro"

# Outside the field the window shows its grey button face.
face=$(screen_colour 10 420)
[ "${face:0:2}" = "${face:2:2}" ] && [ "${face:2:2}" = "${face:4:2}" ] || fail "background $face"

exit_program
echo "passed"
