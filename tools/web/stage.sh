#!/usr/bin/env bash
# Stages what the web build packs into dk.data: content/ as it is, except the
# sprites, which become rasters made by the desktop's SVG decoder
# (dk-sprite-raster, at PIXELS_PER_UNIT) beside their root elements, and their
# visible boxes (opaque.json). The label font comes with content/fonts/.
#   tools/web/stage.sh RASTER_TOOL STAGE_DIR [PIXELS_PER_UNIT]
set -euo pipefail
cd "$(dirname "$0")/../.."
raster=$1 stage=$2 ppu=${3:-200}
rm -rf "$stage.new"
mkdir -p "$stage.new/content"
for entry in content/*; do
  case "$(basename "$entry")" in
    sprites | README.md) ;;
    *) cp -r "$entry" "$stage.new/content/" ;;
  esac
done
find "$stage.new/content" -name README.md -delete
"$raster" sprites content "$stage.new/content" "$ppu" >/dev/null
# The sprites' visible boxes: where hints point, the bot presses and the
# album's camera cuts, the same as on the desktop.
cp content/sprites/opaque.json "$stage.new/content/sprites/"
rm -rf "$stage"
mv "$stage.new" "$stage"
