# Sourced by run.sh and test.sh: makes sure the Debian packages the build
# needs are installed.  As root they are installed with apt-get; otherwise the
# one command to run is printed and the script stops.
NUMBROOK_PACKAGES="cmake g++ make pkg-config libsdl2-dev libpng-dev hershey-fonts-data libgtest-dev"

numbrook_missing_packages() {
  local missing=""
  for p in $NUMBROOK_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

numbrook_setup() {
  local missing
  missing=$(numbrook_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q || return 1
    # shellcheck disable=SC2086
    apt-get install -y -q $missing || return 1
  else
    echo "Numbrook needs these Debian packages. Install them with:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
}
