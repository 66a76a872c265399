#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translations/mnemoria_LANG.ts up to date with the texts in src/: a new text comes
# in as unfinished, for a translator to fill in; a text gone from the code goes from the files.
# Language codes as arguments (de, pt_BR) first make files for languages not yet shipped; the
# build picks up every file in translations/.
#
# The files keep no source locations, so moving code around changes nothing in them: they
# change only when texts do (scripts/check-translations.sh fails while they are behind).
# MNEMORIA_TS_DIR names another folder of .ts files to update instead.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
folder=${MNEMORIA_TS_DIR:-$root/translations}
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}

if [ ! -x "$lupdate" ]; then
  echo "lupdate not found: install qt6-l10n-tools (scripts/install-deps.sh)" >&2
  exit 1
fi

options=(-silent -locations none -no-obsolete -no-ui-lines -source-language en -extensions cpp,h)

cd "$root"
for language in "$@"; do
  if [ ! -e "$folder/mnemoria_$language.ts" ]; then
    "$lupdate" "${options[@]}" -target-language "$language" src -ts "$folder/mnemoria_$language.ts"
  fi
done

shopt -s nullglob
files=("$folder"/mnemoria_*.ts)
if [ ${#files[@]} -eq 0 ]; then
  echo "No translations in $folder" >&2
  exit 1
fi
"$lupdate" "${options[@]}" src -ts "${files[@]}"
