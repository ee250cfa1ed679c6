#!/usr/bin/env python3
"""Joins the credits parts of the build's generators (each listed by cmake's
GAME_CREDIT_PARTS: one a generator wrote under the built data folder's credits/, or a
fixed one of its tools) into one CREDITS.md, in the order given. A part that is missing
(its generator had nothing to make it from) is left out and named at the end, so the
file never claims what the build did not make.

Usage: credits.py --out CREDITS.md PART...
Python's standard library only.
"""
import argparse
import os
import sys
import tempfile

HEADER = """# Credits

What this game's build made from sources licensed for shipping, and where each came from.
Every part below is written by the tool that made those files.
"""


def join(parts):
    present = [p for p in parts if os.path.isfile(p)]
    missing = [p for p in parts if not os.path.isfile(p)]
    text = [HEADER]
    for p in present:
        with open(p, encoding="utf-8") as f:
            text.append(f.read().strip() + "\n")
    if not present:
        text.append("Nothing was generated: the game shows placeholder tiles and plays no sound.\n")
    if missing:
        text.append("Not made in this build: " + ", ".join(os.path.basename(p) for p in missing) + ".\n")
    return "\n".join(text)


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("parts", nargs="*")
    args = ap.parse_args(argv)
    out_dir = os.path.dirname(os.path.abspath(args.out))
    os.makedirs(out_dir, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=out_dir, prefix=".credits-")
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(join(args.parts))
    os.chmod(tmp, 0o644)
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
