#!/usr/bin/env bash
# Builds the Debian package of the release build, installs it with apt-get, starts the installed
# program under a virtual X server until its main window is shown, checks that it left nothing in the
# user's home, and removes the package again. Needs root (or sudo) and the release build.
set -uo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

passed=0
failed=0
check() { # description, then the command
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAILED: $what"
        failed=$((failed + 1))
    fi
}

(cd build/release && cpack -G DEB >/dev/null) || { echo "package: 0 passed, 1 failed"; exit 1; }
deb=$(ls -t build/release/trainer_*.deb | head -n 1)
echo "package $deb, $(du -k "$deb" | cut -f1) KiB"
echo "Depends: $(dpkg-deb --field "$deb" Depends)"

check "the package installs with apt-get" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"

home=$(mktemp -d)
display=:77
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
HOME=$home DISPLAY=$display /usr/bin/trainer >/dev/null 2>&1 &
trainer=$!
main_window_shown() {
    timeout 20 env DISPLAY=$display xdotool search --sync --name 'Тренажер "Кварзин"' >/dev/null
}
check "the installed program shows its main window" main_window_shown
check "the program is still running" kill -0 $trainer
kill $trainer 2>/dev/null
wait $trainer 2>/dev/null
kill $xvfb 2>/dev/null
check "nothing was left in the home folder" test -z "$(ls -A "$home")"
[ -z "$(ls -A "$home")" ] || find "$home" | head
rm -rf "$home"

check "the package removes cleanly" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq trainer
check "the program is gone" test ! -e /usr/bin/trainer

echo "package: $passed passed, $failed failed"
[ $failed -eq 0 ]
