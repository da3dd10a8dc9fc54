#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into ./build with all cores that memory allows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}"
# All cores, but no more jobs than 2.5 GB of memory each allows (no swap).
memory_jobs=$(( $(awk '/^MemTotal:/ {print $2}' /proc/meminfo) / (2560 * 1024) ))
jobs=$(nproc)
if (( memory_jobs < jobs )); then jobs=$memory_jobs; fi
if (( jobs < 1 )); then jobs=1; fi
# Compiles that use a precompiled header are cached too: ccache hashes the
# header itself, and the build's macros do not hold the time.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros"
cmake --build build --parallel "$jobs"
