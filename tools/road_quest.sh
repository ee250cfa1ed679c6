#!/usr/bin/env bash
# A quest on the real window under a virtual X display, played by X input events as a
# player's mouse gives them: 巴克利's snack quest offered (the developer set-up
# `--open slc-snack-offer` stands the party in Salt Lake City's town hall with the offer
# on screen) and accepted, eight snacks made with the console's 生成道具, the hand-in
# picker refused (a tap on 确认 says it must be held, Esc leaves with nothing handed
# over and the talk back at its menu) and then satisfied (eight ticked, 确认 held, the
# thanks and the reward), and the menu without the hand-in.
# A screenshot at every step lands in <build>/road-quest/NN-step.png (look at them); the
# game's log is <build>/road-quest/game.log; the game runs with its own user folder there.
# Usage: tools/road_quest.sh [build-dir]   (default build). ROAD_SCREEN sets the virtual
# screen (default 1280x800, a small laptop; 360x640 is the design's own size).
# Needs Xvfb, xdotool, xclip and imagemagick (tools/setup.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/road_kit.sh
road_begin "${1:-build}" road-quest "${ROAD_SCREEN:-1280x800}"

# The conversation's top line with the funds, cut from the screen into $out/.$1.png.
funds() { crop 80 10 120 16 "$out/.$1.png"; }

start_game --open slc-snack-offer
sleep 1
shot offer
hold 180 289      # 接受
shot accepted
tap 180 609 1.2   # 继续: back to 巴克利's menu
shot menu

# Eight snacks into the bag from the console (it lies over the conversation).
key grave
for code in 85 85 85 76 76 76 27 27; do
  paste "生成道具 $code 60 80"
  key Return 0.4
done
shot console-snacks
key grave

# The hand-in, refused: two ticked, 确认 tapped (it must be held), then Esc.
hold 180 462      # 递交任务物品 (任务:提供零食), at the foot of the page
shot picker
tap 55 206 0.4
tap 114 206 0.4
tap 288 494 0.8   # 确认, tapped
shot picker-tap-refused
key Escape 1
shot picker-left
funds before

# Satisfied: the hand-in again, the eight snacks ticked, 确认 held.
hold 180 462
for xy in "55 206" "114 206" "174 206" "235 206" "294 206" "55 268" "114 268" "174 268"; do
  tap $xy 0.3
done
shot picker-eight
hold 288 494 1.5
shot thanks
funds after
changed=$(compare -metric AE "$out/.before.png" "$out/.after.png" /dev/null 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "the reward did not show in the funds"
tap 180 609 1.2
shot menu-after
echo "road: done, $step screenshots in $out"
