#!/usr/bin/env bash
# What the screen reader Orca says as a player goes through the game: a check run by hand, like
# the benchmarks, not part of the test suite or of CI.
#
# It starts a private desktop (a virtual X server, a session bus, the accessibility bus, the
# openbox window manager and speech-dispatcher with its dummy output), then Orca and the game
# (build/app/trimea, built beforehand, or the program ORCA_CHECK_GAME names), drives the game
# with synthetic keys and clicks and prints what Orca speaks at each step:
#   the window's opening; Tab once round the controls; a set (Space on the set button) and
#   Orca's read-status-bar command; a solve of puzzle 1 by clicks and the celebration window;
#   back to the board (Space on 「戻る」) and the read-status-bar command again; word reading in
#   the number box (End then Ctrl+Left, Home then Ctrl+Right), after which the game must still
#   answer.
# Orca's speech goes to its debug output, which is line-buffered only on a terminal, so Orca is
# given a pseudo-terminal.
#
# Usage: tools/orca-check.sh            (as root, or a user who may use sudo, for what is missing)
# ORCA_CHECK_KEEP=1 keeps the desktop's private directory, with Orca's whole debug output.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${ORCA_CHECK_GAME:-$PWD/build/app/trimea}
[ -x "$game" ] || { echo "build the game first (tools/setup.sh)" >&2; exit 1; }

packages=(orca speech-dispatcher openbox xvfb dbus at-spi2-core xdotool x11-xkb-utils python3)
tools/install-missing.sh "${packages[@]}"

# Everything below runs on a session bus of its own.
if [ -z "${ORCA_CHECK_ON_OWN_BUS:-}" ]; then
    export ORCA_CHECK_ON_OWN_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

home=$(mktemp -d)
pids=()
finish() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ -n "${ORCA_CHECK_KEEP:-}" ]; then echo "kept: $home"; else rm -rf "$home"; fi
}
trap finish EXIT

export HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache GSETTINGS_BACKEND=memory
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$home/at-spi.log" 2>&1 &
pids+=($!)
openbox >"$home/openbox.log" 2>&1 &
pids+=($!)

mkdir -p "$home/speechd"
cat >"$home/speechd/speechd.conf" <<'EOF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
speech-dispatcher -s -t 0 -C "$home/speechd" >"$home/speechd.log" 2>&1 &
pids+=($!)
sleep 2

# Orca on a pseudo-terminal, whose output is copied line by line into orca.out.
orca_out=$home/orca.out
python3 - "$orca_out" orca --replace -u "$home/orca-prefs" --debug-file /dev/stdout <<'EOF' &
import os, subprocess, sys
out = open(sys.argv[1], "wb", buffering=0)
master, slave = os.openpty()
child = subprocess.Popen(sys.argv[2:], stdin=slave, stdout=slave, stderr=slave,
                         start_new_session=True)
os.close(slave)
while True:
    try:
        chunk = os.read(master, 65536)
    except OSError:
        break
    if not chunk:
        break
    out.write(chunk)
child.wait()
EOF
pids+=($!)
for _ in $(seq 100); do grep -q "SPEECH OUTPUT" "$orca_out" 2>/dev/null && break; sleep 0.2; done
sleep 3

"$game" >"$home/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)

# What Orca said since the last step, as the lines of its speech.
seen=0
said() {
    sleep "${1:-2}"
    local lines
    lines=$(wc -l <"$orca_out")
    sed -n "$((seen + 1)),${lines}p" "$orca_out" | tr -d '\r' | sed -n "s/^.*SPEECH OUTPUT: \(.*\)$/    \1/p"
    seen=$lines
}
step() { echo "== $*"; }
key() { xdotool key --clearmodifiers "$@"; }
# Orca's read-status-bar command in the desktop layout: Orca (Insert) and keypad Enter twice.
read_status_bar() { xdotool keydown Insert key KP_Enter key KP_Enter keyup Insert; }
# Seconds of CPU the game used over two seconds of idling.
busy_seconds() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    sleep 2
    after=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", d / hz }'
}

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name "トリメア" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not come up" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
# A point of the board the given twips in from the top-left corner of its inner area.
click_at() {
    xdotool mousemove --window "$window" $(($1 / 15)) $(($2 / 15)) click 1
    sleep 0.3
}

step "The window opens"
said 4

step "Tab once round the controls"
for _ in $(seq 10); do
    key Tab
    said 1.5
done

step "Space on the set button, then Orca's read-status-bar command"
key space
said 2
read_status_bar
said 2

step "Puzzle 1 solved by clicks on the palette and the cells; the celebration window comes up"
# Puzzle 1's stored solution and givens, from the catalogue's first row.
read -r solution givens < <(grep -m1 '{ *1, "' puzzles/catalogue.h | tr -d '{}",' | awk '{print $2, $3}')
for code in 1 2 3 4 5 6; do
    click_at $((480 + 480 * (code - 1) + 180)) $((5520 + 180))
    for i in $(seq 0 35); do
        [ "${givens:i:1}" = 0 ] && [ "${solution:i:1}" = "$code" ] || continue
        click_at $((480 + 720 * (i % 6) + 60)) $((600 + 720 * (i / 6) + 60))
    done
done
said 4

step "Space on 「戻る」, then Orca's read-status-bar command on the board"
key space
said 2
xdotool windowactivate --sync "$window" 2>/dev/null || true
said 1
read_status_bar
said 2

# Whether the game still answers: a hung game spins at full CPU while it should idle.
still_answers() {
    local busy
    busy=$(busy_seconds)
    if awk -v b="$busy" 'BEGIN { exit !(b < 1) }'; then
        echo "   the game idles (CPU $busy s in 2 s): it still answers"
    else
        echo "   the game spins (CPU $busy s in 2 s): it hangs"
    fi
}

step "Word reading in the number box: End, then Ctrl+Left"
click_at $((5760 + 360)) $((860 + 200))
said 1
key End
said 1
key ctrl+Left
said 2
still_answers

step "Word reading in the number box: Home, then Ctrl+Right"
key Home
said 1
key ctrl+Right
said 2
still_answers

step "Orca's read-status-bar command, last"
read_status_bar
said 2
