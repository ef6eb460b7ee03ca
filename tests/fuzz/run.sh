#!/usr/bin/env bash
# usage: run.sh [RUNS] [JOBS]
# Builds the save reader under libFuzzer into build/fuzz, makes real saves to start from with the release
# playtest, and feeds it RUNS inputs (a million by default) in JOBS processes (4). It starts from the saves of
# a new player in the first floor of the first dungeon, of a level-5 player after a run, and of the monkey's
# start (every job mastered, every dungeon open, a full deck, the bag and the bank full, two pets, gold) with a
# run under way in the first dungeon, and with that run's records once it is given up. The saves are read
# whole, so an input may be as long as the longest of them (about half a megabyte), and each takes a while to
# read. A crash, a hang, a leak or an allocation of more than 128 MiB stops it and leaves the input as crash-*,
# timeout-*, leak-* or oom-* in build/fuzz/work.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-1000000}
jobs=${2:-4}
export CCACHE_BASEDIR=$PWD/..
tools/install-packages.sh play ci
tools/build.sh release playtest
[[ -f build/fuzz/build.ninja ]] || cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j "$jobs"

work=build/fuzz/work
rm -rf "$work"
mkdir -p "$work/seeds" "$work/corpus"
export TMPDIR=$PWD/$work
playtest=build/release/playtest
enter_first_dungeon() { # DATA-FOLDER
    printf '%s\n' 'tap TitleArea' 'until UnderDungeon' 'tap UnderDungeon' 'until DungeonMenuButton_000' \
        'tap DungeonMenuButton_000' 'until DungeonMessage' 'tap DungeonMessage/Yes' 'wait 30' |
        "$playtest" --data-dir "$1" script - >/dev/null
}
# A new player in the first floor of the first dungeon, and a stronger one after a run.
"$playtest" --data-dir "$work/new" script tests/journeys/new-game.txt >/dev/null
enter_first_dungeon "$work/new"
"$playtest" --data-dir "$work/run" --seed 2 bot --dungeon 1 --runs 1 --level 5 >/dev/null 2>&1
for file in player option temp; do
    cp "$work/new/$file.dat" "$work/seeds/new-$file.dat"
done
cp "$work/run/player.dat" "$work/run/clear.dat" "$work/seeds/"
# The monkey's start with everything open, in the first floor of the first dungeon; then that run given up.
"$playtest" --data-dir "$work/rich" monkey --frames 0 >/dev/null 2>&1
enter_first_dungeon "$work/rich"
for file in player option temp; do
    cp "$work/rich/$file.dat" "$work/seeds/rich-$file.dat"
done
printf '%s\n' 'tap TitleArea' 'until tuto1' 'tap tuto1/Next' 'wait 2' 'tap tuto1/Next' 'wait 2' 'tap tuto2/Next' \
    'wait 2' 'tap ReturnButton' 'until SurrenderMessage' 'tap SurrenderMessage/Yes' 'until ResultPanel' 'wait 2' \
    'tap ResultButton/End' 'until UnderDungeon' |
    "$playtest" --data-dir "$work/rich" script - >/dev/null
cp "$work/rich/clear.dat" "$work/seeds/rich-clear.dat"
max_len=$(stat -c %s "$work"/seeds/* | sort -n | tail -n 1)

cd "$work"
../save-reader -jobs="$jobs" -workers="$jobs" -runs=$((runs / jobs)) -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=128 corpus seeds >/dev/null 2>&1 || true
grep -h '^Done ' fuzz-*.log
found=$(ls crash-* timeout-* leak-* oom-* 2>/dev/null || true)
[[ -z $found ]] || {
    echo "fuzz: found" $found >&2
    grep -h -A20 '^==[0-9]*==' fuzz-*.log | head -n 40 >&2
    exit 1
}
echo "fuzz: $runs inputs, nothing found"
