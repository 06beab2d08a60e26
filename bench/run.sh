#!/usr/bin/env bash
# Builds the game and the benchmark in Release and runs all of the benchmark in one go:
#   1. start-up to the mapped window and to the first complete paint, and peak memory, of the
#      game and of its two anchors, taken in turn, 21 rounds after one warm-up round;
#   2. the handlers alone and with their repaint, on the offscreen platform and on X;
#   3. the wakeups of the idle game with the clock stopped and running, 11 windows of 10 s.
# Each X measurement runs on an Xvfb server of its own, started here on a free display.
#
#   bench/run.sh [BUILD_DIR]      (default: build-bench in the source tree)
# Needs: cmake, g++, qt6-base-dev, libx11-dev, libxtst-dev, libbenchmark-dev, xvfb,
# fonts-ipafont-gothic. Prints everything and keeps a copy in BUILD_DIR/bench-results.txt.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build=${1:-$source_dir/build-bench}
rounds=21
idle_seconds=10
idle_windows=11

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRIMEA_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target trimea anchor_window x_probe bench_handlers >/dev/null

game=$build/app/trimea
anchor=$build/bench/anchor_window
probe=$build/bench/x_probe
handlers=$build/bench/bench_handlers

scratch=$(mktemp -d)
chmod 700 "$scratch"
servers=()
cleanup() {
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Starts an Xvfb on a display it finds free itself and sets $display to it.
start_xvfb() {
    local numfile
    numfile=$(mktemp -p "$scratch")
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$numfile" \
        >/dev/null 2>>"$scratch/xvfb.log" &
    servers+=($!)
    for _ in $(seq 200); do
        [ -s "$numfile" ] && break
        sleep 0.05
    done
    [ -s "$numfile" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
    display=":$(tr -d '\n' <"$numfile")"
}

export XDG_RUNTIME_DIR=$scratch
export QT_QPA_PLATFORM=xcb
results=$build/bench-results.txt
exec > >(tee "$results") 2>&1

# Pixels that show the first paint is on the screen: the game's two diagonal corner cells and
# the rule label at the bottom; the anchors' window colour in two corners.
game_pixels="34,42=c0ffc0;310,318=c0ffc0;598,606=c0ffc0"
anchor_pixels="5,5=c0ffc0;620,640=c0ffc0"
# The set button, in window coordinates.
set_button="564,68"

echo "# Machine: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -n1)"
echo "# Date: $(date -u +%Y-%m-%dT%H:%MZ)"
echo

echo "## Start-up and peak memory ($rounds rounds, game and anchors in turn)"
start_xvfb
subjects=(game "$game_pixels" "$game"
          --- bare "$anchor_pixels" "$anchor" bare
          --- label "$anchor_pixels" "$anchor" label)
DISPLAY=$display "$probe" startup 1 "${subjects[@]}" >/dev/null
DISPLAY=$display "$probe" startup "$rounds" "${subjects[@]}"
echo

# The idle counts only read each process's own context switches, so they run beside the
# handler benchmark, each on a server of its own.
idle_out=()
idle_pids=()
for case in "game_stopped_unfocused -" "game_stopped_focused focus" \
            "game_running focus+click=$set_button" "label_focused focus"; do
    read -r name actions <<<"$case"
    start_xvfb
    out="$scratch/idle-$name.txt"
    idle_out+=("$out")
    if [ "$name" = label_focused ]; then
        program=("$anchor" label)
        pixels=$anchor_pixels
    else
        program=("$game")
        pixels=$game_pixels
    fi
    DISPLAY=$display "$probe" idle "$idle_seconds" "$idle_windows" "$actions" \
        "$name" "$pixels" "${program[@]}" >"$out" 2>&1 &
    idle_pids+=($!)
done

echo "## Handlers, offscreen platform (Time = the timed call; median of 11)"
QT_QPA_PLATFORM=offscreen "$handlers" 2>&1 | grep -v -E '_(mean|stddev|cv) '
echo
echo "## Handlers, on X (Xvfb)"
start_xvfb
DISPLAY=$display "$handlers" 2>&1 | grep -v -E '_(mean|stddev|cv) '
echo

echo "## Wakeups of the idle process (context switches of all threads per second," \
     "$idle_windows windows of $idle_seconds s)"
for pid in "${idle_pids[@]}"; do
    wait "$pid"
done
cat "${idle_out[@]}"
