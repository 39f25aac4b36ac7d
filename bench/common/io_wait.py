#!/usr/bin/env python3
# io_wait.py <pid>: watches a process until it ends, every millisecond or so reading the state of
# each of its threads from /proc/<pid>/task/*/stat. Prints "<threads at most> <threads waiting on
# the disk, on average>": a thread in state D waits on I/O, and a cold walk is as fast as the
# number of requests it keeps in flight.
import os
import sys
import time

pid = sys.argv[1]
tasks = f"/proc/{pid}/task"
samples = 0
waiting = 0
most = 0


def state_of(stat_text):
    # The command name may hold spaces and parentheses: the state follows the last ')'.
    return stat_text[stat_text.rfind(")") + 2]


while True:
    try:
        threads = os.listdir(tasks)
    except OSError:
        break
    states = []
    for thread in threads:
        try:
            with open(f"{tasks}/{thread}/stat", encoding="ascii", errors="replace") as stat:
                states.append(state_of(stat.read()))
        except OSError:
            pass
    if not states or all(state == "Z" for state in states):
        break
    samples += 1
    waiting += sum(1 for state in states if state == "D")
    most = max(most, len(states))
    time.sleep(0.001)

print(most, f"{waiting / samples:.1f}" if samples else "0.0")
