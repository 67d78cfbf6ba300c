#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree says under which licence it is shared, in the file itself or,
# for files that hold no comment, in .reuse/dep5: `reuse lint` finds nothing to report.
# Arguments: cmake, the build folder, the source folder.
set -euo pipefail
source=$3

source "$(dirname "$0")/../../tests/support/shell_lib.sh"

require_tools reuse
make_work_folder
reuse --root "$source" lint >"$work/reuse.log" 2>&1 || { cat "$work/reuse.log" >&2; exit 1; }
echo "passed"
