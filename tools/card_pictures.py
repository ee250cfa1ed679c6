#!/usr/bin/env python3
"""Draws the playing cards of the tavern's twenty-one: the 52 faces
gfx/card/{RH,RB,BP,BS}_{1..13}.png (hearts, diamonds, spades, clubs; the
value 1 is the ace, 11 to 13 the jack, queen and king) and the back
gfx/card/null.png, into --out (the build gives it the built data folder,
cmake/Art.cmake). Each face shows its value in two
corners and its suit large in the middle, with the points a card counts
under the letter of an ace or a court card, so a hand can be added up at a
glance. The pictures are drawn at twice the size the dialogue lines show
them (40 x 56), so they stay sharp on a large window.

Usage: card_pictures.py --out DIR
Needs rsvg-convert (Debian's librsvg2-bin); Python's standard library only.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

W, H = 80, 112
SUITS = {
    # code: (colour, the suit's outline in a 100 x 100 box)
    "RH": ("#c8102e", "M50 90 C20 66 4 48 4 30 C4 14 16 4 29 4 C39 4 46 10 50 18 "
                      "C54 10 61 4 71 4 C84 4 96 14 96 30 C96 48 80 66 50 90 Z"),
    "RB": ("#c8102e", "M50 2 L88 50 L50 98 L12 50 Z"),
    "BP": ("#1b1b1f", "M50 4 C62 24 94 38 94 60 C94 76 82 84 70 84 C62 84 56 80 53 75 "
                      "C54 84 58 92 66 97 L34 97 C42 92 46 84 47 75 C44 80 38 84 30 84 "
                      "C18 84 6 76 6 60 C6 38 38 24 50 4 Z"),
    "BS": ("#1b1b1f", "M50 6 C63 6 72 16 72 28 C72 34 70 39 66 43 C70 41 74 40 78 40 "
                      "C90 40 98 50 98 62 C98 74 89 83 77 83 C67 83 59 77 54 69 "
                      "C55 80 59 90 66 97 L34 97 C41 90 45 80 46 69 C41 77 33 83 23 83 "
                      "C11 83 2 74 2 62 C2 50 10 40 22 40 C26 40 30 41 34 43 "
                      "C30 39 28 34 28 28 C28 16 37 6 50 6 Z"),
}
LABELS = {1: "A", 11: "J", 12: "Q", 13: "K"}
FONT = "DejaVu Sans, WenQuanYi Micro Hei, sans-serif"


def suit(path, colour, x, y, size, flip=False):
    s = size / 100
    turn = f" rotate(180 50 50)" if flip else ""
    return f'<path d="{path}" fill="{colour}" transform="translate({x} {y}) scale({s}){turn}"/>'


def face_svg(code, value):
    colour, path = SUITS[code]
    label = LABELS.get(value, str(value))
    corner = 17 if len(label) < 2 else 14
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
        f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="8" fill="#fbf8f0" stroke="#6d6657" stroke-width="3"/>',
        # The value and a small suit in the top-left corner, the same turned in the bottom-right.
        f'<text x="13" y="22" font-family="{FONT}" font-weight="bold" font-size="{corner}" fill="{colour}" '
        f'text-anchor="middle">{label}</text>',
        suit(path, colour, 6, 26, 14),
        f'<g transform="rotate(180 {W / 2} {H / 2})">'
        f'<text x="13" y="22" font-family="{FONT}" font-weight="bold" font-size="{corner}" fill="{colour}" '
        f'text-anchor="middle">{label}</text>{suit(path, colour, 6, 26, 14)}</g>',
    ]
    if value in LABELS:
        # An ace or a court card: its letter large over its suit, and the points it counts.
        parts.append(f'<text x="{W / 2}" y="60" font-family="{FONT}" font-weight="bold" font-size="34" '
                     f'fill="{colour}" text-anchor="middle">{label}</text>')
        parts.append(suit(path, colour, W / 2 - 11, 64, 22))
        parts.append(f'<text x="{W / 2}" y="101" font-family="{FONT}" font-size="11" fill="#6d6657" '
                     f'text-anchor="middle">{value}点</text>')
    else:
        parts.append(suit(path, colour, W / 2 - 20, H / 2 - 20, 40))
    parts.append("</svg>")
    return "".join(parts)


def back_svg():
    lattice = "".join(
        f'<path d="M{x} 8 L{x + 8} 16 L{x} 24 L{x - 8} 16 Z" fill="none" stroke="#e6c36a" stroke-width="1.2" '
        f'transform="translate(0 {row * 16})"/>'
        for row in range(6) for x in range(16, 72, 16))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
        f'<rect x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="8" fill="#fbf8f0" stroke="#6d6657" stroke-width="3"/>'
        f'<rect x="7" y="7" width="{W - 14}" height="{H - 14}" rx="5" fill="#8e1b24"/>'
        f'<g transform="translate(0 {(H - 14 - 96) / 2 + 1})">{lattice}</g>'
        f'<circle cx="{W / 2}" cy="{H / 2}" r="13" fill="#8e1b24" stroke="#e6c36a" stroke-width="2"/>'
        f'<path d="M{W / 2} {H / 2 - 7} L{W / 2 + 7} {H / 2} L{W / 2} {H / 2 + 7} L{W / 2 - 7} {H / 2} Z" fill="#e6c36a"/>'
        "</svg>")


def render(svg, png, work):
    src = os.path.join(work, "card.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-f", "png", "-o", png, src], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True, help="the built data folder")
    args = ap.parse_args()
    if shutil.which("rsvg-convert") is None:
        sys.exit("card_pictures: rsvg-convert is missing (Debian's librsvg2-bin)")
    target = pathlib.Path(args.out) / "gfx" / "card"
    target.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        # Drawn into the work folder first, then moved over the old pictures.
        made = []
        for code in SUITS:
            for value in range(1, 14):
                name = f"{code}_{value}.png"
                render(face_svg(code, value), os.path.join(work, name), work)
                made.append(name)
        render(back_svg(), os.path.join(work, "null.png"), work)
        made.append("null.png")
        for name in made:
            shutil.move(os.path.join(work, name), target / name)
    print(f"card_pictures: {len(made)} pictures in {target}")


if __name__ == "__main__":
    main()
