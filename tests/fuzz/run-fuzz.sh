#!/bin/bash
# Builds one libFuzzer target over the pure core with clang and runs it for a bounded time.
# Usage: run-fuzz.sh TARGET BUILD_DIR [SECONDS] [libFuzzer options...]
#   TARGET     tests/fuzz/TARGET_fuzz.cpp is the target; tests/fuzz/corpus-TARGET/ its corpus
#              (seed inputs and every input that ever crashed it, kept as regression cases)
#   BUILD_DIR  where the objects, the fuzzer and the inputs found in this run go
# The core's objects are rebuilt only when a source or header is newer than them. A crash
# leaves BUILD_DIR/TARGET-crash-* behind: copy it into the corpus once the fault is fixed.
set -eu
target=$1 build=$2 seconds=${3:-20}
shift $(($# < 3 ? $# : 3))
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
corpus=$here/corpus-$target
[ -f "$here/${target}_fuzz.cpp" ] || { echo "no target $here/${target}_fuzz.cpp" >&2; exit 2; }
[ -d "$corpus" ] || { echo "no corpus $corpus" >&2; exit 2; }

flags=(-std=c++20 -g -O1 -I"$root" -fno-omit-frame-pointer -fno-sanitize-recover=all
    -Wall -Wextra -Werror)
objects=$build/objects
mkdir -p "$objects" "$build/$target-found"
# Targets run side by side share the core's objects: build them one run at a time.
exec 9>"$build/.build-lock"
flock 9

# The pure core (every source of these folders but the platform files) and the test
# support (controllable clock, recording error report), as one archive.
newest_header=$(find "$root/base" "$root/date" "$root/plugin" "$root/holidays" "$root/textsource" \
    "$root/tests/support" -name '*.h' -newer "$build/core.a" 2>/dev/null | head -1 || true)
[ -f "$build/core.a" ] || newest_header=yes
sources=$(find "$root/base" "$root/date" "$root/plugin" "$root/holidays" "$root/textsource" "$root/tests/support" \
    -name '*.cpp' ! -name '*_win.cpp' | sort)
rebuilt=no
archive=()
for source in $sources; do
    object=$objects/$(echo "${source#"$root"/}" | tr / _).o
    archive+=("$object")
    if [ -n "$newest_header" ] || [ ! -f "$object" ] || [ "$source" -nt "$object" ]; then
        clang++ "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$source" -o "$object"
        rebuilt=yes
    fi
done
if [ "$rebuilt" = yes ] || [ ! -f "$build/core.a" ]; then
    rm -f "$build/core.a"
    ar rcs "$build/core.a" "${archive[@]}"
fi

fuzzer=$build/$target-fuzzer
if [ ! -f "$fuzzer" ] || [ "$here/${target}_fuzz.cpp" -nt "$fuzzer" ] || [ "$build/core.a" -nt "$fuzzer" ]; then
    clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined "$here/${target}_fuzz.cpp" \
        "$build/core.a" -o "$fuzzer"
fi

flock -u 9
exec 9>&-

# New inputs go to the build folder; the kept corpus is only read.
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
log=$build/$target.log
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$@" "$build/$target-found" "$corpus" >"$log" 2>&1 || status=$?
if [ $status -ne 0 ]; then
    grep -v '^#\|Uses:' "$log" | tail -80
    echo "fuzz target $target failed (status $status); full log in $log"
else
    grep '^stat::\|^Done' "$log"
fi
exit $status
