#!/bin/sh
# The import round trip on schemas of real applications (not run by ctest):
# fetches the schema files of Roundcube, MediaWiki, Zabbix, PowerDNS,
# FreeRADIUS, Icinga 2 IDO, Bacula, Tiny Tiny RSS, phpMyAdmin, ejabberd,
# Request Tracker 5, Kamailio and ZoneMinder from their Debian packages (apt-get download and dpkg -x into a temporary folder,
# nothing installed), takes the USDA nutrient database's schema from
# bench/real_schemas/ (no package holds one), then real_schemas_bench loads each into the server it
# is written for (PostgreSQL, MariaDB, SQLite), imports it, exports the full
# DDL, applies it to a fresh database, compares the two catalogues column by
# column (types included), counts the foreign keys kept or named as left out
# and the text defaults that arrived as the source meant them, exports the
# C++ entities and builds them, and prints one line per schema.
# Usage: bench/real_schemas.sh [build folder, default ./build]
# REAL_SCHEMAS_CPP=0 leaves the C++ export and build out; REAL_SCHEMAS_ONLY=<names>
# (separated by blanks) runs only the schemas of those names.
set -e
build=$(cd "${1:-build}" && pwd)
kept=$(cd "$(dirname "$0")/real_schemas" && pwd)
bench="$build/bin/real_schemas_bench"
[ -x "$bench" ] || { echo "build real_schemas_bench first: cmake --build $build --target real_schemas_bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get download roundcube-core mediawiki zabbix-server-mysql zabbix-server-pgsql \
    pdns-backend-pgsql pdns-backend-mysql pdns-backend-sqlite3 freeradius-config \
    icinga2-ido-pgsql icinga2-ido-mysql bacula-director-pgsql bacula-director-mysql bacula-director-sqlite3 \
    tt-rss phpmyadmin ejabberd request-tracker5 kamailio-mysql-modules kamailio-postgres-modules \
    kamailio-sqlite-modules zoneminder >/dev/null
for package in *.deb; do dpkg -x "$package" files; done
gunzip -c files/usr/share/zabbix-server-mysql/schema.sql.gz > zabbix_mysql.sql
gunzip -c files/usr/share/zabbix-server-pgsql/schema.sql.gz > zabbix_pgsql.sql
# phpMyAdmin's script makes and selects a database of its own: the bench gives it one.
sed -e '/^CREATE DATABASE/,/;$/d' -e '/^USE /d' files/usr/share/phpmyadmin/sql/create_tables.sql > phpmyadmin.sql
# ZoneMinder's script reads its triggers from the installed folder: here, from the unpacked one.
sed -e '/^CREATE DATABASE/d' -e '/^USE /d' -e "s|^source /usr/share/zoneminder/|source $work/files/usr/share/zoneminder/|" \
    files/usr/share/zoneminder/db/zm_create.sql > zoneminder.sql
# Request Tracker's installer drops the "#" comments of its SQLite script before it runs it.
sed -e 's/#.*//' files/usr/share/request-tracker5/etc/schema.SQLite > rt5_sqlite.sql
# Kamailio keeps one script per module; each records its version in the table of the standard one.
# The IMS modules replace the dialog and location modules, whose table names they use: a server has
# one or the other, so they are left out.
for dialect in mysql postgres db_sqlite; do
    kamailio=files/usr/share/kamailio/$dialect
    cat "$kamailio/standard-create.sql" \
        $(ls "$kamailio"/*-create.sql | grep -v -e '/standard-create.sql$' -e '/ims_[^/]*-create.sql$') \
        > "kamailio_$dialect.sql"
done
roundcube=files/usr/share/roundcube/SQL
mediawiki=files/usr/share/mediawiki/maintenance
pdns=files/usr/share
radius=files/etc/freeradius/3.0/mods-config/sql/main
bacula=files/usr/share/dbconfig-common/data
ejabberd=files/usr/share/ejabberd/sql
rt=files/usr/share/request-tracker5/etc
set --
for entry in \
    "postgresql:roundcube:$roundcube/postgres.initial.sql" \
    "mysql:roundcube:$roundcube/mysql.initial.sql" \
    "sqlite:roundcube:$roundcube/sqlite.initial.sql" \
    "postgresql:mediawiki:$mediawiki/postgres/tables-generated.sql" \
    "mysql:mediawiki:$mediawiki/tables-generated.sql" \
    "sqlite:mediawiki:$mediawiki/sqlite/tables-generated.sql" \
    "postgresql:zabbix:$work/zabbix_pgsql.sql" \
    "mysql:zabbix:$work/zabbix_mysql.sql" \
    "postgresql:powerdns:$pdns/pdns-backend-pgsql/schema/schema.pgsql.sql" \
    "mysql:powerdns:$pdns/pdns-backend-mysql/schema/schema.mysql.sql" \
    "sqlite:powerdns:$pdns/pdns-backend-sqlite3/schema/schema.sqlite3.sql" \
    "postgresql:freeradius:$radius/postgresql/schema.sql" \
    "mysql:freeradius:$radius/mysql/schema.sql" \
    "sqlite:freeradius:$radius/sqlite/schema.sql" \
    "postgresql:icinga2-ido:files/usr/share/icinga2-ido-pgsql/schema/pgsql.sql" \
    "mysql:icinga2-ido:files/usr/share/icinga2-ido-mysql/schema/mysql.sql" \
    "postgresql:bacula:$bacula/bacula-director-pgsql/install/pgsql" \
    "mysql:bacula:$bacula/bacula-director-mysql/install/mysql" \
    "sqlite:bacula:$bacula/bacula-director-sqlite3/install/sqlite3" \
    "postgresql:tt-rss:files/usr/share/tt-rss/schema/ttrss_schema_pgsql.sql" \
    "mysql:tt-rss:files/usr/share/tt-rss/schema/ttrss_schema_mysql.sql" \
    "mysql:phpmyadmin:$work/phpmyadmin.sql" \
    "postgresql:ejabberd:$ejabberd/pg.sql" \
    "mysql:ejabberd:$ejabberd/mysql.sql" \
    "sqlite:ejabberd:$ejabberd/lite.sql" \
    "postgresql:rt5:$rt/schema.Pg" \
    "mysql:rt5:$rt/schema.mysql" \
    "sqlite:rt5:$work/rt5_sqlite.sql" \
    "postgresql:kamailio:$work/kamailio_postgres.sql" \
    "mysql:kamailio:$work/kamailio_mysql.sql" \
    "sqlite:kamailio:$work/kamailio_db_sqlite.sql" \
    "mysql:zoneminder:$work/zoneminder.sql" \
    "postgresql:usda:$kept/usda.sql"
do
    name=${entry#*:}
    name=${name%%:*}
    if [ -z "$REAL_SCHEMAS_ONLY" ] || echo " $REAL_SCHEMAS_ONLY " | grep -q " $name "; then
        set -- "$@" "$entry"
    fi
done
"$bench" "$build/bin" "$@"
