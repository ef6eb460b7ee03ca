#!/usr/bin/env bash
# usage: light.sh PROGRAM PLAYTEST [SECONDS]
# Measures the real game on the X display of $DISPLAY (best an Xvfb screen of 880 x 1400 with a black root,
# -br, so that the window opens at 800 x 1280) with the software renderer: the time from launch to the title
# on screen, the share of a core that the game takes while it idles in the town and on a floor (over SECONDS,
# 20 by default), and what it holds resident on the floor. PLAYTEST makes the saves to start from. Prints
# the figures; fails only when a step does not come about.
set -euo pipefail

program=$(realpath "$1")
playtest=$(realpath "$2")
seconds=${3:-20}
here=$(mktemp -d)
export TMPDIR=$here SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
pid=
finish() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    [[ -z $pid ]] || wait "$pid" 2>/dev/null || true
    rm -rf "$here"
}
trap finish EXIT

fail() {
    echo "light: $*" >&2
    exit 1
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# How much of the screen is not black, in bytes of a sample of its middle.
lit() {
    xwd -root -silent | tail -c +$((2 * 1024 * 1024)) | head -c 1048576 | tr -d '\0' | wc -c
}

# Starts the game on the folder $1, and sets $shown to the milliseconds until the screen shows the title.
launch() {
    local start
    start=$(now_ms)
    "$program" --data-dir "$1" >/dev/null 2>"$here/stderr" &
    pid=$!
    until (($(lit) > 100000)); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended: $(cat "$here/stderr")"
        (($(now_ms) - start < 20000)) || fail "no title in 20 seconds"
    done
    shown=$(($(now_ms) - start))
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# Clicks the middle of the title, where a tap leads on.
tap_title() {
    local window
    window=$(xdotool search --onlyvisible --pid "$pid" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "light: the window is $WIDTH x $HEIGHT"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2 - HEIGHT * 28 / 640)) click 1
}

# The share of a core in percent that the game used over the next $seconds.
busy() {
    local ticks=$(getconf CLK_TCK) before after
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f\n", 100 * d / t / s }'
}

# With $LIGHT_SHOTS set, keeps a picture of the screen there as $1.xwd.
shot() {
    [[ -z ${LIGHT_SHOTS-} ]] || xwd -root -silent >"$LIGHT_SHOTS/$1.xwd"
}

resident() {
    awk '/^VmHWM/ { most = $2 } /^VmRSS/ { now = $2 }
        END { printf "%.1f MiB resident (%.1f MiB at most)\n", now / 1024, most / 1024 }' "/proc/$pid/status"
}

# A new player's empty folder, a rich player in the town, and the same player on a floor of a run.
mkdir "$here/empty"
town=$here/town
"$playtest" --data-dir "$town" monkey --frames 0 >/dev/null 2>&1
floor=$here/floor
cp -r "$town" "$floor"
printf '%s\n' 'tap TitleArea' 'until UnderDungeon' 'tap UnderDungeon' 'until DungeonMenuButton_000' \
    'tap DungeonMenuButton_001' 'until DungeonMessage' 'tap DungeonMessage/Yes' 'wait 30' |
    "$playtest" --data-dir "$floor" script - >/dev/null
[[ -f $floor/temp.dat ]] || fail "no run to resume"

for i in 1 2 3 4 5; do
    launch "$here/empty"
    echo "light: launch $i, the title after $shown ms"
    stop
done

launch "$town"
sleep 2
tap_title
sleep 5
shot town
echo "light: an idle town takes $(busy) % of a core, $(resident)"
stop

launch "$floor"
sleep 2
tap_title
sleep 5
shot floor
echo "light: an idle floor takes $(busy) % of a core, $(resident)"
stop
