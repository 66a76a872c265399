#!/usr/bin/env python3
"""Prints each benchmark against its limit, from the Google Benchmark JSON file and the
start-up timings that ./bench.sh measured in the same run; exits non-zero when one is over.

usage: bench-ratios.py RESULTS.json [STARTUP.json [LABEL-STARTUP.json]]

LABEL-STARTUP.json times a main window showing one label against the empty one, printed for
reference under Mnemoria's start-up.
"""
import json
import sys

with open(sys.argv[1]) as f:
    results = json.load(f)
startup = None
if len(sys.argv) > 2:
    with open(sys.argv[2]) as f:
        startup = json.load(f)
label_startup = None
if len(sys.argv) > 3:
    with open(sys.argv[3]) as f:
        label_startup = json.load(f)


def plain_name(name):
    """The benchmark's name and arguments, without Google Benchmark's run settings."""
    return "/".join(part for part in name.split("/") if ":" not in part)


times = {}
counters = {}
failed = False
missing = []
# Run with --benchmark_repetitions, a benchmark gives one entry per repetition and then its
# mean, median, deviation...: its figure is the median of the repetitions.
with_median = {plain_name(b["name"]) for b in results["benchmarks"] if b.get("aggregate_name") == "median"}
for b in results["benchmarks"]:
    name = plain_name(b["name"])
    if b.get("error_occurred"):
        print(f"{name:44s} did not run to its end: {b.get('error_message', '?')}: MISSED")
        failed = True
        continue
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    if name in with_median and b.get("run_type") != "aggregate":
        continue
    times[name] = b["real_time"]
    counters[name] = b


def verdict(ok):
    global failed
    failed |= not ok
    return "ok" if ok else "MISSED"


def ratio(what, baseline, limit, strict=False):
    if what not in times or baseline not in times:
        missing.append(what)
        return
    r = times[what] / times[baseline]
    ok = r < limit if strict else r <= limit
    sign = "<" if strict else "<="
    print(f"{what:44s} {times[what]:9.1f} ms = {r:5.2f} x {baseline} ({times[baseline]:.1f} ms), "
          f"limit {sign} {limit} x: {verdict(ok)}")


def absolute(what, limit_ms):
    if what not in times:
        missing.append(what)
        return
    print(f"{what:44s} {times[what]:9.1f} ms, limit < {limit_ms} ms: {verdict(times[what] < limit_ms)}")


def flat(what, small, large, counter, slack_kib):
    a, b = f"{what}/{small}", f"{what}/{large}"
    if a not in counters or b not in counters:
        missing.append(what)
        return
    x, y = counters[a][counter], counters[b][counter]
    print(f"{what:44s} {x:9.0f} KiB for {small} records, {y:.0f} KiB for {large}, "
          f"limit: does not grow: {verdict(y <= x * 1.1 + slack_kib)}")


print(f"machine: {results['context'].get('host_name', '?')}, {results['context'].get('num_cpus', '?')} cpus, "
      f"load {results['context'].get('load_avg', '?')}, {results['context'].get('date', '')}")

ratio("LoadSet", "ReadFileInBlocks", 3.0)
ratio("RemoveRecords", "CopyFile", 2.0)
ratio("ImportHundredThousandRows", "ReadSourceAndWriteSetOnce", 2.0)
ratio("OpenSetThroughTheWindow", "LoadSet", 1.5)
ratio("NoticeAndReloadChangedSetThroughTheWindow", "OpenSetThroughTheShownWindow", 2.0, strict=True)
idle = counters.get("IdleWindowWithASetOpen")
if idle is None:
    missing.append("IdleWindowWithASetOpen")
else:
    # Ten seconds of an idle window with a set open: under 1% of one processor.
    print(f"{'IdleWindowWithASetOpen':44s} {idle['cpu_ms']:9.1f} ms of processor time in 10 s, "
          f"limit < 100 ms: {verdict(idle['cpu_ms'] < 100)}")
ratio("OpenTwoMillionRecordsThroughTheWindow", "ReadTwoMillionRecords", 2.0)
ratio("OpenTwoMillionUtf8RecordsThroughTheWindow", "ReadTwoMillionUtf8Records", 2.0)
ratio("DeleteCardThroughTheWindow", "CopyFlushAndReadTwoMillionRecords", 1.5)
ratio("ReviewDueOnHundredThousandCards", "OpenSetAndReadLogOnce", 2.0)
ratio("AppendGrade", "FlushedAppendOfAGradesBytes", 2.0)
absolute("OpenLongLineThroughTheWindow/131072", 100)
absolute("OpenLongLineThroughTheWindow/1048576", 200)
ratio("OpenLongLineThroughTheWindow/52428800", "ReadLongLine/52428800", 2.0, strict=True)

peak = counters.get("OpenLongLinePeakMemory/52428800")
if peak:
    r = peak["peak_kb"] / peak["file_kb"]
    print(f"{'OpenLongLinePeakMemory/52428800':44s} {peak['peak_kb']:9.0f} KiB = {r:5.2f} x the file "
          f"({peak['file_kb']:.0f} KiB), limit < 3 x: {verdict(r < 3.0)}")
else:
    missing.append("OpenLongLinePeakMemory")

flat("RemoveRecordsPeakMemory", 10000, 1000000, "peak_heap_kb", 64)
flat("OpenSetPeakMemory", 10000, 2000000, "peak_kb", 1024)
flat("ReadLogPeakMemory", 10000, 1000000, "peak_heap_kb", 64)

if startup:
    r = startup["program_ms"] / startup["baseline_ms"]
    # Judged by the spread of the interleaved runs: a miss only when the whole 95 % interval of
    # the ratio of medians lies above the limit, not when noise lifts one median.
    low, high = startup.get("ratio_low", r), startup.get("ratio_high", r)
    print(f"{'Start-up until the window is painted':44s} {startup['program_ms']:9.1f} ms = {r:5.2f} x an empty "
          f"main window ({startup['baseline_ms']:.1f} ms), median of {startup['runs']}, 95 % interval "
          f"{low:.2f} to {high:.2f} x, limit <= 1.3 x: {verdict(low <= 1.3)}")
    if "program_processor_ms" in startup:
        p = startup["program_processor_ms"] / startup["baseline_processor_ms"]
        print(f"{'  the same in processor time':44s} {startup['program_processor_ms']:9.1f} ms = {p:5.2f} x "
              f"({startup['baseline_processor_ms']:.1f} ms): a clock ratio well below this one means a busy machine")
    if label_startup:
        r = label_startup["program_ms"] / label_startup["baseline_ms"]
        print(f"{'  for reference, a window showing one label':44s} {label_startup['program_ms']:9.1f} ms = {r:5.2f} x, "
              f"95 % interval {label_startup['ratio_low']:.2f} to {label_startup['ratio_high']:.2f} x (no limit)")
else:
    missing.append("start-up")

if missing:
    print("not measured in this run: " + ", ".join(missing))
sys.exit(1 if failed else 0)
