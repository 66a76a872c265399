#!/usr/bin/env python3
"""Prints each benchmark against its limit from a Google Benchmark JSON file."""
import json
import sys

with open(sys.argv[1]) as f:
    results = json.load(f)

times = {}
memory = {}
for b in results["benchmarks"]:
    name = b["name"].split("/min_time")[0]
    if name.startswith("RemoveRecordsPeakMemory"):
        memory[name.split("/")[1]] = b["peak_heap_kb"]
    else:
        times[name] = b["real_time"]

failed = False

def check(what, value, baseline_name, limit):
    global failed
    if what not in times or baseline_name not in times:
        return
    ratio = times[what] / times[baseline_name]
    verdict = "ok" if ratio <= limit else "MISSED"
    failed |= ratio > limit
    print(f"{what:28s} {times[what]:9.1f} ms = {ratio:5.2f} x {baseline_name} ({times[baseline_name]:.1f} ms), limit {limit} x: {verdict}")

print(f"machine: {results['context'].get('host_name', '?')}, {results['context'].get('num_cpus', '?')} cpus, {results['context'].get('date', '')}")
check("LoadSet", None, "ReadFileInBlocks", 3.0)
check("RemoveRecords", None, "CopyFile", 2.0)
check("OpenSetThroughTheWindow", None, "LoadSet", 1.5)
if len(memory) == 2:
    small, large = memory["10000"], memory["1000000"]
    verdict = "ok" if large <= small * 1.1 + 64 else "MISSED"
    failed |= verdict != "ok"
    print(f"RemoveRecords peak heap: {small:.0f} KiB for 10,000 records, {large:.0f} KiB for 1,000,000: {verdict}")
sys.exit(1 if failed else 0)
