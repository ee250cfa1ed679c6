#!/usr/bin/env python3
"""Checks that includes between src/ folders follow the rings:
engine <- core (state main skills heroes items) <- features <- content.
A feature may not include another feature; nothing includes content.
Inside the core the headers keep one order too: engine <- skills <- state <- items
<- heroes <- main (a header includes only headers of its own folder or of folders
before it; source files of the core may include any core header). No header may
reach itself through its includes."""
import pathlib, re, sys

RING = {"engine": 0}
for f in ["state", "main", "skills", "heroes", "items"]:
    RING[f] = 1
for f in ["narrative", "world", "battle", "trade", "frontend", "party", "grid_battle"]:
    RING[f] = 2
RING["content"] = 3
# The order of the core's headers.
CORE_ORDER = {"skills": 0, "state": 1, "items": 2, "heroes": 3, "main": 4}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

def header_cycles(src, graph):
    """Every include cycle among the headers, each once, as a list of paths."""
    cycles, state, stack = [], {}, []
    seen = set()

    def visit(h):
        state[h] = 1
        stack.append(h)
        for n in graph.get(h, ()):
            if state.get(n) == 1:
                cycle = stack[stack.index(n):] + [n]
                key = frozenset(cycle)
                if key not in seen:
                    seen.add(key)
                    cycles.append(cycle)
            elif n not in state:
                visit(n)
        stack.pop()
        state[h] = 2

    sys.setrecursionlimit(10000)
    for h in sorted(graph):
        if h not in state:
            visit(h)
    return cycles


def main(src):
    src = pathlib.Path(src)
    bad = []
    graph = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".hpp"):
            continue
        rel = path.relative_to(src)
        if len(rel.parts) < 2:
            continue
        own = rel.parts[0]
        includes = INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))
        if path.suffix in (".h", ".hpp"):
            graph[str(rel)] = [i for i in includes if (src / i).is_file()]
        if own not in RING:
            continue
        for inc in includes:
            other = inc.split("/")[0]
            if other not in RING or other == own:
                continue
            mine, theirs = RING[own], RING[other]
            ok = theirs < mine or (theirs == mine == 1) or (theirs == mine == 3)
            if not ok:
                bad.append(f"{rel}: includes {inc} ({own} may not reach {other})")
            elif (path.suffix in (".h", ".hpp") and own in CORE_ORDER and other in CORE_ORDER
                  and CORE_ORDER[other] > CORE_ORDER[own]):
                bad.append(f"{rel}: includes {inc} (a {own} header may not reach {other}; "
                           "core headers go engine <- skills <- state <- items <- heroes <- main)")
    for cycle in header_cycles(src, graph):
        bad.append("header cycle: " + " -> ".join(cycle))
    for b in bad:
        print(b)
    print(f"{0 if bad else 1} passed, {1 if bad else 0} failed")
    return 1 if bad else 0

def self_test():
    """The checker on small trees: what it must refuse and what it must let pass."""
    import contextlib, io, tempfile
    cases = [
        ("a state header reaching main", {"state/S.h": ["main/M.h"], "main/M.h": []}, 1),
        ("an items header reaching heroes", {"items/I.h": ["heroes/H.h"], "heroes/H.h": []}, 1),
        ("a header cycle in one folder", {"state/A.h": ["state/B.h"], "state/B.h": ["state/A.h"]}, 1),
        ("a feature reaching another", {"world/W.h": ["battle/B.h"], "battle/B.h": []}, 1),
        ("the core reaching the hero screens", {"items/I.cpp": ["party/P.h"], "party/P.h": []}, 1),
        ("a feature reaching content", {"party/P.cpp": ["content/places/C.h"], "content/places/C.h": []}, 1),
        ("a core source reaching main", {"state/S.cpp": ["main/M.h"], "main/M.h": ["heroes/H.h"],
                                          "heroes/H.h": ["items/I.h"], "items/I.h": ["state/T.h"],
                                          "state/T.h": ["engine/E.h"], "engine/E.h": []}, 0),
    ]
    failed = 0
    for what, files, want in cases:
        with tempfile.TemporaryDirectory() as d:
            for name, incs in files.items():
                f = pathlib.Path(d) / name
                f.parent.mkdir(parents=True, exist_ok=True)
                f.write_text("".join(f'#include "{i}"\n' for i in incs))
            with contextlib.redirect_stdout(io.StringIO()):
                got = main(d)
        if got != want:
            print(f"self test: {what}: exit {got}, wanted {want}")
            failed += 1
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
