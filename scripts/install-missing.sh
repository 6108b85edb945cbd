#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are not installed yet, and nothing
# else. Runs as root, or through sudo otherwise. The lists live with what needs them:
# scripts/install-deps.sh (build, run, test), fuzz/install-deps.sh, packaging/install-deps.sh.
set -euo pipefail

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
