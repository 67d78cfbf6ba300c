#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks it: its name and control fields, the
# dependencies that dpkg-shlibdeps found beside the ones Qt needs at run time, that it holds
# exactly what `cmake --install` puts under /usr, with the program still executable, and that
# lintian, Debian's own check of packages, finds no error and no warning in it.
# Arguments: cmake, the build folder. The version comes in the environment.
set -euo pipefail
cmake=$1
build=$2
cpack="$(dirname "$cmake")/cpack"

source "$(dirname "$0")/../../tests/support/shell_lib.sh"

require_tools "$cpack" dpkg-deb dpkg-shlibdeps file lintian
make_work_folder
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
architecture=$(dpkg --print-architecture)
package="$work/out/kryolana_${KRYOLANA_VERSION}_$architecture.deb"
[ -f "$package" ] || { fail "no $(basename "$package") among: $(ls "$work/out")"; exit 1; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = kryolana ] || fail "package name $(field Package)"
[ "$(field Version)" = "$KRYOLANA_VERSION" ] || fail "version $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
depends=$(field Depends)
# The Qt libraries come from dpkg-shlibdeps, which also sets their least versions; the
# platform plugins are opened at run time only, so no library search can find them.
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation2; do
    grep -qE "(^|, )$needed( \(>= [^)]+\))?(,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -qE "libqt6widgets6 \(>= " <<<"$depends" || fail "no versions from dpkg-shlibdeps: $depends"

# The package's files are the installed layout under /usr.
dpkg-deb -x "$package" "$work/unpacked"
"$cmake" --install "$build" --prefix "$work/installed/usr" >/dev/null
listing() { (cd "$1" && find . ! -type d | sort); }
if [ "$(listing "$work/unpacked")" != "$(listing "$work/installed")" ]; then
    fail "the package differs from the installed layout:"
    diff <(listing "$work/installed") <(listing "$work/unpacked") >&2 || true
fi
[ -x "$work/unpacked/usr/$KRYOLANA_BINDIR/kryolana" ] || fail "the program is not executable"
dpkg-deb -c "$package" | awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' >&2 ||
    fail "files not owned by root"

# Lintian, with nothing suppressed: among the rest, a game's program must be in /usr/games.
[ "$KRYOLANA_BINDIR" = games ] || fail "the program goes in $KRYOLANA_BINDIR, not games"
lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"

[ "$failures" -eq 0 ] || exit 1
echo "passed"
