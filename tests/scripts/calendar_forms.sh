#!/bin/bash
# Every plain-argument form of MAVO against the month it shows and the day it highlights.
# One host session per clock; each command's output is cut at an echoed marker and reduced to
# its first line of text (the title: month and year, the three titles, or the year title)
# and the week row that holds the highlight marker " * " (- for none), both trimmed.
# Usage: calendar_forms.sh PREFIX BIN_DIR
set -u
prefix=$(realpath "$1") bin=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
export noloadmsg=1 NO_FAKE_STAT=1

# clock | arguments | title | highlighted row
cases=$(cat <<'TABLE'
2024-03-15||March 2024|10 11 12 13 14  * 16
2024-03-15|/N|March 2024|-
2024-03-15|/m /1|March 2024|10 11 12 13 14  * 16
2024-03-15|3|March 2024|-
2024-03-15|april|April 2024|-
2024-03-15|APR|April 2024|-
2024-03-15|Aprx|April 2024|-
2024-03-15|feb|February 2025|-
2024-03-15|FEBRUARY|February 2025|-
2024-03-15|2 2025|February 2025|-
2024-03-15|2025 2|February 2025|-
2024-03-15|april 2026|April 2026|-
2024-03-15|2026 apr|April 2026|-
2024-03-15|2 2025 apr|February 2025|-
2024-03-15|12 nonsense|December 2024|-
2024-03-15|2025|———  2025  ———|-
2024-03-15|/3 2025|———  2025  ———|-
2024-03-15|/1 2025|———  2025  ———|-
2024-03-15|/Y|———  2024  ———|14 15 16 17 18 19 20   11 12 13 14 15 16 17   10 11 12 13 14  * 16
2024-03-15|/Y /N|———  2024  ———|-
2024-03-15|/6|———  2024  ———|14 15 16 17 18 19 20   11 12 13 14 15 16 17   10 11 12 13 14  * 16
2024-03-15|/6 9|———  2024  ———|-
2024-03-15|/3|February 2024            March 2024             April 2024|11 12 13 14 15 16 17   10 11 12 13 14  * 16   14 15 16 17 18 19 20
2024-03-15|20250415|April 2025|13 14  * 16 17 18 19
2024-03-15|/N 20250415|April 2025|13 14  * 16 17 18 19
2024-03-15|2025-04-15 7|April 2025|13 14  * 16 17 18 19
2024-03-15|7 2025-04-15|April 2025|13 14  * 16 17 18 19
2024-03-15|2025-04-15 2026-01-01|April 2025|13 14  * 16 17 18 19
2024-03-15|4/15/2025|April 2025|13 14  * 16 17 18 19
2024-03-15|4/15/25|April 2025|13 14  * 16 17 18 19
2024-03-15|4-20|April 2024|14 15 16 17 18 19  *
2024-03-15|2025-W16-2|April 2025|13 14  * 16 17 18 19
2024-03-15|2025-105|April 2025|13 14  * 16 17 18 19
2024-03-15|t|March 2024|10 11 12 13 14  * 16
2024-03-15|T+31|April 2024|14  * 16 17 18 19 20
2024-03-15|today-15|February 2024|25 26 27 28  *
2024-03-15|D0|January 1980| *  2  3  4  5
2024-03-15|U0|January 1970|         *  2  3
2024-03-15|A1|January 1601|    *  2  3  4  5  6
2024-03-15|+1|January 1980| 1  *  3  4  5
2024-03-15|/y 20240704|———  2024  ———| 1  2  3  *  5  6                1  2  3    1  2  3  4  5  6  7
2024-03-15|/3 20250101|December 2024           January 2025          February 2025| 1  2  3  4  5  6  7             *  2  3  4                      1
2024-03-15|/3 1 1601|January 1601          February 1601            March 1601|-
2024-03-15|/3 12 9999|October 9999          November 9999          December 9999|-
2024-03-15|/3 99991231|October 9999          November 9999          December 9999|24 25 26 27 28 29 30   28 29 30               26 27 28 29 30  *
2024-03-15|/3 16010101|January 1601          February 1601            March 1601|    *  2  3  4  5  6                1  2  3                1  2  3
9999-12-15|1|January 9999|-
9999-12-15|12|December 9999|-
9999-12-15||December 9999|12 13 14  * 16 17 18
9999-12-15|/3|October 9999          November 9999          December 9999|10 11 12 13 14 15 16   14 15 16 17 18 19 20   12 13 14  * 16 17 18
2025-01-10|/3|December 2024           January 2025          February 2025| 8  9 10 11 12 13 14    5  6  7  8  9  * 11    2  3  4  5  6  7  8
2025-01-10|feb|February 2025|-
TABLE
)

failures=0
for clock in $(cut -d'|' -f1 <<<"$cases" | sort -u); do
    rows=$(grep "^$clock|" <<<"$cases")
    commands=$(awk -F'|' '{ printf "echo @@ %d\nmavo %s\n", NR, $2 }' <<<"$rows")
    output=$(cd /tmp && faketime "$clock 12:00:00" "$here/wine-env" "$prefix" "$bin/mavohost.exe" \
        <<<"$commands" 2>&1 | tr -d '\r')
    n=0
    while IFS='|' read -r _ args title row; do
        n=$((n + 1))
        block=$(awk -v n="$n" '/^@@ /{ on = ($2 == n); next } on' <<<"$output")
        got_title=$(grep -m1 '[^ ]' <<<"$block" | sed 's/^ *//; s/ *$//')
        got_row=$(grep -m1 ' \* \| \*$\|^ \* ' <<<"$block" | sed 's/^ *//; s/ *$//')
        want_row=$(sed 's/^ *//; s/ *$//' <<<"$row")
        if [ "$got_title" != "$title" ] || [ "${got_row:--}" != "$want_row" ]; then
            echo "FAIL $clock mavo $args"
            echo "  title: want [$title] got [$got_title]"
            echo "  row:   want [$want_row] got [${got_row:--}]"
            failures=$((failures + 1))
        fi
    done <<<"$rows"
done
[ "$failures" = 0 ] && echo "all forms passed"
[ "$failures" = 0 ]
