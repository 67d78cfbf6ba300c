#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix and checks what a desktop finds there: the
# program, every data file, the icons, the menu entry, the AppStream data, the manual page,
# the copyright and changelog, the validators' verdicts, and that the program plays in the
# data folder when started from anywhere, through a link and after the whole tree has moved.
# Arguments: cmake, the build folder, the source folder. The install folders come in the
# environment from CMake (KRYOLANA_BINDIR and the rest).
set -euo pipefail
cmake=$1
build=$2
source=$3

source "$(dirname "$0")/../../tests/support/shell_lib.sh"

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

program="$prefix/$KRYOLANA_BINDIR/kryolana"
data="$prefix/$KRYOLANA_DATA_DIR"
share="$prefix/$KRYOLANA_DATAROOT"
desktop="$share/applications/$KRYOLANA_APP_ID.desktop"
metainfo="$share/metainfo/$KRYOLANA_APP_ID.metainfo.xml"
manual="$prefix/$KRYOLANA_MANDIR/man6/kryolana.6.gz"
mime="$share/mime/packages/$KRYOLANA_APP_ID.xml"

# The layout.
[ -x "$program" ] && [ -f "$program" ] || fail "no program at $program"
[ -f "$data/level0.txt" ] || fail "no level0.txt in $data"
diff -r -x translations "$source/data" "$data" >"$work/data.diff" 2>&1 ||
    fail "the data folder differs from data/: $(cat "$work/data.diff")"
# Beside the levels, the Slovak and English translations that lrelease built.
for language in sk en; do
    [ "$(head -c 16 "$data/translations/kryolana_$language.qm" 2>/dev/null | od -An -tx1 |
        tr -d ' \n')" = 3cb86418caef9c95cd211cbf60a1bddd ] ||
        fail "no kryolana_$language.qm in $data/translations"
done
doc="$prefix/$KRYOLANA_DOC_DIR"
for file in "$desktop" "$metainfo" "$manual" "$mime" "$doc/copyright" "$doc/changelog.gz"; do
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
allowed="$KRYOLANA_BINDIR/kryolana|$KRYOLANA_DATA_DIR/.+|$KRYOLANA_DOC_DIR/(copyright|changelog\.gz)"
allowed+="|$KRYOLANA_DATAROOT/(applications|metainfo|icons/hicolor|mime/packages)/.+"
allowed+="|$KRYOLANA_MANDIR/man6/kryolana.6.gz"
stray=$(cd "$prefix" && find . -type f | sed 's|^\./||' | grep -vxE "$allowed" || true)
[ -z "$stray" ] || fail "unexpected files installed: $stray"

# The validators, which must have nothing to say.
[ -z "$(desktop-file-validate "$desktop" 2>&1)" ] ||
    fail "desktop-file-validate: $(desktop-file-validate "$desktop" 2>&1)"
# appstreamcli passes data with warnings; they must be absent all the same.
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 &&
    ! grep -qE '^[EWI]: ' "$work/appstream.log" ||
    fail "appstreamcli: $(cat "$work/appstream.log")"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the AppStream data names no GPL-3.0-or-later licence"
# Debian's changelog names the version, and the copyright file is in its machine-readable form.
zcat "$doc/changelog.gz" | head -n 1 | grep -qF "kryolana ($KRYOLANA_VERSION) " ||
    fail "the changelog begins: $(zcat "$doc/changelog.gz" | head -n 1)"
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" ||
    fail "the copyright file is not machine-readable"
grep -qF "<release version=\"$KRYOLANA_VERSION\"" "$metainfo" ||
    fail "the AppStream data names no release $KRYOLANA_VERSION"
# The entries name each other and the icon by file name: each name must be installed.
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "the menu entry's icon $icon_name is not installed"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -n "$launchable" ] && [ -f "$share/applications/$launchable" ] ||
    fail "the AppStream data launches \"$launchable\", which is not installed"
# A pack opens with the game: the type the desktop entry claims is the one installed, by its
# extension.
pack_type=$(sed -n 's|.*<mime-type type="\([^"]*\)">.*|\1|p' "$mime")
grep -q '<glob pattern="\*\.kryolana"/>' "$mime" || fail "the pack type has no *.kryolana"
grep -qx "MimeType=$pack_type;" "$desktop" || fail "the menu entry does not open $pack_type"
manual_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
[ -z "$manual_warnings" ] || fail "the manual page: $manual_warnings"

# The program plays in the data folder however it is started, from wherever it is started:
# offscreen it needs no display, and it says which set it plays when asked to.
# playing_in FOLDER: the program started last said it plays FOLDER.
playing_in() {
    local said
    said=$(sed -n 's/^kryolana.levels: plays //p' "$work/play.log" | head -n 1)
    [ -n "$said" ] && [ "$(realpath "$said")" = "$(realpath "$1")" ]
}
said_or_ended() { playing_in "$folder" || program_ended; }
# expect_playing_in WHAT FOLDER COMMAND...: starts COMMAND from another folder and checks.
expect_playing_in() {
    local what=$1
    folder=$2
    shift 2
    (cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="kryolana.levels.info=true" \
        exec "$@") >"$work/play.log" 2>&1 &
    pid=$!
    wait_for "$what: the window's application" said_or_ended
    playing_in "$folder" || fail "$what: does not play $folder: $(cat "$work/play.log")"
    [ "$(realpath "/proc/$pid/cwd" 2>/dev/null)" = "$(realpath "$work/elsewhere")" ] ||
        fail "$what: moved to another working folder"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

mkdir "$work/elsewhere" "$work/links"
expect_playing_in "the program by its path" "$data" "$program"
expect_playing_in "the program on the PATH" "$data" env PATH="$prefix/$KRYOLANA_BINDIR:$PATH" kryolana
ln -s "$program" "$work/links/kryolana"
expect_playing_in "the program through a link" "$data" "$work/links/kryolana"
# The menu entry's command line, run as a desktop runs it: found on the PATH.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ %[fFuU]$//')
expect_playing_in "the menu entry's command" "$data" \
    env PATH="$prefix/$KRYOLANA_BINDIR:$PATH" sh -c "exec $exec_line"
moved="$work/moved prefix"
mv "$prefix" "$moved"
expect_playing_in "the program after the tree moved" "$moved/$KRYOLANA_DATA_DIR" \
    "$moved/$KRYOLANA_BINDIR/kryolana"
# A folder of levels given on the command line, relative to where the program starts.
expect_playing_in "the program with a folder" "$source/data" "$moved/$KRYOLANA_BINDIR/kryolana" \
    "$(realpath --relative-to="$work/elsewhere" "$source/data")"
# The game's own levels shared as a pack, and the pack played.
"$moved/$KRYOLANA_BINDIR/kryolana" --pack "$source/data" "$work/ice.kryolana" >"$work/pack.log" 2>&1 ||
    fail "--pack of the game's own levels: $(cat "$work/pack.log")"
expect_playing_in "the program with a pack" "$work/ice.kryolana" "$moved/$KRYOLANA_BINDIR/kryolana" \
    "$work/ice.kryolana"

[ "$failures" -eq 0 ] || exit 1
echo "passed"
