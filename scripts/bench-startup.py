#!/usr/bin/env python3
"""Times the start of Mnemoria and of an empty main window program until each has painted its
window, as whole processes: runs them in turn, several times, and writes the medians as JSON,
with a bootstrap confidence interval of the ratio of the medians, so that a verdict can tell a
slower start from the noise of a busy machine. Mnemoria starts as a user's would: with its
settings, a full list of recent sets, and the desktop's language (German) asked for.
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
env = dict(os.environ, MNEMORIA_QUIT_WHEN_SHOWN="1", LANGUAGE="de", LANG="de_DE.UTF-8")
# The program's settings and recent sets are read at every start: the bench gives it some.
config = tempfile.TemporaryDirectory()
env["XDG_CONFIG_HOME"] = config.name
os.makedirs(os.path.join(config.name, "mnemoria"))
recent = []
for i in range(8):
    path = os.path.join(config.name, f"set{i}.dfc")
    with open(path, "wb") as f:
        f.write(b'"Question","Answer"\r\n' * 20)
    recent.append(path)
with open(os.path.join(config.name, "mnemoria", "mnemoria.conf"), "w") as f:
    f.write("[format]\nversion=1\n[text]\nsize=larger\ncolour=blue\n[study]\nshuffled=true\n"
            "[recentSets]\npaths=" + ", ".join(recent) + "\ncards=" + ", ".join(str(i + 1) for i in range(8)) + "\n")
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


def ratio_interval(which, resamples=4000, level=0.95):
    """A percentile bootstrap interval of median(program) / median(baseline): each resample
    draws each program's runs again with replacement."""
    ours = [run[which] for run in times[program]]
    theirs = [run[which] for run in times[baseline]]
    pick = random.Random(20240601)
    ratios = sorted(
        statistics.median(pick.choices(ours, k=len(ours))) / statistics.median(pick.choices(theirs, k=len(theirs)))
        for _ in range(resamples))
    cut = int(resamples * (1 - level) / 2)
    return ratios[cut], ratios[resamples - 1 - cut]


with open(out, "w") as f:
    json.dump({"program_ms": median(program, 0),
               "baseline_ms": median(baseline, 0),
               "program_processor_ms": median(program, 1),
               "baseline_processor_ms": median(baseline, 1),
               "ratio_low": ratio_interval(0)[0],
               "ratio_high": ratio_interval(0)[1],
               "runs": runs}, f)
config.cleanup()
