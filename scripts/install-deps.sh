#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the machine lacks.
set -euo pipefail
packages=(g++ cmake ninja-build ccache lld libgtest-dev libgmock-dev libbenchmark-dev
          libfreetype-dev libfontconfig1-dev fonts-dejavu-core fonts-liberation2
          libpng-dev libx11-dev libxrandr-dev libxfixes-dev libxtst-dev xvfb)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
