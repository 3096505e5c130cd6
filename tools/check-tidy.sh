#!/usr/bin/env bash
# clang-tidy (.clang-tidy) on every C++ file of src/ the clang preset
# compiles, in parallel; fails on any finding. Needs `tools/configure.sh clang`
# first (its compile database). The web shell's stb code is not ours.
set -euo pipefail
cd "$(dirname "$0")/.."
db=${1:-build/clang}
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
"$tidy" -p "$db" -j "${JOBS:-$(nproc)}" -quiet '^(?!.*/StbCode\.cpp$).*/src/.*\.cpp$' \
  > "$db/clang-tidy.log" 2>&1 || {
  grep -E "(warning|error):" "$db/clang-tidy.log" | sort -u
  echo "clang-tidy: findings above (whole log: $db/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: no findings"
