#!/usr/bin/env bash
# Builds the game (installing missing packages first) and starts it from its working folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

# Said before anything is installed or built, in the words the game itself would use.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "GlowstoneTrek: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without one: xvfb-run -s '-screen 0 1280x1024x24' $0" >&2
  exit 1
fi

"$root/tools/install-packages.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target glowstonetrek

cd "$build/run"
exec ./glowstonetrek
