#!/usr/bin/env python3
"""Times the start of Mnemoria and of an empty main window program until each has painted its
window, as whole processes: runs them in turn, several times, and writes the medians as JSON.
Beside the time on the clock it writes the processor time each took (user and system): a
busy machine stretches both programs' clock times by the time they wait for a processor, which
brings their ratio closer to 1 than the work they do.

usage: bench-startup.py PROGRAM BASELINE OUT.json [RUNS]
"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

# Absolute paths: each program starts in a scratch folder, where a relative one would not be found.
program, baseline = (os.path.abspath(path) for path in sys.argv[1:3])
out = sys.argv[3]
runs = int(sys.argv[4]) if len(sys.argv) > 4 else 21

env = dict(os.environ, MNEMORIA_QUIT_WHEN_SHOWN="1")
if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
    env["QT_QPA_PLATFORM"] = "offscreen"


def processor_ms():
    used = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (used.ru_utime + used.ru_stime) * 1000.0


def start(path, folder):
    """The clock time and the processor time of one start, in milliseconds."""
    began, began_processor = time.perf_counter(), processor_ms()
    subprocess.run([path], cwd=folder, env=env, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.perf_counter() - began) * 1000.0, processor_ms() - began_processor


times = {program: [], baseline: []}
with tempfile.TemporaryDirectory() as folder:
    # The first runs load the libraries into the page cache; they are not counted.
    for path in (program, baseline, program, baseline):
        start(path, folder)
    for _ in range(runs):
        for path in (program, baseline):
            times[path].append(start(path, folder))


def median(path, which):
    return statistics.median(run[which] for run in times[path])


with open(out, "w") as f:
    json.dump({"program_ms": median(program, 0),
               "baseline_ms": median(baseline, 0),
               "program_processor_ms": median(program, 1),
               "baseline_processor_ms": median(baseline, 1),
               "runs": runs}, f)
