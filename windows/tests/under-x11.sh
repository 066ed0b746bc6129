#!/usr/bin/env bash
# Runs a command on a real X display: a virtual X server of the given size with the openbox window
# manager, torn down again however the command ends. The command starts only once the window manager
# manages windows; when it does not, the run fails and says why. Whenever the run fails, the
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
probe=
trap 'kill $probe $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$logs"' EXIT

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
DISPLAY=":$(cat "$logs/display")"
export DISPLAY

# The window manager is ready once it manages a window mapped after its start: a small probe
# (xmessage) that it has given a WM_STATE. It names itself on the root window long before that, while
# it still loads its theme, and a window mapped then may be left unmapped; so a probe not managed
# within a second is made again. A window manager that ends first is started again, a few times.
starts=0
tries=0
until [ -n "$probe" ] && xprop -name trainer-probe WM_STATE 2>/dev/null | grep -q 'window state'; do
    [ $SECONDS -lt $deadline ] || give_up "openbox did not manage a window in 60 s"
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
        [ $starts -lt 5 ] || give_up "openbox ended $starts times before it managed a window"
        starts=$((starts + 1))
        openbox >>"$logs/openbox.log" 2>&1 &
        wm=$!
    fi
    if [ -z "$probe" ] || [ $tries -ge 20 ] || ! kill -0 "$probe" 2>/dev/null; then
        [ -z "$probe" ] || kill "$probe" 2>/dev/null
        xmessage -title trainer-probe -geometry +0+0 probe >>"$logs/probe.log" 2>&1 &
        probe=$!
        tries=0
    fi
    tries=$((tries + 1))
    sleep 0.05
done
kill "$probe"
wait "$probe" 2>/dev/null
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$@"
status=$?
[ $status -eq 0 ] || show_logs
exit $status
