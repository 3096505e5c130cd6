#!/usr/bin/env bash
# Reruns the sprite, scene and generated walkthrough generators and fails if
# what they write differs from what is committed under content/: a layout
# changed in tools/ must come with the content it makes (and nobody edits
# generated files by hand). Sounds need sox and are left to tools/gen_audio.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/gen_sprites.py >/dev/null
for gen in tools/scenes/*.py; do
  [ "$(basename "$gen")" = common.py ] || python3 "$gen" >/dev/null
done
python3 tools/walkthroughs/bowl_orders.py >/dev/null
python3 tools/walkthroughs/chain.py >/dev/null
if ! git diff --quiet -- content || [ -n "$(git ls-files --others --exclude-standard -- content)" ]; then
  echo "content/ is not what tools/ generates; rerun the generators and commit:" >&2
  git status --short -- content >&2
  exit 1
fi
