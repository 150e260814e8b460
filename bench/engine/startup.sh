#!/usr/bin/env bash
# Start-up time of glossring to its first rendered frame, and its peak memory: headless (first
# frame written as a PNG by the offscreen renderer) and, when a display is there (Xvfb serves
# when none is: bench/engine/xvfb.sh), in a window with each renderer. Median of N runs.
# Usage: bench/engine/startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
app="$build/apps/glossring"
scratch=$(mktemp -d)
store="$scratch/store.sqlite"
trap 'rm -rf "$scratch"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# Median wall time in microseconds and median peak resident set in KiB of the command.
measure() {
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$scratch/rss" "$@" >/dev/null 2>&1
    echo "$(( ($(date +%s%N) - start) / 1000 )) $(cat "$scratch/rss")"
  done >"$scratch/runs"
  echo "$(cut -d' ' -f1 "$scratch/runs" | median) us, $(cut -d' ' -f2 "$scratch/runs" | median) KiB peak RSS"
}

shot="$scratch/first.png"
echo "headless, first simulated frame:        $(measure "$app" --headless --store "$store" --quit-after-frames 1)"
echo "headless, first frame rendered to PNG:  $(measure "$app" --headless --store "$store" --quit-after-frames 1 --screenshot "$shot")"
if [[ -n "${DISPLAY:-}" ]]; then
  for renderer in auto software gpu; do
    printf "window (%-8s), first frame shown: %s\n" "$renderer" \
      "$(measure "$app" --renderer "$renderer" --store "$store" --quit-after-frames 1)"
  done
fi
