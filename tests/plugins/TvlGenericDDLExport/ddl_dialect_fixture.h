#pragma once

// A project file that holds one of each thing a full script writes, for the
// scripts of every dialect, read as text or run on a database:
//
// - genre: an enumeration (FICTION, SCIENCE);
// - person (t_person): long key id, name QString not null and indexed;
// - author (t_author): derived from person, email QString unique, born QDate,
//   soft-delete column "deleted";
// - category (t_category): QString key code, label QString not null;
// - book (t_book): long key id, title QString not null and indexed, isbn
//   QString not null and unique, price double, pages int indexed, kind of
//   the enumeration genre; many-to-one author (author_id, indexed) to author,
//   many-to-one category (category_code) to category's QString key,
//   many-to-one sequel (sequel_id) to book itself, many-to-many categories
//   through t_book_category (book_id, category_code);
// - edition (t_edition): pair key std::pair<long, QString> over
//   edition_no|language, printed_on QDate, many-to-one book (book_id, not null);
// - copy (t_copy): long key id, barcode QString unique, many-to-one edition
//   over two columns (edition_no|edition_language);
// - publisher (t_publisher): long key id, name QString, one-to-many books to
//   book (whose inverse gives book a many-to-one), one-to-one contract;
// - contract (t_contract): long key id, signed_on QDate;
// - draft (t_draft): excluded by "DDL_EXPORT_CREATE_TABLE" = "0", and
//   nothing refers to it.
//
// Saving made every inverse: author and category get one-to-many lists of
// book, category the other side of the many-to-many, book a many-to-one to
// publisher, contract a one-to-one back to publisher. publisher and contract
// refer to each other by their keys (one-to-one), so rows go into the other
// tables; person, author and book take rows without a key value, and a book
// needs no more than its title and isbn.

#include "ddl_test_fixture.h"

#include <QMap>

namespace ddl_test {

class dialect_fixture : public project_on_disk
{
public:
    dialect_fixture();

    // The full script of the dialect, relationships exported or not.
    QString exportFull(plugin::ddl_export::database_type type, bool relationships);
};

// The scripts that an export of the schema kind writes for the current
// project of the fixture in the dialect, by file name (the export folder is
// emptied first); an export that fails is reported and gives no script.
QMap<QString, QString> exportScripts(project_on_disk &disk, plugin::ddl_export::database_type type,
                                     bool relationships, plugin::ddl_export::export_db_schema schema);

} // namespace ddl_test
