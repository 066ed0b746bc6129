#!/usr/bin/env bash
# Fails on any finding of shellcheck in the project's shell scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t scripts < <(grep -rlI --exclude-dir=.git --exclude-dir=build --exclude-dir=node_modules \
                       '^#!/usr/bin/env bash' . | sort)
shellcheck "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no findings"
