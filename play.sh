#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments pass through to the program.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release tomoshibi
exec "$root/build/release/tomoshibi" "$@"
