#!/usr/bin/env bash
# Takes the screenshots the AppStream data shows (packaging/screenshots) from the program itself,
# in a virtual display with a window manager, so that the window has its frame and title.
# Usage: tools/screenshots/take.sh BUILD_DIR [OUT_DIR]
# Needs the Debian packages xvfb, openbox, xdotool and imagemagick (it is run by hand when the
# window changes, not by the tests).
set -euo pipefail
build=$1
out=${2:-$(dirname "$0")/../../packaging/screenshots}
program=$build/bin/tichopisy
crosswords=$(dirname "$0")/../../data/aplikacia/crosswords
[[ -x $program ]] || { echo "take.sh: no program at $program" >&2; exit 2; }
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
while [[ ! -s $work/display ]]; do sleep 0.1; done
export DISPLAY=:$(<"$work/display")
# A home of its own: the look is the shipped default, and no recent file or setting of the
# user's shows.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
openbox >/dev/null 2>&1 &
pids+=($!)
xdotool search --sync --limit 1 --class openbox >/dev/null 2>&1 || true

# shot NAME: the program's window with its frame, without the time stamps a PNG would carry.
shot() {
    local window=$1 name=$2
    # The window draws after the last key: give it a moment before the capture.
    sleep 1
    import -frame -window "$window" -strip "$out/$name.png"
    echo "wrote $out/$name.png"
}

"$program" "$crosswords/tajnicka.tpy" &
pids+=($!)
window=$(xdotool search --sync --limit 1 --onlyvisible --class Tichopisy)
xdotool windowactivate --sync "$window"
# Solving: a few letters found with the hint (Shift+Insert), the rest still to do.
for _ in 1 2 3 4 5 6 7; do xdotool key --window "$window" shift+Insert; done
shot "$window" solving
# Designing the same crossword ("Zmeň túto", F4).
xdotool key --window "$window" F4
shot "$window" design
