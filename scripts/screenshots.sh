#!/usr/bin/env bash
# Writes the README's screenshots into docs/screenshots, from the real windows on a virtual X
# server with a window manager. Needs the Debian packages xvfb, xauth and openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in xvfb-run openbox; do
  command -v "$tool" >/dev/null || { echo "screenshots need '$tool' (apt-get install xvfb xauth openbox)" >&2; exit 1; }
done
cmake --build "${BUILD_DIR:-build}" --target plochar_screenshots >/dev/null
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  openbox >/dev/null 2>&1 & sleep 1
  "$0" docs/screenshots
' "${BUILD_DIR:-build}/tools/plochar_screenshots"
ls docs/screenshots
