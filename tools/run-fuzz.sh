#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ and runs every one for SECONDS, at most nproc - 2 at a time. The inputs that crash a
# target, trip a sanitizer, break a save's read-back, take more than 128 MB at once or hang are
# kept in build-fuzz/fuzz-findings/<date-time>/<target>/; the new inputs that reach new code
# grow build-fuzz/fuzz-corpus/<target>/ from run to run. Prints one line a target: executions and
# findings. Exits non-zero when anything was found.
set -euo pipefail
if [ $# -ne 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -eq 0 ]; then
  echo "usage: tools/run-fuzz.sh SECONDS" >&2
  exit 2
fi
seconds="$1"
root=$(cd "$(dirname "$0")/.." && pwd)
plain="$root/build"
fuzz="$root/build-fuzz"
parallel=$(( $(nproc) > 3 ? $(nproc) - 2 : 1 ))

"$root/tools/install-packages.sh"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The targets read the assembled data folder, and take seeds from it: the plain build makes it,
# with its art and sounds, once for both builds.
if [ ! -f "$plain/build.ninja" ]; then
  cmake -S "$root" -B "$plain" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
cmake --build "$plain" --target game_data -j "$parallel"

# Optimised but with the asserts on: a broken invariant is a finding too.
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DGLOWSTONETREK_FUZZ=ON -DGLOWSTONETREK_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DGLOWSTONETREK_FUZZ_DATA_DIR="$plain/run/data" -DGLOWSTONETREK_ART_DIR="$plain/art/data" \
  -DGLOWSTONETREK_PREBUILT_SOUND_DIR="$plain/data/sound/built" "${launcher[@]}" >/dev/null
cmake --build "$fuzz" --target fuzz_targets -j "$parallel"

findings="$fuzz/fuzz-findings/$(date -u +%Y%m%d-%H%M%S)"
mkdir -p "$findings"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# One target in libFuzzer's fork mode, which goes on after a finding until the time is up.
run_target() {
  local name="$1"
  local corpus="$fuzz/fuzz-corpus/$name"
  mkdir -p "$corpus" "$findings/$name"
  # New inputs go to the first folder; libFuzzer refuses a folder that does not exist.
  local folders=("$corpus")
  for folder in "$fuzz/fuzz/seeds/$name" "$root/fuzz/corpus/$name" "$root/fuzz/regressions/$name"; do
    if [ -d "$folder" ]; then folders+=("$folder"); fi
  done
  "$fuzz/fuzz/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
    -max_total_time="$seconds" -timeout=25 -malloc_limit_mb=128 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$name/" "${folders[@]}" >"$findings/$name.log" 2>&1 || true
}
export -f run_target
export fuzz root findings seconds

targets=$(cd "$fuzz/fuzz" && ls fuzz_* | grep -v '_seeds$' | sed 's/^fuzz_//' | sort)
echo "Fuzzing $(echo "$targets" | wc -l) targets for $seconds s each, $parallel at a time"
echo "$targets" | xargs -P "$parallel" -I {} bash -c 'run_target {}'

# libFuzzer's fork mode reports its running count of executions on lines "#<count>: cov: ...".
found=0
printf '%-24s %12s %9s\n' target executions findings
for name in $targets; do
  executions=$(grep -Eo '^#[0-9]+' "$findings/$name.log" | tail -n 1 | tr -d '#' || true)
  count=$(find "$findings/$name" -type f | wc -l)
  found=$(( found + count ))
  printf '%-24s %12s %9s\n' "$name" "${executions:-0}" "$count"
done
echo "Findings and logs: $findings"
[ "$found" -eq 0 ]
