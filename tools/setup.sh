#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those missing, and the icon
# collection and the emoji set its pictures are drawn from (tools/art/package.json, pinned
# with their integrity in tools/art/package-lock.json) with the machine's npm.
set -euo pipefail
cd "$(dirname "$0")/.."
PKGS=(build-essential cmake ninja-build ccache lld pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libutfcpp-dev libunibreak-dev
  libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fontconfig python3 librsvg2-bin python3-pil python3-numpy)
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
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The icon collection and the emoji set: installed again only when the lock file changed
# since the last install.
art=tools/art
stamp="$art/node_modules/.lock-installed"
if ! cmp -s "$art/package-lock.json" "$stamp" 2>/dev/null; then
  echo "Installing the icon collection and the emoji set (npm ci in $art)"
  if (cd "$art" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error); then
    cp "$art/package-lock.json" "$stamp"
  else
    echo "setup: the icon sets could not be installed; the game draws placeholder tiles" >&2
  fi
fi
