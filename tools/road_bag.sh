#!/usr/bin/env bash
# The bag's road on the real window under a virtual X display, played by X input events as a
# player's mouse gives them: a fresh game (`--new-game`: the first origin, the opening story
# held through), a loaf of bread made with the console's 生成道具, the hero window opened
# from the bottom bar on its 装备 page and the bag sorted; 食用 tapped with nothing chosen
# (a toast says why, nothing changes), the bread tapped (its cell shows the chosen mark),
# the needs shown, and 食用 tapped again: the bread is gone from its cell and the needs moved.
# A screenshot at every step lands in <build>/road-bag/NN-step.png (look at them; the bag
# with the chosen bread is the one named bag-chosen); the game's log is
# <build>/road-bag/game.log; the game runs with its own user folder there.
# Usage: tools/road_bag.sh [build-dir]   (default build). ROAD_SCREEN sets the virtual
# screen (default 1280x800, a small laptop; 360x640 is the design's own size).
# Needs Xvfb, xdotool, xclip and imagemagick (tools/setup.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/road_kit.sh
road_begin "${1:-build}" road-bag "${ROAD_SCREEN:-1280x800}"

# Cut-outs: the first bag cell, the needs on the 需求 sub-page, the toast band over the tabs.
cell0() { crop 16 307 44 44 "$out/.$1.png"; }
needs() { crop 14 134 334 154 "$out/.$1.png"; }
toasts() { crop 10 60 340 36 "$out/.$1.png"; }
# Whether two cut-outs differ in any pixel.
differ() {
  local n
  n=$(compare -metric AE "$out/.$1.png" "$out/.$2.png" /dev/null 2>&1 || true)
  [ "${n%% *}" != 0 ]
}
# The grey spread of a cut-out: an empty cell is a flat box (about 0.03), an item's
# picture spreads far wider (0.18 and up).
spread() { convert "$out/.$1.png" -colorspace Gray -format "%[fx:standard_deviation]" info:; }

start_game --new-game
shot opening-story
hold 180 393      # the story's "……" option
shot map
key grave
paste "生成道具 0 60 80"   # a loaf of bread (item 0) into the bag
key Return 0.6
shot console-bread
key grave
tap 291 614 1.2   # 英雄
shot hero-window
tap 96 72 1       # 装备
tap 35 512 1      # 整理: by item code, so the bread (code 0) lies in the first cell
shot bag
cell0 unchosen
awk -v s="$(spread unchosen)" 'BEGIN { exit !(s > 0.08) }' || fail "no item in the bag's first cell"

# 食用 with nothing chosen: a toast says why, the bread stays.
toasts quiet
tap 160 512 0.4   # 食用
toasts refused
shot eat-nothing-chosen
differ quiet refused || fail "食用 with nothing chosen said nothing"
cell0 after-refusal
differ unchosen after-refusal && fail "食用 with nothing chosen changed the bread's cell"

# The bread tapped: its cell shows the chosen mark.
tap 38 329 0.6    # the bag's first cell
shot bag-chosen
cell0 chosen
differ unchosen chosen || fail "the tapped bread shows no chosen mark"

# The needs shown, then 食用: the bread eaten.
tap 291 112 0.8   # 需求
needs before
shot needs-before
tap 160 512 1     # 食用
shot eaten
needs after
cell0 eaten
differ before after || fail "the needs did not move when the bread was eaten"
awk -v s="$(spread eaten)" 'BEGIN { exit !(s < 0.08) }' || fail "the bread still lies in its cell"
echo "road: done, $step screenshots in $out"
