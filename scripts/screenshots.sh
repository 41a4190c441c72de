#!/bin/bash
# Takes screenshots of the desktop program's windows under a private Xvfb
# display with a window manager: the launcher, the About box, the Text editor
# on each tab, the three path editors, the Preview Settings, Publish and
# Export dialogs, the player window playing a movie, the Animation editor on
# each tab with a numbered group of pictures chosen, then playing it, and its
# two built-in animations playing, and the Banner editor on each screen tab
# with its text properties dialog, then the Edit menu with Undo and Redo and
# the Publish dialog warning of a banner past the common ad limits.
#
#   scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]     (defaults: build, build/screenshots)
#
# Needs Xvfb, openbox, xdotool and ImageMagick's import and convert
# (scripts/setup-debian.sh installs them).
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
vimbel=$(realpath "$build/src/gui/vimbel")
mkdir -p "$out"
out=$(realpath "$out")
home=$(mktemp -d)
export VIMBEL_HOME="$home/vimbel" XDG_CONFIG_HOME="$home/config"

xvfb="" wm="" prog=""
stop_session() {
  for pid in $prog $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  prog="" wm="" xvfb=""
}
trap 'stop_session; rm -rf "$home"' EXIT

# Starts Xvfb, openbox and vimbel with the given arguments.
start_session() {
  local numfile n=""
  numfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do n=$(tr -dc 0-9 <"$numfile"); [ -n "$n" ] && break; sleep 0.1; done
  rm -f "$numfile"
  [ -n "$n" ] || { echo "screenshots: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$n"
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
  QT_QPA_PLATFORM=xcb "$vimbel" "$@" >/dev/null 2>&1 &
  prog=$!
}

# The id of the visible window whose whole title is TITLE, waiting for it.
window() {
  local id
  for _ in $(seq 80); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  echo "screenshots: no window titled '$1'" >&2
  return 1
}

# Types keys (xdotool key chords) into the window titled TITLE.
keys() {
  local id
  id=$(window "$1")
  shift
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --delay 200 "$@"
  sleep 0.6
}

# Saves the window titled TITLE, with its frame, to OUT_DIR/NAME.png.
shot() {
  local id
  id=$(window "$1")
  sleep 0.6
  import -frame -window "$id" "$out/$2.png"
  echo "$out/$2.png"
}

# Saves the screen under the window titled TITLE, with its open menu, to
# OUT_DIR/NAME.png (a menu is a window of its own that -window leaves out).
shot_with_menu() {
  local id X Y WIDTH HEIGHT
  id=$(window "$1")
  sleep 0.6
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+$((Y - 30))" +repage "$out/$2.png"
  echo "$out/$2.png"
}

start_session
shot "Tavro Vimbel Launcher" launcher
keys "Tavro Vimbel Launcher" alt+h a
shot "About Tavro Vimbels" about
stop_session

# The Animation editor (the launcher's first button) with a numbered group:
# wave3, wave4, wave7, wave9 and wave14 of a ball crossing a colour ramp.
pictures="$home/pictures"
mkdir -p "$pictures"
for number in 3 4 7 9 14; do
  x=$((number * 9 + 10))
  convert -size 160x120 gradient:gold-navy -fill crimson -draw "circle $x,60 $((x + 14)),60" \
    -colors 64 "$pictures/wave$number.gif"
done
animation_tabs=(movie timing scale opacity rotate path link)
animation_mnemonics=(alt+m alt+i alt+s alt+o alt+r alt+a alt+k)
start_session
keys "Tavro Vimbel Launcher" Return
shot "Animation Vimbel" animation-editor-one-by-one
keys "Animation Vimbel" alt+g alt+t
xdotool type --delay 20 "$pictures/wave3.gif"
keys "Animation Vimbel" Tab alt+l
xdotool type --delay 20 "$pictures/wave14.gif"
keys "Animation Vimbel" Tab
# Five pictures of 0.4 seconds fill the two seconds of the effect; the ball
# also moves on a straight path.
keys "Animation Vimbel" alt+i alt+d ctrl+a
xdotool type --delay 20 "0.4"
keys "Animation Vimbel" Tab alt+a alt+y Down
for index in "${!animation_tabs[@]}"; do
  keys "Animation Vimbel" "${animation_mnemonics[$index]}"
  shot "Animation Vimbel" "animation-editor-${animation_tabs[$index]}"
done
keys "Animation Vimbel" alt+v
sleep 2
shot "Tavro Vimbel Player" animation-player-playing
stop_session
# The two built-in animations, chosen in the list and previewed.
start_session
keys "Tavro Vimbel Launcher" Return
keys "Animation Vimbel" alt+b Down
shot "Animation Vimbel - a-caveman.tv1" animation-editor-caveman
keys "Animation Vimbel - a-caveman.tv1" alt+v
sleep 2
shot "Tavro Vimbel Player" animation-player-caveman
keys "Animation Vimbel - a-caveman.tv1" alt+b Down
keys "Animation Vimbel - a-wakebrd.tv1" alt+v
sleep 2
shot "Tavro Vimbel Player" animation-player-wakeboard
stop_session

tabs=(movie timing scale opacity rotate path link special)
mnemonics=(alt+m alt+i alt+s alt+o alt+r alt+a alt+k alt+l)
# The Text editor, opened with the launcher's third button from the keyboard.
start_session
keys "Tavro Vimbel Launcher" Tab Tab Return
for index in "${!tabs[@]}"; do
  keys "Text Vimbel" "${mnemonics[$index]}"
  shot "Text Vimbel" "text-editor-${tabs[$index]}"
done
# The path type list: Stationary, Straight, Curved; Edit opens the editor of the type.
keys "Text Vimbel" alt+a alt+d
shot "Stationary Effect" path-stationary
keys "Stationary Effect" Escape
keys "Text Vimbel" alt+y Down alt+d
shot "Straight Path Effect" path-straight
keys "Straight Path Effect" Escape
keys "Text Vimbel" alt+y Down alt+d
shot "Curved Path Effect" path-curved
keys "Curved Path Effect" Escape
keys "Text Vimbel" alt+e s
shot "Preview Settings" preview-settings
keys "Preview Settings" Escape
keys "Text Vimbel" alt+f u
shot "Publish" publish
keys "Publish" Escape
keys "Text Vimbel" alt+f e
shot "Export" export
keys "Export" Escape
keys "Text Vimbel" alt+v
sleep 1.5
shot "Tavro Vimbel Player" player-playing
stop_session

# The Banner editor, opened with the launcher's second button from the
# keyboard: a new banner, then the Slide Show chosen from its built-in list on
# each screen tab, then the text properties dialog of screen 1 (its text
# button follows the image box, the image button and the text box).
start_session
keys "Tavro Vimbel Launcher" Tab Return
shot "Banner Ad Vimbel" banner-editor-new
keys "Banner Ad Vimbel" alt+b Down
for screen in 1 2 3 4 5; do
  keys "Banner Ad Vimbel - b-slides.tv2" "alt+$screen"
  shot "Banner Ad Vimbel - b-slides.tv2" "banner-editor-screen-$screen"
done
keys "Banner Ad Vimbel - b-slides.tv2" alt+1 alt+m Tab Tab Tab space
shot "Text Properties" text-properties
keys "Text Properties" Escape
stop_session

# A word typed into the Text editor, then the Edit menu: Undo takes it back.
start_session
keys "Tavro Vimbel Launcher" Tab Tab Return
keys "Text Vimbel" alt+t End
xdotool type --delay 20 " word"
keys "Text Vimbel" alt+e
shot_with_menu "Text Vimbel" edit-menu-undo-redo
keys "Text Vimbel" Escape
stop_session

# A banner of 40 seconds published: the dialog tells its size and length and
# warns that it passes the common limit of 30 seconds.
start_session
keys "Tavro Vimbel Launcher" Tab Return
keys "Banner Ad Vimbel" alt+i ctrl+a
xdotool type --delay 20 "40"
keys "Banner Ad Vimbel" Tab alt+f u
xdotool type --delay 20 "long-banner"
keys "Publish" Tab
xdotool type --delay 20 "$home"
keys "Publish" Tab alt+p
keys "Notice" Return
shot "Publish" publish-size-warning
keys "Publish" Escape
stop_session
