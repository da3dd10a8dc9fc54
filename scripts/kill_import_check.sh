#!/usr/bin/env bash
# kill -9 at random moments of namespace-replacing schema imports (not run by
# ctest). A project holds namespace "imp" imported from one SQLite schema;
# each round starts a batch import of a second schema into "imp" with
# "delete namespace" on, kills it after a random delay, then checks the file:
# PRAGMA integrity_check, a batch load of the program (status 0), and the row
# counts of the namespace's entities, properties and diagram boxes, which must
# be those before the import or those after it, never in between. Then as
# many rounds kill JSON imports of the first project over the second, which
# work on a full copy of the project in the temporary folder: it counts the
# copies that the killed runs left and those still there after the next start
# (the batch load), and checks those files the same way.
# Usage: scripts/kill_import_check.sh [build folder, default ./build] [rounds, default 50]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-50}
program="$build/bin/Tavrelo"
sample="$build/samples/shop.tvl"
[ -x "$program" ] && [ -f "$sample" ] || { echo "build Tavrelo and the sample first" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "sqlite3 is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TZ=UTC HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
       XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$TMPDIR"

# A schema of $2 tables named $1_<n>, each with a key, four columns and a
# foreign key to the table before it.
make_schema() {
  local prefix=$1 count=$2 file=$3 i
  {
    echo "BEGIN;"
    for ((i = 1; i <= count; ++i)); do
      local reference=""
      ((i > 1)) && reference=", parent_id INTEGER REFERENCES ${prefix}_$((i - 1)) (id)"
      echo "CREATE TABLE ${prefix}_$i (id INTEGER PRIMARY KEY, label TEXT NOT NULL, amount REAL, note TEXT, stamp TEXT$reference);"
    done
    echo "COMMIT;"
  } | sqlite3 "$file"
}

import_into() {
  "$program" --no_gui "$1" --plugin=TvlSQLiteImport "--TvlSQLiteImport_db_path=$2" \
    --TvlSQLiteImport_namespace=imp --TvlSQLiteImport_delete_namespace=1 \
    --TvlSQLiteImport_organize_diagram=1 >"$work/run.log" 2>&1
}

# "<entities>/<properties>/<boxes>" of namespace imp, and the entity count of
# the other namespaces.
state_of() {
  sqlite3 "$1" "SELECT (SELECT count(*) FROM t_entity WHERE namespace = 'imp') || '/' ||
                       (SELECT count(*) FROM t_property WHERE entity_id IN (SELECT id FROM t_entity WHERE namespace = 'imp')) || '/' ||
                       (SELECT count(*) FROM t_view_entity_item WHERE key IN (SELECT 'ITEM_' || id FROM t_entity WHERE namespace = 'imp')) || ' ' ||
                       (SELECT count(*) FROM t_entity WHERE namespace <> 'imp');"
}

left_copies() {
  find "$TMPDIR" -mindepth 1 -maxdepth 1 -type d \( -name 'tvl_import_*' -o -name 'tvl_undo_redo_*' -o -name 'tvl_tag_*' \) | wc -l
}

make_schema a 60 "$work/first.db"
make_schema b 200 "$work/second.db"
cp "$sample" "$work/before.tvl"
import_into "$work/before.tvl" "$work/first.db" || { echo "first import failed"; cat "$work/run.log"; exit 1; }
cp "$work/before.tvl" "$work/after.tvl"
started=$(date +%s%N)
import_into "$work/after.tvl" "$work/second.db" || { echo "second import failed"; cat "$work/run.log"; exit 1; }
duration_ms=$((($(date +%s%N) - started) / 1000000))
before=$(state_of "$work/before.tvl")
after=$(state_of "$work/after.tvl")
# Entities in, boxes not yet placed: a box without a row is placed on open.
committed="${after%%/*}/$(echo "$after" | cut -d/ -f2)/0 ${after#* }"
echo "full import: ${duration_ms} ms; before: $before; after: $after"

count_before=0 count_after=0 count_committed=0 count_between=0 damaged=0 load_failed=0 copies_left=0
for ((round = 1; round <= rounds; ++round)); do
  project="$work/round.tvl"
  rm -f "$project" "$project"-journal "$project".old
  cp "$work/before.tvl" "$project"
  delay_ms=$((RANDOM % (duration_ms + duration_ms / 5 + 1)))
  "$program" --no_gui "$project" --plugin=TvlSQLiteImport "--TvlSQLiteImport_db_path=$work/second.db" \
    --TvlSQLiteImport_namespace=imp --TvlSQLiteImport_delete_namespace=1 \
    --TvlSQLiteImport_organize_diagram=1 >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  copies_left=$((copies_left + $(left_copies)))
  check=$(sqlite3 "$project" "PRAGMA integrity_check;" 2>&1 || true)
  [ "$check" = "ok" ] || { damaged=$((damaged + 1)); echo "round $round: integrity_check: $check"; }
  "$program" --no_gui "$project" >/dev/null 2>&1 || { load_failed=$((load_failed + 1)); echo "round $round: batch load failed"; }
  state=$(state_of "$project")
  case "$state" in
    "$before") count_before=$((count_before + 1)) ;;
    "$after") count_after=$((count_after + 1)) ;;
    "$committed") count_committed=$((count_committed + 1)) ;;
    *) count_between=$((count_between + 1)); echo "round $round (${delay_ms} ms): in between: $state" ;;
  esac
done
echo "schema imports: rounds: $rounds; before: $count_before; after: $count_after; after without boxes: $count_committed;" \
     "in between: $count_between; integrity failures: $damaged; batch loads failed: $load_failed"

"$program" --no_gui "$work/before.tvl" --plugin=TvlXmlExport "--TvlXmlExport_path=$work" --TvlXmlExport_as_json=1 \
  >"$work/run.log" 2>&1 || { echo "JSON export failed"; cat "$work/run.log"; exit 1; }
cp "$work/after.tvl" "$work/json_after.tvl"
"$program" --no_gui "$work/json_after.tvl" --plugin=TvlJsonImport "--TvlJsonImport_file=$work/before.json" \
  >"$work/run.log" 2>&1 || { echo "JSON import failed"; cat "$work/run.log"; exit 1; }
started=$(date +%s%N)
cp "$work/after.tvl" "$work/json_timed.tvl"
"$program" --no_gui "$work/json_timed.tvl" --plugin=TvlJsonImport "--TvlJsonImport_file=$work/before.json" >/dev/null 2>&1
json_ms=$((($(date +%s%N) - started) / 1000000))
json_before=$(state_of "$work/after.tvl")
json_after=$(state_of "$work/json_after.tvl")
json_committed="${json_after%%/*}/$(echo "$json_after" | cut -d/ -f2)/0 ${json_after#* }"
json_old=0 json_new=0 json_unplaced=0 json_between=0 copies_left=0 copies_after_start=0
for ((round = 1; round <= rounds; ++round)); do
  project="$work/round.tvl"
  rm -f "$project" "$project"-journal "$project".old "$project".import_*
  cp "$work/after.tvl" "$project"
  delay_ms=$((RANDOM % (json_ms + json_ms / 5 + 1)))
  "$program" --no_gui "$project" --plugin=TvlJsonImport "--TvlJsonImport_file=$work/before.json" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  copies_left=$((copies_left + $(left_copies)))
  check=$(sqlite3 "$project" "PRAGMA integrity_check;" 2>&1 || true)
  [ "$check" = "ok" ] || { damaged=$((damaged + 1)); echo "JSON round $round: integrity_check: $check"; }
  "$program" --no_gui "$project" >/dev/null 2>&1 || { load_failed=$((load_failed + 1)); echo "JSON round $round: batch load failed"; }
  copies_after_start=$((copies_after_start + $(left_copies)))
  state=$(state_of "$project")
  case "$state" in
    "$json_before") json_old=$((json_old + 1)) ;;
    "$json_after") json_new=$((json_new + 1)) ;;
    "$json_committed") json_unplaced=$((json_unplaced + 1)) ;;
    *) json_between=$((json_between + 1)); echo "JSON round $round (${delay_ms} ms): in between: $state" ;;
  esac
done
echo "JSON imports (${json_ms} ms each): rounds: $rounds; before: $json_old; after: $json_new;" \
     "after without boxes: $json_unplaced; in between: $json_between;" \
     "integrity failures: $damaged; batch loads failed: $load_failed"
echo "project copies left in the temporary folder by killed runs: $copies_left in total;" \
     "still there after the next start: $copies_after_start in total"
[ "$count_between" -eq 0 ] && [ "$json_between" -eq 0 ] && [ "$damaged" -eq 0 ] && [ "$load_failed" -eq 0 ] \
  && [ "$copies_after_start" -eq 0 ]
