#!/usr/bin/env bash
# Validates the AppStream data with every check the validator has, and fails on anything it reports,
# notes included: appstreamcli itself passes data that only has infos and pedantic notes.
set -uo pipefail
report=$(appstreamcli validate --pedantic --no-net --no-color "$1" 2>&1)
status=$?
echo "$report"
[ $status -eq 0 ] && ! grep -qE '^[EWIP]: ' <<<"$report"
