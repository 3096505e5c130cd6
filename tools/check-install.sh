#!/usr/bin/env bash
# Checks what a packager ships, from a built tree (default build/release, the
# game and its desktop module built): `cmake --install` into a scratch
# prefix, and CPack's .tar.gz and .deb, each unpacked into a scratch folder
# (the .deb as its root). Each installed program plays every walkthrough from
# the file system's root, so it can only use the content and the module it
# installed; the .deb's also takes screenshots under strace, which must show
# text drawn with the content's font and no font opened from anywhere else.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

plays_everything() {  # the installed program, its name for the log
  echo "== $2: --autoplay all from /"
  (cd / && "$1" --autoplay all --settings "$tmp/settings.json") | tail -n 1
}

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
plays_everything "$tmp/prefix/bin/dessert-kitchen" "cmake --install"

if ! (cd "$build" && cpack >"$tmp/cpack.log" 2>&1); then
  cat "$tmp/cpack.log" >&2
  exit 1
fi
deb=$(ls "$build"/packages/dessert-kitchen_*.deb)
tgz=$(ls "$build"/packages/dessert-kitchen-*.tar.gz)
echo "== packages"
ls -l "$deb" "$tgz" | awk '{print $5, $NF}'
dpkg-deb --field "$deb" Depends
dpkg-deb -x "$deb" "$tmp/root"
plays_everything "$tmp/root/usr/bin/dessert-kitchen" ".deb"
mkdir "$tmp/tgz" && tar -xzf "$tgz" -C "$tmp/tgz"
plays_everything "$(echo "$tmp"/tgz/*/bin/dessert-kitchen)" ".tar.gz"

# The screenshots draw labels, so the font is opened; and they need the
# desktop module, so this also proves it loads from lib/dessert-kitchen/.
echo "== .deb: fonts opened while taking screenshots"
(cd / && strace -f -qq -e trace=open,openat,openat2,creat -o "$tmp/trace" \
  env SDL_VIDEODRIVER=offscreen "$tmp/root/usr/bin/dessert-kitchen" \
  --autoplay front-selection-list --screenshot "$tmp/shots" --settings "$tmp/settings.json" \
  >/dev/null)
ls "$tmp/shots"/*.png >/dev/null
fonts=$(grep -oE '"[^"]*"' "$tmp/trace" | tr -d '"' |
        grep -iE '\.(ttf|otf|ttc|pfa|pfb|pcf|woff2?)$|/fonts?/|fontconfig' | sort -u || true)
echo "${fonts:-(none)}"
ours="$tmp/root/usr/share/dessert-kitchen/content/fonts/label.ttf"
if [ "$fonts" != "$ours" ]; then
  echo "the game must open exactly one font, $ours" >&2
  exit 1
fi
