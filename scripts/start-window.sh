#!/usr/bin/env bash
# Starts the built program. Without a display it runs the program on a virtual one, saves a
# screenshot of the window (mnemoria-screenshot.png in the current folder unless a second
# argument names another file) and ends it.
set -euo pipefail
program="$(realpath "$1")"
screenshot="$(realpath -m "${2:-$PWD/mnemoria-screenshot.png}")"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" \
  "$(dirname "$0")/screenshot-window.sh" "$program" "$screenshot"
echo "No display here: the window was shown on a virtual display and saved as $screenshot"
