#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's own sources that the given build
# compiles (its compile_commands.json), and fails on any finding. Folders after the build narrow it.
#   tools/check-tidy.sh build/release
#   tools/check-tidy.sh build/fuzz exercise/fuzz
set -euo pipefail
build=$(cd "$1" && pwd)
shift
cd "$(dirname "$0")/.."
folders=(exercise design windows bench)
[ $# -eq 0 ] || folders=("$@")
sources=()
while IFS= read -r -d '' source; do
    grep -qF "\"file\": \"$PWD/$source\"" "$build/compile_commands.json" && sources+=("$source")
done < <(find "${folders[@]}" -name '*.cpp' -print0 | sort -z)
[ ${#sources[@]} -gt 0 ] || { echo "tidy: no sources in $build/compile_commands.json" >&2; exit 1; }
printf '%s\0' "${sources[@]}" | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet
echo "tidy: ${#sources[@]} sources, no findings"
