#!/usr/bin/env bash
# usage: install-packages.sh SECTION...
# Installs whatever is missing of those sections of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for section in "$@"; do
    for package in $(awk -v wanted="[$section]" '/^\[/ { on = $0 == wanted; next } on && !/^#/' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
