#!/usr/bin/env bash
# Start-up time of glossring to its first rendered frame, and its peak memory: headless (first
# frame written as a PNG by the offscreen renderer) and, when a display is there (Xvfb serves
# when none is: bench/engine/xvfb.sh), in a window with each renderer: until the first frame is
# on screen (noted by the preloaded glossring_first_present) and until the program has ended
# (it quits after that frame). Median of N runs.
# Usage: bench/engine/startup.sh [build dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-15}
app="$build/apps/glossring"
scratch=$(mktemp -d)
store="$scratch/store.sqlite"
trap 'rm -rf "$scratch"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
shown="$scratch/shown"
preload=""
shownNotes="$build/bench/engine/glossring_first_present.so"
# Median wall time in microseconds and median peak resident set in KiB of the command; for a
# window, first the median time until its first frame was on screen. preload is what the
# command runs with preloaded (nothing headless, the present notes in a window).
measure() {
  for _ in $(seq "$runs"); do
    rm -f "$shown"
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$scratch/rss" env GLOSSRING_FIRST_PRESENT_FILE="$shown" LD_PRELOAD="$preload" "$@" \
      >/dev/null 2>&1
    end=$(date +%s%N)
    first=-1
    [[ -s "$shown" ]] && first=$(( ($(cat "$shown") - start) / 1000 ))
    echo "$(( (end - start) / 1000 )) $(cat "$scratch/rss") $first"
  done >"$scratch/runs"
  local shownAt=""
  [[ $(cut -d' ' -f3 "$scratch/runs" | median) != -1 ]] && shownAt="shown at $(cut -d' ' -f3 "$scratch/runs" | median) us, "
  echo "${shownAt}ended at $(cut -d' ' -f1 "$scratch/runs" | median) us, $(cut -d' ' -f2 "$scratch/runs" | median) KiB peak RSS"
}

shot="$scratch/first.png"
echo "headless, first simulated frame:        $(measure "$app" --headless --store "$store" --quit-after-frames 1)"
echo "headless, first frame rendered to PNG:  $(measure "$app" --headless --store "$store" --quit-after-frames 1 --screenshot "$shot")"
if [[ -n "${DISPLAY:-}" ]]; then
  if [[ -f "$shownNotes" ]]; then
    preload=$(realpath "$shownNotes")
  else
    echo "($shownNotes is not built: only the time until the program ended)"
  fi
  for renderer in auto software gpu; do
    printf "window (%-8s), first frame shown: %s\n" "$renderer" \
      "$(measure "$app" --renderer "$renderer" --store "$store" --quit-after-frames 1)"
  done
fi
