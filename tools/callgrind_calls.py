#!/usr/bin/env python3
# Per-call inclusive instruction counts from a callgrind file: for each function
# whose name matches the pattern, the calls made to it and the inclusive cost per
# call. The benchmarks keep their timed work in functions of their own
# (run_blocks, run_ticks, raise_notice, ui_frame_*), so one whole-program run gives
# the count of exactly what was timed:
#   valgrind --tool=callgrind --callgrind-out-file=cg.out build/bench/bench_hub_year \
#       --benchmark_filter='活着的一年_两小时一步/30'
#   tools/callgrind_calls.py cg.out run_blocks
# (callgrind's --toggle-collect crashes on these binaries, hence the whole run.)
import re, sys
if len(sys.argv) != 3:
    sys.exit("usage: callgrind_calls.py CALLGRIND_FILE NAME_PATTERN")
path, pat = sys.argv[1], re.compile(sys.argv[2])
names = {}
calls = {}
cost = {}
cur_cfn = None
pending = None
def name_of(tok):
    m = re.match(r'\((\d+)\)(?:\s+(.*))?', tok)
    if not m: return tok
    i, n = m.group(1), m.group(2)
    if n: names[i] = n
    return names.get(i, i)
with open(path) as f:
    for line in f:
        line = line.rstrip('\n')
        if line.startswith('cfn='):
            cur_cfn = name_of(line[4:])
        elif line.startswith('fn='):
            name_of(line[3:])
        elif line.startswith('calls='):
            pending = int(line[6:].split()[0])
        elif pending is not None:
            parts = line.split()
            c = int(parts[1]) if len(parts) > 1 else 0
            if pat.search(cur_cfn or ''):
                calls[cur_cfn] = calls.get(cur_cfn, 0) + pending
                cost[cur_cfn] = cost.get(cur_cfn, 0) + c
            pending = None
for n in sorted(calls, key=lambda k: -cost[k]):
    print(f"{cost[n]/calls[n]:>16,.0f} Ir/call  {calls[n]:>8} calls  {n[:110]}")
