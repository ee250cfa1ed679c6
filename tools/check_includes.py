#!/usr/bin/env python3
"""Checks that includes between src/ folders follow the rings:
engine <- core (state main skills heroes items) <- features <- content.
A feature may not include another feature; nothing includes content."""
import pathlib, re, sys

RING = {"engine": 0}
for f in ["state", "main", "skills", "heroes", "items"]:
    RING[f] = 1
for f in ["narrative", "world", "battle", "trade", "frontend", "grid_battle"]:
    RING[f] = 2
for f in ["Scene", "Event", "Dialogue"]:
    RING[f] = 3
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

def main(src):
    src = pathlib.Path(src)
    bad = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".hpp"):
            continue
        rel = path.relative_to(src)
        if len(rel.parts) < 2:
            continue
        own = rel.parts[0]
        if own not in RING:
            continue
        for inc in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            other = inc.split("/")[0]
            if other not in RING or other == own:
                continue
            mine, theirs = RING[own], RING[other]
            ok = theirs < mine or (theirs == mine == 1) or (theirs == mine == 3)
            if not ok:
                bad.append(f"{rel}: includes {inc} ({own} may not reach {other})")
    for b in bad:
        print(b)
    print(f"{0 if bad else 1} passed, {1 if bad else 0} failed")
    return 1 if bad else 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
