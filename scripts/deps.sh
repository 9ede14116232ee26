#!/usr/bin/env bash
# Installs what building, running and testing Spellart needs, from Debian's
# packages; skips what is already installed. Uses sudo only when not root.
set -euo pipefail

packages=(
  g++ build-essential cmake ninja-build pkgconf
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libcanberra-dev
  qt6-base-private-dev  # lets the tests count the accessible events Qt sends
  qt6-l10n-tools         # lupdate and lrelease, for the translations
  qt6-tools-dev          # their CMake commands (qt_add_translations)
  qt6-translations-l10n  # Qt's own texts (the standard buttons) in the shipped languages
  sound-theme-freedesktop fonts-dejavu-core
  xvfb xauth appstream desktop-file-utils dpkg-dev file
  faketime         # speeds up the clock for the end-to-end test of a whole round
  qt6-wayland      # Qt's Wayland platform, for the desktop session test
  weston           # a headless Wayland compositor for that test
  debhelper        # builds the Debian package, in the package test
  lintian          # Debian's checks of the package, in the package test
)
# Liberation Sans 2, with Arial's metrics: its own package on Debian 12, the
# main one from Debian 13 on, where fonts-liberation2 is only a transition.
version_id=$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID:-}")
if [ "$version_id" = 12 ]; then
  packages+=(fonts-liberation2)
else
  packages+=(fonts-liberation)
fi
if [ "${SPELLART_DEPS_EXTRA:-}" != "" ]; then
  read -r -a extra <<<"$SPELLART_DEPS_EXTRA"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
