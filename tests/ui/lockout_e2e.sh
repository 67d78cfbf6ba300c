#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server never locks the player out, whatever its files
# hold. Each damage below shows an error box at once, on the screen and clear of the field;
# OK (Enter) closes it and the game goes on: New Game plays level 1 and Exit ends the program
# with status 0. The damage: an enemy whose speed fails every game tick, in level 1 and in
# the intro at program start; level1.txt endless, a named pipe nobody writes to, or a
# picture name of a megabyte; level0.txt a named pipe; and a threshold that is no number,
# which fails every move over the field.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

intro=204080
one=408020
megabyte=1048576
difficulty_box=(132 136)
# Resident memory a box may cost, in kB; a reader that kept an endless file would pass it.
memory_allowance=102400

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

# box_found: a box shows; sets box to it. At program start a box may show before the main
# window does.
box_found() {
    local id
    for id in $(kryolana_windows); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$X" -ne 241 ] || [ "$Y" -ne 130 ]; then
            box=$id
            return 0
        fi
    done
    return 1
}

# The open box lies wholly beside, below or above the field.
box_clear_of_field() {
    local screen_left=$((left + field_left)) screen_top=$((top + field_top))
    eval "$(xdotool getwindowgeometry --shell "$box")"
    [ $((X + WIDTH)) -le "$screen_left" ] || [ "$X" -ge $((screen_left + field_size)) ] ||
        [ $((Y + HEIGHT)) -le "$screen_top" ] || [ "$Y" -ge $((screen_top + field_size)) ]
}

# The open box lies wholly on the screen, and its OK button with it.
box_on_screen() {
    local screen_width screen_height
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] &&
        [ $((X + WIDTH)) -le "$screen_width" ] && [ $((Y + HEIGHT)) -le "$screen_height" ]
}

# The tests cannot read a box's text, but they can compare boxes: box_reads MESSAGE checks
# that the open box looks like every box before it said to read MESSAGE, and unlike those
# said to read another.
declare -A looks
box_reads() {
    local message=$1 other
    if [ -n "${looks[$message]:-}" ]; then
        wait_for "the box to read \"$message\" as before" box_looks "${looks[$message]}"
    else
        look=
        wait_for "the box to be painted" box_painted
        looks[$message]=$look
    fi
    for other in "${!looks[@]}"; do
        [ "$other" = "$message" ] || [ "${looks[$other]}" != "$look" ] ||
            fail "the box meant to read \"$message\" reads \"$other\""
    done
}

# look_at_box: sets look to a digest of the open box's pixels, kept in $work/box.png.
look_at_box() {
    import -window "$box" "$work/box.png"
    look=$(convert "$work/box.png" rgb:- | md5sum)
}

box_looks() {
    look_at_box
    [ "$look" = "$1" ]
}

# Two looks in a row agree, and show more than a blank window: the box is painted.
box_painted() {
    local previous=$look
    look_at_box
    [ "$look" = "$previous" ] && [ "$(identify -format %k "$work/box.png")" -gt 2 ]
}

box_closed() { ! kryolana_windows | grep -x "$box" >/dev/null; }

# Closes the open box with Enter, the main window shown or not.
close_box() {
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for "the box to close" box_closed
}

pointer_off_field() {
    eval "$(xdotool getmouselocation --shell)"
    local x=$((X - left - field_left)) y=$((Y - top - field_top))
    [ "$x" -lt 0 ] || [ "$x" -ge "$field_size" ] || [ "$y" -lt 0 ] || [ "$y" -ge "$field_size" ]
}

now_us() { echo "${EPOCHREALTIME//[.,]/}"; }

# Ways to damage the test files, each run in the program's folder.
named_pipe() { rm "$1" && mkfifo "$1"; }
endless_link() { rm level1.txt && ln -s /dev/zero level1.txt; }
# A regular file of a gigabyte of zero bytes, without one line end.
sparse_file() { rm level1.txt && truncate -s 1G level1.txt; }
# picture_named NAME: level 1's background picture is called NAME.
picture_named() { printf '%s\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n0\n' "$1" >level1.txt; }
# letters CHARACTER COUNT: the character COUNT times.
letters() { head -c "$2" /dev/zero | tr '\0' "$1"; }

# An enemy in level 1 whose speed fails every game tick shows its box once.
start_program lockout
wait_for "the main window" find_main_window
wait_for "the intro" field_shows 300 50 "$intro"
click_at "${new_game_button[@]}"
wait_for "the error box of level 1" box_found
box_clear_of_field || fail "the error box lies over the field"
box_reads "Range check error."
close_box_with_enter
wait_for "level 1 on the field" field_shows_any "$one" 300 50 60 340
no_box_open || fail "the error box came back"
exit_program

# damaged_level_one MESSAGE WHAT DAMAGE...: New Game over a level1.txt damaged by DAMAGE
# shows its box at once, reading MESSAGE, at little cost in memory; once level1.txt is mended
# New Game plays it.
damaged_level_one() {
    local message=$1 what=$2 before after clicked opened
    shift 2
    rm -rf "$work/files"
    start_program damage "$@"
    wait_for "the main window" find_main_window
    wait_for "the intro" field_shows 300 50 "$intro"
    before=$(resident_kb)
    clicked=$(now_us)
    click_at "${new_game_button[@]}"
    wait_for "the error box of $what" box_found
    opened=$(now_us)
    box_on_screen || fail "the error box of $what runs off the screen"
    box_clear_of_field || fail "the error box of $what lies over the field"
    box_reads "$message"
    close_box_with_enter
    after=$(resident_kb)
    echo "$what: the box opened in $(((opened - clicked) / 1000)) ms;" \
        "resident memory $before kB before, $after kB after"
    [ $((after - before)) -le "$memory_allowance" ] ||
        fail "$what took $((after - before)) kB of memory"
    (cd "$work/files" && rm level1.txt && "$maker" damage)
    click_at "${new_game_button[@]}"
    wait_for "level 1 on the field after $what" field_shows_any "$one" 300 50 60 340
    no_box_open || fail "a box opened in the mended level 1 after $what"
    exit_program
}

denied="File access denied."
too_long="Level file line too long: at most 65536 characters."
damaged_level_one "$denied" "level1.txt linked to /dev/zero" endless_link
damaged_level_one "$too_long" "a gigabyte of zeros in level1.txt" sparse_file
damaged_level_one "$denied" "level1.txt a named pipe" named_pipe level1.txt
damaged_level_one "$too_long" "a picture name of a megabyte" picture_named "$(letters a $megabyte)"
damaged_level_one "$too_long" "a megabyte of blanks after a picture name" \
    picture_named "one.bmp$(letters ' ' $megabyte)"
damaged_level_one "Cannot open file bbb...bbb.bmp." \
    "a missing picture named by a line near the longest" picture_named "$(letters b 65000).bmp"

# damaged_start MESSAGE WHAT SET [DAMAGE...]: the program starts over a damaged intro; its box
# shows, reading MESSAGE; OK closes it, the main window shows and New Game plays level 1, an
# ordinary one.
damaged_start() {
    local message=$1 what=$2
    shift 2
    rm -rf "$work/files"
    start_program "$@"
    wait_for "the error box of $what" box_found
    box_on_screen || fail "the error box of $what runs off the screen"
    # A box that opens before the main window shows has no field to keep clear of.
    if find_main_window; then
        box_clear_of_field || fail "the error box of $what lies over the field"
    fi
    box_reads "$message"
    close_box
    wait_for "the main window after $what" find_main_window
    no_box_open || fail "the error box of $what came back"
    click_at "${new_game_button[@]}"
    wait_for "level 1 on the field after $what" field_shows_any "$one" 300 50 60 340
    no_box_open || fail "a box opened in level 1 after $what"
    exit_program
}

damaged_start "Range check error." "an intro enemy whose speed fails every game tick" \
    intro-lockout
damaged_start "$denied" "level0.txt a named pipe" damage named_pipe level0.txt

# A threshold that is no number fails every move over the field, each with its box. The box
# keeps clear of the field, so the pointer on its way there moves nothing behind the box,
# and once OK closes it the pointer is off the field.
rm -rf "$work/files"
start_program damage
wait_for "the main window" find_main_window
wait_for "the intro" field_shows 300 50 "$intro"
click_at "${difficulty_box[@]}"
xdotool key ctrl+a type abc
for spot in "300 120" "40 380"; do
    read -r x y <<<"$spot"
    xdotool mousemove "$((left + field_left + x))" "$((top + field_top + y))"
    wait_for "the error box of a move to $spot" box_found
    box_on_screen || fail "the error box of a move to $spot runs off the screen"
    box_clear_of_field || fail "the error box of a move to $spot lies over the field"
    box_reads "'abc' is not a valid integer value."
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove "$((left + field_left + x))" "$((top + field_top + field_size - 1))" \
        mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))"
    [ "$(windows_shown)" -eq 2 ] || fail "a second box opened on the way to the box"
    close_box_with_enter
    pointer_off_field || fail "the pointer is on the field after the box of a move to $spot"
    no_box_open || fail "the error box of a move to $spot came back"
done
click_at "${difficulty_box[@]}"
xdotool key ctrl+a type 300
click_at "${new_game_button[@]}"
wait_for "level 1 on the field" field_shows_any "$one" 300 50 60 340
xdotool mousemove "$((left + field_left + 300))" "$((top + field_top + 120))"
no_box_open || fail "a move over the field failed with a threshold of 300"
exit_program
echo "passed"
