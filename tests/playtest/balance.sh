#!/usr/bin/env bash
# usage: balance.sh PLAYTEST DUNGEON LEVEL RUNS LEAST
# Plays RUNS runs of DUNGEON with a character of LEVEL and fails when fewer than LEAST are cleared, or when
# the bot meets an error or a stuck game.
set -euo pipefail
result=$("$1" --seed 1 bot --dungeon "$2" --level "$3" --runs "$4" 2>/dev/null)
echo "$result"
cleared=$(sed -n 's/.*"cleared": \([0-9]*\).*/\1/p' <<<"$result")
((cleared >= $5))
