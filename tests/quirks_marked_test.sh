#!/usr/bin/env bash
# Every behaviour of docs/quirks.md is marked in the code: each bold heading
# stands once in the document and in at least one `// Quirk: <heading>`
# comment under src/, and every `Quirk:` comment there names a heading.
#   quirks_marked_test.sh SOURCE_DIR
set -euo pipefail
src=$1
doc=$src/docs/quirks.md
status=0

headings=$(grep -o '\*\*[^*]*\*\*' "$doc" | sed 's/^\*\*//; s/\*\*$//')
# The text after "Quirk: " of every marker, as file:line:text.
markers=$(grep -rn 'Quirk:' "$src/src" | sed -E 's/^([^:]*:[0-9]+:).*Quirk: */\1/; s/[[:space:]]+$//' || true)
marked=$(printf '%s\n' "$markers" | cut -d: -f3-)

while IFS= read -r h; do
  n=$(grep -ciF -- "$h" "$doc")
  if [ "$n" != 1 ]; then
    echo "FAIL: heading '$h' is found on $n lines of docs/quirks.md"
    status=1
  fi
  if ! printf '%s\n' "$marked" | grep -qxF -- "$h"; then
    echo "FAIL: no '// Quirk: $h' in src"
    status=1
  fi
done <<<"$headings"

while IFS= read -r m; do
  [ -n "$m" ] || continue
  if ! printf '%s\n' "$headings" | grep -qxF -- "${m#*:*:}"; then
    echo "FAIL: $m names no heading of docs/quirks.md"
    status=1
  fi
done <<<"$markers"

[ $status = 0 ] && echo "$(printf '%s\n' "$headings" | wc -l) headings, $(printf '%s\n' "$markers" | wc -l) markers"
exit $status
