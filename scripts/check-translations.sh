#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails while translations/*.ts are behind the code: lupdate runs into a copy of them, and any
# difference (a new text, a changed one, one gone) is printed. scripts/update-translations.sh
# brings them up to date; whether every text is translated is the translation tests' job.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

cp "$root"/translations/mnemoria_*.ts "$copy"/
MNEMORIA_TS_DIR=$copy "$root/scripts/update-translations.sh"
if ! diff -ru "$root/translations" "$copy"; then
  echo "The translations are behind the code: run scripts/update-translations.sh, translate what" >&2
  echo "it marks unfinished, and commit translations/." >&2
  exit 1
fi
echo "The translations are up to date with the code."
