#!/bin/sh
# End to end on an X display (run under xvfb-run): vimbel opens the movie file
# given on its command line in the editor of its kind (.tv1 the Animation
# editor, .tv3 the Text editor), and quits cleanly once its
# windows are closed the way a user closes them: the editor's Close button,
# then Escape in the launcher and "y" to its "Exit?" question.
#
#   xvfb-run -a tests/gui/smoke-under-xvfb.sh VIMBEL MOVIEFILE
set -eu
vimbel=$1
movie=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export VIMBEL_HOME="$home/vimbel" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb

window() {
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  echo "smoke: no window titled '$1'" >&2
  return 1
}

gone() {
  for _ in $(seq 120); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.25
  done
  echo "smoke: the window '$1' did not close" >&2
  return 1
}

press() {
  xdotool windowfocus --sync "$1" && sleep 0.3 && xdotool key "$2"
}

case "$movie" in
  *.tv1) title="Animation Vimbel - $(basename "$movie")" ;;
  *) title="Text Vimbel - $(basename "$movie")" ;;
esac

"$vimbel" "$movie" &
pid=$!
editor=$(window "$title") || { kill "$pid"; exit 1; }
press "$editor" alt+c
gone "$title" || { kill "$pid"; exit 1; }
launcher=$(window "Tavro Vimbel Launcher") || { kill "$pid"; exit 1; }
press "$launcher" Escape
question=$(window "Question") || { kill "$pid"; exit 1; }
press "$question" y
for _ in $(seq 80); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    exit $?
  fi
  sleep 0.25
done
echo "smoke: vimbel did not end after its windows were closed" >&2
kill "$pid"
exit 1
