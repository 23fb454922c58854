#!/usr/bin/env bash
# Installs Numbrook from the build folder into a temporary prefix and checks
# what a desktop expects: the program, the desktop entry (validated), the
# icons of the hicolor theme, the AppStream metainfo (validated), the manual
# page (read by man without warnings) and the notice.
#   install_test.sh BUILD_DIR APP_ID
# Exit status 77 (skipped) when a validator is not installed.
set -euo pipefail
build=$1
id=$2

for tool in desktop-file-validate appstreamcli man file; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

# The program, from its installed place.
[ -x "$prefix/bin/numbrook" ] || fail "no bin/numbrook"
version=$("$prefix/bin/numbrook" --version)
[[ $version == "numbrook "* ]] || fail "--version printed '$version'"

# The desktop entry.
desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=numbrook' "$desktop" || fail "Exec is not numbrook"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "the categories"
grep -q '^Comment=.' "$desktop" || fail "no comment"
grep -q '^Keywords=.' "$desktop" || fail "no keywords"
icon=$(sed -n 's/^Icon=//p' "$desktop")

# The icons the entry names: every usual size, and scalable.
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file "$png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "$(file "$png")"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no scalable icon"
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "the scalable icon is no SVG"

# The metainfo: valid, naming the desktop entry, with captions and a rating.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the launchable"
grep -q '<caption>' "$metainfo" || fail "no screenshot captions"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"

# The manual page, section 6, without warnings; every option of --help in it.
page=$prefix/share/man/man6/numbrook.6.gz
[ -f "$page" ] || fail "no manual page"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed: $warnings"
[ -z "$warnings" ] || fail "man warns: $warnings"
text=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
for option in $("$prefix/bin/numbrook" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$text" || fail "the manual page does not explain $option"
done

# The notice of the font data.
grep -q "Hershey" "$prefix/share/doc/numbrook/NOTICE" || fail "no NOTICE"

echo "installed and validated: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
