#!/usr/bin/env bash
# Builds the game (installing missing packages first) and starts it from its working folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

"$root/tools/install-packages.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target glowstonetrek

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "GlowstoneTrek needs a display and none is set; to run it without one: xvfb-run -s '-screen 0 1280x1024x24' $0" >&2
  exit 1
fi

cd "$build/run"
exec ./glowstonetrek
