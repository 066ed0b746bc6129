#!/usr/bin/env bash
# Fails when a source of the program is not formatted as .clang-format says; prints what differs.
set -euo pipefail
cd "$(dirname "$0")/.."
find exercise design presenter report windows web bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run -Werror
echo "format: every source as .clang-format says"
