#!/usr/bin/env bash
# Configures a CMake preset: `tools/configure.sh PRESET [cmake args...]`.
# The presets build with Ninja; without it (or in a tree configured before
# with Make) this keeps Make, since CMake refuses to switch the generator of
# an existing build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="$1"
shift
cache="build/$preset/CMakeCache.txt"
gen=()
if [ -f "$cache" ]; then
  gen=(-G "$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")")
elif ! command -v ninja >/dev/null; then
  gen=(-G "Unix Makefiles")
fi
exec cmake --preset "$preset" "${gen[@]}" "$@"
