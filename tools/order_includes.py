#!/usr/bin/env python3
"""Orders the leading include block of each C++ file as docs/conventions.md says:
the own header, <...> headers (the standard library first), then "..." project
headers; each group sorted, a blank line between groups.  With --check it only
lists the files out of order and exits 1."""
import re, sys, os
check = '--check' in sys.argv
paths = [a for a in sys.argv[1:] if a != '--check']
STD = None
def is_std(h):
    return '/' not in h and '.' not in h or h in ('cstdint',)
bad = []
for root in paths:
    for d, _, fs in os.walk(root):
        for f in fs:
            if not f.endswith(('.cpp', '.h')): continue
            p = os.path.join(d, f)
            lines = open(p).read().split('\n')
            idx = [i for i, l in enumerate(lines) if re.match(r'\s*#\s*include\b', l)]
            if not idx: continue
            a, b = idx[0], idx[-1]
            block = lines[a:b+1]
            if any(l.strip() and not re.match(r'\s*#\s*include\b', l) for l in block):
                # includes interleaved with other code (conditional includes): leave alone
                continue
            incs = [l.strip() for l in block if l.strip()]
            base = os.path.splitext(f)[0]
            own = [l for l in incs if f.endswith('.cpp') and re.search(r'["/]%s\.h"' % re.escape(base), l) and l.count('"') == 2]
            own = own[:1]
            rest = [l for l in incs if l not in own]
            std = sorted(l for l in rest if l.startswith('#include <') and is_std(l[10:-1]))
            other = sorted(l for l in rest if l.startswith('#include <') and not is_std(l[10:-1]))
            proj = sorted(l for l in rest if l.startswith('#include "'))
            groups = [g for g in (own, std, other, proj) if g]
            newblock = []
            for g in groups:
                if newblock: newblock.append('')
                newblock += g
            if newblock != block:
                bad.append(p)
                if not check:
                    lines[a:b+1] = newblock
                    open(p, 'w').write('\n'.join(lines))
for p in bad: print(p)
sys.exit(1 if (check and bad) else 0)
