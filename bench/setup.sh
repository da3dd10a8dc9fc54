#!/bin/sh
# Installs what the benchmarks compare against: Graphviz, for its fdp layout program.
set -e
if ! command -v fdp >/dev/null 2>&1; then
    apt-get update
    apt-get install -y graphviz
fi
