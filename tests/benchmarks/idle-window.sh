#!/usr/bin/env bash
# usage: idle-window.sh [--seconds N] PROGRAM [NAME=VALUE]...
# What the real game costs while it stands idle in its window. On an X server of its own (Xvfb, which draws
# with the processor alone, as a machine without a graphics driver does) the game is started with no SDL
# variables in its environment, and then once more for each NAME=VALUE given: SDL_FRAMEBUFFER_ACCELERATION=1,
# for one, puts the window's pixels through an OpenGL texture. For the blinking title and for the still town
# it prints the share of one core that the game and the X server spend over N seconds (20 unless told), and
# the game's resident memory and its peak so far. Run by hand: the figures depend on the machine and on
# whatever else runs on it.
set -euo pipefail

seconds=20
if [[ ${1-} == --seconds ]]; then
    seconds=$2
    shift 2
fi
if (($# < 1)); then
    sed -n 2p "$0" >&2
    exit 2
fi
program=$(realpath "$1")
shift

top=$(mktemp -d)
here=$top/saves
xserver=
finish() {
    stop_game
    [[ -z $xserver ]] || kill "$xserver" 2>/dev/null || true
    rm -rf "$top"
}
trap finish EXIT
source "$(dirname "$0")/../window/drive.sh"

# The X server takes the first free display and tells which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$top/display" 2>"$top/xvfb" &
xserver=$!
for _ in {1..100}; do
    [[ -s $top/display ]] && break
    sleep 0.1
done
[[ -s $top/display ]] || fail "Xvfb did not start: $(cat "$top/xvfb")"
DISPLAY=:$(cat "$top/display")
export DISPLAY

without_sdl=()
for variable in $(compgen -e); do
    [[ $variable != SDL_* ]] || without_sdl+=(-u "$variable")
done

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}
kib() {
    awk -v field="$1:" '$1 == field { print $2 }' "/proc/$pid/status"
}

# measure SETTING SCREEN: one line of figures for the game as it stands now.
measure() {
    local game_before server_before start game_after server_after end
    game_before=$(cpu_ticks "$pid") server_before=$(cpu_ticks "$xserver") start=$(date +%s.%N)
    sleep "$seconds"
    game_after=$(cpu_ticks "$pid") server_after=$(cpu_ticks "$xserver") end=$(date +%s.%N)
    alive "while it was measured"
    awk -v setting="$1" -v screen="$2" -v tick="$ticks_per_second" -v wall="$start $end" \
        -v game="$game_before $game_after" -v server="$server_before $server_after" \
        -v rss="$(kib VmRSS)" -v peak="$(kib VmHWM)" '
        function share(pair, p) { split(pair, p, " "); return 100 * (p[2] - p[1]) / tick / seconds }
        BEGIN {
            split(wall, w, " "); seconds = w[2] - w[1]
            printf "%-34s %-6s %7.1f %7.1f %8.1f %8.1f\n", setting, screen, share(game), share(server),
                rss / 1024, peak / 1024
        }'
}

printf "%-34s %-6s %7s %7s %8s %8s\n" setting screen "game %" "X %" "MiB" "peak MiB"
for setting in "" "$@"; do
    rm -rf "$here"
    mkdir "$here"
    start_game "${without_sdl[@]}" ${setting:+"$setting"}
    # Let the start-up work and the first fade pass before the idle screen is measured.
    sleep 3
    measure "${setting:-no SDL variables}" title
    title_to_town
    sleep 3
    measure "${setting:-no SDL variables}" town
    stop_game
done
