#!/usr/bin/env bash
# Runs a command with a virtual X display (Xvfb, no GPU), the display the window figures are
# measured on. The server keeps running between clients (-noreset) as a desktop's does: by
# default Xvfb starts itself over each time its last client leaves, and the next run of a
# bench would wait for that before its first reply. Usage: bench/engine/xvfb.sh COMMAND [ARGS...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
