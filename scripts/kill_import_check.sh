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

# The import of $2 (a start project) with the plug-in arguments after it,
# into a copy $1; its time in ms goes to run_ms.
timed_import() {
  local project=$1 start=$2 started
  shift 2
  cp "$start" "$project"
  started=$(date +%s%N)
  "$program" --no_gui "$project" "$@" >"$work/run.log" 2>&1 || { echo "import failed"; cat "$work/run.log"; exit 1; }
  run_ms=$((($(date +%s%N) - started) / 1000000))
}

# $1 rounds of: a copy of $3 imported with the plug-in arguments after it,
# killed after a random delay below 1.2 times $2 ms, then checked; the state
# must be that of $3, that of $4, or $4's entities without their boxes (a
# box without a row is placed when the project opens). Prints one line of
# counts headed $5.
kill_rounds() {
  local count=$1 duration=$2 start=$3 finished=$4 label=$5 round pid delay state check
  shift 5
  local before after unplaced old=0 new=0 unboxed=0 between=0
  before=$(state_of "$start")
  after=$(state_of "$finished")
  unplaced="${after%%/*}/$(echo "$after" | cut -d/ -f2)/0 ${after#* }"
  echo "$label: one import ${duration} ms; before: $before; after: $after"
  for ((round = 1; round <= count; ++round)); do
    local project="$work/round.tvl"
    rm -f "$project" "$project"-journal "$project".old "$project".import_*
    cp "$start" "$project"
    delay=$((RANDOM % (duration + duration / 5 + 1)))
    "$program" --no_gui "$project" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    copies_left=$((copies_left + $(left_copies)))
    check=$(sqlite3 "$project" "PRAGMA integrity_check;" 2>&1 || true)
    [ "$check" = "ok" ] || { damaged=$((damaged + 1)); echo "$label round $round: integrity_check: $check"; }
    "$program" --no_gui "$project" >/dev/null 2>&1 || { load_failed=$((load_failed + 1)); echo "$label round $round: batch load failed"; }
    copies_after_start=$((copies_after_start + $(left_copies)))
    state=$(state_of "$project")
    case "$state" in
      "$before") old=$((old + 1)) ;;
      "$after") new=$((new + 1)) ;;
      "$unplaced") unboxed=$((unboxed + 1)) ;;
      *) between=$((between + 1)); echo "$label round $round (${delay} ms): in between: $state" ;;
    esac
  done
  in_between=$((in_between + between))
  echo "$label: rounds: $count; before: $old; after: $new; after without boxes: $unboxed; in between: $between"
}

schema_import() {
  echo --plugin=TvlSQLiteImport "--TvlSQLiteImport_db_path=$1" --TvlSQLiteImport_namespace=imp \
    --TvlSQLiteImport_delete_namespace=1 --TvlSQLiteImport_organize_diagram=1
}

damaged=0 load_failed=0 copies_left=0 copies_after_start=0 in_between=0
make_schema a 60 "$work/first.db"
make_schema b 200 "$work/second.db"
timed_import "$work/before.tvl" "$sample" $(schema_import "$work/first.db")
timed_import "$work/after.tvl" "$work/before.tvl" $(schema_import "$work/second.db")
kill_rounds "$rounds" "$run_ms" "$work/before.tvl" "$work/after.tvl" "schema imports" $(schema_import "$work/second.db")

"$program" --no_gui "$work/before.tvl" --plugin=TvlXmlExport "--TvlXmlExport_path=$work" --TvlXmlExport_as_json=1 \
  >"$work/run.log" 2>&1 || { echo "JSON export failed"; cat "$work/run.log"; exit 1; }
timed_import "$work/json_after.tvl" "$work/after.tvl" --plugin=TvlJsonImport "--TvlJsonImport_file=$work/before.json"
kill_rounds "$rounds" "$run_ms" "$work/after.tvl" "$work/json_after.tvl" "JSON imports" \
  --plugin=TvlJsonImport "--TvlJsonImport_file=$work/before.json"

echo "integrity failures: $damaged; batch loads failed: $load_failed"
echo "project copies left in the temporary folder by killed runs: $copies_left in total;" \
     "still there after the next start: $copies_after_start in total"
[ "$in_between" -eq 0 ] && [ "$damaged" -eq 0 ] && [ "$load_failed" -eq 0 ] && [ "$copies_after_start" -eq 0 ]
