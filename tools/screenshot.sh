#!/usr/bin/env bash
# Runs the game under a virtual X display, grabs the screen and fails when the
# picture is blank. Usage: tools/screenshot.sh [build-dir] [out.png] [game options...]
# (for example `--open NDH`, or `--open JYJM '{"数据": {"角色": "1"}}'`, to show one window over
# the main screen, or --tap 菜单/1 to press the title's second entry before the grab).
# SCREENSHOT_WAIT sets the seconds before the grab (default 3), SCREENSHOT_SCREEN the virtual
# screen (default 1920x1080x24; 1280x800x24 is a small laptop).
# Needs Xvfb and imagemagick (tools/setup.sh --with-display installs Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
out="${2:-$build/screenshot.png}"
shift $(( $# < 2 ? $# : 2 ))
game="$build/app/game"
[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 2; }

. tools/xvfb.sh
start_xvfb "${SCREENSHOT_SCREEN:-1920x1080x24}"
"$game" "$@" >"$build/screenshot.log" 2>&1 &
game_pid=$!
sleep "${SCREENSHOT_WAIT:-3}"  # let a few frames go by
import -window root "$out"
spread=$(convert "$out" -colorspace Gray -format "%[fx:standard_deviation]" info:)
echo "screenshot: $out (grey spread $spread)"
awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || { echo "the screen is blank" >&2; exit 1; }
