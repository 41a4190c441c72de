#!/bin/sh
# Makes the Debian package from the existing build/ (no new build), installs
# it on this machine with apt-get, and checks what it installed: the
# command-line program publishes a built-in movie from the installed data, the
# desktop entry passes desktop-file-validate and the movie file types are
# known. Run as root after scripts/build-and-test.sh.
set -eu
cd "$(dirname "$0")/../build"

rm -f vimbel_*.deb
cpack -G DEB >/dev/null
apt-get install -y -qq ./vimbel_*.deb >/dev/null
echo "installed $(ls vimbel_*.deb)"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
HOME="$out" vimbel-cli publish "/usr/share/vimbel/Resources/Tavro Movies/b-slides.tv2" --out "$out"
test -s "$out/b-slides.swf"
echo "installed vimbel-cli published b-slides.swf ($(wc -c <"$out/b-slides.swf") bytes)"

desktop-file-validate /usr/share/applications/vimbel.desktop
echo "desktop entry valid"
for kind in animation banner text; do
  test -f "/usr/share/mime/application/x-vimbel-$kind.xml"
done
test -f /usr/share/icons/hicolor/48x48/apps/vimbel.png
echo "movie file types and icons installed"
