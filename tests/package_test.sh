#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it: its files and control
# fields (dpkg-deb -c, -I), dependencies found by dpkg-shlibdeps, then, as
# root, installs it with apt-get, runs numbrook --version from the installed
# path and removes it again, leaving nothing behind.
#   package_test.sh BUILD_DIR APP_ID VERSION
# Exit status 77 (skipped) without the tools, or when Numbrook is already
# installed on this machine (it is not touched then); the install part is
# skipped when not root.  Fails, building nothing, when the build folder is
# not up to date.  Runs of this test from other build folders at the
# same time take turns at the install part (a lock in /run/lock); apt-get
# waits for dpkg's own lock.
set -euo pipefail
build=$1
id=$2
version=$3

for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# cpack first builds what is out of date (its preinstall target): fail
# instead, building nothing under the other tests.
"$(dirname "$0")/build_is_current.sh" "$build"
out=$(mktemp -d)
# apt-get reads its package lists into caches; where they are not kept (as
# in containers) it would read them for the install and again for the
# purge.  As root they are built once into the temporary folder, while
# cpack works.
apt_caches=(-o Dir::Cache::srcpkgcache="$out/srcpkgcache.bin" -o Dir::Cache::pkgcache="$out/pkgcache.bin")
caching=
if [ "$(id -u)" = 0 ]; then
  apt-cache "${apt_caches[@]}" gencaches >/dev/null 2>&1 &
  caching=$!
fi
trap '[ -z "$caching" ] || wait "$caching"; rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack"; }
deb=$(ls "$out"/numbrook_"$version"_*.deb)
[ -f "$deb" ] || fail "no package numbrook_${version}_*.deb"

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/numbrook ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/48x48/apps/numbrook.png ./usr/share/icons/hicolor/scalable/apps/numbrook.svg \
         ./usr/share/man/man6/numbrook.6.gz ./usr/share/doc/numbrook/NOTICE ./usr/share/doc/numbrook/copyright; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done

info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = numbrook ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
case "$(field Section)" in games | education) ;; *) fail "Section: $(field Section)" ;; esac
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[[ $(field Homepage) == http* ]] || fail "Homepage: $(field Homepage)"
depends=$(field Depends)
for lib in libsdl2-2.0-0 libpng16-16 libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q "Hershey" < <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/numbrook/copyright) ||
  fail "the copyright file lacks the font data's terms"
echo "package: $(basename "$deb"), Depends: $depends"

if [ "$(id -u)" != 0 ]; then
  echo "not root: the package is built and inspected, not installed"
  exit 0
fi
# One install at a time on this machine: another run's package must not be
# taken for this one's, nor purged under it.
lock_dir=/run/lock
[ -d "$lock_dir" ] || lock_dir=/tmp
exec 9>"$lock_dir/numbrook-package-test.lock"
flock -w 300 9 || fail "another run of this test held the install lock for 300 s"
if dpkg-query -W -f='${Status}' numbrook 2>/dev/null | grep -q " installed$"; then
  echo "SKIP: a numbrook package is already installed here; it is left alone"
  exit 77
fi
wait "$caching" || true
caching=
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300 "${apt_caches[@]}")
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" install "$deb" >"$out/install.log" 2>&1 || { cat "$out/install.log"; fail "apt-get install"; }
removed=no
cleanup() {
  [ "$removed" = yes ] || "${apt[@]}" purge numbrook >/dev/null 2>&1 || true
  rm -rf "$out"
}
trap cleanup EXIT
[ "$(/usr/bin/numbrook --version)" = "numbrook $version" ] || fail "/usr/bin/numbrook --version"
files=$(dpkg -L numbrook | sort)
"${apt[@]}" purge numbrook >"$out/remove.log" 2>&1 || { cat "$out/remove.log"; fail "apt-get purge"; }
removed=yes
dpkg-query -W -f='${Status}' numbrook 2>/dev/null | grep -q "installed" && fail "still installed after the purge"
while read -r f; do
  [ -f "$f" ] && fail "$f is left after the purge"
done <<<"$files"
echo "installed with apt-get, run from /usr/bin, purged: nothing left"
