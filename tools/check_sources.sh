#!/usr/bin/env bash
# Source checks run by every build (target check_sources):
# - no call of the C library's functions whose names the program's own
#   services share: random() without an argument is libc's generator (not the
#   seeded 15-bit random(n)), rand()/srand() bypass it too, and wait() with a
#   pointer is the POSIX child wait, not the pause;
# - the layers hold: only the shell includes the shell, and only the SDL
#   backend includes SDL.
set -u
src=${1:?usage: check_sources.sh SRC_DIR [TEST_DIR]}
status=0
hits=$(grep -rnE '(^|[^A-Za-z0-9_.>:])(random[[:space:]]*\([[:space:]]*\)|s?rand[[:space:]]*\(|wait[[:space:]]*\([[:space:]]*(&|nullptr|NULL|0[[:space:]]*\))|std::s?rand[[:space:]]*\()' \
  --include='*.cpp' --include='*.h' "$@")
if [ -n "$hits" ]; then
  echo "Use random(n), srand15() and wait(seconds) from the program's own services:" >&2
  echo "$hits" >&2
  status=1
fi
hits=$(grep -rn '#include "shell/' "$src" --include='*.cpp' --include='*.h' | grep -v -E "^$src/(shell/|main\.cpp)")
if [ -n "$hits" ]; then
  echo "Only the shell and main include the shell:" >&2
  echo "$hits" >&2
  status=1
fi
hits=$(grep -rnE '#include[[:space:]]*[<"]SDL' "$src" --include='*.cpp' --include='*.h' | grep -v "^$src/platform/sdl_backend.cpp:")
if [ -n "$hits" ]; then
  echo "Only the SDL backend includes SDL:" >&2
  echo "$hits" >&2
  status=1
fi
exit $status
