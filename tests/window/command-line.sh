#!/usr/bin/env bash
# usage: command-line.sh PROGRAM
# What the game answers before it opens a window: its help, a wrong argument, no display, no resources.
set -uo pipefail

program=$(realpath "$1")
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
failed=0

# expect CODE PATTERN COMMAND...: the command exits with CODE, and its output holds a line matching PATTERN.
expect() {
    local code=$1 pattern=$2
    shift 2
    timeout 20 "$@" >"$here/out" 2>&1
    local got=$?
    if ((got != code)) || ! grep -q -- "$pattern" "$here/out"; then
        echo "command-line: '$*' gave $got, expected $code and a line like '$pattern':" >&2
        sed 's/^/  /' "$here/out" >&2
        failed=1
    fi
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
usage='^usage: tomoshibi '

expect 0 "$usage" "$program" --help
expect 0 '--data-dir DIR' "$program" --help
expect 2 "$usage" "$program" --bogus
expect 2 "$usage" "$program" --data-dir
expect 2 "$usage" "$program" --data-dir ""
expect 2 "$usage" "$program" --data-dir "$here" extra
expect 1 '^tomoshibi: there is no display$' "${no_display[@]}" "$program" --data-dir "$here/saves"

# Alone in a folder, the program has no resources beside it.
cp "$program" "$here/tomoshibi"
expect 1 '^tomoshibi: the resource folder .* is missing$' "${no_display[@]}" "$here/tomoshibi" --data-dir "$here/saves"

exit $failed
