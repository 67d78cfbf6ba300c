#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a player and a level author use it: --help, --version and --check
# answer without a display, a folder of levels is checked before any window opens, and the
# game plays in the folder given, relative to where it was started. Each case gives the exact
# output and exit status.
# Arguments: the program, the game's data folder. The version comes in the environment.
set -euo pipefail
program=$1
data=$2

source "$(dirname "$0")/../../tests/support/shell_lib.sh"

make_work_folder
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# le NUMBER: the number as four bytes, least significant first.
le() {
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) \
        $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"
}

# bmp WIDTH HEIGHT COLOUR...: a 24-bit Windows bitmap on stdout; the colours (rrggbb) are
# the pixels row by row, top row first.
bmp() {
    local width=$1 height=$2
    shift 2
    local pixels=("$@") stride=$(((width * 3 + 3) / 4 * 4)) y x colour
    printf 'BM'
    le $((54 + stride * height)); le 0; le 54; le 40; le "$width"; le "$height"
    printf '\x01\x00\x18\x00'
    le 0; le $((stride * height)); le 2835; le 2835; le 0; le 0
    for ((y = height - 1; y >= 0; y--)); do
        for ((x = 0; x < width; x++)); do
            colour=${pixels[y * width + x]}
            printf "\\x${colour:4:2}\\x${colour:2:2}\\x${colour:0:2}"
        done
        for ((x = width * 3; x < stride; x++)); do printf '\x00'; done
    done
}

# The author's folder: the game's pictures, and levels of their own beside them.
levels="$work/my levels"
mkdir "$levels" "$work/elsewhere" "$work/no levels"
cp "$data"/*.bmp "$levels/"
cp "$levels/fish.bmp" "$levels/fish.bmp "
bmp 2 2 ff00ff ff00ff ff00ff ff00ff >"$levels/blank.bmp"
bmp 3 3 0000ff 0000ff 0000ff 0000ff 0000ff 0000ff ff00ff 0000ff 0000ff >"$levels/box.bmp"
level() { # level FILE LINE...: writes the level file FILE in the author's folder
    local file=$1
    shift
    printf '%s\n' "$@" >"$levels/$file"
}
level level0.txt floe.bmp 0 fish.bmp penguin.bmp snowball.bmp 1 "24 40 130 2"
level level1.txt floe.bmp 8 fish.bmp penguin.bmp snowball.bmp 2 "24 40 130 2" "330 150 250 2"
level level2.txt floe.bmp 8 fish.bmp penguin.bmp snowball.bmp 2 "24 40 90 2" "330 150 2x0 2"
level level3.txt floe.bmp -8 fish.bmp penguin.bmp snowball.bmp 0
level level4.txt floe.bmp 8 fish.bmp pinguin.bmp snowball.bmp 0
level levelx.txt floe.bmp 8 fish.bmp penguin.bmp snowball.bmp 0
level level5.txt penguin.bmp 8 "fish.bmp " blank.bmp box.bmp 5 \
    "24 40 90 2" "199 199 45 2" "300 40 -180 2" "40 300 135 99" "10 10 135 1"
level level6.txt floe.bmp 8 fish.bmp penguin.bmp snowball.bmp 3 "24 40 130 2" "330 150" \
    "40 150 250 2" "100 330 20 2" "" "300 300 45 1"
level level7.txt floe.bmp 8 fish.bmp penguin.bmp snowball.bmp 4 "24 40 130 2" "-20 380 20 2"
printf '\xef\xbb\xbffloe.bmp\n8\nfish.bmp\n' >"$levels/level11.txt"
level level13.txt "../my levels/floe.bmp" 8 fish.bmp penguin.bmp snowball.bmp 0
printf 'floe.bmp\n8\nfi\0sh.bmp \npenguin.bmp\nsnowball.bmp\n0\n' >"$levels/level12.txt"

# run ARGUMENTS...: runs the program with no display from the folder elsewhere, in the
# language named by language, as the user the array player names (no one: whoever runs the
# test); sets status, out and err.
player=()
language=en
run() {
    status=0
    (cd "$work/elsewhere" &&
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE="$language" \
            "${player[@]}" "$program" "$@") \
        >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# expect WHAT STATUS OUT ERR ARGUMENTS...: the case's exact status, standard output and error.
expect() {
    local what=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    run "$@"
    [ "$status" = "$want_status" ] || fail "$what: status $status, not $want_status"
    [ "$out" = "$want_out" ] || fail "$what: printed
$out
--- instead of
$want_out"
    [ "$err" = "$want_err" ] || fail "$what: said on standard error
$err
--- instead of
$want_err"
}

help="Usage: kryolana [options] [FOLDER | PACK | --check FILE... | --edit FILE | --play FILE | --pack FOLDER [PACK]]
Kryolana, a small arcade game: eat the food, dodge the ice.
kryolana plays the game's own levels; kryolana FOLDER plays the levels, pictures
and sounds in FOLDER, kryolana PACK those packed in PACK, a .kryolana file;
kryolana --check FILE... checks level files or folders;
kryolana --edit FILE edits one; kryolana --pack FOLDER [PACK] makes a pack.

Options:
  -h, --help     Displays help on commandline options.
  --help-all     Displays help including Qt specific options.
  -v, --version  Displays version information.
  --check        Check the level files FILE... the way the game loads them, and
                 play nothing: one line for each, OK or the error, then the
                 warnings. A FOLDER is checked as a whole set of levels, ending
                 with a summary.
  --edit         Edit the level FILE in the level editor; a new file starts
                 from the pictures in its folder.
  --play         Play the level FILE at once: the game plays the levels of
                 FILE's folder, starting with this one.
  --pack         Pack the set of levels in FOLDER into one file to share, PACK,
                 or FOLDER.kryolana beside it: its levels and exactly the
                 pictures and sounds they use, once the set is checked.

Arguments:
  FOLDER         A folder of levels to play, with level0.txt, or a pack of one."
version="kryolana $KRYOLANA_VERSION
Copyright 2026 The Kryolana developers
License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."
l=../"my levels"

expect "--help" 0 "$help" "" --help
expect "-h" 0 "$help" "" -h
expect "--version" 0 "$version" "" --version
expect "a missing folder" 2 "" "kryolana: nowhere: no such folder" nowhere
expect "a file for a folder" 2 "" "kryolana: $l/level1.txt: no such folder" "$l/level1.txt"
expect "a folder without level0.txt" 2 "" \
    "kryolana: ../no levels: no level0.txt here, so no levels to play" "../no levels"
expect "two folders" 2 "" "kryolana: one folder of levels at most" "$l" "$l"
expect "--check without files" 2 "" "kryolana: --check needs the level files or folders to check" --check
expect "--play of a missing level" 2 "" "kryolana: $l/level9.txt: no such level file" \
    --play "$l/level9.txt"
expect "--play of a level without a number" 2 "" \
    "kryolana: $l/levelx.txt: the game plays only levels named level<N>.txt, such as level11.txt" \
    --play "$l/levelx.txt"
printf 'floe.bmp\n0\nfish.bmp\npenguin.bmp\nsnowball.bmp\n0\n' >"$work/no levels/level1.txt"
no_intro="no level0.txt beside it: a folder of levels needs one, shown behind the title"
expect "--play without level0.txt" 2 "" "kryolana: ../no levels/level1.txt: $no_intro" \
    --play "../no levels/level1.txt"
expect "--edit with more" 2 "" "kryolana: --edit and --play take one level file and nothing else" \
    --edit "$l/level1.txt" "$l"
expect "--edit with --check" 2 "" "kryolana: --check goes with neither --edit nor --play" \
    --edit "$l/level1.txt" --check
expect "--edit of no name" 2 "" "kryolana: --edit and --play need the name of a level file" \
    --edit ""
# What would open a window says so when there is no display, rather than abort in Qt.
no_display="kryolana: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --check, --help and --version need none"
expect "a folder to play without a display" 2 "" "$no_display" "$l"
expect "--edit without a display" 2 "" "$no_display" --edit "$l/level1.txt"
expect "--play without a display" 2 "" "$no_display" --play "$l/level1.txt"
# A folder's name is shown as the check shows names: a line end or an escape cannot forge a line.
expect "a folder named with control characters" 2 "" \
    'kryolana: bad\x0AOK\x1B[2J: no such folder' $'bad\nOK\e[2J'
# Options the program does not know are refused before anything asks for a display; the
# window system's own, such as -platform, are left to it (see the games played below).
unknown="kryolana: Unknown option 'bogus'.
kryolana --help lists what it takes."
expect "an unknown option" 2 "" "$unknown" --bogus
expect "an unknown option beside --check" 2 "" "$unknown" --check "$l/level1.txt" --bogus
expect "an unknown option of one dash" 2 "" "$unknown" -bogus
expect "an unknown option beside the window system's" 2 "" "$unknown" -platform offscreen --bogus

# A Slovak reader gets the help and the refusals in Slovak.
language=sk
expect "--help in Slovak" 0 "Použitie: kryolana [voľby] [PRIEČINOK | BALÍK | --check SÚBOR... | --edit SÚBOR | --play SÚBOR | --pack PRIEČINOK [BALÍK]]
Kryolana, malá arkádová hra: zjedz jedlo, vyhni sa ľadu.
kryolana hrá levely hry; kryolana PRIEČINOK hrá levely, obrázky a zvuky
z priečinka PRIEČINOK, kryolana BALÍK tie zabalené v súbore BALÍK (.kryolana);
kryolana --check SÚBOR... skontroluje súbory levelov alebo priečinky;
kryolana --edit SÚBOR jeden upraví; kryolana --pack PRIEČINOK [BALÍK] vytvorí balík.

Voľby:
  -h, --help     Zobrazí pomocníka k voľbám príkazového riadka.
  --help-all     Zobrazí pomocníka aj s voľbami, ktoré patria Qt.
  -v, --version  Zobrazí informácie o verzii.
  --check        Skontroluje súbory levelov SÚBOR... tak, ako ich načítava hra,
                 a nič nehrá: pre každý jeden riadok, OK alebo chybu, potom
                 upozornenia. PRIEČINOK skontroluje ako celú sadu levelov a na
                 konci ju zhrnie.
  --edit         Otvorí level SÚBOR v editore levelov; nový súbor začne s
                 obrázkami zo svojho priečinka.
  --play         Hneď spustí level SÚBOR: hra hrá levely z priečinka súboru
                 SÚBOR, počnúc týmto.
  --pack         Zabalí sadu levelov z priečinka PRIEČINOK do jedného súboru na
                 zdieľanie, BALÍK, alebo PRIEČINOK.kryolana vedľa neho: jej
                 levely a presne tie obrázky a zvuky, ktoré používajú, keď je
                 sada skontrolovaná.

Argumenty:
  PRIEČINOK      Priečinok s levelmi na hranie, v ktorom je level0.txt, alebo
                 balík s nimi." "" --help
expect "a missing folder in Slovak" 2 "" "kryolana: nowhere: taký priečinok neexistuje" nowhere
expect "an unknown option in Slovak" 2 "" "kryolana: Neznáma voľba „bogus“.
Čo program prijíma, vypíše kryolana --help." --bogus
language=en

expect "a good level" 0 "$l/level1.txt: OK" "" --check "$l/level1.txt"
expect "a level found without regard to case" 0 "$l/LEVEL1.TXT: OK" "" --check "$l/LEVEL1.TXT"
expect "a missing level" 1 "$l/level9.txt: File not found." "" --check "$l/level9.txt"
expect "a level in a missing folder" 1 "nowhere/level1.txt: Invalid filename." "" \
    --check nowhere/level1.txt
expect "a number that is not one" 1 "$l/level2.txt:8: Invalid numeric input: \"2x0\"." "" \
    --check "$l/level2.txt"
expect "a negative count" 1 \
    "$l/level3.txt:2: Range check error: the food count is below 0; it must be from 0 to 10000." \
    "" --check "$l/level3.txt"
# A folder is checked as a set of levels: its levels, then a line that sums them up.
run --check "$l"
[ "$status" = 1 ] && [ -z "$err" ] &&
    [ "$(tail -n 1 <<<"$out")" = "$l: 4 levels playable of 7 in a game, 5 errors, 25 warnings" ] ||
    fail "a folder to check: status $status, printed $out $err"
expect "a device to check" 1 "/dev/null: is not a regular file, so not a level file" "" \
    --check /dev/null
expect "a picture out of the folder" 0 "$l/level13.txt: OK
$l/level13.txt:1: warning: the picture name \"../my levels/floe.bmp\" leads out of the level's folder: the levels will not play from another folder or on another computer" \
    "" --check "$l/level13.txt"
expect "a missing picture" 1 "$l/level4.txt:4: Cannot open file pinguin.bmp." "" \
    --check "$l/level4.txt"
expect "a name without a level number" 1 \
    "$l/levelx.txt: the name has no level number: the game finds its levels by names of the form level<N>.txt." \
    "" --check "$l/levelx.txt"
expect "every warning" 0 "$l/level5.txt: OK
$l/level5.txt:1: warning: the background is 28 by 32 pixels, not 400 by 400
$l/level5.txt:3: warning: the picture name \"fish.bmp\\x20\" has a blank at its start or end
$l/level5.txt:4: warning: the player's picture blank.bmp is all its transparent colour (its bottom-left pixel's): nothing of it shows
$l/level5.txt:5: warning: the enemy picture box.bmp shows as a box: its transparent colour (its bottom-left pixel's) is nowhere else on its border
$l/level5.txt:7: warning: enemy 1 flies straight (heading 90): it only ever goes back and forth along its row, bouncing between two edges of the field
$l/level5.txt:8: warning: enemy 2 starts on the player, who starts at 200,200
$l/level5.txt:9: warning: enemy 3 flies straight (heading -180): it only ever goes back and forth along its column, bouncing between two edges of the field
$l/level5.txt:10: warning: enemy 4 moves 99 pixels a tick, more than its picture's shorter side (3): it can pass through the player
$l/level5.txt:11: warning: enemy 5 reaches the player's start (200,200) 0.76 s into play, right after the countdown: a player who has not moved yet loses a life" \
    "" --check "$l/level5.txt"
expect "several files" 1 "$l/level1.txt: OK
$l/level2.txt:8: Invalid numeric input: \"2x0\".
$data/level1.txt: OK" "" --check "$l/level1.txt" "$l/level2.txt" "$data/level1.txt"

expect "enemy lines short of numbers or missing, text past them, an enemy off the field" 0 \
    "$l/level6.txt: OK
$l/level6.txt:8: warning: enemy 2's line holds 2 of its 4 numbers (X, Y, heading, speed): the game takes the rest from line 9 and skips what follows them there
$l/level6.txt:8: warning: enemy 2 moves 150 pixels a tick, more than its picture's shorter side (26): it can pass through the player
$l/level6.txt:12: warning: text after the 3 enemies that the count on line 6 asks for: the game never reads it
$l/level7.txt: OK
$l/level7.txt:6: warning: the enemy count is 4, but the file ends after 2 enemies: enemies 3 to 4 stand still at 0,0
$l/level7.txt:8: warning: enemy 2 starts at -20,380, not wholly on the field: its picture of 26 by 26 fits from 0 to 374 across and 0 to 374 down" \
    "" --check "$l/level6.txt" "$l/level7.txt"
expect "what cannot be seen" 1 "$l/level11.txt:1: Cannot open file \\xEF\\xBB\\xBFfloe.bmp.
$l/level11.txt:1: warning: the file starts with a UTF-8 byte order mark (\\xEF\\xBB\\xBF), which the game reads as part of the background picture's name: save the file without one
$l/level12.txt:3: Cannot open file fi\\x00sh.bmp\\x20." "" --check "$l/level11.txt" "$l/level12.txt"

# Every level starts with the countdown, so its pictures are wanted beside the level.
mkdir "$work/no countdown"
cp "$levels"/level1.txt "$levels"/{floe,fish,penguin,snowball,cas1,cas3}.bmp "$work/no countdown/"
expect "a folder without a countdown picture" 1 "../no countdown/level1.txt: the countdown picture cas2.bmp, drawn at the start of every level: Cannot open file cas2.bmp." \
    "" --check "../no countdown/level1.txt"
# The folder checked as a set says every gap in one run, and sums up.
silent() { printf '../no countdown: warning: no sound cue %s: the game is silent there\n' \
    ding.wav notify.wav chimes.wav chord.wav win.wav winner.wav; }
expect "a folder checked as a set" 1 "../no countdown: error: no level0.txt: the game shows it behind the title, so without it the set cannot start
../no countdown: error: the countdown picture cas2.bmp, drawn at the start of every level: Cannot open file cas2.bmp.
../no countdown/level1.txt: OK
$(silent)
../no countdown: 1 level playable of 1 in a game, 2 errors, 6 warnings" "" --check "../no countdown"

# The check needs no working folder: one deleted under it is no matter.
mkdir "$work/gone"
status=0
(cd "$work/gone" && rmdir "$work/gone" &&
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --check \
        "$levels/level1.txt" level1.txt) >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] && [ "$(cat "$work/out")" = "$levels/level1.txt: OK
level1.txt: File not found." ] && [ ! -s "$work/err" ] ||
    fail "a deleted working folder: status $status, printed $(cat "$work/out" "$work/err")"

# The check writes nothing: the author's folder is as it was.
before=$(cd "$levels" && ls -la --time-style=full-iso | sort)
run --check "$l"/level*.txt
[ "$(cd "$levels" && ls -la --time-style=full-iso | sort)" = "$before" ] ||
    fail "the check changed the folder of levels"

# The game plays the folder given, relative to the folder it was started in, and leaves
# the working folder where it was: the folder is a set of levels, not a place to move to.
started_in() { [ "$(realpath "/proc/$pid/cwd" 2>/dev/null)" = "$(realpath "$1")" ]; }
play() { # play ARGUMENTS...: starts the game offscreen; checks it runs, still where started
    (cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen exec "$program" "$@") \
        >"$work/play.log" 2>&1 &
    pid=$!
    wait_for "kryolana $*: the window's application" settled_or_ended
    if ! started_in "$work/elsewhere"; then
        fail "kryolana $*: runs in $(realpath "/proc/$pid/cwd" 2>&1): $(cat "$work/play.log")"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}
play "$l"
play
play -platform offscreen "$l"

# A folder named in bytes that are not UTF-8 is found by those bytes, to play and to check.
latin1=$'caf\xe9'
mkdir "$work/$latin1"
cp "$levels"/*.bmp "$levels/level0.txt" "$levels/level1.txt" "$work/$latin1/"
play "../$latin1"
# The check shows a byte that is not UTF-8 escaped, as it shows whatever cannot be seen.
expect "a level in a folder named in Latin-1" 0 '../caf\xE9/level1.txt: OK' "" \
    --check "../$latin1/level1.txt"

# A folder the player may not read says so. The superuser reads every folder, so then the
# program runs as nobody, who must reach the work folder and the program.
if [ "$(id -u)" -ne 0 ]; then
    player=()
elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    chmod 755 "$work" "$work/elsewhere"
else
    player=(skip)
fi
if [ "${player[0]:-}" = skip ]; then
    echo "skipped the unreadable folders: run as root without setpriv to act as nobody"
else
    mkdir -p "$work/locked/inner"
    cp "$levels/level0.txt" "$work/locked/"
    chmod 000 "$work/locked"
    expect "a folder that may not be read" 2 "" \
        "kryolana: ../locked: cannot be read: Permission denied" ../locked
    expect "a folder inside one that may not be read" 2 "" \
        "kryolana: ../locked/inner: cannot be reached: Permission denied" ../locked/inner
    chmod 755 "$work/locked"
    player=()
fi

[ "$failures" -eq 0 ] || exit 1
echo "passed"
