#!/usr/bin/env python3
"""Prints the figures of `./scripts/bench --against REV`'s rounds side by side: for every figure
that has a target, its value in each round of this build and of the other, the target, and in how
many of this build's rounds it was met (the benchmark's own label says which figures missed); and
the peer's ratios (counters named *_ratio with no target).

    bench/compare_runs.py RUNS    RUNS holds ROUND-this/ and ROUND-against/, one JSON per program
"""
import json
import re
import sys
from pathlib import Path

SUFFIX = re.compile(r"(/iterations:\d+)?(/manual_time)?$")


def figures_of(folder):
    """{(benchmark, figure): (value, target, met)} from every program's JSON in folder"""
    found = {}
    for path in sorted(folder.glob("*.json")):
        if path.stat().st_size == 0:    # a program none of whose benchmarks were asked for
            continue
        try:
            runs = json.loads(path.read_text()).get("benchmarks", [])
        except (OSError, json.JSONDecodeError) as error:
            print(f"{path}: not read ({error})", file=sys.stderr)
            continue
        for run in runs:
            name = SUFFIX.sub("", run.get("name", ""))
            if run.get("error_occurred"):
                found[(name, "(skipped)")] = (run.get("error_message", ""), None, None)
                continue
            label = run.get("label", "")
            missed = set(label[len("MISSED "):].split(", ")) if label.startswith("MISSED ") else set()
            for key, value in run.items():
                if key.endswith("_target") and key[: -len("_target")] in run:
                    figure = key[: -len("_target")]
                    found[(name, figure)] = (run[figure], value, figure not in missed)
                elif key.endswith("_ratio") and key + "_target" not in run:
                    found[(name, key)] = (value, None, None)   # a peer's ratio: no target of its own
    return found


def shown(value):
    if value is None:
        return "-"
    if isinstance(value, str):
        return value[:40]
    return f"{value:.3g}" if abs(value) < 1000 else f"{value:.0f}"


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    runs = Path(sys.argv[1])
    rounds = sorted({int(p.name.split("-")[0]) for p in runs.iterdir() if p.is_dir() and p.name[0].isdigit()})
    this = {r: figures_of(runs / f"{r}-this") for r in rounds}
    other = {r: figures_of(runs / f"{r}-against") for r in rounds}
    keys = sorted({k for r in rounds for k in this[r]} | {k for r in rounds for k in other[r]})
    header = ["benchmark", "figure", "target"] + [f"this {r}" for r in rounds] + [f"before {r}" for r in rounds] + ["met"]
    rows = [header]
    for key in keys:
        mine = [this[r].get(key) for r in rounds]
        theirs = [other[r].get(key) for r in rounds]
        target = next((f[1] for f in mine + theirs if f and f[1] is not None), None)
        met = [f[2] for f in mine if f and f[2] is not None]
        rows.append([key[0], key[1], shown(target)] + [shown(f[0] if f else None) for f in mine] +
                    [shown(f[0] if f else None) for f in theirs] + [f"{sum(met)}/{len(rounds)}" if met else ""])
    widths = [max(len(row[i]) for row in rows) for i in range(len(header))]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
