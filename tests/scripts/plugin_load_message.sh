#!/bin/bash
# The load message appears only for an interactive host that is not in a pipe and has no
# noloadmsg set.
prefix=$1 bin=$2
here=$(cd "$(dirname "$0")/.." && pwd)
host() { "$here/wine-env" "$prefix" "$bin/mavohost.exe" "$@"; }
fail() { echo "$*"; exit 1; }
export noloadmsg=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "echo in" >"$work/in.txt"
banner="Mavo plugin v1.7.4 loaded."

out=$(host <"$work/in.txt" 2>&1 >"$work/out.txt"; cat "$work/out.txt")
[ "$(head -1 <<<"$out" | tr -d '\r')" = "$banner" ] || fail "interactive: no banner: $out"

out=$(host echo transient </dev/null | tr -d '\r')
[ "$out" = "transient" ] || fail "transient host printed: $out"

out=$(echo "echo piped" | host 2>&1 | tr -d '\r')
[ "$out" = "piped" ] || fail "piped host printed: $out"

out=$(noloadmsg=yes host <"$work/in.txt" 2>&1 >"$work/out.txt"; tr -d '\r' <"$work/out.txt")
[ "$out" = "in" ] || fail "noloadmsg set, host printed: $out"
# A long noloadmsg is expanded safely and still silences the message.
long=$(printf 'x%.0s' $(seq 8000))
out=$(noloadmsg=$long host <"$work/in.txt" 2>&1 >"$work/out.txt"; tr -d '\r' <"$work/out.txt")
[ "$out" = "in" ] || fail "long noloadmsg: host printed: ${out:0:200}"
echo "load message rules hold"
