#!/bin/bash
# Loads the locale settings for real under several Wine locales and checks what each gives.
# Usage: locale.sh PREFIX BIN_DIR
set -u
prefix=$1 bin=$2
here=$(cd "$(dirname "$0")/.." && pwd)
status=0
for locale in en_US.UTF-8 en_GB.UTF-8 fr_FR.UTF-8 de_DE.UTF-8 ja_JP.UTF-8; do
    if ! out=$(MAVO_LOCALE=$locale "$here/wine-env" "$prefix" "$bin/win_tests.exe" \
        --gtest_filter='LocaleSettings.*' 2>&1); then
        echo "FAILED under $locale:"
        echo "$out"
        status=1
    elif grep -q 'SKIPPED' <<<"$out" || ! grep -q '\[  PASSED  \] [1-9]' <<<"$out"; then
        echo "LocaleSettings did not run under $locale:"
        echo "$out"
        status=1
    else
        echo "ok $locale"
    fi
done
exit $status
