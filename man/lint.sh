#!/usr/bin/env bash
# Formats manual pages with every groff warning enabled; any output fails.
set -euo pipefail
if ! command -v groff >/dev/null; then
  echo "SKIP: groff is not installed"
  exit 77
fi
status=0
for page in "$@"; do
  out=$(groff -man -ww -z "$page" 2>&1) || status=1
  if [ -n "$out" ]; then
    printf '%s:\n%s\n' "$page" "$out" >&2
    status=1
  fi
done
exit $status
