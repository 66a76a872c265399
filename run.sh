#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine (run as root), builds Mnemoria and starts it.
set -euo pipefail
# Sets live in the working directory: the program runs in the folder run.sh was called from.
caller="$PWD"
cd "$(dirname "$0")"
project="$PWD"

./scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target mnemoria

cd "$caller"
exec "$project/scripts/start-window.sh" "$project/build/release/src/app/mnemoria"
