#!/usr/bin/env bash
# On a display that is already there: starts the program, saves a picture of its window, ends it.
set -euo pipefail
program="$1"
screenshot="$2"

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=""
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"Mnemoria": \("/ { print $1; exit }')
  [ -n "$window" ] && break
  sleep 0.1
done
sleep 1
import -window "${window:-root}" "$screenshot"
