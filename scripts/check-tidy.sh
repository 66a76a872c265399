#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file in src/, in parallel,
# and fails, printing the findings, when it finds anything. BUILD_DIR is a CMake build of the
# project configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON and built (the window's sources
# include files that the build generates with moc).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -ne 1 ]; then
  echo "usage: scripts/check-tidy.sh BUILD_DIR" >&2
  exit 2
fi
build="$(realpath "$1")"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: $build/compile_commands.json is missing; configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 2
fi

run_tidy=""
for candidate in run-clang-tidy run-clang-tidy-14; do
  if command -v "$candidate" >/dev/null; then
    run_tidy="$candidate"
    break
  fi
done
if [ -z "$run_tidy" ]; then
  echo "check-tidy: run-clang-tidy is missing (Debian package clang-tidy)" >&2
  exit 2
fi

# Only our own sources and headers: not the files moc generates in the build folder, not the
# tests, not Qt's headers.
own_sources="^$(printf '%s' "$root/src/" | sed 's/[].[^$*+?(){}|\\]/\\&/g')"

log="$(mktemp)"
database="$(mktemp -d)"
trap 'rm -rf "$log" "$database"' EXIT
# The storage library is built as C++23 where the compiler offers it (GCC 12 does). Clang 14,
# under clang-tidy, knows that standard only by its draft name, c++2b; later versions take both.
sed 's/-std=\(gnu\|c\)++23\b/-std=\1++2b/g' "$build/compile_commands.json" >"$database/compile_commands.json"

echo "check-tidy: running $("${run_tidy/run-/}" --version 2>/dev/null | grep -o 'version [0-9.]*' || true) over src/"
if "$run_tidy" -quiet -p "$database" -j "$(nproc)" -header-filter "$own_sources" "$own_sources.*\\.cpp\$" >"$log" 2>&1; then
  echo "check-tidy: no findings."
else
  # Only the findings and what clang-tidy says about them, not the command lines it ran nor
  # its counts of what it kept quiet. Without colours, which only garble a log.
  sed 's/\x1b\[[0-9;]*m//g' "$log" \
    | grep -v -e '^clang-tidy-[0-9]* ' -e '^clang-tidy ' -e '^[0-9]* warnings* generated' -e '^Suppressed ' \
      -e '^Use -header-filter' -e '^Running clang-tidy' >&2 || cat "$log" >&2
  echo "check-tidy: FAILED: clang-tidy found the problems above (checks in .clang-tidy)." >&2
  exit 1
fi
