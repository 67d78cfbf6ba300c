#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server ends when Exit is clicked, whatever its sound cue
# files hold: ding.wav empty, its header alone, its first 100 bytes, cut short, a text, or a
# sparse file of 1.5 GB whose header says so. The sound library never finishes loading the
# broken ones and, once one is in its cache, waits for it for ever when the program ends.
set -euo pipefail
source "$(dirname "$0")/e2e_lib.sh"

intro=204080

# le NUMBER: the number as four bytes, least significant first.
le() {
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) \
        $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"
}

cut_to() { head -c "$1" ding.wav >cut.wav && mv cut.wav ding.wav; }
text() { echo "No sound here, just words." >ding.wav; }
sparse() {
    local data=$((1536 * 1048576 - 44))
    { printf 'RIFF'; le $((data + 36)); printf 'WAVEfmt '; le 16; printf '\x01\x00\x01\x00'
      le 22050; le 44100; printf '\x02\x00\x10\x00data'; le "$data"; } >ding.wav
    truncate -s 1536M ding.wav
}

# ends_after_exit WHAT [DAMAGE...]: the cues set, damaged by DAMAGE, shows the intro, and Exit
# ends the program with status 0.
ends_after_exit() {
    local what=$1
    shift
    rm -rf "$work/files"
    start_program cues "$@"
    wait_for "the intro with $what" field_shows 300 50 "$intro"
    exit_program
    echo "$what: the program ended"
}

ends_after_exit "good cues"
ends_after_exit "an empty ding.wav" cut_to 0
ends_after_exit "ding.wav's 44-byte header alone" cut_to 44
ends_after_exit "ding.wav's first 100 bytes" cut_to 100
ends_after_exit "ding.wav cut to 40,000 bytes" cut_to 40000
ends_after_exit "a text for ding.wav" text
ends_after_exit "a sparse ding.wav of 1.5 GB" sparse
echo "passed"
