// The imported-schema model: defaults, the texts joined from a key's
// columns, the relation kind of a foreign key, the copy of a column, the
// release of a whole tree, and rows read back from a temporary file.

#include "core/model/model_test_fixture.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/app_schema/app_version.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

// Columns "name:description:target", one per text; an entry "-" is a null
// column.
model::list_of_app_column_ptr columnsOf(const QStringList &texts)
{
    // A null entry uses up an id too: "-", "a:x:p", "-" gives null at 1, column a at 2 and null at
    // 3.
    auto columns = std::make_shared<model::list_of_app_column>();
    long id = 0;
    for (const QString &text : texts) {
        ++id;
        if (text == QLatin1String("-")) {
            columns->insert(id, nullptr);
            continue;
        }
        auto column = std::make_shared<model::app_column>(id);
        // section() gives an empty text for a missing or empty field, so "id:key:" becomes name
        // "id", description "key" and an empty target.
        column->setName(text.section(QLatin1Char(':'), 0, 0));
        column->setDescription(text.section(QLatin1Char(':'), 1, 1));
        column->setTargetColumn(text.section(QLatin1Char(':'), 2, 2));
        column->setType(int(QMetaType::QString));
        columns->insert(id, column);
    }
    return columns;
}

} // namespace

class AppSchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void joinedTexts_data();
    void joinedTexts();
    void relationType_data();
    void relationType();
    void cloneCarriesTheColumnsValues();
    void terminateReleasesTheWholeTree();
    void versionRecordSurvivesInsertAndFetch();
    void tableWithColumnsSurvivesSaveAndFetch();
};

TVL_TEST_CLASS(AppSchemaTest);

// Pins what a newly made object holds, since callers rely on which lists exist from the start.
void AppSchemaTest::defaults()
{
    QCOMPARE(model::app_version().getId(), 1L);
    QCOMPARE(model::app_version(9).getId(), 9L);
    const model::app_column column;
    QVERIFY(column.getNotNull());
    // The type is a variant that stays invalid until it is set, so "no type" differs from type 0.
    QVERIFY(!column.getType().isValid());
    const model::app_table table;
    // A table starts with null lists, so a list must be set before anything is inserted. The two
    // key classes below start with an empty list that can be filled at once.
    QVERIFY(!table.getListOfColumns());
    QVERIFY(!table.getListOfRelations());
    QVERIFY(!table.getPrimaryKey());
    QVERIFY(model::app_primary_key().getListColumns());
    QCOMPARE(model::app_primary_key().getListColumns()->count(), 0L);
    QVERIFY(model::app_foreign_key().getListColumns());
    // Not owned by a shared pointer: no owning pointer to give.
    model::app_table onStack;
    QVERIFY(!onStack.getThis());
}

// Names and targets are joined with "|", descriptions with a line break. Empty descriptions are
// left out together with their separator, so "x", "" and "y" give "x\ny".
void AppSchemaTest::joinedTexts_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("targets");
    QTest::addColumn<bool>("composite");

    QTest::newRow("two columns") << QStringList{"a:x:p", "b:y:q"} << "a|b"
                                 << "x\ny" << "p|q" << true;
    QTest::newRow("an empty first description gives no leading break")
        << QStringList{"a::p", "b:x:q"} << "a|b" << "x" << "p|q" << true;
    // All three targets are empty here and the joined text is empty too, not "||".
    QTest::newRow("an empty middle description adds nothing")
        << QStringList{"a:x:", "b::", "c:y:"} << "a|b|c" << "x\ny" << "" << true;
    // The joined texts skip null entries, but the composite flag counts them: three entries with
    // one named column are still composite.
    QTest::newRow("null columns are skipped")
        << QStringList{"-", "a:x:p", "-"} << "a" << "x" << "p" << true;
    QTest::newRow("one column is no composite key")
        << QStringList{"id:key:"} << "id" << "key" << "" << false;
    QTest::newRow("no column") << QStringList() << "" << "" << "" << false;
}

void AppSchemaTest::joinedTexts()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, targets);
    QFETCH(bool, composite);

    // The same row is checked on a primary and on a foreign key, as both join their columns by the
    // same rules. Each gets its own list from columnsOf, so neither can disturb the other.
    model::app_primary_key primaryKey;
    primaryKey.setListColumns(columnsOf(columns));
    QCOMPARE(primaryKey.getName(), name);
    QCOMPARE(primaryKey.getDescription(), description);
    QCOMPARE(primaryKey.isCompositeKey(), composite);

    model::app_foreign_key foreignKey;
    foreignKey.setListColumns(columnsOf(columns));
    QCOMPARE(foreignKey.getName(), name);
    QCOMPARE(foreignKey.getDescription(), description);
    QCOMPARE(foreignKey.getTargetColumnName(), targets);
    QCOMPARE(foreignKey.isCompositeForeignKey(), composite);
    const QString type = QString::number(QMetaType::QString);
    // The joined type must have one part per named column: "a|b|c" needs three types.
    // SkipEmptyParts matters for the empty name, which would otherwise split into one empty part
    // instead of none.
    QCOMPARE(foreignKey.getType().split(QLatin1Char('|'), Qt::SkipEmptyParts).size(),
             name.split(QLatin1Char('|'), Qt::SkipEmptyParts).size());
    if (!name.isEmpty())
        QVERIFY(foreignKey.getType().startsWith(type));

    // A null list is allowed and reads like an empty one.
    foreignKey.setListColumns(nullptr);
    QCOMPARE(foreignKey.getName(), QString());
    QVERIFY(!foreignKey.isCompositeForeignKey());
}

// A foreign key is one-to-one only if its columns all belong to the primary key and are as many as
// the primary key has. The rows break one condition at a time.
void AppSchemaTest::relationType_data()
{
    QTest::addColumn<int>("primaryKeyColumns");
    QTest::addColumn<QList<bool>>("inPrimaryKey");
    QTest::addColumn<QString>("kind");

    QTest::newRow("one column of a one-column primary key is one-to-one")
        << 1 << QList<bool>{true} << "1-1";
    QTest::newRow("all columns of the primary key are one-to-one")
        << 2 << QList<bool>{true, true} << "1-1";
    // The only column is a member, but 1 is not 2, so the count decides.
    QTest::newRow("part of a two-column primary key is many-to-one")
        << 2 << QList<bool>{true} << "n-1";
    // The counts agree at 2, so the missing membership of the second column decides.
    QTest::newRow("a column outside the primary key is many-to-one")
        << 2 << QList<bool>{true, false} << "n-1";
    // With no columns, "all are members" holds trivially; the kind must still not become
    // one-to-one.
    QTest::newRow("no column is many-to-one") << 1 << QList<bool>() << "n-1";
}

void AppSchemaTest::relationType()
{
    QFETCH(int, primaryKeyColumns);
    QFETCH(QList<bool>, inPrimaryKey);
    QFETCH(QString, kind);

    auto primaryKey = std::make_shared<model::app_primary_key>();
    // These columns only give the primary key its size. The foreign key gets separate columns with
    // ids from 11 on, tied to the primary key by setPrimaryKey alone.
    for (long id = 1; id <= primaryKeyColumns; ++id)
        primaryKey->getListColumns()->insert(id, std::make_shared<model::app_column>(id));
    model::app_foreign_key foreignKey;
    long id = 10;
    for (bool member : inPrimaryKey) {
        auto column = std::make_shared<model::app_column>(++id);
        if (member)
            column->setPrimaryKey(primaryKey);
        foreignKey.getListColumns()->insert(id, column);
    }
    QCOMPARE(foreignKey.getRelationType(), kind);
    foreignKey.terminate();
}

void AppSchemaTest::cloneCarriesTheColumnsValues()
{
    auto column = std::make_shared<model::app_column>(4);
    column->setKey(QStringLiteral("k"));
    column->setName(QStringLiteral("book_id"));
    column->setDescription(QStringLiteral("the book"));
    column->setSqlType(QStringLiteral("BIGINT"));
    column->setType(int(QMetaType::LongLong));
    column->setDefaultValue(QStringLiteral("0"));
    column->setTargetColumn(QStringLiteral("id"));
    column->setVersion(3);
    column->setNotNull(false);
    column->setMetaData(QStringLiteral("COLUMN_NO_ACCESSORS"), true);

    const model::app_column_ptr copy = column->clone();
    QVERIFY(copy);
    QVERIFY(copy != column);
    QVERIFY(*copy == *column);
    // Type, null flag and metadata are compared one by one, so the test does not depend on whether
    // operator== covers them.
    QCOMPARE(copy->getType().toInt(), int(QMetaType::LongLong));
    QVERIFY(!copy->getNotNull());
    QCOMPARE(copy->getMetaData(QStringLiteral("COLUMN_NO_ACCESSORS")).toBool(), true);
    // Changing the copy must leave the source alone, which shows that the two share no column
    // data.
    copy->setTargetColumn(QStringLiteral("other"));
    QCOMPARE(column->getTargetColumn(), QStringLiteral("id"));
}

// Tables, keys and columns point at each other, so owning pointers left in a ring would keep the
// tree alive for good. The weak pointers live outside the block to see whether it is gone after
// the last local pointer.
void AppSchemaTest::terminateReleasesTheWholeTree()
{
    std::weak_ptr<model::app_table> watchedTable;
    std::weak_ptr<model::app_column> watchedColumn;
    std::weak_ptr<model::app_foreign_key> watchedKey;
    {
        // One column is shared by the table and both keys, and each child also points back at its
        // owner, so terminate() has to undo links in both directions.
        auto root = std::make_shared<model::app_version>();
        auto table = std::make_shared<model::app_table>(1);
        auto primaryKey = std::make_shared<model::app_primary_key>(1);
        auto foreignKey = std::make_shared<model::app_foreign_key>(1);
        auto column = std::make_shared<model::app_column>(1);
        column->setTable(table);
        column->setPrimaryKey(primaryKey);
        column->setForeignKey(foreignKey);
        primaryKey->setTable(table);
        primaryKey->getListColumns()->insert(1, column);
        foreignKey->setTable(table);
        foreignKey->getListColumns()->insert(1, column);
        table->setApp(root);
        table->setPrimaryKey(primaryKey);
        table->setListOfColumns(columnsOf(QStringList()));
        table->getListOfColumns()->insert(1, column);
        table->setListOfRelations(std::make_shared<model::list_of_app_foreign_key>());
        table->getListOfRelations()->insert(1, foreignKey);
        root->setListOfTables(std::make_shared<model::list_of_app_table>());
        root->getListOfTables()->insert(1, table);
        watchedTable = table;
        watchedColumn = column;
        watchedKey = foreignKey;

        root->terminate();
        // The local pointers still hold the objects at this point, so the cut links can be looked
        // at before the block ends.
        QVERIFY(!column->getTable());
        QVERIFY(!table->getApp());
        QVERIFY(!root->getListOfTables());
    }
    // Here the locals are gone as well; a weak pointer that has not expired means some object of
    // the tree still owns another.
    QVERIFY(watchedTable.expired());
    QVERIFY(watchedColumn.expired());
    QVERIFY(watchedKey.expired());
}

void AppSchemaTest::versionRecordSurvivesInsertAndFetch()
{
    model_database database;
    model::app_version version;
    version.setName(QStringLiteral("Tavrelo"));
    version.setVersion(270569473, QStringLiteral("1.2.9"));
    // The call returns a QSqlError, whose isValid() is true when there is an error, so success is
    // the negated form.
    QVERIFY(!version.kzInsert({}, nullptr, false).isValid());
    QCOMPARE(database.value(QStringLiteral("SELECT id FROM t_app_version")).toLongLong(), 1LL);
    QCOMPARE(database.value(QStringLiteral("SELECT version_str FROM t_app_version")).toString(),
             QStringLiteral("1.2.9"));

    // The fresh object has id 1 by default, the id of the stored row, and the fetch is given no
    // other id. The version is cleared first so that equality can only come from the row.
    model::app_version read;
    read.setVersion(0, QString());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(read == version);
    QCOMPARE(read.getVersion(), 270569473L);
}

void AppSchemaTest::tableWithColumnsSurvivesSaveAndFetch()
{
    model_database database;
    auto table = std::make_shared<model::app_table>();
    table->setName(QStringLiteral("book"));
    table->setNamespace(QStringLiteral("library"));
    table->setIsView(true);
    table->setListOfColumns(columnsOf(QStringList{"id:key:", "title:the title:"}));
    for (long position = 0; position < table->getListOfColumns()->count(); ++position) {
        const model::app_column_ptr column = table->getListOfColumns()->getByPosition(position);
        // columnsOf gave the columns ids 1 and 2. Id 0 makes them new rows for the save; the list
        // still keeps them apart by its own keys 1 and 2.
        column->setId(0);
        column->setTable(table);
    }
    QVERIFY(!table->kzSave({}, nullptr, kz::dao::save_mode::e_save_insert_or_update).isValid());
    // The save was given no relation names, yet both columns must be stored under the table's new
    // id. The cast is there because QVariant has no constructor for long.
    QCOMPARE(database.value(QStringLiteral("SELECT count(*) FROM t_app_column WHERE "
                                           "app_table_id = ?"),
                            {qlonglong(table->getId())})
                 .toInt(),
             2);

    auto read = std::make_shared<model::app_table>(table->getId());
    // The columns are asked for by their relation name; the id comes from the object built above.
    QVERIFY(!read->kzFetchById(QVariant(), {}, {QStringLiteral("list_columns")}, nullptr)
                 .isValid());
    QVERIFY(*read == *table);
    QVERIFY(read->getIsView());
    QCOMPARE(read->getListOfColumns()->count(), 2L);
    // Positions count from 0, so position 1 is the second column and the stored order has been
    // kept.
    QCOMPARE(read->getListOfColumns()->getByPosition(1)->getName(), QStringLiteral("title"));
    // Each table and its columns refer to one another, so both trees are taken apart explicitly.
    table->terminate();
    read->terminate();
}

#include "app_schema_test.moc"
