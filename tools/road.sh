#!/usr/bin/env bash
# The mercenary's road on the real window under a virtual X display, played by X input
# events as a player's mouse gives them: the title, the setup screen rolled until the
# mercenary origin comes up, the opening story, a walk out of the Desert Station and
# back, a word with Carlos inside, a travelling merchant's trade (called from the
# developer console, which has no fixed place to tap), a battle from the test panel
# fought to its end screen with its loot taken, a save from the saves page, the
# program closed and started again, and that save loaded from the title.
# A screenshot at every step lands in <build>/road/NN-step.png (look at them); the
# game's log is <build>/road/game.log. The game runs with its own user folder under
# <build>/road/home, so nothing of the player's is touched.
# Usage: tools/road.sh [build-dir]   (default build; needs the game built there)
# Needs Xvfb, xdotool, xclip and imagemagick (tools/setup.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/road_kit.sh
road_begin "${1:-build}" road 720x1280

# Width in design pixels of the cell box's title: "『沙漠驿站』" 79, "『沙漠』" 47.
box_title_width() {
  crop 19 474 128 22 "$out/.box-title.png"
  convert "$out/.box-title.png" -colorspace Gray -threshold 60% -trim -format "%w" info: 2>/dev/null |
    awk -v s="$S" '{ printf "%d", $1 / s }'
}
# A walk to the cell whose centre is at design (x, y): the cell tapped, then its move
# button, which stands below the cell, else above, right or left of it, wherever no
# marker is; the clock carries the party there. $3: "station" when the cell is the
# Desert Station, whose name the cell box then shows.
walk_to() {
  local places=("$1 $(($2 + 40))" "$1 $(($2 - 40))" "$(($1 + 66)) $2" "$(($1 - 66)) $2") p w
  for p in "${places[@]}"; do
    tap "$1" "$2"
    if [ -z "${shown_move:-}" ]; then shot move-target; shown_move=1; fi
    tap $p 7
    w=$(box_title_width)
    if [ "$3" = station ]; then [ "$w" -gt 63 ] && return 0; else [ "$w" -gt 0 ] && [ "$w" -lt 63 ] && return 0; fi
  done
  fail "the party never reached the cell at $1, $2"
}

start_game
shot title
tap 180 374 0.5   # 新的游戏: chosen, then confirmed
tap 180 374 1.5
shot setup
roll_mercenary
shot setup-mercenary
tap 295 612 1     # 下一步
shot rules
tap 295 612 3     # 开始游戏; loading
shot opening-story
hold 180 433      # the story's "……" option
shot discovery
key Escape
shot map-station
walk_to 132 320 desert   # the cell west of the station
shot walked-out
walk_to 180 320 station  # and back
shot back-at-station
tap 58 526 1.5    # 进入
shot station-page
tap 180 487 1.5   # 和卡洛斯交谈
tap 180 609 1.2   # 继续
tap 180 609 1.5
shot carlos-options
hold 180 477      # 离开
shot carlos-answer
tap 180 609 1.2
shot station-again

# A travelling merchant, called from the console (a command has no fixed place to tap).
key grave
paste "触发对话 西塞罗 西塞罗_交谈"
key Return 1.5    # the console steps aside for the dialogue it opened
shot merchant
hold 180 139      # 交易
sleep 5           # meeting a merchant is an achievement, whose popup lies over the goods a while
shot trade-window
drag 61 96 92 238 # the first good into the trade area
shot trade-offer
tap 284 293 1     # 交易
shot trade-done
tap 339 26 1.2    # 关闭
shot merchant-answer
tap 180 609 1.2
shot station-after-trade

# A battle from the developer test panel: three zombies, fought to the end screen.
key grave
xdotool mousemove "$(sx 180)" "$(sy 465)"
for _ in $(seq 10); do xdotool click 5; done
sleep 0.6
shot test-panel
tap 293 405 1.5   # 三个丧尸; the console steps aside
shot battle-start
tap 180 492 3     # 开始战斗
shot battle
tap 326 17 0.3    # 快进: the enemy's turns play fast
rounds=0
# The end screen covers the sandy field with a dark panel. Every card of the hand goes
# at the enemy in the first row and at the one in the middle row (the rows fill by
# the enemies' count); a card that cannot go there stays in the hand.
while [ "$(brightness 20 90 320 460)" -gt 30 ]; do
  rounds=$((rounds + 1))
  [ "$rounds" -le 40 ] || fail "the battle had no end after 40 rounds"
  for x in 40 109 180 250 320; do
    drag "$x" 487 75 80 4 0.3
    drag "$x" 487 75 159 4 0.3
  done
  [ "$rounds" -eq 1 ] && shot battle-first-plays
  tap 305 411 3     # 结束回合
done
shot battle-end
tap 110 502 1.5   # 战利品
shot loot
tap 63 422 0.8    # 全部收集
shot loot-taken
tap 180 470 1     # 结束收集
tap 250 502 2     # 结束战斗
shot after-battle

# A save from the saves page, named in its text window.
tap 203 614 1.2   # 设置
shot saves-page
tap 64 546 1.2    # 保存
tap 180 309 0.4
paste "驿站之后"
shot save-name
tap 180 357 1.5   # 确定
shot saved
tap 339 53 1      # 返回

# The program closed and started again; the save loaded from the title.
load_top_save_after_restart save
echo "road: done, $step screenshots in $out ($rolls rolls, $rounds battle rounds)"
