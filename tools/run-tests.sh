#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer. Starts its own virtual X server for the tests that open a window.
# Exits non-zero when any build or test fails or a sanitizer reports.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/tools/install-packages.sh"

xvfb_pid=""
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap stop_xvfb EXIT

start_xvfb() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    if [ -s "$display_file" ]; then break; fi
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    echo "run-tests: Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
}

run_suite() {
  local build="$1"; shift
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

start_xvfb
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1

run_suite "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The benchmarks are built once, in the plain build, and so are the art and the sounds: the
# sanitizer build takes the drawings the plain build rendered and the sounds it synthesized.
run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DGLOWSTONETREK_SANITIZE=ON -DGLOWSTONETREK_BENCHMARKS=OFF \
  -DGLOWSTONETREK_ART_DIR="$root/build/art/data" \
  -DGLOWSTONETREK_PREBUILT_SOUND_DIR="$root/build/data/sound/built"
