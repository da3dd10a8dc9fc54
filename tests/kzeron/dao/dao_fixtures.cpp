/*
 * Creates and fills the "t_note" table the tests work on, counts its rows, and registers the three
 * mapped classes. useFreshNoteTable has to run first, because the other functions use the database
 * it selects. insertText goes through a user query, while insertNote drives a helper step by step;
 * both return a QSqlError that is invalid on success. The validator registered for note is what
 * insertNote runs before it touches the table.
 */
#include "kzeron/dao/dao_fixtures.h"

#include "core/mapping/data_access/kz_dao_helper.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QSqlQuery>

namespace dao_test {

namespace {

// Reports a cartesian product whatever the member is, so a plain number column can stand for a
// one-to-many relation with no collection behind it.
class RepeatingRelation : public kz::JzSqlRelation
{
public:
    explicit RepeatingRelation(kz::JzDataMember *member) : kz::JzSqlRelation(member)
    {
        setRelationType(one_to_many);
    }
    bool getCartesianProduct() const override { return true; }
};

// Gives -1 when the count cannot be read, for example because the table is missing, which keeps
// that case apart from the 0 of an empty table.
int countRows(QSqlDatabase database)
{
    QSqlQuery count(database);
    count.exec(QStringLiteral("SELECT COUNT(*) FROM t_note"));
    return count.next() ? count.value(0).toInt() : -1;
}

} // namespace

void useFreshNoteTable(const QTemporaryDir &dir)
{
    // User queries name columns of registered classes only.
    kz::KzSingleton<kz::KzClass<note>>::getSingleton();
    database_test::useFreshSqliteFile(dir, QStringLiteral("notes.db"));
    QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
    statement.exec(QStringLiteral("DROP TABLE IF EXISTS t_note"));
    statement.exec(QStringLiteral(
        "CREATE TABLE t_note (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT)"));
}

QSqlError insertText(const QString &text)
{
    kz::KzSqlQuery insert(QStringLiteral("INSERT INTO t_note (text) VALUES (:text)"));
    insert.bind(QStringLiteral(":text"), text);
    return kz::dao::call_query(insert);
}

int noteCount(QSqlDatabase database)
{
    // An invalid database, which is also the default argument, selects the default connection.
    return countRows(database.isValid() ? database : kz::KzSqlDatabase::getDatabase());
}

int committedNoteCount()
{
    const QString name = QStringLiteral("dao_test_reader");
    int rows = -1;
    {
        // The handle lives in an inner scope because Qt wants no QSqlDatabase copy left when
        // removeDatabase is called. If the file cannot be opened, the result stays -1.
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(kz::KzSqlDatabase::getSingleton()->getDatabaseName());
        if (reader.open())
            rows = countRows(reader);
        reader.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QSqlError someError()
{
    return QSqlError(QStringLiteral("trigger failed"), QString(), QSqlError::StatementError);
}

QSqlError insertNote(note &object, QSqlDatabase *database, bool failAfterRun)
{
    kz::dao::detail::KzDao_Helper<note> helper(
        new FixedBuilder<note>(QStringLiteral("INSERT INTO t_note (text) VALUES (:text)")), nullptr);
    helper.init(database, QStringLiteral("insert"));
    if (!helper.isValid())
        return helper.error();
    if (helper.isReadOnly())
        return helper.errReadOnly();
    // Failures are only recorded here; the isValid check that follows turns them into the return
    // value, before a transaction is begun.
    helper.addInvalidValues(kz::validator::detail::KzValidator_Helper_Generic<note>::validate(
        object, QString()));
    if (!helper.isValid())
        return helper.error();
    QString sql = helper.builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
    if (sql.isEmpty())
        return helper.errEmpty();
    // A caller that passes its own database keeps charge of the transaction; the helper begins one
    // only when none was given.
    if (!database)
        helper.transaction();
    if (!helper.prepare(sql))
        return helper.errFailed(true);
    helper.timerStart(kz::dao::detail::JzDao_Helper::timer_bind);
    helper.query().bindValue(QStringLiteral(":text"), object.m_text);
    helper.timerElapsed(kz::dao::detail::JzDao_Helper::timer_bind);
    if (!helper.exec(true))
        return helper.errFailed(false);
    helper.updateLastInsertId(object);
    // The row is already written at this point, so finish meets a recorded error after a
    // successful statement.
    if (failAfterRun)
        helper.updateError(someError());
    return helper.finish();
}

} // namespace dao_test

using namespace dao_test;

template <>
void kz::register_class(kz::KzClass<note> &descriptor)
{
    descriptor.setName(QStringLiteral("t_note"));
    kz::KzDataMemberX<note> *registry = descriptor.dataMemberX();
    registry->id(&note::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&note::m_text, QStringLiteral("text"));

    auto validator = std::make_shared<kz::KzValidator<note>>();
    validator->setFunctionObject([](note *object, kz::KzInvalidValueX &failures) {
        // Only a text of length zero fails; a text of spaces passes, since nothing is trimmed.
        if (object->m_text.isEmpty())
            failures.insert(QStringLiteral("text is empty"), QStringLiteral("text"));
    });
    descriptor.getAllValidator()->insertIntoGroup(QString(), validator);
}

template <>
void kz::register_class(kz::KzClass<tally> &descriptor)
{
    descriptor.setName(QStringLiteral("t_tally"));
    descriptor.dataMemberX()->add(&tally::m_count, QStringLiteral("count"));
}

template <>
void kz::register_class(kz::KzClass<folder> &descriptor)
{
    descriptor.setName(QStringLiteral("t_folder"));
    kz::KzDataMemberX<folder> *registry = descriptor.dataMemberX();
    registry->id(&folder::m_id, QStringLiteral("id"));
    registry->add(&folder::m_name, QStringLiteral("name"));
    kz::JzDataMember *parent = registry->add(&folder::m_parentId, QStringLiteral("parent_id"));
    // The member stays a plain number; the relation object attached to it is what makes it a
    // many-to-one join.
    auto *parentRelation = new kz::JzSqlRelation(parent);
    parentRelation->setRelationType(kz::JzSqlRelation::many_to_one);
    parent->setSqlRelation(parentRelation);
    kz::JzDataMember *children = registry->add(&folder::m_childCount, QStringLiteral("child_count"));
    children->setSqlRelation(new RepeatingRelation(children));
}
