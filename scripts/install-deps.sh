#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Plochar need - only those missing.
# Runs as root, or through sudo otherwise.
set -euo pipefail

packages=(
  make cmake g++                       # build
  qt6-base-dev                         # Qt 6 Widgets, Test, and its CMake packages (pulls GL and Vulkan headers)
  qt6-translations-l10n                # Czech texts for Qt's own dialogs and buttons
  libgtest-dev libbenchmark-dev        # tests and benchmarks
  libgmp-dev                           # exact rationals for the area of an outline that crosses itself
  fonts-dejavu-core                    # a font for the offscreen platform the GUI tests use
  desktop-file-utils appstream         # the tests validate the launcher and the AppStream data
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
