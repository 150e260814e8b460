#!/usr/bin/env bash
# Runs a command with a virtual X display (Xvfb, no GPU), the display the window figures are
# measured on. Usage: bench/engine/xvfb.sh COMMAND [ARGS...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
