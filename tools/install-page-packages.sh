#!/usr/bin/env bash
# Installs the page's test and lint tools (web/package-lock.json) into web/node_modules, unless the
# versions the lock file pins are there already.
set -euo pipefail
cd "$(dirname "$0")/../web"
cmp -s package-lock.json node_modules/.installed-lock.json && exit 0
# No package runs a script of its own as it installs: vnu-jar's would download a Java, and the
# machine has Debian's.
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
cp package-lock.json node_modules/.installed-lock.json
