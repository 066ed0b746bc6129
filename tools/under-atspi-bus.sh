#!/usr/bin/env bash
# Runs a command on an accessibility bus of its own: a session bus made for the run, with AT-SPI's bus
# on it, answering before the command starts (a program finds the bus as it starts, and one started
# before the bus is up never speaks to it). Needs a display. Where AT-SPI or D-Bus is not installed the
# command runs as it is, for it to say what it cannot test.
#   under-atspi-bus.sh command...
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 command..." >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x $launcher ] || ! command -v dbus-run-session >/dev/null; then
    exec "$@"
fi
if [ -z "${TRAINER_ON_OWN_BUS:-}" ]; then
    TRAINER_ON_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
unset TRAINER_ON_OWN_BUS NO_AT_BRIDGE
# The desktop's settings stay the machine's: the run keeps its own in memory, so that nothing the
# machine has set, or has never set, changes what the run finds.
export GSETTINGS_BACKEND=memory

log=$(mktemp)
$launcher --launch-immediately >"$log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; wait 2>/dev/null; rm -f "$log"' EXIT

deadline=$((SECONDS + 60))
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 $bus 2>/dev/null; then
        echo "under-atspi-bus: AT-SPI's bus did not come up" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.05
done
# Accessibility on, as a desktop with a screen reader has it: a browser that finds it off as it starts
# joins the bus only at the first key pressed in it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    { echo "under-atspi-bus: AT-SPI's bus did not take accessibility on" >&2; exit 1; }
"$@"
