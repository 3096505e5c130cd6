#!/usr/bin/env bash
# `make web`: the page in build/web/ (index.html, page.js, dk.js, dk.wasm,
# dk.data, the manifest, the service worker, icons). Needs the desktop's
# sprite rasteriser (built here from the release preset) and Debian's
# emscripten; the wasm objects live in build/web-obj/.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
out=build/web obj=build/web-obj
# Debian's emscripten finds acorn among Debian's node modules, whichever node runs it.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

./tools/configure.sh release >/dev/null
cmake --build --preset release -j "$jobs" --target dk-sprite-raster >/dev/null
tools/web/stage.sh build/bin/dk-sprite-raster "$obj/stage" "${DK_WEB_PIXELS_PER_UNIT:-200}"

if [ ! -f "$obj/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$obj" -DCMAKE_BUILD_TYPE=Release -DDK_WEB_STAGE="$PWD/$obj/stage" \
    -DDK_WEB_OUT="$PWD/$out" >/dev/null
fi
# The packed content is an input the build cannot see: relink when it changed.
stamp=$(cd "$obj/stage" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
if [ "$(cat "$obj/stage.sum" 2>/dev/null)" != "$stamp" ]; then
  rm -f "$out/dk.js" "$out/dk.wasm" "$out/dk.data"
  echo "$stamp" >"$obj/stage.sum"
fi
cmake --build "$obj" -j "$jobs"

page=src/platform/web/page
cp "$page/index.html" "$page/page.js" "$page/manifest.webmanifest" "$out/"
build=$(cat "$out/dk.js" "$out/dk.wasm" "$out/dk.data" "$page"/* | sha256sum | cut -c1-12)
sed "s/@BUILD@/$build/" "$page/sw.js" >"$out/sw.js"
for size in 192 512; do
  build/bin/dk-sprite-raster icon content icons/line_plain_cake "$size" 291c29 "$out/icon-$size.png"
done
echo "web build $build in $out/ ($(du -sh "$out" | cut -f1))"
