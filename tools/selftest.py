"""The self-test of the source checks (check_type_names.py, check_coroutines.py):
each case is a small tree of files and what the check must answer for it."""
import os
import sys
import tempfile


def run(check, cases):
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
