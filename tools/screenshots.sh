#!/usr/bin/env bash
# Retakes the store screenshots in data/screenshots/ with the bot on the
# offscreen driver: a few checkpoints of the walkthroughs, chosen by hand for
# showing the menu, the choice of desserts and three kitchen steps. Needs the
# release build (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin/dessert-kitchen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# walkthrough  checkpoint  file in data/screenshots/
shots=(
  "front-first-run      front-menu             menu"
  "front-selection-list front-selection-rest   pick"
  "plain-cake           plain-1-mixing         mixing"
  "unicorn              unicorn-creaming-done  creaming"
  "frozen               frozen-toppings        toppings"
)
mkdir -p data/screenshots
for s in "${shots[@]}"; do
  read -r line checkpoint name <<<"$s"
  [ -d "$tmp/$line" ] || SDL_VIDEODRIVER=offscreen "$bin" --autoplay "$line" \
    --screenshot "$tmp/$line" --settings "$tmp/settings.json" >/dev/null
  cp "$tmp/$line/$checkpoint.png" "data/screenshots/$name.png"
done
ls -l data/screenshots
