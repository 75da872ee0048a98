#!/bin/sh
# The game's resident memory through a long run of autotests: the real program, started afresh as
# on a first launch (full screen: its window over the whole display it is given, with or without a
# window manager), with the real sound back end, plays every default level in turn, again and
# again, for the given minutes. Every 15 seconds a line gives the time, the resident memory and the
# process's peak so far (VmRSS and VmHWM, in megabytes) and the number of level runs finished; the
# first is preceded by the game's window as the X server has it (where xwininfo is installed).
# Run it under a display of the screen size to measure, on a build of its own:
#
#   SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' bench/autotest_memory.sh build-release 8
set -eu

build=${1:?usage: autotest_memory.sh <build folder> <minutes>}
minutes=${2:?usage: autotest_memory.sh <build folder> <minutes>}
source_folder=$(cd "$(dirname "$0")/.." && pwd)
run_folder=$(cd "$build/run" && pwd)
sample_seconds=15
# Rounds over every level: far more than any run of an hour gets through.
rounds=200

home=$(mktemp -d "${TMPDIR:-/tmp}/glowstonetrek-memory-XXXXXX")
game=""
finish() {
  if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi
  rm -rf "$home"
}
trap finish EXIT INT TERM

user="$home/Brightwerk/GlowstoneTrek"
mkdir -p "$user"
levels=$(ls "$source_folder/data/levels" | grep -c '^level[0-9]*\.lvl$')
{
  echo "Enabled=1"
  round=0
  while [ "$round" -lt "$rounds" ]; do
    level=1
    while [ "$level" -le "$levels" ]; do
      printf '<AutoTest>\n{\n   Pack = memory\n   Level = %d\n   Runs = 1\n}\n' "$level"
      level=$((level + 1))
    done
    round=$((round + 1))
  done
} > "$user/autotests.desc"

megabytes() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$game/status"; }

# The size the figures are measured at: the game's window as the X server has it, width x height
# + left + top.
window_geometry() {
  if ! command -v xwininfo > /dev/null 2>&1; then
    echo "not known (xwininfo is not installed)"
    return
  fi
  geometry=$(xwininfo -root -tree 2>/dev/null | awk '/\("glowstonetrek" / { print $(NF - 1); exit }')
  echo "${geometry:-not shown}"
}

cd "$run_folder"
XDG_DATA_HOME="$home" ./glowstonetrek > "$home/game.log" 2>&1 &
game=$!
echo "seconds rss_mb peak_rss_mb level_runs"
elapsed=0
end=$((minutes * 60))
while [ "$elapsed" -lt "$end" ] && kill -0 "$game" 2>/dev/null; do
  sleep "$sample_seconds"
  elapsed=$((elapsed + sample_seconds))
  kill -0 "$game" 2>/dev/null || break
  # Read once the game has long had its window and its screen mode.
  if [ "$elapsed" -eq "$sample_seconds" ]; then echo "# window: $(window_geometry)"; fi
  runs=$(cat "$user"/autotest_* 2>/dev/null | grep -c -v '^Booster' || true)
  echo "$elapsed $(megabytes VmRSS) $(megabytes VmHWM) $runs"
done
