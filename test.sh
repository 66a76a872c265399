#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine (run as root), builds Mnemoria with its
# tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test
ctest --test-dir build/test --output-on-failure
