# Sourced by the roads (road.sh, road_map.sh, road_bag.sh, road_quest.sh, road_autosave.sh): `road_begin BUILD NAME
# SCREEN` checks the game and the tools, empties <BUILD>/<NAME> (the screenshots, the log
# and the game's own user folder under home/) and starts the virtual display; then the game
# started and stopped with its window's place and scale found, and a player's input by X
# events in design coordinates (360 × 640, letterboxed): taps, holds, drags, keys and text
# through the clipboard, a checked screenshot a step in $out, a part of the screen cut out
# and measured, and the game started again with its newest save loaded from the title.
road_begin() {
  game="$1/app/game"
  [ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 2; }
  local t
  for t in Xvfb xdotool xclip import convert; do
    command -v "$t" >/dev/null || { echo "road: $t is missing (tools/setup.sh --with-display)" >&2; exit 2; }
  done
  out="$1/$2"
  rm -rf "$out"
  mkdir -p "$out/home"
  . tools/xvfb.sh
  start_xvfb "$3x24"
  export XDG_DATA_HOME="$PWD/$out/home/data" XDG_CONFIG_HOME="$PWD/$out/home/config" HOME="$PWD/$out/home"
}
step=0
fail() { echo "road: $*" >&2; exit 1; }
# The window's place and its scale from design pixels (360 × 640, letterboxed).
WX=0 WY=0 S=1
# start_game [game options...]
start_game() {
  "$game" "$@" >>"$out/game.log" 2>&1 &
  game_pid=$!
  local win=""
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | tail -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the game opened no window"
  sleep 3  # the first frames, and the window settled at its size
  win=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | tail -1)
  [ -n "$win" ] || fail "the game's window went"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  S=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 360; if (h / 640 < s) s = h / 640; print s }')
  WX=$(awk -v x="$X" -v w="$WIDTH" -v s="$S" 'BEGIN { printf "%d", x + (w - 360 * s) / 2 }')
  WY=$(awk -v y="$Y" -v h="$HEIGHT" -v s="$S" 'BEGIN { printf "%d", y + (h - 640 * s) / 2 }')
}
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
# Design coordinates to screen pixels.
sx() { awk -v a="$1" -v o="$WX" -v s="$S" 'BEGIN { printf "%d", o + a * s }'; }
sy() { awk -v a="$1" -v o="$WY" -v s="$S" 'BEGIN { printf "%d", o + a * s }'; }
tap() { xdotool mousemove "$(sx "$1")" "$(sy "$2")" click 1; sleep "${3:-0.8}"; }
# A press held until a hold-to-confirm option fires.
hold() { xdotool mousemove "$(sx "$1")" "$(sy "$2")" mousedown 1; sleep "${3:-2.5}"; xdotool mouseup 1; sleep 0.8; }
# A press dragged in small moves, as a finger drags a card or an item (5th argument:
# the moves, default 10).
drag() {
  local n="${5:-10}" i
  xdotool mousemove "$(sx "$1")" "$(sy "$2")" mousedown 1
  sleep 0.25
  for i in $(seq "$n"); do
    xdotool mousemove "$(sx "$(awk -v a="$1" -v b="$3" -v f="$i" -v n="$n" 'BEGIN { print a + (b - a) * f / n }')")" \
      "$(sy "$(awk -v a="$2" -v b="$4" -v f="$i" -v n="$n" 'BEGIN { print a + (b - a) * f / n }')")"
    sleep 0.05
  done
  sleep 0.25
  xdotool mouseup 1
  sleep "${6:-1.2}"
}
key() { xdotool key "$1"; sleep "${2:-0.8}"; }
# Text goes in through the clipboard and Ctrl+V, which carries Chinese as it stands.
paste() { printf '%s' "$1" | xclip -selection clipboard; sleep 0.2; xdotool key ctrl+v; sleep 0.4; }
shot() {
  step=$((step + 1))
  local f
  f="$out/$(printf '%02d' "$step")-$1.png"
  import -window root "$f"
  local spread
  spread=$(convert "$f" -colorspace Gray -format "%[fx:standard_deviation]" info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the screen is blank at $f"
  echo "road: $f"
}
# The design rectangle x, y, w, h of the screen now, cut out into the picture $5.
crop() {
  import -window root "$out/.probe.png"
  convert "$out/.probe.png" -crop "$(awk -v w="$3" -v h="$4" -v s="$S" 'BEGIN { printf "%dx%d", w * s, h * s }')+$(sx "$1")+$(sy "$2")" \
    +repage "$5"
}
# Mean brightness (0–100) of the design rectangle x, y, w, h on the screen now.
brightness() {
  crop "$1" "$2" "$3" "$4" "$out/.probe-cut.png"
  convert "$out/.probe-cut.png" -colorspace Gray -format "%[fx:int(100*mean)]" info:
}
# The program closed and started again, and the newest save, at the top of the title's
# saves page, loaded; $1 names the save in the screenshot of it chosen.
load_top_save_after_restart() {
  stop_game
  start_game
  shot title-again
  tap 180 409 0.5   # 设置与存档: chosen, then confirmed
  tap 180 409 1.5
  shot saves-from-title
  tap 105 115 0.6   # the newest save, at the top of the list
  shot "$1-chosen"
  tap 180 546 4     # 读取
  shot loaded
}
# Width in screen pixels of the first line of the origin's description on the setup
# screen: "以裸体状态…" (about 225 design pixels), "…【旧金山】。" (135), "…【沙漠驿站】。" (147).
origin_width() {
  crop 9 333 338 13 "$out/.origin.png"
  convert "$out/.origin.png" -colorspace Gray -threshold 50% -trim -format "%w" info: 2>/dev/null || echo 0
}
# Whether a width (screen pixels) is the mercenary's line.
is_mercenary() { awk -v w="$1" -v s="$S" 'BEGIN { exit !(w > 141 * s && w < 170 * s) }'; }
# On the setup screen, 重新随机 until the origin is the mercenary (whose opening leaves the
# party at the Desert Station); the rolls it took in $rolls.
roll_mercenary() {
  rolls=0
  while :; do
    is_mercenary "$(origin_width)" && break
    rolls=$((rolls + 1))
    [ "$rolls" -le 60 ] || fail "no mercenary origin in 60 rolls"
    tap 163 290 0.4
  done
}
