#!/usr/bin/env bash
# Source checks run by every build (target check_sources):
#   check_sources.sh SRC_DIR [TEST_DIR...]
#
# Layers (files under SRC_DIR only).  Ranks, bottom up: platform 0, mouse 1,
# toolkit 2, state 3, services 4, fractions 5, lessons 6 (every category and
# lessons.h), shell 7, main.cpp 8.  A file includes only headers of its own
# rank or lower.  A quoted include is looked up relative to SRC_DIR, then
# relative to the including file's directory ("../shell/shell.h", "./x.h");
# an angle include counts when it names a file under SRC_DIR.  A lesson
# category (lessons/whole, lessons/decimals, ...) includes no other
# category's files: what two categories share lives in services.  Every source
# file under SRC_DIR belongs to one of these layers.  SDL and X11 headers are
# included by src/platform/sdl_backend.cpp alone.
#
# File-level state (SRC_DIR): every variable at namespace scope that can
# change carries a comment saying why it lives longer than one call
# (tools/check_file_state.py).
#
# C library (SRC_DIR and every TEST_DIR): the program's own services share
# names with the C library, so none of these is written: rand( srand(
# std::rand std::srand, the global ::rand( ::srand( ::random( ::wait(,
# random() without an argument (libc's generator, not the seeded random(n)),
# wait( with a pointer, NULL, nullptr or 0 (the POSIX child wait, not the
# pause), and `using namespace plat` (which would let a bare name stand for
# either).  random(n) and plat::random(n) both pass.
#
# // and /* */ comments, string and character literals are blanked before
# the calls are looked for.  Each failure prints FILE:LINE: rule: text; the
# exit status is 1 when anything failed.
set -u
src=${1:?usage: check_sources.sh SRC_DIR [TEST_DIR...]}
src=${src%/}
shift
srcabs=$(cd "$src" && pwd -P) || exit 2

prog=$(cat <<'AWK'
BEGIN {
  split("platform mouse toolkit state services fractions lessons shell", L, " ")
  for (i = 1; i <= 8; i++) RANK[L[i]] = i - 1
  NAME[8] = "main.cpp"
  for (i = 1; i <= 8; i++) NAME[i - 1] = L[i]
  status = 0
}
# stdin: "S path" for each file under SRC_DIR, "T path" for each file of a
# test directory; the files are read once all the names are known.
{
  kind = substr($0, 1, 1); path = substr($0, 3)
  if (kind == "S") { rel = substr(path, length(src) + 2); INSRC[rel] = 1 }
  N++; KIND[N] = kind; PATH[N] = path
}
END {
  for (n = 1; n <= N; n++) check(KIND[n], PATH[n])
  exit status
}

function fail(file, line, rule, text) {
  sub(/^[ \t]+/, "", text)
  printf "%s:%d: %s: %s\n", file, line, rule, text > "/dev/stderr"
  status = 1
}

# The layer rank of a path relative to SRC_DIR; -1 outside the table.
function rank(p,   top) {
  if (p == "main.cpp") return 8
  if (p !~ /\//) return -1
  top = p; sub(/\/.*/, "", top)
  return (top in RANK) ? RANK[top] : -1
}

# The category of a lesson file ("whole" for lessons/whole/add1.cpp), "" for
# lessons.h and files outside the lessons.
function category(p,   c) {
  if (p !~ /^lessons\/[^\/]+\//) return ""
  c = substr(p, 9); sub(/\/.*/, "", c)
  return c
}

# An absolute path with "." and ".." folded, or "" when it leaves the root.
function fold(p,   n, a, i, out, d) {
  n = split(p, a, "/"); d = 0
  for (i = 1; i <= n; i++) {
    if (a[i] == "" || a[i] == ".") continue
    if (a[i] == "..") { if (d == 0) return ""; d--; continue }
    STK[++d] = a[i]
  }
  out = ""
  for (i = 1; i <= d; i++) out = out "/" STK[i]
  return out
}

# The path relative to SRC_DIR of an absolute folded path, or "" outside it.
function under_src(p) {
  if (substr(p, 1, length(srcabs) + 1) != srcabs "/") return ""
  return substr(p, length(srcabs) + 2)
}

# What an include names under SRC_DIR ("" when nothing there): first
# relative to SRC_DIR, then relative to the including file's directory.  A
# name that exists wins; otherwise the first reading that falls in a layer.
function resolve(inc, dir, angle,   a, b) {
  a = under_src(fold(srcabs "/" inc))
  if (a != "" && (a in INSRC)) return a
  if (angle) return ""
  b = under_src(fold(srcabs "/" dir "/" inc))
  if (b != "" && (b in INSRC)) return b
  if (a != "" && rank(a) >= 0) return a
  if (b != "" && rank(b) >= 0) return b
  return ""
}

# The line with comments and literals blanked; inblock carries a /* comment
# over to the next line.
function code(s,   p, rest) {
  if (inblock) {
    p = index(s, "*/")
    if (!p) return ""
    s = substr(s, p + 2); inblock = 0
  }
  gsub(/'(\\.|[^'\\])'/, "' '", s)
  gsub(/"(\\.|[^"\\])*"/, "\"\"", s)
  while (match(s, /\/[\/*]/)) {
    if (substr(s, RSTART + 1, 1) == "/") { s = substr(s, 1, RSTART - 1); break }
    rest = substr(s, RSTART + 2); p = index(rest, "*/")
    if (!p) { s = substr(s, 1, RSTART - 1); inblock = 1; break }
    s = substr(s, 1, RSTART - 1) " " substr(rest, p + 2)
  }
  return s
}

function check(kind, file,   rel, dir, own, line, ln, c, was, inc, angle, t, r) {
  rel = ""; own = -1; dir = ""
  if (kind == "S") {
    rel = substr(file, length(src) + 2)
    own = rank(rel)
    dir = rel; if (!sub(/\/[^\/]*$/, "", dir)) dir = ""
    if (own < 0) fail(file, 1, "not in a layer (platform, mouse, toolkit, state, services, fractions, lessons, shell, main.cpp)", rel)
  }
  inblock = 0; ln = 0
  while ((getline line < file) > 0) {
    ln++
    was = inblock
    c = code(line)
    if (kind == "S" && !was && match(line, /^[ \t]*#[ \t]*include[ \t]*["<][^">]*[">]/)) {
      inc = substr(line, RSTART, RLENGTH); sub(/^[^"<]*[<"]/, "", inc)
      angle = substr(inc, length(inc)) == ">"
      inc = substr(inc, 1, length(inc) - 1)
      if ((inc ~ /^SDL/ || inc ~ /^X11\//) && rel != "platform/sdl_backend.cpp")
        fail(file, ln, "only platform/sdl_backend.cpp includes SDL and X11 headers", line)
      t = resolve(inc, dir, angle)
      if (t != "" && own >= 0) {
        r = rank(t)
        if (r > own)
          fail(file, ln, "layer " NAME[own] " (rank " own ") includes " NAME[r] " (rank " r "); a file includes only its own layer and those below it", line)
        if (r == 6 && own == 6 && category(rel) != "" && category(t) != "" && category(t) != category(rel))
          fail(file, ln, "lessons/" category(rel) " includes lessons/" category(t) "; what two categories share lives in services", line)
      }
    }
    if (c ~ /(^|[^A-Za-z0-9_.:>]|[^-]>)s?rand[ \t]*\(/ || c ~ /(^|[^A-Za-z0-9_])std[ \t]*::[ \t]*s?rand([^A-Za-z0-9_]|$)/)
      fail(file, ln, "rand()/srand() are the C library's generator: use random(n) and srand15()", line)
    if (c ~ /(^|[^A-Za-z0-9_:])::[ \t]*(s?rand|random|wait)[ \t]*\(/)
      fail(file, ln, "the global ::rand/::srand/::random/::wait are the C library's: use random(n) and wait(seconds)", line)
    if (c ~ /(^|[^A-Za-z0-9_.:>]|[^-]>)random[ \t]*\([ \t]*\)/)
      fail(file, ln, "random() without an argument is the C library's generator: use random(n)", line)
    if (c ~ /(^|[^A-Za-z0-9_.:>]|[^-]>)wait[ \t]*\([ \t]*(&|nullptr|NULL|0[ \t]*\)|\([^)]*\*[ \t]*\))/)
      fail(file, ln, "wait() with a pointer is the POSIX child wait: use wait(seconds)", line)
    if (c ~ /(^|[^A-Za-z0-9_])using[ \t]+namespace[ \t]+(::[ \t]*)?plat([^A-Za-z0-9_]|$)/)
      fail(file, ln, "no using namespace plat: write plat::random(n), plat::delay, plat::getch, plat::sound", line)
  }
  close(file)
}
AWK
)

{
  find "$src" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) | sed 's/^/S /'
  if [ $# -gt 0 ]; then
    find "$@" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) | sed 's/^/T /'
  fi
} | LC_ALL=C awk -v src="$src" -v srcabs="$srcabs" "$prog" || status=1

# Includes in the order of docs/conventions.md: the file's own header, <...>
# headers, then the project's; each group sorted.  (tools/order_includes.py
# without --check puts them in order.)
if command -v python3 >/dev/null 2>&1; then
  if ! out=$(python3 "$(dirname "$0")/order_includes.py" --check "$src"); then
    echo "Includes out of order (run tools/order_includes.py $src):" >&2
    echo "$out" >&2
    status=1
  fi
  # File-level state (SRC_DIR only): a mutable namespace-scope variable says
  # in a comment why it outlives one call (tools/check_file_state.py).
  find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 python3 "$(dirname "$0")/check_file_state.py" || status=1
fi
exit "${status:-0}"
