#!/usr/bin/env bash
# Writes seeds as long as the number box can hold, 32,767 characters, into the directory
# given: numbers whose value lies at the far end of a long text, and the longest text in
# UTF-8, full-width characters of three bytes each. They are made here rather than kept in
# the repository, being some 30 to 100 KB each.
#
# Usage: fuzz/long_seeds.sh directory
set -euo pipefail

out="$1"
box=32767
mkdir -p "$out"

# $1 copies of the text $2, with nothing between them; built by doubling, which is quick.
repeat() {
    local n=$1 piece=$2 out=
    while [ "$n" -gt 0 ]; do
        if [ $((n % 2)) -eq 1 ]; then out+=$piece; fi
        piece+=$piece
        n=$((n / 2))
    done
    printf '%s' "$out"
}

# A one and 32,766 zeros: beyond every double.
{ printf 1; repeat $((box - 1)) 0; } >"$out/long_beyond_double"
# 2.5 with its fraction run out to the end of the box: still a tie, to the even 2.
{ printf 2.5; repeat $((box - 3)) 0; } >"$out/long_tie"
# 3.4999...: one short of the tie, to 3, the last digit deciding.
{ printf 3.4; repeat $((box - 3)) 9; } >"$out/long_below_tie"
# 0.000...01: too small for a double, read as zero.
{ printf 0.; repeat $((box - 3)) 0; printf 1; } >"$out/long_tiny"
# Leading zeros before 42.
{ repeat $((box - 2)) 0; printf 42; } >"$out/long_leading_zeros"
# Digits with a letter at the very end: no number.
{ repeat $((box - 1)) 7; printf x; } >"$out/long_letter_last"
# Full-width nines filling the box: the longest UTF-8 text it holds, 98,301 bytes.
repeat $box '９' >"$out/long_full_width_digits"
# A full-width seven between full-width blanks that fill the box.
{ repeat $(((box - 1) / 2)) '　'; printf '７'; repeat $(((box - 1) / 2)) '　'; } \
    >"$out/long_full_width_blanks"
