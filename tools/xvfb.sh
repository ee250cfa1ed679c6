# Sourced by the scripts that run the real game on a virtual display (screenshot.sh,
# road.sh). `start_xvfb WxHxD` starts Xvfb on a free-looking display number, points the
# game at it with no sound device, and waits until it answers; on exit the display and
# the game the script started ($game_pid) are stopped.
start_xvfb() {
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "$1" >/dev/null 2>&1 &
  xvfb=$!
  game_pid=""
  trap stop_xvfb EXIT
  export DISPLAY="$display" SDL_AUDIODRIVER=dummy
  if command -v xdpyinfo >/dev/null; then
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  else
    sleep 1
  fi
}
stop_xvfb() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
