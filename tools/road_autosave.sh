#!/usr/bin/env bash
# The autosave's road on the real window under a virtual X display, played by X input
# events: a tutorial game begun from the title, the autosave set to every minute on the
# settings page, the hero window held open across the minute the save falls due (no save
# while it is open), the window closed (the save comes at once, with its notice), the
# program closed and started again, and the autosave loaded from the title.
# A screenshot at every step lands in <build>/road-autosave/NN-step.png (look at them); the
# game's log is <build>/road-autosave/game.log. The game runs with its own user folder
# under <build>/road-autosave/home, so nothing of the player's is touched.
# Usage: tools/road_autosave.sh [build-dir]   (default build; needs the game built there)
# Needs Xvfb, xdotool, xclip and imagemagick (tools/setup.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/road_kit.sh
road_begin "${1:-build}" road-autosave 720x1280
saves="$out/home/data/WastelandStudio/WastelandWest/GameSave"
# Waits until this many seconds have passed since `started`.
started=0
until_second() { local left=$(( $1 - ($(date +%s) - started) )); [ "$left" -gt 0 ] && sleep "$left"; return 0; }

start_game
started=$(date +%s)
shot title
tap 180 374 0.5   # 新的游戏: chosen, then confirmed
tap 180 374 1.5
tap 295 612 1     # 下一步
tap 287 81 0.6    # 教程
shot rules-tutorial
tap 295 612 4     # 开始游戏; loading
# The main screen's autosave count starts with it: the first count falls 100 s after.
started=$(date +%s)
shot tutorial-page
tap 210 614 1.2   # 设置
tap 123 22 1      # the settings tab
tap 296 193 0.4   # 自动保存 − : every two minutes
tap 296 193 0.4   # every minute
shot autosave-every-minute
tap 292 612 1     # 保存设置
tap 320 22 1.2    # 返回
[ ! -e "$saves/AutoSave1.json" ] || fail "an autosave before its minute"
until_second 80
tap 270 614 1.5   # 英雄: the hero window stays open across the count
shot hero-window-open
until_second 112
[ ! -e "$saves/AutoSave1.json" ] || fail "the autosave came while the hero window was open"
shot count-passed-window-open
tap 322 33 0.3    # 关闭
sleep 0.7
shot autosave-notice
[ -e "$saves/AutoSave1.json" ] || fail "no autosave once the window closed"
[ -e "$saves/Data/AutoSave1.json" ] || fail "the autosave has no list entry"

# The program closed and started again; the autosave, the only save, loaded from the title.
load_top_save_after_restart autosave
! grep -q "\[error\] load " "$out/game.log" || fail "the load was refused (see $out/game.log)"
echo "road: done, $step screenshots in $out"
