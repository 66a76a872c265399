#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the program given through the real Linux accessibility bus (AT-SPI), as a screen
# reader sees it, with the project's shared check tool: it opens a set through the menu and the
# dialog, presses Flashcard Side B, opens the input screen and judges the accessible tree. The
# tool is not part of this repository; CI keeps it beside the clone, in ../shared (another
# place can be given in MNEMORIA_ATSPI_CHECK). Without it the check is skipped, saying so.
#   usage: scripts/check-accessibility.sh PATH/TO/mnemoria
# Fails when the tool fails (a focusable control without a name, a scenario that broke) or
# reports a warning that is not explained below.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PATH/TO/mnemoria" >&2; exit 2; }
program="$(realpath "$1")"
tool="${MNEMORIA_ATSPI_CHECK:-$(dirname "$0")/../../shared/tools/atspi/check.sh}"
if [ ! -x "$tool" ]; then
  echo "check-accessibility: skipped, no check tool at $tool"
  exit 0
fi

# Warnings that stay, each with its reason.
explained=(
  # "&File" (the menu) and "&Flashcard Side B" (the button) are both historic captions. Qt takes
  # turns between the two: Alt+F moves the focus to the button (Space then presses it), the
  # next Alt+F opens the menu, and so on; while the button is disabled Alt+F opens the menu.
  "key alt+f is bound to several visible controls: ['File', 'Flashcard Side B']"
)

status=0
output="$("$tool" "$program" 2>&1)" || status=$?
echo "$output" | sed -n '/^== scenario/,$p'
if [ "$status" -ne 0 ]; then
  echo "check-accessibility: FAILED: the check tool ended with status $status" >&2
  echo "$output" >&2
  exit 1
fi
unexplained="$(echo "$output" | grep '^  WARN ' | grep -vxF -f <(printf '  WARN main window: %s\n' "${explained[@]}") || true)"
if [ -n "$unexplained" ]; then
  echo "check-accessibility: FAILED: warnings without an explanation in $0:" >&2
  echo "$unexplained" >&2
  exit 1
fi
echo "check-accessibility: passed"
