#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them, then prints each measured figure against its
# limit, measured in the same run on this machine, and fails when one is over. Arguments go to
# the benchmark program (e.g. --benchmark_filter=Delete).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMNEMORIA_BENCH=ON
cmake --build build/bench --target mnemoria_bench mnemoria mnemoria_bench_empty_window mnemoria_bench_label_window

results=build/bench/results.json
startup=build/bench/startup.json
./build/bench/bench/mnemoria_bench --benchmark_out="$results" --benchmark_out_format=json "$@"
# Start-up is timed until each window is on a screen, so both programs also connect to a
# display server: the desktop's when there is one, otherwise a virtual X server.
# The window showing one label is timed the same way, for reference: what any text adds.
label_startup=build/bench/startup-label.json
time_startups='python3 scripts/bench-startup.py build/bench/src/app/mnemoria build/bench/bench/mnemoria_bench_empty_window "$1" &&
  python3 scripts/bench-startup.py build/bench/bench/mnemoria_bench_label_window build/bench/bench/mnemoria_bench_empty_window "$2"'
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  bash -c "$time_startups" time-startups "$startup" "$label_startup"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$time_startups" time-startups "$startup" "$label_startup"
fi
python3 scripts/bench-ratios.py "$results" "$startup" "$label_startup"
