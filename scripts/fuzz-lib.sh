# The fuzzing functions of test.sh and fuzz.sh, which source this file:
# building the libFuzzer harnesses with clang into build-fuzz/ and running
# each over its seed corpus.
NUMBROOK_FUZZ_PACKAGES="clang libclang-rt-14-dev"

numbrook_fuzz_build() {
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMBROOK_FUZZ=ON -DNUMBROOK_TESTS=OFF >/dev/null
  cmake --build build-fuzz -j"$(nproc)" >/dev/null
}

# numbrook_fuzz_run ARGS...: every harness with the libFuzzer arguments given
# (for example -runs=20000 or -max_total_time=60); new inputs go to a scratch
# folder, the committed corpus is only read.  Fails on the first finding.
numbrook_fuzz_run() {
  local harness name work
  for harness in build-fuzz/fuzz_*; do
    [ -x "$harness" ] || continue
    name=$(basename "$harness")
    work=$(mktemp -d)
    echo "fuzzing $name $*"
    if ! "$harness" -close_fd_mask=3 -max_len=512 -print_final_stats=1 "$@" \
        -artifact_prefix="build-fuzz/$name-" "$work" "tests/fuzz/corpus/$name" 2>"build-fuzz/$name.log"; then
      rm -rf "$work"
      tail -n 40 "build-fuzz/$name.log" >&2
      echo "$name found a fault; the input is kept as build-fuzz/$name-*" >&2
      return 1
    fi
    grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" | sed "s/^/  $name /"
    rm -rf "$work"
  done
}
