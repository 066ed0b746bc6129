#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's own sources that the given build
# compiles (its compile_commands.json), and fails on any finding. Folders after the build narrow it.
#   tools/check-tidy.sh build/release
#   tools/check-tidy.sh build/fuzz presenter/fuzz
#   tools/check-tidy.sh build/web web             (emscripten's build: its target and system headers)
set -euo pipefail
build=$(cd "$1" && pwd)
shift
cd "$(dirname "$0")/.."
folders=(exercise design presenter report windows bench)
[ $# -eq 0 ] || folders=("$@")
sources=()
while IFS= read -r -d '' source; do
    grep -qF "\"file\": \"$PWD/$source\"" "$build/compile_commands.json" && sources+=("$source")
done < <(find "${folders[@]}" -name '*.cpp' -print0 | sort -z)
[ ${#sources[@]} -gt 0 ] || { echo "tidy: no sources in $build/compile_commands.json" >&2; exit 1; }
extra=()
if grep -q '/em++ ' "$build/compile_commands.json"; then
    sysroot=$(em-config CACHE 2>/dev/null)/sysroot
    [ -d "$sysroot" ] || sysroot=/usr/share/emscripten/cache/sysroot
    # The page runs on one thread, so emscripten makes statics without locks; the check of statics
    # initialised in headers looks for exactly that, and has nothing to find there.
    extra=(--extra-arg=--target=wasm32-unknown-emscripten "--extra-arg=--sysroot=$sysroot" --extra-arg=-D__EMSCRIPTEN__
        --checks=-bugprone-dynamic-static-initializers)
fi
printf '%s\0' "${sources[@]}" | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet "${extra[@]}"
echo "tidy: ${#sources[@]} sources, no findings"
