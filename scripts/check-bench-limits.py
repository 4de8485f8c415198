#!/usr/bin/env python3
"""Holds the figures of benchmark runs to the limits of bench/limits.txt.

    scripts/check-bench-limits.py [--only REGEX] LIMITS RESULT.json...

Each RESULT is Google Benchmark's JSON output. A benchmark run with
repetitions and aggregates is judged by its median; one without, by the
median of its runs. The check fails, listing each, when a figure passes its
limit, when a row's benchmark did not run or did not report the figure, when
a benchmark reports a figure with a limit beside it that has no row, and
when a benchmark stopped with an error. With --only, the rows of the
benchmarks whose names REGEX does not match are left out.
"""
import json
import re
import statistics
import sys
from collections import defaultdict

LIMIT_SUFFIXES = ("_max", "_min")


class TableError(Exception):
    """A limits table or a result file the check cannot read."""


def read_limits(path):
    """{(benchmark, counter): (limit, is_floor, reason)} from the table."""
    limits = {}
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            fields = text.split(None, 4)
            try:
                benchmark, counter, direction, limit, reason = fields
                value = float(limit)
            except ValueError:
                raise TableError(f"{path}:{number}: expected: benchmark counter <=|>= limit reason")
            if direction not in ("<=", ">="):
                raise TableError(f"{path}:{number}: the direction is <= or >=, not {direction}")
            if (benchmark, counter) in limits:
                raise TableError(f"{path}:{number}: a second row for {benchmark} {counter}")
            limits[(benchmark, counter)] = (value, direction == ">=", reason)
    return limits


def is_figure(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def base_name(run_name):
    return run_name.split("/", 1)[0]


def read_runs(paths):
    """{run name: (figures, error)} with each figure the run's median."""
    iterations = defaultdict(list)
    medians = {}
    errors = {}
    for path in paths:
        with open(path, encoding="utf-8") as result:
            try:
                entries = json.load(result)["benchmarks"]
            except (ValueError, KeyError, TypeError) as error:
                raise TableError(f"{path}: not a benchmark program's JSON output ({error})")
            for entry in entries:
                name = entry.get("run_name", entry["name"])
                if entry.get("error_occurred"):
                    errors[name] = entry.get("error_message", "an error")
                if entry.get("run_type") == "aggregate":
                    if entry.get("aggregate_name") == "median":
                        medians[name] = entry
                else:
                    iterations[name].append(entry)
    runs = {}
    for name in set(iterations) | set(medians) | set(errors):
        if name in medians:
            figures = {k: v for k, v in medians[name].items() if is_figure(v)}
        else:
            keys = set().union(*(e.keys() for e in iterations[name])) if iterations[name] else set()
            figures = {}
            for key in keys:
                values = [e[key] for e in iterations[name] if is_figure(e.get(key))]
                if values:
                    figures[key] = statistics.median(values)
        runs[name] = (figures, errors.get(name))
    return runs


def check(limits, runs):
    """The lines of the report and whether every figure holds."""
    over, missing, unlisted, failed, held = [], [], [], [], 0
    by_benchmark = defaultdict(list)
    for name, run in runs.items():
        by_benchmark[base_name(name)].append((name, run))
    for (benchmark, counter), (limit, floor, reason) in sorted(limits.items()):
        instances = by_benchmark.get(benchmark)
        if not instances:
            missing.append(f"  {benchmark} {counter}: the benchmark did not run")
            continue
        for name, (figures, error) in sorted(instances):
            if error:
                continue
            if counter not in figures:
                missing.append(f"  {name} {counter}: not reported")
                continue
            figure = figures[counter]
            beyond = figure < limit if floor else figure > limit
            if beyond:
                sign = ">=" if floor else "<="
                over.append(f"  {name} {counter} = {figure:.3g}, limit {sign} {limit:g}: {reason}")
            else:
                held += 1
    for name, (figures, error) in sorted(runs.items()):
        if error:
            failed.append(f"  {name}: {error}")
        for key in sorted(figures):
            for suffix in LIMIT_SUFFIXES:
                counter = key[: -len(suffix)]
                if key.endswith(suffix) and counter in figures and (base_name(name), counter) not in limits:
                    unlisted.append(f"  {name} {counter}: reported with a limit, but no row has it")
    lines = []
    for title, items in (("over the limit", over), ("missing", missing), ("without a row", unlisted),
                         ("stopped with an error", failed)):
        if items:
            lines.append(f"{title}:")
            lines.extend(items)
    problems = len(over) + len(missing) + len(unlisted) + len(failed)
    lines.append(f"{held} figures within their limits, {problems} {'problem' if problems == 1 else 'problems'}")
    return lines, problems == 0


def main(argv):
    only = "."
    if len(argv) > 2 and argv[1] == "--only":
        only, argv = argv[2], argv[:1] + argv[3:]
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        limits = {key: row for key, row in read_limits(argv[1]).items() if re.search(only, key[0])}
        runs = read_runs(argv[2:])
    except (OSError, TableError, re.error) as error:
        print(f"check-bench-limits: {error}", file=sys.stderr)
        return 2
    lines, ok = check(limits, runs)
    print("\n".join(lines))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
