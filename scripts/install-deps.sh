#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Plochar need - only those missing.
# Runs as root, or through sudo otherwise (install-missing.sh).
set -euo pipefail

packages=(
  make cmake g++                       # build
  qt6-base-dev                         # Qt 6 Widgets, Test, and its CMake packages (pulls GL and Vulkan headers)
  qt6-translations-l10n                # Czech and English texts for Qt's own dialogs and buttons
  qt6-l10n-tools                       # lrelease compiles the program's translations; lupdate checks them
  libgtest-dev libbenchmark-dev        # tests and benchmarks
  libgmp-dev                           # exact rationals for the area of an outline that crosses itself
  libpng-dev                           # the preview's picture saved as PNG
  libexpat1-dev                        # the tests parse the SVG pictures
  strace                               # a test kills an in-place save at each of its system calls
  clang-format                         # `make check-format`: the sources keep the style of .clang-format
  python3                              # `make check-includes`: no unit's includes loop back to it
  fonts-dejavu-core                    # a font for the offscreen platform the GUI tests use
  desktop-file-utils appstream         # the tests validate the launcher and the AppStream data
)

exec bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
