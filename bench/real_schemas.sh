#!/bin/sh
# The import round trip on schemas of real applications (not run by ctest):
# fetches the schema files of Roundcube, MediaWiki and Zabbix from their
# Debian packages (apt-get download and dpkg -x into a temporary folder,
# nothing installed), then real_schemas_bench loads each into the server it
# is written for (PostgreSQL, MariaDB, SQLite), imports it, exports the full
# DDL, applies it to a fresh database and prints one line per schema.
# Usage: bench/real_schemas.sh [build folder, default ./build]
set -e
build=$(cd "${1:-build}" && pwd)
bench="$build/bin/real_schemas_bench"
[ -x "$bench" ] || { echo "build real_schemas_bench first: cmake --build $build --target real_schemas_bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get download roundcube-core mediawiki zabbix-server-mysql zabbix-server-pgsql >/dev/null
for package in *.deb; do dpkg -x "$package" files; done
gunzip -c files/usr/share/zabbix-server-mysql/schema.sql.gz > zabbix_mysql.sql
gunzip -c files/usr/share/zabbix-server-pgsql/schema.sql.gz > zabbix_pgsql.sql
roundcube=files/usr/share/roundcube/SQL
mediawiki=files/usr/share/mediawiki/maintenance
"$bench" "$build/bin" \
    "postgresql:roundcube:$roundcube/postgres.initial.sql" \
    "mysql:roundcube:$roundcube/mysql.initial.sql" \
    "sqlite:roundcube:$roundcube/sqlite.initial.sql" \
    "postgresql:mediawiki:$mediawiki/postgres/tables-generated.sql" \
    "mysql:mediawiki:$mediawiki/tables-generated.sql" \
    "sqlite:mediawiki:$mediawiki/sqlite/tables-generated.sql" \
    "postgresql:zabbix:$work/zabbix_pgsql.sql" \
    "mysql:zabbix:$work/zabbix_mysql.sql"
