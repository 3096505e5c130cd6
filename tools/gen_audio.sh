#!/usr/bin/env bash
# Builds every sound the game ships; the recipes and their renderer live in
# tools/audio/ and tools/gen_audio.py.
set -euo pipefail
exec python3 "$(dirname "$0")/gen_audio.py" "$@"
