#!/usr/bin/env bash
# Start-up time of glossring to its first rendered frame: headless (first frame written as a PNG
# by the offscreen renderer) and, when a display is there, in a window. Median of N runs.
# Usage: bench/engine/startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
app="$build/apps/glossring"
store=$(mktemp -d)/store.sqlite
trap 'rm -rf "$(dirname "$store")"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() {
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    echo $(( ($(date +%s%N) - start) / 1000 ))
  done | median
}

shot=$(dirname "$store")/first.png
echo "headless, first simulated frame:        $(measure "$app" --headless --store "$store" --quit-after-frames 1) us"
echo "headless, first frame rendered to PNG:  $(measure "$app" --headless --store "$store" --quit-after-frames 1 --screenshot "$shot") us"
if [[ -n "${DISPLAY:-}" ]]; then
  echo "window, first frame presented:          $(measure "$app" --store "$store" --quit-after-frames 1) us"
fi
