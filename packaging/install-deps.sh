#!/usr/bin/env bash
# Installs what `make package` and `make package-test` need beyond building: dpkg-dev (dpkg-shlibdeps,
# dpkg-buildflags), file (CPack looks for binaries with it) and lintian - only those missing.
# Runs as root, or through sudo.
set -euo pipefail

packages=(dpkg-dev file lintian)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
