#!/usr/bin/env bash
# Installs what `make package` and `make package-test` need beyond building: dpkg-dev (dpkg-shlibdeps,
# dpkg-buildflags), file (CPack looks for binaries with it) and lintian - only those missing.
# Runs as root, or through sudo.
set -euo pipefail

exec bash "$(dirname "$0")/../scripts/install-missing.sh" dpkg-dev file lintian
