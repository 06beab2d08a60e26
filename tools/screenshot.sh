#!/usr/bin/env bash
# Makes docs/main-window.png from the real program: starts the game on a virtual X server of
# its own, sets puzzle 1 with a click on 「問題セット」 so that the board shows a puzzle in
# play, and grabs the main window without a frame (no window manager runs).
#
# Usage: tools/screenshot.sh [build-dir]   (default build; a build/ not configured yet is
#                                          made by tools/setup.sh play)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
out=docs/main-window.png

if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$build" != build ]; then
        echo "$build holds no configured build" >&2
        exit 1
    fi
    tools/setup.sh play
fi
cmake --build "$build" --target trimea
# The virtual X server, the clicks, and the grab with its conversion to PNG.
tools/install-missing.sh xvfb xdotool x11-apps netpbm

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
finish() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number once it takes connections. The
# screen is large enough for the window at its place: a window that reaches past the bottom
# is cut to the screen.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# The game as a player starts it, on the X server at its natural size.
mkdir -m 700 "$work/runtime"
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$build/app/trimea" &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^trimea$' | head -n1) || {
    echo "the main window did not show" >&2
    exit 1
}
sleep 1

# The centre of the set button: its place in twips, at 15 twips to the pixel.
xdotool mousemove --window "$window" $(((7920 + 1095 / 2) / 15)) $(((720 + 615 / 2) / 15)) click 1
# The pointer leaves the window, so that no button is drawn as hovered.
xdotool mousemove 1279 1023
# Grabbed within the first second of the attempt, so the clock reads 0:0:0.
sleep 0.5

xwd -silent -id "$window" >"$work/window.xwd"
xwdtopnm -quiet "$work/window.xwd" | pnmtopng -quiet >"$work/window.png"
mv "$work/window.png" "$out"
echo "wrote $out"
