#!/usr/bin/env bash
# Runs the README's first command (the first line of its first "sh" block)
# from the source root, then checks that it succeeded and wrote
# /tmp/tvl-out/shop.xml, an XML archive of the sample project.
set -euo pipefail
cd "$1"

command="$(awk '/^```sh$/ { getline; print; exit }' README.md)"
if [ -z "$command" ]; then
  echo "README.md has no command block" >&2
  exit 1
fi
rm -f /tmp/tvl-out/shop.xml
echo "Running: $command"
bash -c "$command"
if ! head -c 14 /tmp/tvl-out/shop.xml 2>/dev/null | grep -q '^<model.project'; then
  echo "the command did not write /tmp/tvl-out/shop.xml" >&2
  exit 1
fi
echo "Wrote /tmp/tvl-out/shop.xml"
