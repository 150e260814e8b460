#!/usr/bin/env bash
# Processor time a window takes while nothing on screen moves: the main menu, and the first-run
# questionnaire, each shown for S seconds with each renderer. Share of one core, start-up
# included. Needs a display (Xvfb serves: bench/engine/xvfb.sh).
# Usage: bench/engine/idle.sh [build dir] [seconds]
set -euo pipefail
build=${1:-build/release}
seconds=${2:-10}
app="$build/apps/glossring"
[[ -n "${DISPLAY:-}" ]] || { echo "idle.sh needs a display; run it under bench/engine/xvfb.sh" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A profile that answered the questionnaire opens on the main menu.
printf 'frames 1\nquit\n' | "$app" --headless --drive --store "$scratch/menu.sqlite" >/dev/null
sqlite3 "$scratch/menu.sqlite" \
  "INSERT OR REPLACE INTO entries VALUES('Player','{\"Coins\":450,\"gender\":\"male\",\"age\":\"belowEighteen\"}')"

frames=$((seconds * 60))
for renderer in software gpu; do
  for screen in menu first-run; do
    store="$scratch/menu.sqlite"
    [[ $screen == first-run ]] && store="$scratch/fresh.sqlite" && rm -f "$store"
    /usr/bin/time -f "%e %U %S" -o "$scratch/time" "$app" --renderer "$renderer" --store "$store" \
      --quit-after-frames "$frames" >/dev/null 2>&1
    read -r wall user sys <"$scratch/time"
    printf "%-8s %-9s %5.1f %% of a core (%.2f s of processor time in %.1f s)\n" "$renderer" "$screen" \
      "$(echo "($user + $sys) * 100 / $wall" | bc -l)" "$(echo "$user + $sys" | bc -l)" "$wall"
  done
done
