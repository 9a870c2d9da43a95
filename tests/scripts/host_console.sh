#!/bin/bash
# The stand-in host on a real console (a Wine console inside a private tmux server): the
# prompt is shown, typed lines are read, "color" changes the console attribute, and a
# plugin's coloured text is followed by the attribute it replaced.
prefix=$1 bin=$2
here=$(cd "$(dirname "$0")/.." && pwd)
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 0; }
work=$(mktemp -d)
socket="host-console-$$"
tmx() { tmux -L "$socket" "$@"; }
trap 'tmx kill-server 2>/dev/null; rm -rf "$work"' EXIT

tmx new-session -d -x 80 -y 24 \
    "'$here/wine-env' '$prefix' '$bin/mavohost.exe' --no-mavo --plugin '$bin/Orvane.dll'; echo \"status=\$?\" >'$work/status'; sleep 30"
screen() { tmx capture-pane -e -p; }
wait_for() {  # wait_for TEXT: until the screen shows it (10 s at most)
    for _ in $(seq 100); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "never shown: $1"
    screen
    exit 1
}
type_line() { tmx send-keys -l -- "$1"; tmx send-keys Enter; }

wait_for ">"
type_line 'echo [%_transient%_pipe]'
wait_for "[00]"
type_line 'orvane /color hot'
type_line 'echo cold'
wait_for "cold"
type_line 'color 1e'
type_line 'echo in colour'
wait_for "in colour"
type_line 'exit 2'
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
shown=$(screen)
fail=0
grep -A1 -F $'\e[41mhot' <<<"$shown" | tail -1 | grep -qF $'\e[49m> echo cold' ||
    { echo "coloured text not followed by the attribute it replaced"; fail=1; }
grep -qF $'\e[44m' <<<"$shown" || { echo "no blue background after color 1e"; fail=1; }
[ "$(grep -c '^> ' <<<"$(tmx capture-pane -p)")" -ge 4 ] || { echo "prompt missing"; fail=1; }
[ "$(cat "$work/status")" = "status=2" ] || { echo "exit status: $(cat "$work/status")"; fail=1; }
[ $fail = 1 ] && { echo "$shown"; exit 1; }
echo "console session as expected"
