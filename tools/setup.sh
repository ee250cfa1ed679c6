#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those missing.
set -euo pipefail
PKGS=(build-essential cmake ninja-build ccache lld pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libutfcpp-dev libunibreak-dev
  libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fontconfig python3)
[ "${1:-}" = "--with-display" ] && PKGS+=(xvfb xauth)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
