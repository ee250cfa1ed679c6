#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those missing, and with the machine's
# npm the icon collection and the emoji set its pictures are drawn from (tools/art/package.json)
# and the synthesisers its sound effects are rendered with (tools/sound/package.json), each
# pinned with its integrity in the package-lock.json beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
PKGS=(build-essential cmake ninja-build ccache lld pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libutfcpp-dev libunibreak-dev
  libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fontconfig python3 librsvg2-bin python3-pil python3-numpy
  musescore-general-soundfont-small fluidsynth vorbis-tools)
[ "${1:-}" = "--with-display" ] && PKGS+=(xvfb xauth x11-utils xdotool xclip imagemagick)
# Debian's node and npm only where the machine has none of its own.
command -v npm >/dev/null || PKGS+=(nodejs npm)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  # No recommends: fluidsynth's would bring a soundfont the game must not use; its need of a
  # soundfont is met by the MuseScore one listed with it.
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# An npm folder of ours (its package.json pinned with integrity in its package-lock.json),
# installed again only when the lock file changed since its last install; what the game
# goes without when it cannot be installed.
npm_folder() {
  local dir="$1" what="$2" without="$3" stamp="$1/node_modules/.lock-installed"
  cmp -s "$dir/package-lock.json" "$stamp" 2>/dev/null && return 0
  echo "Installing $what (npm ci in $dir)"
  if (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error); then
    cp "$dir/package-lock.json" "$stamp"
  else
    echo "setup: $what could not be installed; $without" >&2
  fi
}
npm_folder tools/art "the icon collection and the emoji set" "the game draws placeholder tiles"
npm_folder tools/sound "the sound synthesisers" "the game plays without its sound effects"
