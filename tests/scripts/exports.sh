#!/bin/bash
# The plugin exports exactly its entry points, undecorated, and imports only system
# libraries and the host library; every executable is statically linked.
prefix=$1 bin=$2
objdump=x86_64-w64-mingw32-objdump
fail() { echo "$*"; exit 1; }

exports=$("$objdump" -p "$bin/mavo.dll" | awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && NF==0{on=0} on{print $NF}' | sort)
want=$(printf '%s\n' GetPluginInfo InitializePlugin ShutdownPlugin Help Usage f_easter f_holiday \
    f_inlieu f_nextdow _t4 _tomorrow _yesterday mavo | sort)
[ "$exports" = "$want" ] || fail "mavo.dll exports differ:"$'\n'"$(diff <(echo "$want") <(echo "$exports"))"

system='^(KERNEL32|msvcrt|USER32|ADVAPI32|api-ms-win-crt-[a-z0-9-]+)\.dll$'
for file in mavo.dll TakeCmd.dll mavohost.exe Orvane.dll; do
    while read -r dll; do
        [[ $dll =~ $system ]] && continue
        [ "$file" != TakeCmd.dll ] && [ "$dll" = TakeCmd.dll ] && [ "$file" != Orvane.dll ] && continue
        fail "$file imports $dll"
    done < <("$objdump" -p "$bin/$file" | awk '/DLL Name:/{print $3}')
done
"$objdump" -p "$bin/mavo.dll" | grep -q 'DLL Name: TakeCmd.dll' || fail "mavo.dll does not import TakeCmd.dll"
for op in Qprintf Printf ExpandVariables; do
    "$objdump" -p "$bin/mavo.dll" | grep -qw "$op" || fail "mavo.dll does not import $op"
done
echo "exports and imports as expected"
