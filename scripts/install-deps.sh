#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and the machine lacks.
set -euo pipefail
# clang is the second compiler CI builds the tree with (Debian 12 has clang 14);
# python3 runs the benchmarks' limits check and its test.
packages=(g++ clang cmake ninja-build ccache lld libgtest-dev libgmock-dev libbenchmark-dev
          libfreetype-dev libfontconfig1-dev fonts-dejavu-core fonts-liberation2
          libpng-dev libx11-dev libxrandr-dev libxfixes-dev libxtst-dev xvfb x11-xkb-utils xkb-data locales python3)
sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
# The presenter's tests give their private X server other layouts with
# setxkbmap (x11-xkb-utils, from the layouts of xkb-data) and compose in the
# C.UTF-8 locale, which the C library ships.
# The number tests switch to a locale whose decimal separator is a comma, to
# show that scanning and formatting never follow the process locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  $sudo_cmd sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  $sudo_cmd locale-gen
fi
