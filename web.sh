#!/usr/bin/env bash
# Numbrook in the browser, built as WebAssembly with Debian's Emscripten.
#
#   ./web.sh          build into build-web/ (index.html, numbrook.js, numbrook.wasm),
#                     installing emscripten with apt-get when it is missing
#   ./web.sh serve    build, then serve build-web/ on http://127.0.0.1:8000/
#   ./web.sh scorm [OPTIONS]
#                     build, then make build-web/numbrook-scorm12.zip, the SCORM 1.2
#                     package for a learning platform (OPTIONS: the page's address
#                     options for the package, "keyboard&seed=3")
#   ./web.sh test     build, then run the browser tests (tests/web/) in headless
#                     Chromium; ./test.sh runs this
#   ./web.sh measure  the browser figures of docs/performance.md
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
. scripts/web-lib.sh

numbrook_web_build
case "${1:-build}" in
  build) ;;
  serve) exec node web/serve.mjs build-web 8000 ;;
  scorm) numbrook_web_scorm "${2:-}" ;;
  test) numbrook_web_scorm && numbrook_web_test ;;
  measure) numbrook_web_test tests/web/measure.mjs ;;
  *) echo "usage: ./web.sh [build|serve|scorm [OPTIONS]|test|measure]" >&2; exit 2 ;;
esac
