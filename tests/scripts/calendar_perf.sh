#!/bin/bash
# The plugin's own share of a year view with holidays and their list: a batch file of 1,000
# "mavo /Y /H /L" lines against one of 1,000 echo lines, both with output to a file. Prints
# the difference per command, the same for a plain year view and for the largest section of
# the holidays file beside the library; the figures are for reading, not asserted.
# Usage: calendar_perf.sh PREFIX BIN_DIR
set -u
prefix=$(realpath "$1") bin=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export noloadmsg=1
"$here/wine-env" "$prefix" --up
for i in $(seq 1000); do printf 'mavo /Y /H /L 2025\r\n'; done >"$work/mavo.btm"
for i in $(seq 1000); do printf 'echo line %d\r\n' "$i"; done >"$work/echo.btm"
for i in $(seq 1000); do printf 'mavo /Y 2025\r\n'; done >"$work/year.btm"
# The section with the most holiday lines.
largest=$(tr -d '\r' <"$bin/holidays.ini" | awk '
    /^\[/ { section = substr($0, 2, length($0) - 2); next }
    section != "" && NF && !/^;/ { if (++lines[section] > most) { most = lines[section]; name = section } }
    END { print name }')
for i in $(seq 1000); do printf 'mavo /Y /H /L "/C:%s" 2025\r\n' "$largest"; done >"$work/largest.btm"

# Microseconds one batch file takes, best of five: other work on the machine only adds.
run() {
    local best=""
    for _ in 1 2 3 4 5; do
        local start end took
        start=$(date +%s%N)
        (cd "$work" && "$here/wine-env" "$prefix" "$bin/mavohost.exe" "$1" >"$work/out.txt" 2>&1)
        end=$(date +%s%N)
        took=$(((end - start) / 1000))
        if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
    done
    echo "$best"
}
mavo_us=$(run mavo.btm)
titles=$(grep -c '2025  ' "$work/out.txt")
[ "$titles" = 1000 ] || {
    echo "FAIL: $titles year views of 1,000:"
    head -5 "$work/out.txt"
    exit 1
}
echo_us=$(run echo.btm)
year_us=$(run year.btm)
largest_us=$(run largest.btm)
echo "1,000 x mavo /Y /H /L: $((mavo_us / 1000)) ms; 1,000 x mavo /Y: $((year_us / 1000)) ms; 1,000 x echo: $((echo_us / 1000)) ms"
echo "plugin share per command: $(((mavo_us - echo_us) / 1000)) microseconds with holidays," \
    "$(((year_us - echo_us) / 1000)) without," \
    "$(((largest_us - echo_us) / 1000)) with the largest section [$largest] of holidays.ini"
