#pragma once

// Small mapped classes that the reading data access runs over on temporary
// SQLite files, with fetch hooks that write what they see into a journal.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

namespace kz::dao::detail {
class JzDao_Helper;
} // namespace kz::dao::detail

namespace read_test {

// What the fetch hooks saw, in order ("before <id>", "after <id>"), and which
// of their calls (counted from 1) record an error in the helper.
struct HookJournal
{
    QStringList entries;
    int failBeforeAt = 0;
    int failAfterAt = 0;
    int beforeCalls = 0;
    int afterCalls = 0;
};

// The journal of the running test; reset() starts an empty one.
HookJournal &hookJournal();
void resetHookJournal(int failBeforeAt = 0, int failAfterAt = 0);

// A number id numbered by the database, two columns and both fetch hooks.
struct note
{
    long m_id = 0;
    QString m_title;
    int m_rank = 0;

    void kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterFetch(kz::dao::detail::JzDao_Helper *helper);
};

// A text id and no hooks, as the diagram's box records.
struct tag
{
    QString m_code;
    QString m_caption;
};

// No id member at all.
struct scrap
{
    QString m_text;
};

// A class with a relation that needs a link table of its own.
struct bundle
{
    long m_id = 0;
    QString m_name;
    QString m_links;
};

// The relation of `bundle`: it takes no column of the owner's table and
// answers linkTableStatement() as the statement of its link table
// "t_bundle_note".
class LinkTableRelation : public kz::JzSqlRelation
{
public:
    using kz::JzSqlRelation::JzSqlRelation;

    QString createExtraTable() const override;

    // The statement the relation answers; empty: no link table.
    static QString &linkTableStatement();
};

using note_ptr = std::shared_ptr<note>;
using note_list = QList<note_ptr>;
using note_collection = kz::KzCollection<long, note_ptr>;
using tag_collection = kz::KzCollection<QString, std::shared_ptr<tag>>;

// A fresh SQLite file as the default connection while it lives.
class SqliteFile
{
public:
    SqliteFile();
    ~SqliteFile();

    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    QSqlDatabase database() const;
    // Runs one statement with positional values; false (with a test warning) on failure.
    bool exec(const QString &sql, const QVariantList &values = QVariantList()) const;
    // The tables of the file, by name.
    QStringList tables() const;
    long rowCount(const QString &table) const;

    // Creates the table of `note` and inserts (title, rank) rows, which get
    // the ids 1, 2, 3 ... in that order.
    bool seedNotes(const QList<QPair<QString, int>> &rows) const;
    // Creates the table of `tag` and inserts (code, caption) rows.
    bool seedTags(const QList<QPair<QString, QString>> &rows) const;

    // Points the default connection at a file that cannot be opened.
    void makeUnreachable();
    // Closes every connection and marks the file's last page as no page of
    // a table: a scan of the table that ends there reads its first pages
    // and then meets the damage. False when the file cannot be written.
    bool damageLastPage() const;
    QString path() const { return m_dir.filePath(QStringLiteral("read.db")); }

private:
    QTemporaryDir m_dir;
};

// The three notes that most tests read: ids 1, 2 and 3.
QList<QPair<QString, int>> threeNotes();

// A note that holds only an id.
note_ptr noteWithId(long id);

// The elements of a collection, in its order.
note_list valuesOf(const note_collection &collection);

// The (id, title, rank) of each note, "null" for a null element.
QStringList describe(const note_list &notes);
QStringList describe(const note_collection &notes);

} // namespace read_test

KZ_DECLARE_MAPPED_CLASS(read_test::note, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(read_test::tag, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(read_test::tag, QString)
KZ_DECLARE_MAPPED_CLASS(read_test::scrap, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(read_test::bundle, kz::trait::no_base_class_defined, 0)
