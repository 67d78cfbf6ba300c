# What the shell tests share: skipping when a tool is missing, a scratch folder that goes at
# exit together with the program under test, and waiting on a condition with a deadline.
# Each test defines its own fail, which wait_for calls when it gives up.

# require_tools TOOL...: skips the test (status 77) unless every tool can be run.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# make_work_folder: a fresh folder in $work, removed at exit; a program whose process id the
# test has put in $pid is ended first. Call it after any re-run of the script under an X
# server, since exec skips the exit trap.
make_work_folder() {
    work=$(mktemp -d)
    pid=
    trap 'end_program; rm -rf "$work"' EXIT
}

end_program() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
}

# poll_for SECONDS COMMAND...: polls COMMAND until it succeeds; fails when time is up.
poll_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds, or fails the test.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    poll_for "$seconds" "$@" || fail "gave up waiting for $what"
}
