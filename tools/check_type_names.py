#!/usr/bin/env python3
"""Two classes of one name in one namespace, defined in two files, break the program
without a word from the compiler or the linker: the linker keeps one copy of each
inline member and template (std::vector<T>'s growth, destructors) and the other
file's objects are then built with the wrong layout. This check lists every class,
struct and union defined outside anonymous namespaces and function bodies, and
fails when one qualified name is defined in more than one file.

Usage: check_type_names.py SRC_DIR [SRC_DIR ...]   or   --self-test
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_check  # noqa: E402

def definitions(text):
    """Qualified names of the classes the text defines at namespace scope."""
    out = []
    scopes = []  # each: namespace name, '' for anonymous, None for anything else
    toks = [t for t, _ in source_check.tokens(text)]
    i = 0
    pending_ns = None  # names of a 'namespace a::b' waiting for its brace
    while i < len(toks):
        t = toks[i]
        if t == 'namespace':
            names = []
            j = i + 1
            while j < len(toks) and toks[j] not in ('{', ';', '='):
                if toks[j] != '::' and toks[j] != 'inline':
                    names.append(toks[j])
                j += 1
            if j < len(toks) and toks[j] == '{':
                pending_ns = names or ['']
                i = j
                continue
            i = j + 1
            continue
        if t == '{':
            if pending_ns is not None:
                scopes.append(pending_ns)
                pending_ns = None
            else:
                scopes.append(None)
            i += 1
            continue
        if t == '}':
            if scopes:
                scopes.pop()
            i += 1
            continue
        if t in ('struct', 'class', 'union') and (i == 0 or toks[i - 1] != 'enum') and \
                all(s is not None and '' not in s for s in scopes):
            j = i + 1
            while j < len(toks) and toks[j] in ('alignas', '[', ']', '(', ')') or \
                    (j < len(toks) and toks[j].startswith('[')):
                j += 1
            if j < len(toks) and re.match(r'[^\W\d]\w*$', toks[j]):
                name = toks[j]
                k = j + 1
                if k < len(toks) and toks[k] == 'final':
                    k += 1
                if k < len(toks) and toks[k] in ('{', ':'):
                    # a base list may hold templates; the definition opens with '{'
                    while k < len(toks) and toks[k] not in ('{', ';'):
                        k += 1
                    if k < len(toks) and toks[k] == '{':
                        qual = '::'.join([n for s in scopes for n in s] + [name])
                        out.append(qual)
                        scopes.append(None)  # the class body
                        i = k + 1
                        continue
        i += 1
    return out


def check(dirs):
    where = {}
    for d in dirs:
        for root, _, files in os.walk(d):
            for f in sorted(files):
                if not f.endswith(('.h', '.hpp', '.cpp', '.cc')):
                    continue
                p = os.path.join(root, f)
                with open(p, encoding='utf-8') as fh:
                    for q in definitions(fh.read()):
                        where.setdefault(q, set()).add(os.path.relpath(p, d))
    clashes = {q: sorted(ps) for q, ps in where.items() if len(ps) > 1}
    for q, ps in sorted(clashes.items()):
        print(f'{q} is defined in {len(ps)} files: {", ".join(ps)}')
    return 1 if clashes else 0


def self_test():
    cases = [
        ('two files, one global name', {'a.h': 'struct 行 { int a; };', 'b.h': 'struct 行 {\n const char* b; };'}, 1),
        ('one namespace in two files', {'a.h': 'namespace x {\nstruct R { int a; };\n}',
                                        'b.cpp': 'namespace x { class R : public B<int> { }; }'}, 1),
        ('namespaces apart', {'a.h': 'namespace x { struct R {}; }', 'b.h': 'namespace y { struct R {}; }'}, 0),
        ('anonymous namespaces', {'a.cpp': 'namespace { struct R {}; }', 'b.cpp': 'namespace {\nstruct R {};\n}'}, 0),
        ('nested in a class or function', {'a.h': 'struct A { struct R {}; };',
                                           'b.cpp': 'void f() { struct R {}; }\nstruct B { struct R {}; };'}, 0),
        ('declarations and enums', {'a.h': 'struct R;\nenum class R2 { a };', 'b.h': 'struct R { };\nenum class R2 { b };'}, 0),
        ('texts and comments', {'a.h': '// struct R {}\nconst char* s = "struct R {";', 'b.h': 'struct R {};'}, 0),
    ]
    return source_check.self_test(check, cases)

if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    sys.exit(check(sys.argv[1:]))
