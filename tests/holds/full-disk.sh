#!/usr/bin/env bash
# usage: full-disk.sh PLAYTEST
# Plays on a data folder that cannot take a save: a disk with no room left, one with room for the backup but
# not for the new file, and a folder that cannot be written. In each, moving gold to the bank and entering a
# dungeon must show the "セーブ失敗" alert, the game must go on (the alert closes, the town stays, no run
# starts), and the old save must stay whole. Mounts small file systems of its own, so it runs as root.
set -euo pipefail

playtest=$(realpath "$1")
((EUID == 0)) || {
    echo "full-disk: needs root, to mount a small file system" >&2
    exit 1
}
here=$(mktemp -d)
disk=$here/disk
mkdir "$disk"
finish() {
    umount "$disk" 2>/dev/null || true
    rm -rf "$here"
}
trap finish EXIT
export TMPDIR=$here

fail() {
    echo "full-disk: $*" >&2
    [[ -f $here/out ]] && sed 's/^/  game: /' "$here/out" | grep -v '^  game:  ' >&2
    exit 1
}

base=$here/base
"$playtest" --data-dir "$base" --seed 2 bot --dungeon 1 --runs 1 --level 5 >/dev/null 2>&1
rm -f "$base"/load_player.*
saved=$(stat -c %s "$base/player.dat")

printf '%s\n' 'tap TitleArea' 'until UnderDungeon' 'tap UnderItem' 'until ItemMenuButton_003' \
    'tap ItemMenuButton_003' 'until GBInput' 'tap GBInput' 'type 1' 'tap ToBankButton' 'wait 5' \
    'text AlertName' 'tap AlertMessage_0/Frame/Close' 'wait 2' 'tap GoldBankMessage/Close' 'wait 2' \
    'tap UnderDungeon' 'until DungeonMenuButton_000' 'tap DungeonMenuButton_000' 'until DungeonMessage' \
    'tap DungeonMessage/Yes' 'wait 30' 'text AlertName' 'tap AlertMessage_0/Frame/Close' 'wait 2' \
    'tap UnderItem' 'until ItemMenuButton_003' 'tree' >"$here/play.txt"

# Fills the disk up to $1 bytes left over.
fill_leaving() {
    local left=$1 free
    free=$(($(stat -f -c '%a * %S' "$disk")))
    ((free <= left)) || head -c $((free - left)) /dev/zero >"$disk/filler" 2>/dev/null || true
}

try() {
    local what=$1
    umount "$disk" 2>/dev/null || true
    mount -t tmpfs -o size=4m tmpfs "$disk"
    cp "$base"/*.dat "$disk"/
    case $what in
    full) fill_leaving 0 ;;
    "room for the backup") fill_leaving $((saved + 8192)) ;;
    unwritable) mount -o remount,ro "$disk" ;;
    esac

    timeout 60 "$playtest" --data-dir "$disk" script "$here/play.txt" >"$here/out" 2>/dev/null ||
        fail "$what: the game ended with $?"
    mapfile -t alerts < <(grep -v '^ ' "$here/out" | head -n 2)
    [[ ${alerts[0]-} == セーブ失敗 ]] || fail "$what: no alert after the bank move"
    [[ ${alerts[1]-} == セーブ失敗 ]] || fail "$what: no alert when the run would start"
    grep -q '^ *ItemMenuButton_003 ' "$here/out" || fail "$what: the town did not go on"
    ! grep -q '^ *FloorValue ' "$here/out" || fail "$what: a run started without its checkpoint"
    cmp -s "$disk/player.dat" "$base/player.dat" || fail "$what: the old save was not kept"
    [[ ! -e $disk/temp.dat ]] || cmp -s "$disk/temp.dat" "$base/temp.dat" || fail "$what: a broken checkpoint"
    local backups=("$disk"/save_player*)
    [[ ! -e ${backups[0]} ]] || cmp -s "${backups[0]}" "$base/player.dat" || fail "$what: a broken backup"
    echo "full-disk: $what: the alert showed twice, the game went on, the save is whole"
}

try full
try "room for the backup"
try unwritable
