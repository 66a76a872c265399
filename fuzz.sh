#!/usr/bin/env bash
# Fuzzes the set file reader, opening a set, the rewrite and the conversion, then the
# delimited-text reader of imports, then the review log reader, then merging a conflict copy, each for the given number of seconds (60 unless told), with AddressSanitizer and UndefinedBehaviorSanitizer. Any crash, hang,
# leak or memory blow-up fails the run and leaves the input in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"

./scripts/install-deps.sh

# MNEMORIA_WERROR=ON in the environment (./test.sh sets it) makes every warning an error.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMNEMORIA_WERROR="${MNEMORIA_WERROR:-OFF}" \
  -DCMAKE_CXX_COMPILER=clang++ -DMNEMORIA_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DMNEMORIA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build/fuzz --target set_file_fuzzer delimited_text_fuzzer review_log_fuzzer conflict_merge_fuzzer

# Rewrites flush to the disk; on a memory file system that costs nothing, so more inputs run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# The corpus grows in the build folder; the seeds in the tree stay as they are.
mkdir -p build/fuzz/corpus build/fuzz/text-corpus build/fuzz/log-corpus build/fuzz/merge-corpus build/fuzz/findings
cd build/fuzz
./fuzz/set_file_fuzzer corpus ../../fuzz/seeds \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
  -artifact_prefix=findings/ -print_final_stats=1
./fuzz/delimited_text_fuzzer text-corpus ../../fuzz/text-seeds \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
  -artifact_prefix=findings/ -print_final_stats=1
./fuzz/review_log_fuzzer log-corpus ../../fuzz/review-log-seeds \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
  -artifact_prefix=findings/ -print_final_stats=1
./fuzz/conflict_merge_fuzzer merge-corpus ../../fuzz/seeds \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
  -artifact_prefix=findings/ -print_final_stats=1
