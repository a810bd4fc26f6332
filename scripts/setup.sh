#!/usr/bin/env bash
# Installs everything the project needs on Debian 12. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6serialport6-dev qt6-serialport-dev
  firebird-dev firebird3.0-server-core firebird3.0-server firebird3.0-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-private-dev
  fonts-liberation poppler-utils qt6-translations-l10n
  xvfb xauth imagemagick xdotool openbox
  clang libclang-rt-14-dev
  debootstrap lintian
  cups-daemon cups-client libcups2-dev libqt6printsupport6
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # The package lists of a fresh machine may be missing or stale.
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
