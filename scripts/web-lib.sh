# The browser version's functions of web.sh, which sources this file after
# setup.sh: the browser build with Debian's Emscripten, offline (its
# packaged, frozen cache; no ports), and the browser tests in Debian's
# Chromium driven by playwright-core.
NUMBROOK_WEB_PACKAGES="emscripten g++ make hershey-fonts-data"

# emcc's JavaScript passes load acorn from the folder where Debian installs
# node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

numbrook_web_build() {
  NUMBROOK_PACKAGES="$NUMBROOK_WEB_PACKAGES" numbrook_setup
  make -f web/Makefile -j4 OUT=build-web
  # The module also runs under node (with node 20 only without its
  # experimental fetch, which cannot read a local .wasm): a quick check that
  # the WebAssembly starts and parses the command line.
  local version
  version=$(node --no-experimental-fetch build-web/numbrook.js --version)
  [ "$version" = "numbrook 4.0" ] || { echo "build-web/numbrook.js --version printed '$version'" >&2; return 1; }
  echo "build-web: index.html numbrook.js numbrook.wasm"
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
  local browser native=${NUMBROOK_NATIVE:-build/numbrook}
  browser=$(numbrook_web_chromium)
  if [ -z "$browser" ]; then
    echo "SKIPPED: the browser tests: Chromium cannot be installed here (Debian package 'chromium'; as root ./web.sh test installs it)"
    return 0
  fi
  if [ ! -x "$native" ]; then   # the headless desktop build draws the pictures the page is compared with
    numbrook_setup
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j4 --target numbrook
    native=build/numbrook
  fi
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  local run=(node --test tests/web/browser.test.mjs)
  if [ -n "${1:-}" ]; then
    make -f web/Makefile -j4 OUT=build-web bench
    run=(node "$1")
  fi
  NUMBROOK_CHROMIUM="$browser" NUMBROOK_NATIVE="$(realpath "$native")" NUMBROOK_WEB_DIR="$(realpath build-web)" \
    "${run[@]}"
}
