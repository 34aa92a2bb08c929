#!/usr/bin/env python3
"""Lists every open, folder creation, mode change, rename and SQLite open of
the program's libraries, and fails on one the door does not hold.

Every file the program writes goes through the door (base/files/outputDoor.h):
a path walked from held folder descriptors under the shared folders' rule.
A call that opens, makes, changes the mode of or renames a file by name
steps around it. This lists each such call outside base/files/ with its
file and line and says how it is held:

  through the door      a call of the door itself (outputDoor::open,
                        openStream, makeFolders, placeOf) or of a writer
                        built on it (cOxReplacingFile);
  held: <reason>        a line of scripts/output-door-allowed.txt, which
                        says why (a read, a device, a stream the door
                        opens, SQLite's own file layer);
  NOT HELD              anything else: the check fails.

An entry of the allowed list that no line matches any more fails it too,
so that the list says what the code does.

    scripts/check-output-door.py [--all] [--quiet]

--all lists base/files/ as well (the door's own calls), for a full account;
--quiet prints only what fails.
"""
import os, re, sys

from cxx_source import blank_comments_and_literals

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIBRARIES = ['app', 'base', 'devices', 'editor', 'embed', 'gui', 'viewer', 'waveform']
DOOR = 'base/files/'
ALLOWED = os.path.join(ROOT, 'scripts', 'output-door-allowed.txt')
SOURCE = re.compile(r'\.(cpp|cc|c|h|hpp)$')

# Not preceded by a name, a member access or a scope: the system's call.
FREE = r'(?<![\w.>:])(?:::|std::)?'
KINDS = [
    ('open', re.compile(FREE + r'(?:open|openat|open64|creat)\s*\(')),
    ('fopen', re.compile(FREE + r'(?:fopen|freopen)\s*\(')),
    ('stream', re.compile(r'\bstd::(?:basic_)?(?:ofstream|fstream|filebuf)\b')),
    # A stream's own open by name, its open mode named.
    ('stream open', re.compile(r'(?:\.|->)open\s*\([^;]*\b(?:std::)?ios(?:_base)?::')),
    ('mkdir', re.compile(FREE + r'(?:mkdir|mkdirat)\s*\(|\bcreate_director(?:y|ies)\s*\(|\bcreateDirector(?:y|ies)\s*\(')),
    ('chmod', re.compile(FREE + r'(?:chmod|fchmod|fchmodat|lchmod)\s*\(|\b(?:filesystem|fs)::permissions\s*\(')),
    ('rename', re.compile(FREE + r'(?:rename|renameat|renameat2)\s*\(|\b(?:filesystem|fs)::rename\s*\(')),
    ('sqlite3_open', re.compile(r'\bsqlite3_open(?:_v2|16)?\s*\(')),
]
THROUGH_DOOR = re.compile(r'\boutputDoor::(?:open|openStream|makeFolders|placeOf)\s*\(|\bcOxReplacingFile\s+\w+\s*[({]')
# An unqualified open( is a member's unless it names open flags.
OPEN_FLAGS = re.compile(r'\bO_[A-Z]+')


def strip(text):
    """Comments and the insides of string and character literals as blanks,
    lines kept."""
    return blank_comments_and_literals(text)


def normalised(line):
    return ' '.join(line.split())


def read_allowed():
    """{(file, code): reason} from lines "file | code | reason"."""
    allowed = {}
    with open(ALLOWED, encoding='utf-8') as listing:
        for number, line in enumerate(listing, 1):
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            # The code may hold " | " itself; the file and the reason do not.
            file, _, rest = line.rstrip('\n').partition(' | ')
            code, _, reason = rest.rpartition(' | ')
            parts = [file.strip(), code.strip(), reason.strip()]
            if not all(parts):
                sys.exit(f'{ALLOWED}:{number}: not "file | code | reason"')
            allowed[(parts[0], normalised(parts[1]))] = parts[2]
    return allowed


def sources(everything):
    for library in LIBRARIES:
        for folder, _, names in os.walk(os.path.join(ROOT, library)):
            for name in sorted(names):
                path = os.path.relpath(os.path.join(folder, name), ROOT)
                if SOURCE.search(name) and (everything or not path.startswith(DOOR)):
                    yield path


def sites(path):
    """(line number, kind, code line) of each call of a kind in path."""
    with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as source:
        text = source.read()
    raw = text.split('\n')
    for number, line in enumerate(strip(text).split('\n'), 1):
        if THROUGH_DOOR.search(line):
            yield number, 'door', raw[number - 1]
            continue
        for kind, pattern in KINDS:
            for match in pattern.finditer(line):
                if kind == 'open' and not match.group(0).startswith('::') and not OPEN_FLAGS.search(line[match.end():]):
                    continue
                yield number, kind, raw[number - 1]
                break


def main():
    everything = '--all' in sys.argv[1:]
    quiet = '--quiet' in sys.argv[1:]
    allowed = read_allowed()
    used = set()
    failures = 0
    for path in sources(everything):
        for number, kind, code in sites(path):
            key = (path, normalised(code))
            if kind == 'door':
                verdict = 'through the door'
            elif path.startswith(DOOR):
                verdict = 'the door itself'
            elif key in allowed:
                used.add(key)
                verdict = 'held: ' + allowed[key]
            else:
                failures += 1
                verdict = 'NOT HELD'
            if not quiet or verdict == 'NOT HELD':
                print(f'{path}:{number}: {kind}: {verdict}: {normalised(code)}')
    for path, code in sorted(set(allowed) - used):
        failures += 1
        print(f'{ALLOWED}: no line matches any more: {path} | {code}')
    if failures:
        print(f'check-output-door: {failures} call(s) the door does not hold; open them through '
              'base/files/outputDoor.h, or say in scripts/output-door-allowed.txt why they need not', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
