#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Extra package names may be given as arguments (CI adds its checkers).
set -euo pipefail
pkgs=("$@" cmake g++ make ninja-build ccache libgtest-dev libbenchmark-dev nlohmann-json3-dev pkg-config
      libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl-dev
      libtweeny-dev libegl-mesa0 libgl1-mesa-dri)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 update -qq || true
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y "${missing[@]}"
