#!/usr/bin/env bash
# Runs a screen-reader test in a world of its own: an accessibility bus of its own
# (under-atspi-bus.sh), and a speech server started here (speech-dispatcher with one output module that writes each
# utterance to a file, no sound, no autospawn), so that Orca never waits on a speech server spawned
# behind its back. Orca starts only once per user (a second one quits), so one run holds a lock while
# it lasts and another waits for it. Needs a display; the test starts Orca itself (orca.mjs).
#   under-orca.sh command...
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 command..." >&2; exit 2; }

if [ -z "${TRAINER_ORCA_WORLD:-}" ]; then
    lock="${XDG_RUNTIME_DIR:-/tmp}/trainer-orca-$(id -u).lock"
    exec 9>>"$lock"
    flock -w 1200 9 || { echo "under-orca: another screen-reader test held $lock for 20 minutes" >&2; exit 1; }
    # The lock stays with the descriptor, which every process of the run inherits.
    TRAINER_ORCA_WORLD=1 exec "$(dirname "$0")/../under-atspi-bus.sh" "$0" "$@"
fi

world=$(mktemp -d)
speech=
# An Orca of this run's whose test was killed would keep every later Orca from starting.
trap 'pkill -KILL -f -- "$world/orca" 2>/dev/null; kill $speech 2>/dev/null; wait 2>/dev/null; rm -rf "$world"' EXIT

give_up() {
    echo "under-orca: $1" >&2
    for log in "$world"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
    done
    exit 1
}

wait_for() { # seconds, what, condition...
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || give_up "$what"
        sleep 0.05
    done
}

# Speech Dispatcher reads its configuration from XDG_CONFIG_HOME, the one started here and any that a
# client would spawn; this one refuses to be spawned.
export XDG_CONFIG_HOME="$world/config"
config="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$config/modules"
export TRAINER_SPOKEN="$world/spoken.txt"
: >"$TRAINER_SPOKEN"
cat >"$config/speechd.conf" <<CONF
DisableAutoSpawn
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
DefaultLanguage "uk"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
# The module's command gets the text quoted by the module itself; the file's name is this run's.
cat >"$config/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$TRAINER_SPOKEN'"
GenericLanguage "uk" "uk" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "uk" "MALE1" "uk"
AddVoice "en" "MALE1" "en"
CONF
export SPEECHD_ADDRESS="unix_socket:$world/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$config" --communication-method unix_socket \
    --socket-path "$world/speechd.sock" --log-dir "$world" >"$world/speech-dispatcher.log" 2>&1 &
speech=$!
wait_for 60 "speech-dispatcher made no socket in 60 s" test -S "$world/speechd.sock"

export TRAINER_ORCA_HOME="$world/orca"
mkdir -p "$TRAINER_ORCA_HOME"
"$@"
status=$?
# What Orca was doing when a test failed, which its world takes with it.
if [ $status -ne 0 ]; then
    for log in "$TRAINER_ORCA_HOME"/orca-*.log; do
        [ -s "$log" ] && { echo "--- the end of Orca's $(basename "$log")"; tail -n 60 "$log" | cut -c1-300; } >&2
    done
fi
exit $status
