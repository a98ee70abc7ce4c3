#!/usr/bin/env bash
# Makes the README's picture from the tests' snapshots. Needs a build and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

PEBBLEWICK_SHOTS=$shots build/pebblewick_tests --gtest_brief=1 --gtest_filter='-*Unbreakable*'
montage "$shots"/menu-topics.png \
  "$shots"/{Numbers{1..5},Add{1..4},Pattern{1..3},Time{1..5},Measure{1..3},Shapes{1..3}}-play.png \
  -tile 4x -geometry 400x250+4+4 -background '#FFF8E7' -quality 88 docs/games.jpg
