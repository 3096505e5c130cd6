#!/usr/bin/env bash
# Reruns the sound, sprite, number-table, scene, whole-line walkthrough and
# icon generators and fails if what they write differs from what is committed:
# a layout changed in tools/ must come with the content it makes, a number in
# tools/tables/ with both the scripts' .inl and the scenes it feeds (and nobody
# edits generated files by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/gen_audio.py >/dev/null
python3 tools/gen_sprites.py >/dev/null
python3 tools/gen_tables.py
# Every scene generator (the shared modules beside them have no main).
for gen in tools/scenes/*.py; do
  if grep -q '^if __name__ == "__main__":' "$gen"; then python3 "$gen" >/dev/null; fi
done
python3 tools/walkthroughs/bowl_orders.py >/dev/null
python3 tools/walkthroughs/chain.py >/dev/null
python3 tools/gen_icon.py >/dev/null
# The font cutter needs Debian's python3-fonttools (the system's python).
py=/usr/bin/python3; [ -x "$py" ] || py=python3
"$py" tools/gen_fonts.py >/dev/null
# The sprites' opaque boxes need the desktop build's decoder: rewritten here
# when it is built (the ctest content.sprite-boxes checks them either way).
for bin in build/bin/dk-sprite-boxes build/debug/bin/dk-sprite-boxes; do
  if [ -x "$bin" ]; then "$bin" content; break; fi
done
mapfile -t tables < <(python3 tools/gen_tables.py --list)
generated=(content data/org.example.dessertkitchen.svg "${tables[@]}")
if ! git diff --quiet -- "${generated[@]}" ||
   [ -n "$(git ls-files --others --exclude-standard -- "${generated[@]}")" ]; then
  echo "content/, the icon or a table's .inl is not what tools/ generates; rerun the generators and commit:" >&2
  git status --short -- "${generated[@]}" >&2
  exit 1
fi
