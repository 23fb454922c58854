#!/usr/bin/env python3
"""File-level state of the exercises: every mutable variable at namespace
scope in the given files must say in a comment why it outlives one call.

  check_file_state.py [--list] FILE...

A declaration at namespace scope (inside no function, class or initializer
braces) counts as a variable unless it is `constexpr`, `extern`, or `const`
at the top level (`const int`, `const char* const`; a `const char*` pointer
itself can change and counts).  Types, aliases, functions and templates do
not count.  The variable is commented when its declaration's first line
carries a comment, or when a comment opens the paragraph (the lines at
namespace scope with no blank line between) it stands in.  Each failure prints FILE:LINE: uncommented file-level state:
TEXT; the exit status is 1 when anything failed.  With --list every mutable
namespace-scope variable is printed as FILE:LINE: NAME, one per line, and
nothing is checked.
"""
import re
import sys

SKIP_HEADS = ("using ", "typedef ", "__extension__ typedef", "template", "static_assert", "friend ", "namespace ",
              "struct ", "class ", "enum ", "union ", "extern ", "#", "constexpr ",
              "inline constexpr ", "return ")


def blank_comments_and_literals(text):
    """The text with comments, strings and characters blanked (newlines and
    length kept), and the set of line numbers (1-based) holding a // or /* comment."""
    out = []
    comment_lines = set()
    i, n, line = 0, len(text), 1
    special = re.compile(r"[\n\"']|/[/*]")
    while i < n:
        m = special.search(text, i)
        if m is None or m.start() > i:   # ordinary code, kept as it is
            j = n if m is None else m.start()
            out.append(text[i:j])
            i = j
            continue
        c = text[i]
        if c == "\n":
            out.append(c)
            line += 1
            i += 1
        elif text.startswith("//", i):
            comment_lines.add(line)
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            chunk = text[i:j]
            for k in range(chunk.count("\n") + 1):
                comment_lines.add(line + k)
            out.append(re.sub(r"[^\n]", " ", chunk))
            line += chunk.count("\n")
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else c)
            i = j
    return "".join(out), comment_lines


def is_constant(head):
    """Whether a declaration head (the part before its initializer) declares a constant."""
    words = re.findall(r"[A-Za-z_]\w*|\*|&", head)
    if "constexpr" in words or "consteval" in words or "constinit" in words and "const" in words:
        return True
    if "const" not in words:
        return False
    last_const = max(i for i, w in enumerate(words) if w == "const")
    stars = [i for i, w in enumerate(words) if w == "*"]
    return not stars or last_const > stars[-1]


def declarations(path):
    """(first line, last line, names, text) of each mutable namespace-scope variable."""
    with open(path, encoding="utf-8") as f:
        original = f.read()
    code, comment_lines = blank_comments_and_literals(original)
    found = []
    stack = []          # one entry per open brace: True for a namespace (or extern "C")
    stmt, stmt_line, line = "", 0, 1
    pending = None      # a namespace-scope statement whose braces are open: (text, line)

    def at_namespace_scope():
        return all(stack)

    def finish(text, first, last):
        text = " ".join(text.split())
        if not text or text.startswith(SKIP_HEADS) or text.startswith("static constexpr"):
            return
        head = re.split(r"=|\{", text, maxsplit=1)[0]
        call = re.search(r"\(\s*(.)", head)
        if "operator" in head or (call and not re.match(r"[-0-9\"'&{]", call.group(1))):
            return   # a function; an object initialised by a call with values counts

        if is_constant(head):
            return
        names = re.findall(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*(?:=|,|;|\{|$)",
                           re.sub(r"\{[^{}]*\}|\([^()]*\)|=[^,;]*", "", text))
        found.append((first, last, names, text))

    ns_lines = {1}      # lines that begin at namespace scope
    semicolon = re.compile(r"\s*;")
    special = re.compile(r"[\n{};]")
    i = 0
    while i < len(code):
        m = special.search(code, i)
        end = m.start() if m else len(code)
        if end > i:   # ordinary text: part of the statement at namespace scope
            if at_namespace_scope():
                chunk = code[i:end]
                if not stmt.strip() and chunk.strip():
                    stmt_line = line
                stmt += chunk
            i = end
            continue
        c = code[i]
        if c == "\n":
            line += 1
            if at_namespace_scope():
                ns_lines.add(line)
            if stmt.strip().startswith("#"):   # preprocessor lines end at the newline
                stmt = ""
            elif stmt.strip():
                stmt += " "
            i += 1
            continue
        if c == "{":
            if at_namespace_scope():
                head = " ".join(stmt.split())
                is_ns = head.startswith("namespace") or head.startswith('extern "C"') or head == "extern \"\""
                if not is_ns:
                    pending = (stmt, stmt_line)
                stack.append(is_ns)
                stmt = ""
            else:
                stack.append(False)
            i += 1
            continue
        if c == "}":
            if stack:
                stack.pop()
            if at_namespace_scope() and pending is not None:
                m = semicolon.match(code, i + 1)
                if m:    # a brace-initialised variable, or a class definition
                    text, first = pending
                    finish(text + " = {};", first, line)
                pending = None
                stmt = ""
                i = m.end() if m else i + 1
                continue
            stmt = ""
            i += 1
            continue
        # c == ";"
        if at_namespace_scope():
            finish(stmt + ";", stmt_line, line)
            stmt = ""
        i += 1
    return found, comment_lines, ns_lines, original.split("\n")


def commented(first, comment_lines, ns_lines, lines):
    """Whether the declaration starting on line `first` carries a comment, or
    stands in a paragraph (no blank line between) of namespace-scope lines
    that a comment opens (the comment after a closing brace does not count:
    it names the namespace that ends there)."""
    if first in comment_lines:
        return True
    n = first - 1
    while n >= 1 and n in ns_lines and lines[n - 1].strip():
        if n in comment_lines and not lines[n - 1].lstrip().startswith("}"):
            return True
        n -= 1
    return False


def main(argv):
    listing = bool(argv) and argv[0] == "--list"
    files = argv[1:] if listing else argv
    status = 0
    for path in files:
        found, comment_lines, ns_lines, lines = declarations(path)
        if listing:
            for first, _, names, _ in found:
                for name in names:
                    print(f"{path}:{first}: {name}")
            continue
        for first, last, _, text in found:
            if commented(first, comment_lines, ns_lines, lines):
                continue
            print(f"{path}:{first}: uncommented file-level state: {text}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
