#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine (run as root), builds Mnemoria and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release

if [ ! -x build/release/src/app/mnemoria ]; then
  echo "The window is not built yet: only the set storage library exists."
  exit 0
fi
exec ./scripts/start-window.sh build/release/src/app/mnemoria
