#!/usr/bin/env bash
# Takes the manual's pictures of the study screen, the input screen, the import preview and the
# progress view on a virtual display and puts them in docs/, with the study screen in German
# beside them. The same
# pictures in every shipped language go to build/release/screenshots/, to check that each
# translation fits its controls.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target mnemoria_screenshots

mkdir -p docs
xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" \
  build/release/src/app/mnemoria_screenshots docs/study-screen.png docs/input-screen.png docs/import-preview.png \
  docs/progress-view.png
xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" \
  build/release/src/app/mnemoria_screenshots --language de docs/study-screen-de.png build/release/input-screen-de.png
echo "Saved docs/study-screen.png, docs/input-screen.png, docs/import-preview.png, docs/progress-view.png" \
  "and docs/study-screen-de.png"

mkdir -p build/release/screenshots
for ts in translations/mnemoria_*.ts; do
  language=${ts#translations/mnemoria_}
  language=${language%.ts}
  xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" \
    build/release/src/app/mnemoria_screenshots --language "$language" \
    "build/release/screenshots/study-$language.png" "build/release/screenshots/input-$language.png" \
    "build/release/screenshots/import-$language.png" "build/release/screenshots/progress-$language.png"
done
echo "Saved the pictures of every language in build/release/screenshots/"
