#!/usr/bin/env bash
# Installs what is missing, builds Pebblewick and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${BUILD_PACKAGES[@]}"
build build pebblewick
exec build/pebblewick
