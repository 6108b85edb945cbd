#!/usr/bin/env bash
# Installs what `make fuzz` needs beyond a compiler-free machine: clang 14 and its sanitizer and
# libFuzzer runtimes, with make and cmake - only those missing. Runs as root, or through sudo.
set -euo pipefail

packages=(make cmake clang-14 libclang-rt-14-dev)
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
