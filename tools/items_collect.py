#!/usr/bin/env python3
"""Finds item names in design notes and content texts that the item catalogue lacks.

Usage: tools/items_collect.py FILE.md [FILE.md ...]

Item names turn up in many shapes: loot and trader rows ("`绷带` 50", "绷带 5 (favour 20)"),
plain lists of goods, "item codes named here" lists, item requirements. The script picks
every such name, drops what is known to be something else (skills, cards, statuses,
attributes, unit templates, words and abilities of the catalogue, and the names listed
in tools/items_not_items.txt), and prints what is left that data/tables/items.json does
not define, with the first place it was seen. An empty output means the catalogue
covers every item the texts name.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NAME = r'(?:[A-Za-z0-9]*[\u4e00-\u9fff][\u4e00-\u9fffA-Za-z0-9_]*|[A-Z][A-Z0-9]+[0-9]+)'
LISTING = re.compile(r'物品代码|[Ii]tem codes|Items \(')
WEIGHTED = re.compile(r'`(' + NAME + r')`\s*(?:\d|\[|×|\(favour|\(holds|\(quality)')
PLAIN_ROW = re.compile(r'(?:^|[:;,(/]\s*|- |\| )(' + NAME + r')\s+(?:\d+|\[|\(favour|\(holds|\(quality|×)')
POOL_LIST = re.compile(r'\(\d+ rows[^)]*\):\s*(.*)')


def candidates(text):
    for no, line in enumerate(text.splitlines(), 1):
        found = set()
        if LISTING.search(line):
            found.update(re.findall(r'`(' + NAME + r')`', line))
            m = re.search(r'物品代码`?:(.*)', line)
            if m and '`' not in m.group(1)[:50]:
                found.update(t.strip().split(' ')[0] for t in re.split(r'[,，]', m.group(1)))
        found.update(WEIGHTED.findall(line))
        rows = PLAIN_ROW.findall(line)
        if len(rows) >= 3:
            found.update(rows)
        m = POOL_LIST.search(line)
        if m:
            found.update(t.strip().split(' ')[0] for t in m.group(1).split(','))
        for t in found:
            if re.fullmatch(NAME, t):
                yield t, no


def names_in_json(path, keys=('名称', '键')):
    out = set()
    if not path.exists():
        return out

    def walk(x):
        if isinstance(x, dict):
            for k, v in x.items():
                if k in keys and isinstance(v, str):
                    out.add(v)
                walk(v)
        elif isinstance(x, list):
            for v in x:
                walk(v)
    walk(json.loads(path.read_text(encoding='utf-8')))
    return out


def known_elsewhere():
    known = set()
    tables = ROOT / 'data' / 'tables'
    for name in ('skills.json', 'cards.json', 'grid_actions.json', 'item_words.json',
                 'item_abilities.json', 'item_types.json'):
        known |= names_in_json(tables / name)
    for header in ('src/heroes/HeroIds.h', 'src/state/Statuses.h', 'src/items/AttributeCodes.h',
                   'src/heroes/HeroTemplates.h', 'src/state/Lord.h'):
        p = ROOT / header
        if p.exists():
            known |= set(re.findall(r'(' + NAME + r')\s*=\s*-?\d', p.read_text(encoding='utf-8')))
    other = ROOT / 'tools' / 'items_not_items.txt'
    if other.exists():
        known |= {w for line in other.read_text(encoding='utf-8').splitlines()
                  for w in line.split('#')[0].split()}
    return known


def main(argv):
    items = names_in_json(ROOT / 'data' / 'tables' / 'items.json', keys=('名称', '代码名'))
    known = known_elsewhere()
    first = {}
    for f in argv:
        for name, no in candidates(Path(f).read_text(encoding='utf-8')):
            first.setdefault(name, f'{Path(f).name}:{no}')
    missing = sorted(n for n in first if n not in items and n not in known)
    for n in missing:
        print(n, first[n])
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
