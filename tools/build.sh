#!/usr/bin/env bash
# usage: build.sh PRESET [TARGET...]
# Installs what is missing and builds into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
tools/install-packages.sh play
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "${@:-all}"
