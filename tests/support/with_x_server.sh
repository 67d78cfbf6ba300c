#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command inside a virtual X server of its own. Xvfb picks a free display itself and
# names it only once it accepts connections (-displayfd), so tests run side by side or one
# right after another never race for a display number, as xvfb-run -a can.
set -euo pipefail

named=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$named" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$named"' EXIT
trap 'exit 143' TERM INT

# However busy the machine, a server that is still running is given two minutes to start.
deadline=$((SECONDS + 120))
while [ "$SECONDS" -lt "$deadline" ]; do
    [ -s "$named" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$named" ]; then
    echo "the virtual X server did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$named")"
"$@"
