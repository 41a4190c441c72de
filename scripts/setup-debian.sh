#!/bin/sh
# Installs every Debian package the project needs to build, test and run, and
# the npm packages of the independent SWF checking tools. Safe to run again:
# it does nothing when everything is present. Run as root on Debian 12.
set -eu

packages="cmake ninja-build pkg-config g++ clang libclang-rt-14-dev
  zlib1g-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgtest-dev libgmock-dev libbenchmark-dev
  libimagequant-dev libgif-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
  fonts-dejavu-core fonts-liberation2 fonts-urw-base35 xvfb xauth xdotool openbox imagemagick
  chromium python3 util-linux unzip
  dpkg-dev file desktop-file-utils shared-mime-info"
# The SWF checking tools run on Node.js; take Debian's only when none is installed.
command -v node >/dev/null 2>&1 || packages="$packages nodejs"
command -v npm >/dev/null 2>&1 || packages="$packages npm"

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# The SWF checking tools keep their npm packages in the user's cache folder.
tools="$(dirname "$0")/../../shared/tools"
if [ -x "$tools/setup" ]; then
  sh "$tools/setup" >/dev/null
fi

# The web player that published pages can carry (the npm package
# @ruffle-rs/ruffle), in the folder the program looks in when it runs from its
# build tree; `cmake --install` copies it beside an installed program. Never
# part of the sources, never fetched when the program runs.
web_player=/usr/local/share/vimbel-web-player
web_player_version=0.6.0
if [ ! -f "$web_player/ruffle.js" ]; then
  scratch="$(mktemp -d)"
  npm install --prefix "$scratch" --no-save --no-audit --no-fund --silent "@ruffle-rs/ruffle@$web_player_version"
  mkdir -p "$web_player"
  cp -R "$scratch/node_modules/@ruffle-rs/ruffle/." "$web_player/"
  rm -rf "$scratch"
fi
