#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them, then prints each measured time against its
# limit, measured in the same run on this machine.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMNEMORIA_BENCH=ON
cmake --build build/bench --target mnemoria_bench

results=build/bench/results.json
./build/bench/bench/mnemoria_bench --benchmark_out="$results" --benchmark_out_format=json "$@"
python3 scripts/bench-ratios.py "$results"
