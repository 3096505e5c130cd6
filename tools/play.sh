#!/usr/bin/env bash
# Starts the game in a window; without a display it says so and plays the
# autoplay demo headless instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin/dessert-kitchen
if [ ! -x "$bin" ]; then
  echo "$bin is missing: run 'make play' (or 'make build') first." >&2
  exit 2
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set):"
echo "playing the autoplay demo headless instead."
settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT
"$bin" --headless --autoplay all --settings "$settings/settings.json" "$@"
