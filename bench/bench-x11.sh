#!/usr/bin/env bash
# The start-up benchmark offscreen, and where the pupil is: on X11, under a virtual X server alone and
# under the openbox window manager; always on a classroom monitor's 1920 x 1080 screen.
#   bench/bench-x11.sh [rounds]     (build/release must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}
bench=build/release/bench/bench_startup

echo "== offscreen, on a 1920 x 1080 screen"
"$bench" "$rounds" "offscreen:configfile=$PWD/windows/tests/offscreen.json"

echo "== X11, no window manager"
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$displayfile"' EXIT
while [ ! -s "$displayfile" ]; do sleep 0.05; done
DISPLAY=":$(cat "$displayfile")" "$bench" "$rounds" xcb
kill $xvfb
wait $xvfb 2>/dev/null || true

echo "== X11 under openbox"
windows/tests/under-x11.sh 1920x1080 -- "$bench" "$rounds" xcb
