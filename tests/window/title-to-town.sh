#!/usr/bin/env bash
# usage: title-to-town.sh PROGRAM
# Opens the real game on the X display of $DISPLAY with an empty data folder, listens for the title music,
# clicks and types with the mouse and keyboard from the title through the name entry to the town, and turns
# the window on its side. Fails on any step that does not come about in time, on anything the game writes to
# its error output, and if the game does not stay alive.
set -euo pipefail

program=$(realpath "$1")
here=$(mktemp -d)
finish() {
    stop_game
    rm -rf "$here"
}
trap finish EXIT
source "$(dirname "$0")/drive.sh"

# SDL's sound driver "disk" writes what would be heard into a file.
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$here/heard"

# At least a tenth of a second of sound that is not silence.
heard_music() {
    [[ -f $here/heard ]] && (($(tr -d '\0' <"$here/heard" | head -c 20000 | wc -c) >= 17640))
}
within 10 heard_music || fail "the title plays no music"

title_to_town
sleep 1
alive "in the town"

# A landscape window shows the portrait screen between black bars.
pillarboxed() {
    xwd -silent -id "$window" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, width, height, line, colours = header[0], header[4], header[5], header[12], header[19]
pixels = data[size + 12 * colours:]
def column(x):
    return [pixels[y * line + 4 * x:y * line + 4 * x + 3] for y in range(height)]
black = bytes(3)
sys.exit(not (width == 900 and all(p == black for p in column(5)) and any(p != black for p in column(450))))'
}
xdotool windowsize "$window" 900 600
within 10 pillarboxed || fail "a landscape window is not pillarboxed"
alive "after the window was resized"
# SDL announces its sound driver "disk"; anything else is the game's.
! grep -v -e 'disk i/o audio driver' -e 'Writing to file' "$here/stderr" >/dev/null || fail "the game reported errors"
echo "title-to-town: reached the town as $name"
