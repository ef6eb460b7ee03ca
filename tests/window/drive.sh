# shellcheck shell=bash
# Steps for driving the real game in its window on the X display of $DISPLAY with xdotool. Sourced by the
# scripts that do so, after they have set `program` (the game) and `here` (an empty folder, which becomes the
# game's data folder and holds its error output). `stop_game` must run when the script ends.

# The tool that plays the game without a window tells where the things to click are.
playtest=$(dirname "$program")/playtest
letters=(ア カ リ)
name=$(printf %s "${letters[@]}")
pid=
window=

stop_game() {
    if [[ -n $pid ]] && kill "$pid" 2>/dev/null; then
        for _ in {1..50}; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    pid=
    window=
}

fail() {
    local script=${0##*/}
    echo "${script%.sh}: $*" >&2
    [[ -s $here/stderr ]] && sed 's/^/  game: /' "$here/stderr" >&2
    exit 1
}

alive() {
    kill -0 "$pid" 2>/dev/null || fail "the game ended $1"
}

# Waits up to $1 seconds for the command that follows to succeed.
within() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        alive "while waiting for: $*"
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The window's pixels, as a fingerprint.
fingerprint() {
    xwd -silent -id "$window" | tail -c +101 | md5sum | cut -d' ' -f1
}

# True once the picture has changed from $1 and then stays put for a second: the title and the loading screen
# blink, the town stands still.
settled_after() {
    local before=$1 now
    now=$(fingerprint)
    [[ $now != "$before" ]] || return 1
    for _ in 1 2 3 4 5; do
        sleep 0.2
        [[ $(fingerprint) == "$now" ]] || return 1
    done
}

# Clicks the point of the 400 x 640 canvas at (x, y) from its centre, y up, as the window letterboxes it.
click() {
    local scale
    eval "$(xdotool getwindowgeometry --shell "$window")"
    scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { print (w / 400 < h / 640) ? w / 400 : h / 640 }')
    read -r px py < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v s="$scale" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", w / 2 + x * s, h / 2 - y * s }')
    xdotool mousemove --window "$window" "$px" "$py" click 1
}

has_name() {
    [[ -f $here/player.dat ]] && grep -q "$name" "$here/player.dat"
}

# centre NAME: where the object of that name stands, in canvas units from the centre, y up.
layout=$(printf 'tree\ntap TitleArea\nuntil NCMInput\ntree\n' | "$playtest" script -) || fail "playtest failed"
centre() {
    awk -v name="$1" '$1 == name && $2 ~ /^\(/ { print substr($2, 2), $3; found = 1; exit } END { exit !found }' \
        <<<"$layout"
}
title=$(centre TitleArea) && field=$(centre NCMInput) && yes=$(centre Yes) || fail "the screens lack a thing to click"

find_window() {
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [[ -n $window ]]
}

# start_game [-u NAME | NAME=VALUE]...: starts the game in the environment changed so, and waits for the title.
start_game() {
    env "$@" "$program" --data-dir "$here" 2>"$here/stderr" &
    pid=$!
    within 20 find_window || fail "no window opened"
    # The title blinks; it is there once the picture is no longer the empty window.
    local blank
    blank=$(fingerprint)
    within 20 eval '[[ $(fingerprint) != "$blank" ]]' || fail "the title did not show"
}

# From the title through the name entry to the still town.
title_to_town() {
    # A click on the title area leads to the loading screen, which saves a new player at once and asks for a
    # name.
    click $title
    within 20 test -f "$here/player.dat" || fail "the title did not lead to the name entry"
    sleep 0.5

    click $field
    sleep 0.3
    # One character at a time, slowly: xdotool lends a key to each kana for a moment, and the game must read
    # the press before the key is taken back.
    for letter in "${letters[@]}"; do
        xdotool type --delay 200 "$letter"
        sleep 0.3
    done
    local before
    before=$(fingerprint)
    click $yes
    within 10 has_name || fail "the typed name was not saved"
    # The town reads the save, and keeps a copy of what it read.
    within 30 compgen -G "$here/load_player.*" >/dev/null || fail "the town did not read the save"
    within 30 settled_after "$before" || fail "the picture did not settle on the still town"
}
