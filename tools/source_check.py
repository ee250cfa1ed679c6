"""What the source checks (check_type_names.py, check_coroutines.py) share: the
C++ tokens of a text without its comments, texts and characters, and the
self-test harness."""
import os
import re
import sys
import tempfile

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|'
                   r'[^\W\d]\w*|::|[{}();:<>,=\[\]]|\S', re.S)


def tokens(text):
    """(token, line) pairs, comments, texts and characters left out."""
    line, at = 1, 0
    for m in TOKEN.finditer(text):
        line += text.count('\n', at, m.start())
        at = m.start()
        t = m.group(0)
        if t[0] in '"\'' or t.startswith('//') or t.startswith('/*') or t.startswith('R"'):
            continue
        yield t, line


def self_test(check, cases):
    """check(dirs) for each (name, {file: text}, want); 1 when any answer differs."""
    failed = 0
    for name, files, want in cases:
        with tempfile.TemporaryDirectory() as d:
            for f, text in files.items():
                with open(os.path.join(d, f), 'w', encoding='utf-8') as fh:
                    fh.write(text)
            with open(os.devnull, 'w') as null:
                saved, sys.stdout = sys.stdout, null
                try:
                    got = check([d])
                finally:
                    sys.stdout = saved
        if got != want:
            print(f'self test "{name}": got {got}, want {want}')
            failed = 1
    return failed
