# The browser version's functions of web.sh, which sources this file after
# setup.sh: the browser build with Debian's Emscripten, offline (its
# packaged, frozen cache; no ports), and the browser tests in Debian's
# Chromium driven by playwright-core.
NUMBROOK_WEB_PACKAGES="emscripten g++ make hershey-fonts-data zip unzip"

# emcc's JavaScript passes load acorn from the folder where Debian installs
# node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The desktop build's program (NUMBROOK_NATIVE, or build/numbrook, built
# when it is missing): it draws the icons and the pictures the browser tests
# compare the page with.  Prints its path.
numbrook_native() {
  local native=${NUMBROOK_NATIVE:-build/numbrook}
  if [ ! -x "$native" ]; then
    numbrook_setup >&2
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j4 --target numbrook >&2
    native=build/numbrook
  fi
  realpath "$native"
}

# The installable, offline page: the web app's manifest, its icons drawn by
# the desktop build as the desktop's are, and the service worker, its cache
# named after a hash of the files it keeps (a new build, a new name).
numbrook_web_offline() {
  local native version
  native=$(numbrook_native)
  mkdir -p build-web/icons
  for size in 192 512; do
    "$native" --write-icon build-web/icons/numbrook-$size.png --icon-size $size
  done
  cp web/manifest.webmanifest build-web/
  version=$(cat build-web/{index.html,numbrook.js,numbrook.wasm,manifest.webmanifest} \
                build-web/icons/numbrook-{192,512}.png web/sw.js | sha256sum | cut -c1-16)
  sed "s/@VERSION@/$version/" web/sw.js >build-web/sw.js
}

numbrook_web_build() {
  NUMBROOK_PACKAGES="$NUMBROOK_WEB_PACKAGES" numbrook_setup
  make -f web/Makefile -j4 OUT=build-web
  numbrook_web_offline
  node web/serve.mjs --compress build-web   # FILE.br and FILE.gz, for the servers that send them
  # The module also runs under node (with node 20 only without its
  # experimental fetch, which cannot read a local .wasm): a quick check that
  # the WebAssembly starts and parses the command line.
  local version
  version=$(node --no-experimental-fetch build-web/numbrook.js --version)
  [ "$version" = "numbrook 4.0" ] || { echo "build-web/numbrook.js --version printed '$version'" >&2; return 1; }
  echo "build-web: index.html numbrook.js numbrook.wasm manifest.webmanifest icons/ sw.js"
}

# The chromium on PATH, installing Debian's package when it is missing.
# Prints nothing when it cannot be had.
numbrook_web_chromium() {
  local browser
  browser=$(command -v chromium || true)
  if [ -z "$browser" ] && [ "$(id -u)" = 0 ]; then
    NUMBROOK_PACKAGES="chromium" numbrook_setup >&2 || true
    browser=$(command -v chromium || true)
  fi
  echo "$browser"
}

# numbrook_web_test [SCRIPT]: the browser tests, or another script of
# tests/web/ (measure.mjs, which also builds the spiral's bench page).
numbrook_web_test() {
  local browser native
  browser=$(numbrook_web_chromium)
  if [ -z "$browser" ]; then
    echo "SKIPPED: the browser tests: Chromium cannot be installed here (Debian package 'chromium'; as root ./web.sh test installs it)"
    return 0
  fi
  native=$(numbrook_native)
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  local run=(node --test tests/web/browser.test.mjs tests/web/touch.test.mjs tests/web/offline.test.mjs tests/web/served.test.mjs tests/web/scorm.test.mjs tests/web/exercises.test.mjs)
  if [ -n "${1:-}" ]; then
    make -f web/Makefile -j4 OUT=build-web bench
    run=(node "$1")
  fi
  NUMBROOK_CHROMIUM="$browser" NUMBROOK_NATIVE="$native" NUMBROOK_WEB_DIR="$(realpath build-web)" \
    "${run[@]}"
}

# numbrook_web_scorm [OPTIONS]: build-web/numbrook-scorm12.zip, the page as a
# SCORM 1.2 package for a learning platform: imsmanifest.xml at its root and
# one SCO, the page with its files (not the service worker: the platform
# serves the package itself).  OPTIONS ("keyboard&seed=3") become the launch
# parameters of the package's item, the page's address options.
numbrook_web_scorm() {
  local options=${1:-} dir files="" f version
  version=$(node --no-experimental-fetch build-web/numbrook.js --version)
  version=${version#numbrook }
  dir=$(mktemp -d)
  # shellcheck disable=SC2064
  trap "rm -rf '$dir'" RETURN
  mkdir "$dir/icons"
  for f in index.html numbrook.js numbrook.wasm manifest.webmanifest icons/numbrook-192.png icons/numbrook-512.png; do
    cp "build-web/$f" "$dir/$f"
    files="$files      <file href=\"$f\"/>
"
  done
  options=$(printf '%s' "$options" | sed -e 's/&/\&amp;/g' -e 's/"/\&quot;/g' -e 's/</\&lt;/g')
  cat >"$dir/imsmanifest.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="numbrook" version="$version"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="numbrook-lessons">
    <organization identifier="numbrook-lessons">
      <title>Numbrook</title>
      <item identifier="numbrook-item" identifierref="numbrook-page" isvisible="true"${options:+ parameters=\"?$options\"}>
        <title>Numbrook $version</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="numbrook-page" type="webcontent" adlcp:scormtype="sco" href="index.html">
$files    </resource>
  </resources>
</manifest>
XML
  rm -f build-web/numbrook-scorm12.zip
  (cd "$dir" && zip -q -X -r "$OLDPWD/build-web/numbrook-scorm12.zip" imsmanifest.xml index.html numbrook.js numbrook.wasm \
                      manifest.webmanifest icons)
  echo "build-web: numbrook-scorm12.zip (SCORM 1.2)"
}
