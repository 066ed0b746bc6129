#!/usr/bin/env bash
# Runs a program and a checker of its accessibility tree on an accessibility bus of their own: a
# session bus made for the run, with AT-SPI's bus on it, Qt's bridge to it on. Needs a display.
#   under-atspi.sh program checker
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 program checker" >&2; exit 2; }
if [ -z "${TRAINER_ATSPI_RUN:-}" ]; then
    TRAINER_ATSPI_RUN=1 exec "$(dirname "$0")/../../tools/under-atspi-bus.sh" "$0" "$@"
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" 60 >/dev/null 2>&1 &
program=$!
"$2"
status=$?
kill $program 2>/dev/null
exit $status
