#!/usr/bin/env bash
# Sets up everything on a fresh Debian 12 machine (run as root), checks that the sources are
# formatted and the translation files current, builds Mnemoria with its tests, compiler
# warnings as errors (through ccache, so a second run recompiles only what changed), and runs
# every test:
# under AddressSanitizer and UndefinedBehaviorSanitizer, a minute of fuzzing the set file
# reader, clang-tidy over src/ (the checks of .clang-tidy), a check of what the Debian package
# and `cmake --install` lay out, a check of the program through the accessibility bus (when
# the shared check tool is beside the clone), and last the tests as built for use, ending with
# ctest's summary. Any finding of the formatter, the compiler or clang-tidy fails the run.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

echo "== Source layout (clang-format)"
./scripts/check-format.sh

echo "== Translations: translations/*.ts hold every text of the code (lupdate finds nothing new)"
./scripts/check-translations.sh

jobs=$(nproc)
# A second run on the same machine recompiles only what changed: ccache keys each compilation
# by paths relative to this clone, so another clone of the same sources hits the same entries.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Every build below treats a compiler warning in our own code as an error (fuzz.sh reads it
# from the environment).
export MNEMORIA_WERROR=ON

echo "== Tests, sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer)"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build/sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMNEMORIA_WERROR=ON "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build build/sanitized -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitized --output-on-failure -j "$jobs"

echo "== Fuzzing the set file reader for 60 seconds"
./fuzz.sh 60

# The compile database lets clang-tidy see each source as the build compiles it.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMNEMORIA_WERROR=ON "${launcher[@]}" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build/test -j "$jobs"

echo "== Static analysis (clang-tidy)"
./scripts/check-tidy.sh build/test

echo "== Package: the .deb and cmake --install lay out every file"
./scripts/check-package.sh build/test

echo "== Accessibility: the program as a screen reader sees it (AT-SPI)"
./scripts/check-accessibility.sh build/test/src/app/mnemoria

echo "== Tests"
ctest --test-dir build/test --output-on-failure -j "$jobs"
