#!/usr/bin/env bash
# usage: test.sh [release|sanitize]
# Installs what is missing, builds everything and runs all tests. Needs no display or sound device.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
tools/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
