#!/usr/bin/env bash
# Runs every test executable of a build whole, all its classes in one process,
# in the runner's order and reversed (ctest runs one class per entry), with
# the environment that ctest gives them. Usage: scripts/run_tests_whole.sh
# [BUILD_DIR] [JOBS]. Prints one line per run and the log of each failed one;
# the status is 1 when any run failed.
set -uo pipefail
build="${1:-build}"
jobs="${2:-3}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/$build" || exit 2
logs="$(mktemp -d)"
# Each executable that ctest knows, once, with its working directory.
ctest --show-only=json-v1 | python3 -c '
import json, sys
seen = set()
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    if len(command) == 3 and command[1] == "--only" and command[0] not in seen:
        seen.add(command[0])
        print(command[0])
' > "$logs/executables"
run_one() {
  local executable="$1" order="$2" logs="$3"
  local log="$logs/$(basename "$executable").$order.log"
  local extra=()
  [ "$order" = reversed ] && extra=(--reverse)
  if (cd "$(dirname "$executable")" && TZ=UTC QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
        timeout 3600 "$executable" "${extra[@]}" > "$log" 2>&1); then
    echo "ok     $(basename "$executable") ($order)"
  else
    echo "FAILED $(basename "$executable") ($order): see below"
    grep -E "^(FAIL!|   Loc|Totals)" "$log" | head -40
  fi
}
export -f run_one
while read -r executable; do
  for order in given reversed; do
    printf '%s\0%s\0%s\0' "$executable" "$order" "$logs"
  done
done < "$logs/executables" | xargs -0 -n 3 -P "$jobs" bash -c 'run_one "$0" "$1" "$2"' | tee "$logs/summary"
! grep -q '^FAILED' "$logs/summary"
