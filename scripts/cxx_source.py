"""What the tree's scripts read of a C or C++ source: its text with the
comments and the insides of string and character literals blanked, so that
a word in either is no code, and every line where it was."""
import re


def blank_comments_and_literals(text):
    out = []; i = 0; n = len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i); j = n if j < 0 else j
            out.append(' ' * (j - i)); i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2); j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j])); i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i-1].isalnum() or text[i-1] == '_')):
            k = text.find('(', i); delim = text[i+2:k]
            j = text.find(')' + delim + '"', k); j = n if j < 0 else j + len(delim) + 2
            out.append('"' + re.sub(r'[^\n]', ' ', text[i+1:j-1]) + '"'); i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == '\\': j += 1
                elif text[j] == '\n': break
                j += 1
            out.append(c + ' ' * (j - i - 1) + c); i = j + 1
        else:
            out.append(c); i += 1
    return ''.join(out)
