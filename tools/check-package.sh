#!/usr/bin/env bash
# Builds the Debian package from the package preset, checks it with lintian, installs it with
# apt-get, finds its manual pages, starts the installed program under a virtual X server until its
# main window is shown, checks that it left nothing in the user's home, removes the package and
# checks that none of its files is left. Needs root (or sudo).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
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

build_package() {
    cmake --preset package >/dev/null && cmake --build --preset package >/dev/null &&
        (cd build/package && rm -f ./*.deb ./*.ddeb && cpack -G DEB >/dev/null)
}
build_package || { echo "package: 0 passed, 1 failed"; exit 1; }
deb=$(ls build/package/trainer_*.deb)
dbgsym=$(ls build/package/trainer-dbgsym_*.ddeb 2>/dev/null)
echo "package $deb, $(du -k "$deb" | cut -f1) KiB"
echo "Depends: $(dpkg-deb --field "$deb" Depends)"

# lintian's errors and warnings fail; what it only informs of is listed.
lint() { lintian --fail-on error,warning --display-info --pedantic "$@"; }
check "lintian reports no error and no warning on the package" lint "$deb"
check "nor on the debug symbol package" lint "$dbgsym"
check "the program in the package is stripped" \
    sh -c "dpkg-deb --fsys-tarfile '$deb' | tar -xO ./usr/bin/trainer | file - | grep -q ', stripped'"
# gdb finds a program's symbols by its build id: the dbgsym package must hold the file it names.
symbols_match() {
    local unpacked id
    unpacked=$(mktemp -d)
    dpkg-deb --extract "$deb" "$unpacked"
    id=$(readelf --notes "$unpacked/usr/bin/trainer" | sed -n 's/.*Build ID: *//p')
    rm -rf "$unpacked"
    [ -n "$dbgsym" ] && [ -n "$id" ] &&
        dpkg-deb --contents "$dbgsym" | grep "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug$" >/dev/null
}
check "the dbgsym package holds the program's debug symbols, by its build id" symbols_match

check "the package installs with apt-get" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"
files=$(dpkg-query -L trainer | while read -r file; do [ -d "$file" ] || echo "$file"; done)
check "man finds the English manual page" test "$(man -L en -w trainer 2>/dev/null)" = /usr/share/man/man1/trainer.1.gz
check "man finds the Ukrainian manual page" test "$(man -L uk -w trainer 2>/dev/null)" = /usr/share/man/uk/man1/trainer.1.gz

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

check "the package removes cleanly" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq trainer
left=$(for file in $files; do [ -e "$file" ] && echo "$file"; done)
check "none of its files is left behind" test -z "$left"
[ -z "$left" ] || echo "$left" | head

echo "package: $passed passed, $failed failed"
[ $failed -eq 0 ]
