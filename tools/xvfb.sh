# Sourced by the scripts that run the real game on a virtual display (screenshot.sh,
# road.sh). `start_xvfb WxHxD` starts Xvfb on a free display, points the game at it with
# no sound device, and returns once it answers; on exit the display and
# the game the script started ($game_pid) are stopped.
start_xvfb() {
  # Xvfb picks a free display itself and writes its number once it takes connections, so
  # two scripts side by side never share a display, and a server that fails to start says so.
  local ready; ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" 3>"$ready" >/dev/null 2>&1 &
  xvfb=$!
  game_pid=""
  trap stop_xvfb EXIT
  for _ in $(seq 100); do
    [ -s "$ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  display=":$(head -n1 "$ready")"
  rm -f "$ready"
  [ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY="$display" SDL_AUDIODRIVER=dummy
}
stop_xvfb() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
