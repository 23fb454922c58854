# Sourced by run.sh, test.sh, soak.sh, fuzz.sh and web.sh: makes sure the
# Debian packages the build (and the tests, for the commands that test)
# need are installed.  As root they are installed with apt-get; otherwise
# the one command to run is printed and the script stops.

# To build and run Numbrook.
NUMBROOK_PACKAGES="cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev libsqlite3-dev hershey-fonts-data"
# Only for the tests: the test framework, a virtual X display for the window
# tests (with xdotool to type into it, and openbox to put a frame around the
# window), the validators of the desktop entry, the metainfo and the manual
# page, and the tools that build and inspect the Debian package.
NUMBROOK_TEST_PACKAGES="libgtest-dev gdb xvfb xdotool openbox desktop-file-utils appstream man-db dpkg-dev file"

numbrook_missing_packages() {
  local missing=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

# numbrook_setup [PACKAGE...]: the build packages by default.
numbrook_setup() {
  local missing log
  # shellcheck disable=SC2086
  [ $# -eq 0 ] && set -- $NUMBROOK_PACKAGES
  missing=$(numbrook_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing the Debian packages:$missing"
    export DEBIAN_FRONTEND=noninteractive
    log=$(mktemp)
    # shellcheck disable=SC2086
    if ! { apt-get update -q && apt-get install -y -q $missing; } >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    rm -f "$log"
  else
    echo "Numbrook needs these Debian packages. Install them with:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
}
