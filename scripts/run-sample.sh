#!/usr/bin/env bash
# Makes the sample project "shop" (customers, products, orders and order lines)
# from samples/shop.sql into build/sample/, then runs the DDL export on it in
# batch mode and prints the SQLite script it wrote.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

sample="$root/build/sample"
rm -rf "$sample"
mkdir -p "$sample/ddl"
sqlite3 "$sample/shop.tvl" < samples/shop.sql

QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ./build/bin/Tavrelo --no_gui \
  --project="$sample/shop.tvl" --plugin=TvlGenericDDLExport \
  --TvlGenericDDLExport_path="$sample/ddl" --TvlGenericDDLExport_db_type=1 \
  --TvlGenericDDLExport_relation_as_fk=1 > "$sample/batch.log" 2>&1 \
  || { tail -n 20 "$sample/batch.log"; exit 1; }

echo "Batch run done (log: $sample/batch.log). SQLite script of the sample project:"
cat "$sample/ddl/shop_sqlite_db_schema_full.sql"
