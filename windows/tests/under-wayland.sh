#!/usr/bin/env bash
# Runs a command on a headless Wayland desktop: Debian's weston compositor, with XWayland unless
# "no-x11" is asked for, torn down again however the command ends. Qt's platform is left for the
# program to choose, as on a pupil's desktop.
#   under-wayland.sh [no-x11] -- command...
set -uo pipefail
xwayland=--xwayland
if [ "$1" = no-x11 ]; then
    xwayland=
    shift
fi
shift # --

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
log=$XDG_RUNTIME_DIR/weston.log
weston --backend=headless-backend.so --socket=wayland-trainer --width=1920 --height=1080 \
    $xwayland --idle-time=0 --log="$log" >/dev/null 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/wayland-trainer" ] && { [ -z "$xwayland" ] || grep -q 'xserver listening' "$log"; } && break
    sleep 0.05
done
export WAYLAND_DISPLAY=wayland-trainer XDG_SESSION_TYPE=wayland
unset DISPLAY QT_QPA_PLATFORM
if [ -n "$xwayland" ]; then
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    export DISPLAY
fi
"$@"
