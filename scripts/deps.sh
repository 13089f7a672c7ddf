#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Veltrano needs.
# Does nothing when all of them are present.
set -euo pipefail
PACKAGES=(
  clang lld g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins qt6-qpa-plugins
  qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin qt6-multimedia-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgl-dev libxcb1-dev libstb-dev libzint-dev libzxing-dev libzbar-dev libzip-dev zlib1g-dev libgif-dev
  xvfb xauth dbus-daemon at-spi2-core fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-noto-color-emoji fonts-fork-awesome
  iso-codes poppler-utils desktop-file-utils zbar-tools zxing-cpp-tools
  python3-vobject python3-icalendar python3-docx python3-markdown
)
# A sanitizer build (VELTRANO_SANITIZE=1) and a fuzz build (fuzz/run.sh) need clang's
# sanitizer and libFuzzer runtime; nothing else does.
if [ "${VELTRANO_FUZZ:-0}" = 1 ] || [ "${VELTRANO_SANITIZE:-0}" = 1 ]; then
  PACKAGES+=(libclang-rt-14-dev)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
