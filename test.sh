#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display or sound device.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${BUILD_PACKAGES[@]}"
build build all
ctest --test-dir build --parallel "$(nproc)" --output-on-failure
