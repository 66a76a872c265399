#!/usr/bin/env bash
# Takes the manual's pictures of the study screen, the input screen and the import preview on a
# virtual display and puts them in docs/.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target mnemoria_screenshots

mkdir -p docs
xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" \
  build/release/src/app/mnemoria_screenshots docs/study-screen.png docs/input-screen.png docs/import-preview.png \
  docs/progress-view.png
echo "Saved docs/study-screen.png, docs/input-screen.png, docs/import-preview.png and docs/progress-view.png"
