#!/usr/bin/env python3
"""Refuses a conditional operator (?:) inside the expression of a co_await.

g++ 12 destroys a temporary made by ?: in a co_await expression twice: in
`co_await wait(built ? Var() : stand_in)` the stand-in record the caller got back
was already freed. The value is chosen in a named local before the co_await
instead. Run on every test run (CTest `coroutine_waits`).

Usage: check_coroutines.py DIR [DIR ...]   or   --self-test
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_check  # noqa: E402

def faults(text):
    """Lines of the co_awaits whose expression holds a ?:."""
    toks = list(source_check.tokens(text))
    out = []
    for i, (t, line) in enumerate(toks):
        if t != 'co_await':
            continue
        depth = 0
        for u, _ in toks[i + 1:]:
            if u in '([{':
                depth += 1
            elif u in ')]}':
                if depth == 0:
                    break
                depth -= 1
            elif u in (';', ',') and depth == 0:
                break
            elif u == '?':
                out.append(line)
                break
    return out


def check(dirs):
    bad = 0
    for top in dirs:
        for root, _, files in os.walk(top):
            for f in sorted(files):
                if not f.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(root, f)
                with open(path, encoding='utf-8', errors='replace') as fh:
                    for line in faults(fh.read()):
                        print(f'{path}:{line}: a ?: inside a co_await; choose the value in a named local first')
                        bad += 1
    return bad


def self_test():
    cases = [
        ('a stand-in chosen in the wait', 'Var r = co_await wait("A", built ? Var() : x);', 1),
        ('over two lines', 'auto r = co_await f(a,\n  b ? c : d);', 1),
        ('chosen before the wait', 'const Var x = built ? Var() : y;\nVar r = co_await wait("A", x);', 0),
        ('after the wait', 'Var r = co_await f(x);\nint n = r ? 1 : 2;', 0),
        ('a ?: after the awaited value', 'co_return (co_await f(x)) ? 1 : 2;', 0),
        ('texts and comments', 'co_await f("a ? b : c"); // co_await g(a ? b : c)\nchar q = \'?\';', 0),
    ]
    return source_check.self_test(check, [(name, {'a.cpp': text}, want) for name, text, want in cases])

if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(1 if check(sys.argv[1:]) else 0)
