#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text a player can read has a finished translation in each .ts file: lupdate, run as
# update_translations runs it, over copies of the files, must leave none unfinished or empty.
# Usage: translations_complete.sh LUPDATE TS... -- LUPDATE-ARGUMENTS...
set -euo pipefail

lupdate=$1
shift
ts_files=()
while [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for ts in "${ts_files[@]}"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log" >&2
        exit 1
    }
    # lupdate writes each message as <source> then <translation>, either over several lines.
    missing=$(awk '
        /<name>/ { context = $0; gsub(/.*<name>|<\/name>.*/, "", context) }
        /<source>/ { in_source = 1; source = "" }
        in_source { source = source (source == "" ? "" : "\\n") $0
                    if ($0 ~ /<\/source>/) in_source = 0 }
        /<translation/ { translation = $0; in_translation = 1 }
        in_translation && !/<translation/ { translation = translation $0 }
        in_translation && /<\/translation>|<translation[^>]*\/>/ {
            in_translation = 0
            if (translation ~ /type="unfinished"/ || translation ~ /<translation>\s*<\/translation>/) {
                gsub(/^ *<source>|<\/source> *$/, "", source)
                printf "  [%s] \"%s\"\n", context, source
            }
        }' "$copy")
    if [ -n "$missing" ]; then
        failed=1
        name=$(basename "$ts")
        echo "translations/$name has no finished translation for:" >&2
        echo "$missing" >&2
    fi
done

if [ "$failed" -ne 0 ]; then
    cat >&2 <<'HOW'

Each text a player reads needs its Slovak (with its accents: á ä č ď é í ĺ ľ ň ó ô ŕ š ť ú ý ž)
in translations/kryolana_sk.ts and its English in translations/kryolana_en.ts. To add them:
  cmake --build build/test --target update_translations
then, in each .ts file, write the translation of each text listed above between
<translation> and </translation> and delete its type="unfinished" (or use linguist).
Keep the keyboard mnemonic (&) of a caption unique within its window in each language.
HOW
    exit 1
fi
echo "every text has its Slovak and English"
