#!/usr/bin/env python3
"""Lists the function bodies with more logic lines than a limit, longest first.

A logic line is one that is not blank, not a comment and not braces,
parentheses or separators alone. Lambdas and local classes count with the
body around them. Tables of data count too; the reader tells them apart.

    scripts/long-bodies.py [LIMIT [FOLDER_OR_FILE...]]

LIMIT defaults to 80, the folders to every library of the tree. The count
of bodies over the limit goes to standard error.
"""
import os, re, sys

from cxx_source import blank_comments_and_literals

KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'do', 'else', 'try'}
SCOPE_RE = re.compile(r'\b(namespace|class|struct|union|enum)\b')

def strip(text):
    text = blank_comments_and_literals(text)
    # preprocessor lines are not code of a body's head
    return re.sub(r'(?m)^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)

def name_of(head):
    head = re.sub(r'\s+', ' ', head).strip()
    # drop a constructor's initializer list
    depth = 0; cut = None
    for k, ch in enumerate(head):
        if ch == '(': depth += 1
        elif ch == ')': depth -= 1
        elif ch == ':' and depth == 0 and head[k-1:k+1] != '::' and head[k:k+2] != '::':
            cut = k; break
    if cut is not None and ')' in head[:cut]: head = head[:cut]
    m = re.search(r'([~\w:<>,\s]*?[~\w]+(?:<[^()]*>)?)\s*\(', head)
    if not m: return None
    name = m.group(1).split()[-1] if m.group(1).split() else m.group(1)
    return name

def bodies(path):
    raw = open(path, encoding='utf-8', errors='replace').read()
    text = strip(raw)
    lines = text.split('\n')
    stack = []  # each: kind ('scope','func','block'), start offset
    res = []
    last = 0
    line_starts = [0]
    for ln in lines: line_starts.append(line_starts[-1] + len(ln) + 1)
    import bisect
    def line_of(off): return bisect.bisect_right(line_starts, off) - 1
    for i, ch in enumerate(text):
        if ch == '{':
            head = text[last:i]
            kind = 'block'
            inside_func = any(k == 'func' for k, _, _ in stack)
            if not inside_func:
                h = head.strip()
                if SCOPE_RE.search(h.split('(')[0]) and not h.endswith(')') and 'operator' not in h:
                    kind = 'scope'
                elif h.startswith('extern') and '(' not in h:
                    kind = 'scope'
                elif '(' in h and not h.endswith('=') and '=' not in h.split('(')[0]:
                    first = re.match(r'\w+', h)
                    if first and first.group(0) in KEYWORDS: kind = 'block'
                    else: kind = 'func'
                else:
                    kind = 'scope' if not h.endswith('=') and not h.endswith(',') and h else 'block'
            stack.append((kind, i, head))
            last = i + 1
        elif ch == '}':
            if stack:
                kind, start, head = stack.pop()
                if kind == 'func':
                    a, b = line_of(start), line_of(i)
                    count = 0
                    for k in range(a, b + 1):
                        s = lines[k]
                        if k == a: s = s[start - line_starts[a] + 1:]
                        if k == b: s = s[:i - line_starts[b]] if k != a else ''
                        t = s.strip()
                        if not t or re.fullmatch(r'[{}();,\s]*', t): continue
                        count += 1
                    res.append((count, path, a + 1, name_of(head) or head.strip()[-60:]))
            last = i + 1
        elif ch == ';':
            last = i + 1
    return res

def main():
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 80
    roots = sys.argv[2:] or ['base', 'devices', 'gui', 'app', 'waveform', 'viewer', 'editor', 'embed']
    allb = []
    for r in roots:
        walk = [(os.path.dirname(r), [], [os.path.basename(r)])] if os.path.isfile(r) else os.walk(r)
        for d, _, fs in walk:
            for f in fs:
                if f.endswith(('.cpp', '.h', '.hpp', '.cc', '.inl')):
                    allb += bodies(os.path.join(d, f))
    allb.sort(reverse=True)
    over = [b for b in allb if b[0] > limit]
    for c, p, l, n in over: print(f'{c:5d} {p}:{l} {n}')
    print(f'# {len(over)} bodies over {limit}', file=sys.stderr)

main()
