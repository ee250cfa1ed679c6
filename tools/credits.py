#!/usr/bin/env python3
"""Joins the credits parts of the build's generators (each listed by cmake's
GAME_CREDIT_PARTS: one a generator wrote under the built data folder's credits/, or a
fixed one of its tools) into one CREDITS.md, in the order given. A generator lists its part
only when configure gives it its step, and the part is an output of that step (or a file of
its tools), so every part named is there; the file never claims what the build did not make.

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
    text = [HEADER]
    for p in parts:
        with open(p, encoding="utf-8") as f:
            text.append(f.read().strip() + "\n")
    if not parts:
        text.append("Nothing was generated: the game shows placeholder tiles and plays no sound.\n")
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
