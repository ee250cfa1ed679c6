#!/usr/bin/env bash
# The map at the edges of the view, on the real window under a virtual X display of a
# small laptop (1280 × 800), played by X input events: a new game as road.sh starts it
# (rolled until the mercenary, whose opening leaves the party at the Desert Station), the
# map dragged so the arrows towards map events out of sight show at the view's edge, the
# view back at the party, a cell tapped at the top, right and bottom edges of the view
# with its move button in sight, then the cell at the left edge tapped and walked to by
# its move button, the game's log telling the route and its end.
# Screenshots land in <build>/road-map/NN-step.png (look at them); the log is
# <build>/road-map/game.log.
# Usage: tools/road_map.sh [build-dir]   (default build; needs the game built there)
# Needs Xvfb, xdotool, xclip and imagemagick (tools/setup.sh --with-display).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/road_kit.sh
road_begin "${1:-build}" road-map 1280x800

origin_width() {
  crop 9 333 338 13 "$out/.origin.png"
  convert "$out/.origin.png" -colorspace Gray -threshold 50% -trim -format "%w" info: 2>/dev/null || echo 0
}
is_mercenary() { awk -v w="$1" -v s="$S" 'BEGIN { exit !(w > 141 * s && w < 170 * s) }'; }
routes() { grep -c "map: a route of" "$out/game.log" || true; }

start_game
tap 180 374 0.5   # 新的游戏: chosen, then confirmed
tap 180 374 1.5
rolls=0
while :; do
  is_mercenary "$(origin_width)" && break
  rolls=$((rolls + 1))
  [ "$rolls" -le 60 ] || fail "no mercenary origin in 60 rolls"
  tap 163 290 0.4
done
tap 295 612 1     # 下一步
tap 295 612 3     # 开始游戏; loading
hold 180 433      # the opening story's "……" option
key Escape
shot map
# The view dragged north-west by two cells and back: the arrows keep to the edge.
drag 180 250 276 346
shot marks-after-drag
tap 312 78 1      # 回到队伍: the party's cell in the middle, its centre at (180, 320)
shot map-at-party

# Cells 48 design pixels wide about the party's: the view's edges cut the cells whose
# centres are at x -12 and 372, and the rows at y 80 (under the top bar) and 416.
tap 132 62;  shot move-top
tap 354 320; shot move-right
tap 132 398; shot move-bottom
tap 6 320;   shot move-left
# The left edge's cell is walked to: under and over it the button would be cut by the
# window's edge, so it stands to the cell's right, seen whole.
before=$(routes)
tap 52 320        # 移动至此
[ "$(routes)" -gt "$before" ] || fail "no move button to the right of the cell at the view's left edge"
target=$(grep "map: a route of" "$out/game.log" | tail -1 | sed 's/.* to (\(.*\))$/\1/')
echo "road-map: walking to ($target)"
shot walking-left
for _ in $(seq 240); do   # the clock at its first speed: a few cells of desert take a while
  grep -q "map: the party is at its route's end ($target)" "$out/game.log" && break
  sleep 0.5
done
grep -q "map: the party is at its route's end ($target)" "$out/game.log" || fail "the party never reached ($target)"
shot walked-left
stop_game
echo "road-map: done, $step screenshots in $out ($rolls rolls)"
