#pragma once

#include "support/debug_capture.h"

// A small mapped class over a temporary SQLite file, a statement builder that
// gives a fixed statement, a write operation that follows the frame of every
// data-access operation, and a capture of the library's debug lines.

#include "core/mapping/registration/kz_class.h"
#include "kzeron/dao/jz_sql_query_builder.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QTemporaryDir>

namespace dao_test {

// Table "t_note": an auto-increment id and a text that must not be empty.
class note
{
public:
    long m_id = 0;
    QString m_text;
};

// A mapped class without an id member.
class tally
{
public:
    long m_count = 0;
};

// Relations held by plain columns: "parent_id" joins one row, "child_count"
// stands for a relation whose join repeats the owner's row.
class folder
{
public:
    long m_id = 0;
    QString m_name;
    long m_parentId = 0;
    long m_childCount = 0;
};

// A builder of class T that builds the statement it was given.
template <class T>
class FixedBuilder : public kz::JzSqlQueryBuilder
{
public:
    explicit FixedBuilder(const QString &sql) : m_sql(sql) {}

    void init() override
    {
        if (isInitDone())
            return;
        setDataMemberX(kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getDataMemberX());
        kz::JzSqlQueryBuilder::init();
    }

    kz::JzSqlQueryBuilder &buildSql(const QList<QString> &, kz::KzSqlRelationLinked *) override
    {
        setSqlQuery(m_sql, QString());
        return *this;
    }

private:
    QString m_sql;
};

// Points the database setting at a fresh file holding an empty "t_note".
void useFreshNoteTable(const QTemporaryDir &dir);
int noteCount(QSqlDatabase database = QSqlDatabase());
// Rows another connection sees: what was committed.
int committedNoteCount();
QSqlError someError();

// Inserts a note of that text through a user query on the default connection.
QSqlError insertText(const QString &text);

// Inserts a note the way every write operation works: checks, validation,
// transaction without a database given, prepare, bind, run, id read-back.
// With failAfterRun, a trigger records an error once the row is written.
QSqlError insertNote(note &object, QSqlDatabase *database, bool failAfterRun = false);

using DebugCapture = tvltest::DebugCapture;

} // namespace dao_test

KZ_DECLARE_MAPPED_CLASS(dao_test::note, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(dao_test::tally, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(dao_test::folder, kz::trait::no_base_class_defined, 0)
