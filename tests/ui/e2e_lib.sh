# Shared by the end-to-end tests: runs the calling script again inside a virtual X server,
# starts the real program in a folder of test files, and reads pixels off the screen.
# Every wait polls a condition with a deadline; nothing waits a fixed time.

source "$(dirname "${BASH_SOURCE[0]}")/../shell_lib.sh"

program=$(realpath "$1")
maker=$(realpath "$2")

require_tools Xvfb xdotool import convert

if [ -z "${KRYOLANA_E2E_DISPLAY:-}" ]; then
    exec env KRYOLANA_E2E_DISPLAY=1 bash "$(dirname "$0")/../with_x_server.sh" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM

make_work_folder
shot="$work/screen.png"

fail() {
    echo "FAILED: $*" >&2
    import -window root "$work/failed.png" 2>/dev/null && cp "$work/failed.png" "${TMPDIR:-/tmp}/kryolana-e2e-failed.png" &&
        echo "screen saved in ${TMPDIR:-/tmp}/kryolana-e2e-failed.png" >&2
    exit 1
}

# Starts the program in a fresh folder holding the named set of test files and finds its
# window; sets win, left and top (the client area's corner on the screen).
start_program() {
    mkdir "$work/files"
    (cd "$work/files" && "$maker" "$1")
    # A start that dies before its window shows (seen rarely, with no X display to be had
    # at that instant) is tried again, and said so, rather than waited on for a minute.
    local attempt
    for attempt in 1 2 3; do
        (cd "$work/files" && exec "$program") &
        pid=$!
        wait_for 60 "the window" window_found_or_program_ended
        window_found && break
        echo "the program ended before its window showed (attempt $attempt)" >&2
        wait "$pid" || true
        pid=
    done
    [ -n "$pid" ] || fail "the program never showed its window"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    left=$X
    top=$Y
}

window_found_or_program_ended() { window_found || program_ended; }

window_found() {
    win=$(xdotool search --onlyvisible --name '^Kryolana$' 2>/dev/null | head -n 1) && [ -n "$win" ]
}

# How many windows titled Kryolana show: the main window and any open box.
windows_shown() {
    xdotool search --onlyvisible --name '^Kryolana$' 2>/dev/null | wc -l
}

box_open() { [ "$(windows_shown)" -ge 2 ]; }
no_box_open() { [ "$(windows_shown)" -eq 1 ]; }

# The colour (rrggbb) at client-area point (x, y) of the main window, from a fresh screenshot.
screen_colour() {
    import -window root "$shot" 2>/dev/null
    convert "$shot" -format "%[hex:u.p{$((left + $1)),$((top + $2))}]" info: | tr 'A-F' 'a-f'
}

# field_shows X Y RRGGBB: the field's pixel (X, Y) has that colour now.
field_shows() {
    [ "$(screen_colour $((168 + $1)) $((32 + $2)))" = "$3" ]
}

# Moves the pointer to client-area point (x, y) and clicks there.
click_at() {
    xdotool mousemove "$((left + $1))" "$((top + $2))" click 1
}

# Sweeps the pointer over the whole field in rows, close enough to touch every food item.
sweep_field() {
    local moves=() x y
    for ((y = 0; y <= 380; y += 20)); do
        for ((x = 0; x <= 380; x += 20)); do
            moves+=(mousemove "$((left + 168 + x))" "$((top + 32 + y))" sleep 0.01)
        done
    done
    xdotool "${moves[@]}"
}

# Closes the open box with the keyboard.
close_box_with_enter() {
    local box
    box=$(xdotool search --onlyvisible --name '^Kryolana$' | grep -v "^$win\$" | head -n 1)
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for 10 "the box to close" no_box_open
}

# Clicks Exit and checks that the program ends by itself, successfully.
exit_program() {
    click_at 96 169
    wait_for 30 "the program to end" program_ended
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

program_ended() { ! kill -0 "$pid" 2>/dev/null || [ "$(ps -o stat= -p "$pid")" = Z ]; }
