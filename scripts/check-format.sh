#!/usr/bin/env bash
# Fails, listing the files, when a C++ source file of the project is not laid out as
# .clang-format says. To mend them: scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."

# Tracked files and new ones not yet added, so that --fix also lays out a file before its
# first commit; a tracked file deleted in the working tree is left out.
mapfile -t listed < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz tools -name '*.cpp' -o -name '*.h')
files=()
for file in "${listed[@]}"; do
  [ -f "$file" ] && files+=("$file")
done

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "These files are not formatted as .clang-format says:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Format them with: scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "Every C++ file is formatted."
