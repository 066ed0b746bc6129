#!/usr/bin/env bash
# Sets up a Debian 12 or 13 machine for the trainer, builds it, and runs it or its tests.
#   ./build.sh run    build the release and start the trainer
#   ./build.sh test   build the release, the sanitizer and the fuzzer builds and run every test in them,
#                     the bounded fuzzing run included
# Safe to run again: it installs only what is missing and rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ clang libclang-rt-dev clang-format clang-tidy
    qt6-base-dev libxcb1-dev pkgconf
    fonts-liberation2
    libbenchmark-dev
    desktop-file-utils appstream dpkg-dev
    xvfb xdotool openbox wmctrl x11-utils weston xwayland qt6-wayland
    lintian man-db file
)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

case "${1:-}" in
run)
    install_missing
    build release
    exec build/release/windows/trainer
    ;;
test)
    install_missing
    status=0
    for preset in release sanitize fuzz; do
        build "$preset"
        echo "== Tests of the $preset build"
        ctest --preset "$preset" || status=1
    done
    exit $status
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
