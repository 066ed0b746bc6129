#!/usr/bin/env bash
# Sets up a Debian 12 or 13 machine for the trainer, builds it, and runs it or its tests.
#   ./build.sh run    build the release and start the trainer
#   ./build.sh test   build the release, the sanitizer, the fuzzer and the web builds and run every
#                     test in them, the bounded fuzzing run and the page's tests in Chromium, Firefox
#                     and WebKit included
#   ./build.sh web    build the web edition, build/web/trainer.html and the site build/web/site/, and say where
# Safe to run again: it installs only what is missing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ clang libclang-rt-dev clang-format clang-tidy
    qt6-base-dev qt6-translations-l10n libxcb1-dev pkgconf
    fonts-liberation2
    libbenchmark-dev
    desktop-file-utils appstream dpkg-dev librsvg2-bin
    xvfb xdotool openbox wmctrl x11-utils weston xwayland qt6-wayland qt6ct qt6-gtk-platformtheme
    at-spi2-core python3-pyatspi dbus orca speech-dispatcher speech-dispatcher-audio-plugins python3-speechd
    lintian man-db file shellcheck
    emscripten node-acorn chromium firefox-esr webkit2gtk-driver default-jre-headless
)

# Installs the packages named, if any, with apt-get, through sudo when not run as root. A dpkg run
# that was cut off earlier (a machine switched off during its updates) makes apt-get refuse every
# install until it is finished, so it is finished first; on a sound system this does nothing.
apt_install() {
    [ $# -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: $*"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" dpkg --configure -a
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    apt_install "${missing[@]}"
}

# Node.js runs emscripten's tools and the page's tests. A machine may have a Node.js of its own that
# brings npm with it; only where either is missing are Debian's installed.
install_node() {
    local missing=()
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    apt_install "${missing[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

case "${1:-}" in
run)
    install_missing
    install_node
    build release
    exec build/release/windows/trainer
    ;;
test)
    install_missing
    install_node
    status=0
    for preset in release sanitize fuzz web; do
        build "$preset"
        echo "== Tests of the $preset build"
        ctest --preset "$preset" || status=1
    done
    exit $status
    ;;
web)
    install_missing
    install_node
    build web
    echo "The web edition: $PWD/build/web/trainer.html (open it in a browser, or put it on any web server)"
    echo "The site for phones, to copy as it is to a web host: $PWD/build/web/site/"
    ;;
*)
    echo "usage: $0 run|test|web" >&2
    exit 2
    ;;
esac
