#!/usr/bin/env bash
# Writes the README's screenshots into docs/screenshots, from the real windows on a virtual X
# server with a window manager (the preview among them at one unit a pixel and zoomed in), and the
# main window again at 1.5x and 2x scale. Needs the Debian packages xvfb, xauth and openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in xvfb-run openbox; do
  command -v "$tool" >/dev/null || { echo "screenshots need '$tool' (apt-get install xvfb xauth openbox)" >&2; exit 1; }
done
build=${BUILD_DIR:-build}
cmake --build "$build" --target plochar_screenshots >/dev/null
shoot() {
  xvfb-run -a -s "-screen 0 2560x1600x24" bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$@"' _ "$@"
}
shoot "$build/tools/plochar_screenshots" docs/screenshots
QT_SCALE_FACTOR=1.5 shoot "$build/tools/plochar_screenshots" docs/screenshots -1.5x
QT_SCALE_FACTOR=2 shoot "$build/tools/plochar_screenshots" docs/screenshots -2x
ls docs/screenshots
