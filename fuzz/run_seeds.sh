#!/usr/bin/env bash
# Writes the seed corpora with BIN/fuzz_seeds into a temporary folder and runs
# every fuzz target of BIN over its own seeds once (the plain driver of the
# ordinary build): a harness that no longer builds or fails on its seeds
# fails the test.
set -euo pipefail
bin="${1:?usage: run_seeds.sh BIN NAME...}"
shift
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
export TZ=UTC QT_QPA_PLATFORM=offscreen
"$bin/fuzz_seeds" "$seeds"
for name in "$@"; do
  mkdir -p "$seeds/$name"
  echo "== $name"
  "$bin/fuzz_$name" "$seeds/$name"
done
