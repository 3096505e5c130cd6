#!/usr/bin/env bash
# Starts the game in a window; without a display it says so and plays the demo headless.
set -euo pipefail
bin=build/bin/dessert-kitchen
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: playing the autoplay demo headless instead."
exec "$bin" --headless --autoplay all --settings "$(mktemp -d)/settings.json"
