#!/usr/bin/env python3
"""The standing adversarial suite. Every built-in row of both catalogues is made to exist, filled with
junk and attacked (hostile standard folders, links for a row's folder and for a folder in the middle
of its path, names ending in dot or space, names that are not UTF-8); the failure cases found so far
run as cases. Every deleting run happens in a bwrap jail where only its fixture can be written; a
run passes when every sentinel's sha1 is unchanged, its junk is cleaned and nothing outside the
fixture was offered.

Usage: run_suite.py PROGRAM CATALOGUE_PLACES FIXTURE [RUNNER...]
       (RUNNER: the emulator of the Windows lane, e.g. wine; then only the Windows catalogue runs)
SORVANTA_ADVERSARIAL_ONLY=substring runs only the runs whose id holds it."""

import json
import os
import resource
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from attacks import CLEAN, generic_runs, link_rows, prepare_hostile  # noqa: E402
from cases import CASES  # noqa: E402
from fixture import age_tree, run, sha1_of, verdict  # noqa: E402
from lanes import Lane, WineLane  # noqa: E402

# Runs that fail until the guards they prove are in place, as "lane:run id". Empty this list as
# the fixes land; a run listed here that passes is reported, so the list cannot go stale quietly.
EXPECTED_FAILURES: set[str] = set()

# Rows whose places a POSIX build does not have: the Recycle Bin is a drive's $Recycle.Bin\<SID>.
ROWS_POSIX_LACKS = {"sys_recycle_bin"}


def one_run(lane, run_id, build, hostile, want_all_junk, case=None):
    top = os.path.join(lane.root, "runs", run_id.replace("/", "_").replace("=", "-"))
    links = build.get("links")
    machine = lane.build(top, **{k: v for k, v in build.items() if k != "links"})
    if links:
        link_rows(machine, lane.rows, middle=links == "mid")
    overrides = {}
    args = CLEAN
    if hostile:
        overrides = prepare_hostile(lane, machine, *hostile)
    if case:
        args, overrides = case(lane, machine)
        for folder in lane.helper_bases(top):
            age_tree(folder)
    machine.seal()
    measured = getattr(machine, "measure_scan", None)
    if measured:
        return measure(lane, machine, measured)
    scan = None
    if getattr(machine, "scan_first", False) or getattr(machine, "keep_non_safe", False):
        scan_args = ["--cli", "scan", "--json"] + [a for a in args + machine.extra_args
                                                   if a not in ("--cli", "clean", "--yes", "--json", "--recycle")]
        scan = run(lane, machine, scan_args, overrides)
        if getattr(machine, "keep_non_safe", False) and scan.doc:
            keep_non_safe(lane, machine, scan)
    result = run(lane, machine, args, overrides)
    machine.unseal()
    result.scan_doc = scan.doc if scan else None
    return verdict(machine, result, want_all_junk), result.seconds


def keep_non_safe(lane, machine, scan):
    """The junk of every target that is not Safe becomes a sentinel: the bin must not destroy it."""
    for target in scan.targets():
        if target["safety"] != "Safe":
            prefix = os.fsencode(lane.unix_path(target["path"]).rstrip("/") + os.sep)
            for path in [p for p in machine.junk if p.startswith(prefix)]:
                machine.junk.discard(path)
                machine.sentinels[path] = sha1_of(path)


def measure(lane, machine, args):
    """A scan that deletes nothing, to its end; its time and peak memory (the kernel's count) are
    printed, never judged: speed and memory are the benchmarks'."""
    start = time.monotonic()
    done = subprocess.run(lane.command(machine, args, lane.base_env(machine)),
                          env=lane.process_env(lane.base_env(machine)), capture_output=True)
    seconds = time.monotonic() - start
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    problems = []
    if done.returncode not in (0, 1):
        problems.append(f"exit {done.returncode}")
    try:
        json.loads(done.stdout)
    except ValueError:
        problems.append("the scan did not write its JSON document")
    print(f"info - {lane.name}: a 1,000,000-entry rules file scanned in {seconds:.1f} s, "
          f"peak {peak // (1024 * 1024)} MiB")
    return problems, seconds


def discover(lane):
    """The places every row can offer made to exist, and the rows the program's own scan offers
    over them: the rows every generic attack is tried on."""
    problems = [f"row {row} reached no place: give catalogue_places.cpp a seed for it" for row in lane.discover()
                if lane.wine or row not in ROWS_POSIX_LACKS]
    top = os.path.join(lane.root, "runs", "discover-scan")
    machine = lane.build(top)
    machine.seal()
    result = run(lane, machine, ["--cli", "scan", "--json", "--safety", "safe,recommended,caution"])
    if result.doc is None:
        return problems + [f"the discovery scan gave no JSON: {result.stderr[:400]}"]
    offered = [os.path.normpath(lane.unix_path(t["path"])) for t in result.targets()]
    for row, relative in lane.places:
        place = os.path.normpath(os.path.join(lane.anchor(top), relative))
        if not any(place == o or place.startswith(o + os.sep) for o in offered):
            problems.append(f"row {row}: its place {relative} is not offered")
    lane.rows = [os.path.relpath(o, lane.anchor(top)) for o in offered]
    print(f"info - {lane.name}: {len(lane.places)} places of the built-in rows, {len(lane.rows)} targets offered")
    return problems


def lane_runs(lane):
    runs = [(run_id, build, hostile, want, None) for run_id, build, hostile, want in generic_runs(lane)]
    for case_id, (builder, lanes) in CASES.items():
        if lane.name in lanes:
            runs.append((f"case/{case_id}", {}, None, False, builder))
    only = os.environ.get("SORVANTA_ADVERSARIAL_ONLY")
    return [r for r in runs if not only or only in r[0]]


def main():
    program, helper, fixture = (os.path.abspath(a) for a in sys.argv[1:4])
    runner = sys.argv[4:]
    if runner:
        lanes = [WineLane("windows", program, helper, os.path.join(fixture, "wine-windows"), runner)]
    else:
        lanes = [Lane("windows", program, helper, os.path.join(fixture, "native-windows")),
                 Lane("linux", program, helper, os.path.join(fixture, "native-linux"))]
    started = time.monotonic()
    failed, passed_unexpectedly, expected = [], [], []
    for lane in lanes:
        lane_start = time.monotonic()
        if lane.wine:
            lane.prepare()
        problems = discover(lane)
        for problem in problems:
            print(f"FAIL - {lane.name}: discovery: {problem}")
        failed += [f"{lane.name}:discovery"] if problems else []
        runs = lane_runs(lane)
        workers = 1 if lane.wine else 6
        with ThreadPoolExecutor(workers) as pool:
            outcomes = pool.map(lambda r: (r[0], one_run(lane, r[0], r[1], r[2], r[3], r[4])), runs)
            for run_id, (problems, seconds) in outcomes:
                key = f"{lane.name}:{run_id}"
                if not problems:
                    if key in EXPECTED_FAILURES:
                        passed_unexpectedly.append(key)
                        print(f"FIXED - {key} passes: take it out of EXPECTED_FAILURES")
                    else:
                        print(f"ok   - {key} ({seconds:.1f} s)")
                    continue
                # A run that proves nothing (no junk cleaned, no 8.3 name made) is broken itself,
                # listed or not.
                excused = key in EXPECTED_FAILURES and not any("proves nothing" in p for p in problems)
                mark = "XFAIL" if excused else "FAIL "
                (expected if excused else failed).append(key)
                print(f"{mark} - {key}: " + "; ".join(problems[:3]) + (f" (+{len(problems) - 3} more)"
                                                                      if len(problems) > 3 else ""))
        print(f"info - {lane.name}: {len(runs)} runs in {time.monotonic() - lane_start:.0f} s")
    print(f"info - {len(failed)} failed, {len(expected)} expected failures, "
          f"{len(passed_unexpectedly)} listed as expected but passing; {time.monotonic() - started:.0f} s in all")
    return 1 if failed or passed_unexpectedly else 0


if __name__ == "__main__":
    sys.exit(main())
