#!/usr/bin/env python3
"""Times the start of Mnemoria and of an empty main window program until each has painted its
window, as whole processes: runs them in turn, several times, and writes the medians as JSON.
Beside the time on the clock it writes the processor time each took (user and system): a
busy machine stretches both programs' clock times by the time they wait for a processor, which
brings their ratio closer to 1 than the work they do.

Run it with a display (bench.sh starts a virtual X server when there is none): without one,
Qt's offscreen platform leaves out the time both programs spend on the display.

usage: bench-startup.py PROGRAM BASELINE OUT.json [RUNS]
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# Absolute paths: each program starts in a scratch folder, where a relative one would not be found.
program, baseline = (os.path.abspath(path) for path in sys.argv[1:3])
out = sys.argv[3]
runs = int(sys.argv[4]) if len(sys.argv) > 4 else 21

# Mnemoria starts in German, so that the time counted includes loading its translation and Qt's.
env = dict(os.environ, MNEMORIA_QUIT_WHEN_SHOWN="1", LANGUAGE="de")
if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
    env["QT_QPA_PLATFORM"] = "offscreen"


def start(path, folder):
    """The clock time and the processor time of one start, in milliseconds.

    Waited for with a blocking wait: subprocess.run with a timeout polls the child with sleeps
    of up to 50 ms, which rounded every start up to the next poll and brought both programs to
    the same time. A timer ends a program that hangs instead.
    """
    began = time.perf_counter()
    child = subprocess.Popen([path], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watchdog = threading.Timer(60, child.kill)
    watchdog.start()
    _, status, usage = os.wait4(child.pid, 0)
    ended = time.perf_counter()
    watchdog.cancel()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{path} ended with {child.returncode}")
    return (ended - began) * 1000.0, (usage.ru_utime + usage.ru_stime) * 1000.0


times = {program: [], baseline: []}
with tempfile.TemporaryDirectory() as folder:
    # The first runs load the libraries into the page cache; they are not counted.
    for path in (program, baseline, program, baseline):
        start(path, folder)
    # Each pair runs in a random order: a start can be slowed by what the one before it left
    # the display server and the session bus to clean up, and a fixed order would always
    # charge that to the same program.
    order = [program, baseline]
    for _ in range(runs):
        random.shuffle(order)
        for path in order:
            times[path].append(start(path, folder))


def median(path, which):
    return statistics.median(run[which] for run in times[path])


with open(out, "w") as f:
    json.dump({"program_ms": median(program, 0),
               "baseline_ms": median(baseline, 0),
               "program_processor_ms": median(program, 1),
               "baseline_processor_ms": median(baseline, 1),
               "runs": runs}, f)
