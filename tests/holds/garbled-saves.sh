#!/usr/bin/env bash
# usage: garbled-saves.sh PLAYTEST [CASES]
# Starts the game on each of its four save files cut short or garbled at random, CASES times for each file
# (10 by default). No start may crash or hang. A file cut short cannot be read: an unreadable player file is
# kept whole as the load copy with "_error" added, an unreadable record file with "_error" added to its
# name, and an unreadable checkpoint is reported and dropped. A garbled file may still read; where it does
# not, the same holds.
set -euo pipefail

playtest=$(realpath "$1")
cases=${2:-10}
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
export TMPDIR=$here
RANDOM=${GARBLE_SEED:-1}

fail() {
    echo "garbled-saves: $*" >&2
    exit 1
}

# A player who has ended a run and stands in the next one: all four files.
base=$here/base
"$playtest" --data-dir "$base" --seed 2 bot --dungeon 1 --runs 1 --level 5 >/dev/null 2>&1
printf '%s\n' 'tap TitleArea' 'until UnderDungeon' 'tap UnderDungeon' 'until DungeonMenuButton_000' \
    'tap DungeonMenuButton_000' 'until DungeonMessage' 'tap DungeonMessage/Yes' 'wait 30' >"$here/enter.txt"
"$playtest" --data-dir "$base" script "$here/enter.txt" >/dev/null
for file in player.dat option.dat clear.dat temp.dat; do
    [[ -f $base/$file ]] || fail "no $file to start from"
done
printf '%s\n' 'tap TitleArea' 'wait 30' 'tree' >"$here/restart.txt"

# Cuts the file $1 to a length at random, or garbles from 1 to 8 of its bytes.
spoil() {
    local file=$1 how=$2 size
    size=$(stat -c %s "$file")
    if [[ $how == cut ]]; then
        truncate -s $(((RANDOM * 32768 + RANDOM) % size)) "$file"
    else
        for ((i = RANDOM % 8; i >= 0; --i)); do
            printf "\\x$(printf %02x $((RANDOM % 256)))" |
                dd of="$file" bs=1 seek=$(((RANDOM * 32768 + RANDOM) % size)) conv=notrunc status=none
        done
    fi
}

unread=0
for file in player.dat option.dat clear.dat temp.dat; do
    for ((n = 1; n <= cases; ++n)); do
        how=$([[ $((n % 2)) == 1 ]] && echo cut || echo garble)
        folder=$here/case
        rm -rf "$folder"
        cp -r "$base" "$folder"
        rm -f "$folder"/load_player.*
        spoil "$folder/$file" "$how"
        cp "$folder/$file" "$here/spoilt"
        what="$file $how (case $n)"

        timeout 60 "$playtest" --data-dir "$folder" script "$here/restart.txt" >"$here/out" 2>"$here/err" ||
            fail "$what: the start ended with $?: $(tail -n 3 "$here/err")"
        alerted=$(grep -c -e ロード失敗 -e 一時データ破損 "$here/out" || true)
        case $file in
        player.dat)
            rescued=$(compgen -G "$folder/load_player.*_error" || true)
            if [[ $rescued ]]; then
                cmp -s "$rescued" "$here/spoilt" || fail "$what: the rescued copy is not the file"
                grep -q ロード失敗 "$here/out" || fail "$what: no alert"
            fi
            [[ $how == garble || $rescued ]] || fail "$what: the file was not kept"
            ;;
        clear.dat)
            rescued=$([[ -f $folder/clear.dat_error ]] && echo "$folder/clear.dat_error" || true)
            [[ -z $rescued ]] || cmp -s "$rescued" "$here/spoilt" || fail "$what: the set-aside file is not the file"
            [[ $how == garble || $rescued ]] || fail "$what: the file was not set aside"
            ;;
        temp.dat)
            rescued=$([[ ! -f $folder/temp.dat ]] && echo dropped || true)
            [[ -z $rescued ]] || grep -q 一時データ破損 "$here/out" || fail "$what: dropped without a word"
            [[ $how == garble || $rescued ]] || fail "$what: the broken run was kept"
            ;;
        option.dat)
            rescued=
            ((alerted == 0)) || fail "$what: an alert for the options"
            ;;
        esac
        [[ -z $rescued ]] || ((++unread))
    done
done
echo "garbled-saves: $((4 * cases)) starts on spoilt files, $unread of them found unreadable, none crashed or hung"
