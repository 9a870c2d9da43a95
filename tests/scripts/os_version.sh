#!/bin/bash
# The plugin stores the version RtlGetVersion reports (10 on a Windows 10 setting), not the
# compatibility value of GetVersionExW. Wine's version is set for one renamed test program.
prefix=$1 bin=$2
here=$(cd "$(dirname "$0")/.." && pwd)
wine_env() { "$here/wine-env" "$prefix" "$@"; }
name=osversion_tests.exe
cp "$bin/win_tests.exe" "$bin/$name" || exit 1
trap 'rm -f "$bin/$name"' EXIT
for setting in win10:10 win81:6 win7:6; do
    wine_env reg add "HKCU\\Software\\Wine\\AppDefaults\\$name" /v Version /d "${setting%%:*}" /f \
        >/dev/null 2>&1 || exit 1
    MAVO_EXPECT_OS_MAJOR=${setting##*:} wine_env "$bin/$name" \
        --gtest_filter='PluginEntry.InitializeStoresTheTrueOsVersion' || exit 1
done
wine_env reg delete "HKCU\\Software\\Wine\\AppDefaults\\$name" /f >/dev/null 2>&1
exit 0
