#!/usr/bin/env bash
# Runs a command on a real X display: a virtual X server of the given size with the openbox window
# manager, torn down again however the command ends. The command starts only once the window manager
# has taken the screen; when it does not, the run fails and says why. Whenever the run fails, the
# servers' own words follow.
#   under-x11.sh 1024x768 [scale] -- command...
set -uo pipefail
size=$1
shift
scale=1
if [ "$1" != -- ]; then
    scale=$1
    shift
fi
shift # --

logs=$(mktemp -d)
wm=
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$logs/display" >"$logs/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$logs"' EXIT

show_logs() {
    for log in "$logs"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
    done
}

give_up() {
    echo "under-x11: $1" >&2
    show_logs
    exit 1
}

# A first start in a fresh system may be slow (caches being made, a loaded machine): up to 60 s.
deadline=$((SECONDS + 60))
until [ -s "$logs/display" ]; do
    kill -0 $xvfb 2>/dev/null || give_up "Xvfb ended before it took a display"
    [ $SECONDS -lt $deadline ] || give_up "Xvfb took no display in 60 s"
    sleep 0.05
done
export DISPLAY=":$(cat "$logs/display")"

# The window manager is ready once it has named itself on the root window. One that ends before
# that (it may find the server not yet answering) is started again, a few times.
starts=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || give_up "openbox did not take the screen in 60 s"
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
        [ $starts -lt 5 ] || give_up "openbox ended $starts times before it took the screen"
        starts=$((starts + 1))
        openbox >>"$logs/openbox.log" 2>&1 &
        wm=$!
        sleep 0.2
    fi
    sleep 0.05
done
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$@"
status=$?
[ $status -eq 0 ] || show_logs
exit $status
