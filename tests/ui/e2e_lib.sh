# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: runs the calling script again inside a virtual X server and
# starts the real program in a folder of test files; the rest comes from the shell tests'
# own library. Every wait polls a condition with a deadline; nothing waits a fixed time.

source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_lib.sh"

program=$(realpath "$1")
maker=$(realpath "$2")

require_tools Xvfb xdotool import convert
run_under_x_server "$0" "$@"
make_work_folder
# The program keeps its scores and settings in the run's own folders, never the user's, and
# speaks English.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" LANGUAGE=en

fail() {
    echo "FAILED: $*" >&2
    import -window root "$work/failed.png" 2>/dev/null && cp "$work/failed.png" "${TMPDIR:-/tmp}/kryolana-e2e-failed.png" &&
        echo "screen saved in ${TMPDIR:-/tmp}/kryolana-e2e-failed.png" >&2
    exit 1
}

# start_program SET [COMMAND...]: starts the program in a fresh folder holding the named set
# of test files, changed first by COMMAND run in that folder if one is given, and finds its
# window; sets win, left and top (the client area's corner on the screen). The program is
# given the arguments in program_arguments, none unless a test sets them.
program_arguments=()
start_program() {
    mkdir "$work/files"
    (cd "$work/files" && "$maker" "$1")
    if [ $# -gt 1 ]; then
        (cd "$work/files" && "${@:2}")
    fi
    # A start that dies before its window shows (seen rarely, with no X display to be had
    # at that instant) is tried again, and said so, rather than waited on.
    local attempt
    for attempt in 1 2 3; do
        (cd "$work/files" && exec "$program" "${program_arguments[@]}") &
        pid=$!
        wait_for "the window" window_found_or_program_ended
        window_found && break
        echo "the program ended before its window showed (attempt $attempt)" >&2
        wait "$pid" || true
        pid=
    done
    [ -n "$pid" ] || fail "the program never showed its window"
    find_client_corner
}

window_found_or_program_ended() { window_found || program_ended; }

# The program's resident memory, in kB.
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
