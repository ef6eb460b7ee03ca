#!/usr/bin/env bash
# usage: kill-saves.sh PLAYTEST [KILLS]
# Kills the game with SIGKILL at random moments while it saves, KILLS times (200 by default), and starts it
# again after each kill. Half of the kills fall while the player moves gold to the bank one coin at a time, so
# that every tap writes player.dat; the other half while the bot plays runs, which write temp.dat at every
# floor and clear.dat and player.dat at every end. Each restart must read every file without an alert and
# find the old state or the new one: the gold and the savings add up to what they were, and the gold never
# comes back to a state older than one already found. Prints how many kills caught a save half-written.
set -euo pipefail

playtest=$(realpath "$1")
kills=${2:-200}
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
RANDOM=${KILL_SEED:-1}

fail() {
    echo "kill-saves: $*" >&2
    exit 1
}

# Between $1 and $2 seconds, at random.
delay() {
    awk -v low="$1" -v high="$2" -v r="$RANDOM" 'BEGIN { printf "%.3f\n", low + (high - low) * r / 32767 }'
}

# Starts the game in $1 and kills it after the delay $2, its output going to $3.
kill_after() {
    local folder=$1 wait=$2 output=$3
    shift 3
    stdbuf -oL "$playtest" --data-dir "$folder" "$@" >"$output" 2>/dev/null &
    local pid=$!
    sleep "$wait"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Whether a save was cut off in the middle: its side file or the player's backup was left behind.
half_written() {
    compgen -G "$1/*.new" >/dev/null || compgen -G "$1/save_player*" >/dev/null
}

no_rescue_copies() {
    ! compgen -G "$1/*_error" >/dev/null || fail "kill $2: a save could not be read: $(ls "$1")"
}

caught=0
export TMPDIR=$here # for the scratch folders of the killed games

# The player's save, through the bank.
bank=$here/bank
"$playtest" --data-dir "$bank" monkey --frames 0 >/dev/null 2>&1 # everything open, and gold to spend
{
    printf '%s\n' 'tap TitleArea' 'until UnderDungeon' 'tap UnderItem' 'until ItemMenuButton_003' \
        'tap ItemMenuButton_003' 'until GBInput' 'text GBNowGold' 'text GBBankGold' 'tap GBInput' 'type 1'
    awk 'BEGIN { for (i = 0; i < 100000; ++i) print "tap ToBankButton" }'
} >"$here/bank.txt"
total= first= last=
for ((kill = 1; kill <= kills / 2; ++kill)); do
    kill_after "$bank" "$(delay 0.05 0.6)" "$here/out" script "$here/bank.txt"
    half_written "$bank" && ((++caught))
    "$playtest" --data-dir "$bank" script <(head -n 8 "$here/bank.txt") >"$here/out" ||
        fail "kill $kill: the restart did not reach the bank"
    no_rescue_copies "$bank" "$kill"
    mapfile -t found < <(tr -d G <"$here/out")
    ((${#found[@]} == 2)) || fail "kill $kill: the bank shows no balances"
    gold=${found[0]} sum=$((found[0] + found[1]))
    total=${total:-$sum} first=${first:-$gold} last=${last:-$gold}
    ((sum == total)) || fail "kill $kill: gold and savings add up to $sum, not $total"
    ((gold <= last)) || fail "kill $kill: the gold went back from $last to $gold"
    last=$gold
done
echo "kill-saves: $((kills / 2)) kills in the bank, $((first - last)) coins moved and kept"

# The checkpoint, the records and the player, through runs.
printf '%s\n' 'tap TitleArea' 'wait 30' 'tree' >"$here/restart.txt"
for ((kill = kills / 2 + 1; kill <= kills; ++kill)); do
    run=$here/run
    rm -rf "$run"
    dungeons=(0 1 2 3)
    kill_after "$run" "$(delay 0.05 1.0)" "$here/out" --seed "$kill" bot --dungeon "${dungeons[kill % 4]}" \
        --runs 50 --level 30
    half_written "$run" && ((++caught))
    had_checkpoint=$([[ -f $run/temp.dat ]] && echo yes || true)
    had_player=$([[ -f $run/player.dat ]] && echo yes || true)
    "$playtest" --data-dir "$run" script "$here/restart.txt" >"$here/out" || fail "kill $kill: the restart failed"
    no_rescue_copies "$run" "$kill"
    ! grep -q -e 一時データ破損 -e ロード失敗 "$here/out" || fail "kill $kill: the restart found a broken save"
    if [[ $had_checkpoint ]]; then
        grep -q '^ *FloorValue ' "$here/out" || fail "kill $kill: the run was not resumed"
    elif [[ $had_player ]]; then
        grep -q '^ *UnderDungeon ' "$here/out" || fail "kill $kill: the town did not come up"
    fi
done
echo "kill-saves: $kills kills, $caught of them in the middle of a save, every restart whole"
