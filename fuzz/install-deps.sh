#!/usr/bin/env bash
# Installs what `make fuzz` needs beyond a compiler-free machine: clang 14 and its sanitizer and
# libFuzzer runtimes, with make and cmake - only those missing. Runs as root, or through sudo.
set -euo pipefail

exec bash "$(dirname "$0")/../scripts/install-missing.sh" make cmake clang-14 libclang-rt-14-dev
