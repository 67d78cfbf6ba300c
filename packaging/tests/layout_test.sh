#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks what a desktop finds there: the
# program, every data file, the command, the icons, the menu entry, the AppStream data and
# the manual page, the validators' verdicts, and that the command starts the program in the
# data folder from anywhere, through a link and after the whole tree has moved.
# Arguments: cmake, the build folder, the source folder. The install folders come in the
# environment from CMake (KRYOLANA_BINDIR and the rest).
set -euo pipefail
cmake=$1
build=$2
source=$3

source "$(dirname "$0")/../../tests/shell_lib.sh"

require_tools desktop-file-validate appstreamcli man
make_work_folder
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

prefix="$work/a prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; exit 1; }

bin="$prefix/$KRYOLANA_BINDIR/kryolana"
program="$prefix/$KRYOLANA_PROGRAM_DIR/kryolana"
data="$prefix/$KRYOLANA_DATA_DIR"
share="$prefix/$KRYOLANA_DATAROOT"
desktop="$share/applications/$KRYOLANA_APP_ID.desktop"
metainfo="$share/metainfo/$KRYOLANA_APP_ID.metainfo.xml"
manual="$prefix/$KRYOLANA_MANDIR/man6/kryolana.6.gz"

# The layout.
[ -x "$bin" ] || fail "no command at $bin"
[ -x "$program" ] && [ -f "$program" ] || fail "no program at $program"
[ -f "$data/level0.txt" ] || fail "no level0.txt in $data"
diff -r "$source/data" "$data" >"$work/data.diff" 2>&1 ||
    fail "the data folder differs from data/: $(cat "$work/data.diff")"
for file in "$desktop" "$metainfo" "$manual"; do
    [ -f "$file" ] || fail "missing $file"
done

# An icon must sit in the folder of its own size: read the width and height from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/kryolana.png"
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
    elif [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" != 89504e470d0a1a0a ]; then
        fail "the ${size}x${size} icon is not a PNG"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
        fail "the ${size}x${size} icon is $(png_size "$icon")"
    fi
done

# Nothing but the game goes in: no tests, tools or libraries of the build.
allowed="$KRYOLANA_BINDIR/kryolana|$KRYOLANA_PROGRAM_DIR/kryolana(-sound\.so)?|$KRYOLANA_DATA_DIR/.+"
allowed+="|$KRYOLANA_DATAROOT/(applications|metainfo|icons/hicolor)/.+|$KRYOLANA_MANDIR/man6/kryolana.6.gz"
stray=$(cd "$prefix" && find . -type f | sed 's|^\./||' | grep -vxE "$allowed" || true)
[ -z "$stray" ] || fail "unexpected files installed: $stray"

# The validators, which must have nothing to say.
[ -z "$(desktop-file-validate "$desktop" 2>&1)" ] ||
    fail "desktop-file-validate: $(desktop-file-validate "$desktop" 2>&1)"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
grep -qF "<release version=\"$KRYOLANA_VERSION\"" "$metainfo" ||
    fail "the AppStream data names no release $KRYOLANA_VERSION"
# The entries name each other and the icon by file name: each name must be installed.
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "the menu entry's icon $icon_name is not installed"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] && [ -f "$share/applications/$launchable" ] ||
    fail "the AppStream data launches \"$launchable\", which is not installed"
manual_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
[ -z "$manual_warnings" ] || fail "the manual page: $manual_warnings"

# The command, with a stand-in program that reports where it was started and with what.
# The stand-in replaces the installed program only in this throw-away prefix.
cat >"$program" <<'EOF'
#!/bin/sh
pwd -P >"$KRYOLANA_REPORT"
for argument in "$@"; do echo "$argument"; done >>"$KRYOLANA_REPORT"
exit 3
EOF
chmod +x "$program"
export KRYOLANA_REPORT="$work/report"

# run_command WHERE COMMAND...: runs the command in folder WHERE; sets status.
run_command() {
    local where=$1
    shift
    rm -f "$KRYOLANA_REPORT"
    status=0
    (cd "$where" && "$@") >"$work/out" 2>&1 || status=$?
}

# expect_started WHAT DATA: the stand-in ran in folder DATA with the two arguments below,
# and its status came back through the command.
expect_started() {
    local expected
    expected="$(cd "$2" && pwd -P)
-platform
two words"
    if [ "$status" -ne 3 ]; then
        fail "$1: status $status: $(cat "$work/out")"
    elif [ "$(cat "$KRYOLANA_REPORT")" != "$expected" ]; then
        fail "$1: the program saw: $(cat "$KRYOLANA_REPORT")"
    fi
}

mkdir "$work/elsewhere" "$work/links"
run_command "$work/elsewhere" "$bin" -platform "two words"
expect_started "the command by its path" "$data"

run_command / env PATH="$prefix/$KRYOLANA_BINDIR:$PATH" kryolana -platform "two words"
expect_started "the command found on the PATH" "$data"

ln -s "$bin" "$work/links/kryolana"
run_command "$work/elsewhere" "$work/links/kryolana" -platform "two words"
expect_started "the command through a link" "$data"

# The menu entry's command line, run as a desktop runs it: found on the PATH, from home.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
run_command "$work/elsewhere" env PATH="$prefix/$KRYOLANA_BINDIR:$PATH" sh -c "exec $exec_line \"\$@\"" \
    - -platform "two words"
expect_started "the menu entry's command" "$data"

moved="$work/moved prefix"
mv "$prefix" "$moved"
run_command "$work/elsewhere" "$moved/$KRYOLANA_BINDIR/kryolana" -platform "two words"
expect_started "the command after the tree moved" "$moved/$KRYOLANA_DATA_DIR"

# Without its data the command says so and never starts the program in the wrong folder,
# where the game would open on a "File not found." box.
rm -rf "${moved:?}/$KRYOLANA_DATA_DIR"
run_command "$work/elsewhere" "$moved/$KRYOLANA_BINDIR/kryolana"
if [ "$status" -eq 0 ] || [ -e "$KRYOLANA_REPORT" ]; then
    fail "without data: status $status, program started: $([ -e "$KRYOLANA_REPORT" ] && echo yes || echo no)"
elif ! grep -q "the game's files are missing" "$work/out"; then
    fail "without data the command said: $(cat "$work/out")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "passed"
