#!/bin/bash
# MAVO on a real console: Wine's console inside a private tmux server, in a private copy of
# the prefix (its own wineserver, its own registry). Checks the five colour roles for each
# built-in background rule, /D markers, /ZZ saved under HKCU and read back by the next load,
# HKLM used only when HKCU has no usable value, the no-break space after the colour reset on
# version 10 only, the pager of /P (prompt, wipe, counter reset, list lines counted) and that
# redirected output carries none of it.
# Usage: calendar_console.sh PREFIX BIN_DIR
set -u
prefix=$(realpath "$1") bin=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
runs=0
failures=0
export WINEPREFIX="$work/prefix" WINEDEBUG=-all MAVO_LOCALE=C.UTF-8 noloadmsg=1

cleanup() {
    tmux -S "$work/tmux.$runs" kill-server 2>/dev/null
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

cp -al "$prefix" "$work/prefix" && rm "$work"/prefix/*.reg && cp "$prefix"/*.reg "$work/prefix/"
"$here/wine-env" "$work/prefix" --up

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

reg_set() { "$here/wine-env" "$work/prefix" reg add "$@" /f >/dev/null 2>&1; }

# Waits until the pane shows the pattern (plain text); false after 30 seconds.
wait_for() {
    for _ in $(seq 300); do
        tmux -S "$work/tmux.$runs" capture-pane -p 2>/dev/null | grep -q -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# console ROWS LINE...: runs the lines as a batch file in a new console; leaves the pane open.
start_console() {
    local rows=$1
    shift
    tmux -S "$work/tmux.$runs" kill-server 2>/dev/null
    runs=$((runs + 1))
    printf '%s\r\n' "$@" >"$work/run.btm"
    tmux -S "$work/tmux.$runs" -f /dev/null new-session -d -x 100 -y "$rows" \
        "cd '$work' && '$here/wine-env' '$work/prefix' '$bin/mavohost.exe' run.btm; echo @@done; sleep 600"
}

# console LINE...: the whole screen of a finished run, with its SGR codes, in $work/screen.
console() {
    start_console 50 "$@"
    wait_for '^@@done' || fail "no end of run for: $*"
    tmux -S "$work/tmux.$runs" capture-pane -e -N -p >"$work/screen"
}

# Reads the screen back into attributes: prints one line per calendar on it, each grid cell
# as day=attribute and each week cell as w=attribute; then "nbsp=N/M" (lines that end with
# a no-break space out of the calendar's lines) and "markers" when " * " or " + " shows.
decode() {
    python3 - "$work/screen" <<'EOF'
import re, sys
ANSI = [0, 4, 2, 6, 1, 5, 3, 7]
fg, bg = 7, 0
screen = []
for raw in open(sys.argv[1], encoding='utf-8').read().split('\n'):
    cells = []
    for part in re.split(r'(\x1b\[[0-9;]*m)', raw):
        m = re.fullmatch(r'\x1b\[([0-9;]*)m', part)
        if not m:
            cells += [(ch, bg << 4 | fg) for ch in part]
            continue
        for p in [int(x) if x else 0 for x in m.group(1).split(';')]:
            if p == 0: fg, bg = 7, 0
            elif 30 <= p <= 37: fg = ANSI[p - 30]
            elif 90 <= p <= 97: fg = ANSI[p - 90] + 8
            elif p == 39: fg = 7
            elif 40 <= p <= 47: bg = ANSI[p - 40]
            elif 100 <= p <= 107: bg = ANSI[p - 100] + 8
            elif p == 49: bg = 0
    screen.append(cells)
text = [''.join(c for c, a in cells) for cells in screen]
i = 0
while i < len(text):
    if not re.search(r'(Mo|Su) ', text[i]):
        i += 1
        continue
    weeks = text[i].startswith('   ')
    lines = text[i - 3:i + 8]
    out = []
    for row in range(i + 1, i + 7):
        cells = screen[row]
        start = 3 if weeks else 0
        if weeks and text[row][:2].strip():
            out.append('w=%02X' % cells[0][1])
        for col in range(start, start + 21, 3):
            cell = text[row][col:col + 2]
            if cell.strip().isdigit():
                out.append('%d=%02X' % (int(cell), cells[col + 1][1]))
    nbsp = sum(1 for line in lines if line.rstrip(' ').endswith('\u00a0'))
    out.append('nbsp=%d/%d' % (nbsp, len(lines)))
    if any(' * ' in line or ' + ' in line for line in lines):
        out.append('markers')
    print(' '.join(out))
    i += 7
EOF
}

# expect_cells CALENDAR-INDEX EXPECTED-ITEMS...: each item (day=XX, w=XX, nbsp=N/M, markers)
# must be in that calendar's decoded line; a w=XX item must hold for every week cell.
expect_cells() {
    local index=$1 line
    shift
    line=$(decode | sed -n "${index}p")
    for item in "$@"; do
        case "$item" in
        w=*) grep -q ' w=' <<<" $line" && ! grep -o 'w=..' <<<"$line" | grep -vq "^$item$" ||
            fail "run $runs calendar $index: want every $item in [$line]" ;;
        *) grep -q " $item\( \|$\)" <<<" $line" || fail "run $runs calendar $index: want $item in [$line]" ;;
        esac
    done
}

# The five roles under one normal attribute: a Monday highlighted with ISO weeks (role 1, the
# Sunday holiday Easter in role 4, other Sundays role 3, weeks role 5), then the Sunday itself
# highlighted (role 2). Sundays stand first so that every asserted cell follows a change of
# both colours or none: Wine's console leaves the background on the terminal when only the
# background returns to the normal one.
expect_roles() {
    local r1=$1 r2=$2 r3=$3 r4=$4 r5=$5
    expect_cells 1 "21=$r1" "20=$r4" "6=$r3" "13=$r3" "27=$r3" "w=$r5"
    expect_cells 2 "20=$r2" "6=$r3" "27=$r3"
}

roles_run() { console "color $1" "mavo /i /w:0 /h 20250421" "mavo /w:0 /h 20250420"; }

# Built-in rules (Windows 7 version: no no-break spaces).
for rule in "07 70 C0 0C 17 03" "1F F1 C1 1C 2F 13" "F0 1F 4F F4 E0 F3" "E1 1E 4E E4 B1 E1"; do
    read -r normal r1 r2 r3 r4 r5 <<<"$rule"
    roles_run "$normal"
    expect_roles "$r1" "$r2" "$r3" "$r4" "$r5"
    expect_cells 1 "nbsp=0/11"
done

# /ZZ saves for the console's background; the next load reads it back.
console "color 07" "mavo /zz:1e2f3a4b5c /i /w:0 /h 20250421"
expect_cells 1 "21=1E" "20=4B" "6=3A" "w=5C"
roles_run 07
expect_roles 1E 2F 3A 4B 5C
# /Z for one run only: the roles it leaves out show in the normal attribute.
console "color 07" "mavo /z:4e /i /w:0 /h 20250421"
expect_cells 1 "21=4E" "6=07" "w=07"

# Eleven bytes under HKCU are ignored, so HKLM's value counts; a stored zero falls back.
reg_set 'HKCU\Software\RUZovuvir\Orvane' /v 'Mavo default colors 1' /t REG_BINARY /d 4E4E4E4E4E4E4E4E4E4E4E
reg_set 'HKLM\Software\RUZovuvir\Orvane' /v 'Mavo default colors 1' /t REG_BINARY /d 2E005F6A3B
roles_run 1F
expect_roles 2E 2E 5F 6A 3B

# Version 10: each calendar line ends in a no-break space after the reset, but not with /D.
reg_set 'HKCU\Software\Wine' /v Version /d win10
roles_run 07
expect_cells 1 "21=1E" "nbsp=11/11"
# A whole screen as the console shows it: colours, resets and no-break spaces.
console "color E1" "mavo /i /w:0 /h 20250421"
sed '/@@done/,$d' "$work/screen" | cmp -s - "$here/golden/calendar_console_e1.txt" ||
    fail "console screen differs from tests/golden/calendar_console_e1.txt:
$(sed '/@@done/,$d' "$work/screen" | diff "$here/golden/calendar_console_e1.txt" - | cat -v)"
console "color 07" "mavo /d /i /w:0 /h 20250421"
expect_cells 1 "nbsp=0/11" "markers"

# The pager: a prompt after every full screen of line ends, list lines included, counted
# afresh in each run; any key goes on. /D does not stop paging.
start_console 15 "color 07" "mavo /p /y 2025 /h /l" "mavo /p /d /3 2025-01-15 /h /l"
rows=$(tmux -S "$work/tmux.$runs" display -p '#{pane_height}')
want=$((60 / rows + 17 / rows))
prompts=0
previous=""
for _ in $(seq 200); do
    screen=$(tmux -S "$work/tmux.$runs" capture-pane -p)
    grep -q '^@@done' <<<"$screen" && break
    bottom=$(grep . <<<"$screen" | tail -1)
    if [ "$bottom" = "    — More —" ] && [ "$screen" != "$previous" ]; then
        prompts=$((prompts + 1))
        previous=$screen
        tmux -S "$work/tmux.$runs" send-keys Space
    fi
    sleep 0.1
done
[ "$prompts" = "$want" ] || fail "pager: $prompts prompts for $rows rows, want $want"
grep -q '^@@done' <<<"$(tmux -S "$work/tmux.$runs" capture-pane -p)" || fail "pager did not finish"
# A key wipes the prompt away: no trace of it stays anywhere in the pane's history.
tmux -S "$work/tmux.$runs" capture-pane -p -S - | grep -q 'More' && fail "pager: a prompt was not wiped"

# Redirected: no colours, no no-break space, no prompt, even with /P on version 10.
printf 'mavo /p /y 2025 /h /l\r\n' >"$work/redirected.btm"
tmux -S "$work/tmux.$runs" kill-server 2>/dev/null
runs=$((runs + 1))
tmux -S "$work/tmux.$runs" -f /dev/null new-session -d -x 100 -y 15 \
    "cd '$work' && '$here/wine-env' '$work/prefix' '$bin/mavohost.exe' redirected.btm >out.txt; echo @@done; sleep 600"
wait_for '^@@done' || fail "redirected run waited"
grep -q $'\xc2\xa0\|More' "$work/out.txt" && fail "redirected output has a no-break space or a prompt"
grep -q $'\x1b' "$work/out.txt" && fail "redirected output has escape codes"
grep -q ' + ' "$work/out.txt" || fail "redirected output lacks holiday markers"

[ "$failures" = 0 ] && echo "console checks passed"
[ "$failures" = 0 ]
