// The read of a qualified name in a project file: the name's index finds the
// rows, so that the read does not walk the whole namespace, and only rows of
// both that namespace and that name are found.
#include "context_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/support/qualified_name.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace context_test;

class QualifiedNameReadTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { restartContexts(); }
    void cleanup() { restartContexts(); }

    void readFindsTheNameThroughItsIndex_data();
    void readFindsTheNameThroughItsIndex();
};

void QualifiedNameReadTest::readFindsTheNameThroughItsIndex_data()
{
    // Each row names the table and the qualified name to look for; "found" lists the keys expected
    // back, and an empty list means that no row may match.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("found");
    // Stored in each table: shop::Order, shop::Line, stock::Order, and Order
    // without namespace.
    QTest::newRow("entity in its namespace") << "t_entity" << "shop" << "Order" << QStringList{"shop::Order"};
    QTest::newRow("entity, other namespace") << "t_entity" << "stock" << "Order" << QStringList{"stock::Order"};
    // The empty namespace is a value like any other: only the plain Order may come back, not the
    // three rows with that name.
    QTest::newRow("entity without namespace") << "t_entity" << "" << "Order" << QStringList{"Order"};
    // Line is stored, but only in shop. The index finds that row by its name and the condition on
    // the namespace has to drop it.
    QTest::newRow("entity, name not in the namespace") << "t_entity" << "stock" << "Line" << QStringList{};
    QTest::newRow("enumeration in its namespace")
        << "t_enumeration" << "shop" << "Line" << QStringList{"shop::Line"};
    QTest::newRow("enumeration, unknown namespace") << "t_enumeration" << "bank" << "Order" << QStringList{};
}

void QualifiedNameReadTest::readFindsTheNameThroughItsIndex()
{
    QFETCH(QString, table);
    QFETCH(QString, nameSpace);
    QFETCH(QString, name);
    QFETCH(QStringList, found);
    const QTemporaryDir directory;
    context::ctx_project::setProject(newProject(directory.path(), QStringLiteral("shop")));
    QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    QSqlQuery statement(database);
    // A table name cannot be bound as a value, so it is put into the text; the statement is
    // prepared once and run for all four rows.
    QVERIFY(statement.prepare(QStringLiteral("INSERT INTO %1 (key, namespace, name) VALUES (?, ?, ?)").arg(table)));
    for (const auto &[storedNamespace, storedName] :
         QList<QPair<QString, QString>>{{"shop", "Order"}, {"shop", "Line"}, {"stock", "Order"}, {"", "Order"}}) {
        // The key is the full name, such as "shop::Order", or just "Order" without a namespace.
        // The three values must be bound in the order of the columns.
        statement.addBindValue(storedNamespace.isEmpty() ? storedName : storedNamespace + "::" + storedName);
        statement.addBindValue(storedNamespace);
        statement.addBindValue(storedName);
        QVERIFY2(statement.exec(), qPrintable(statement.lastError().text()));
    }

    // Holds only the part of the statement behind the table name, so the same conditions can
    // follow both the plain SELECT and its query plan.
    const kz::KzSqlQuery query = model::queryByQualifiedName(table, nameSpace, name);
    // One column of every row of the read's statement behind `head`.
    const auto texts = [&database, &query, &table](const QString &head, int column) {
        // On an error the list holds the error text, so that the failing comparison prints the
        // reason.
        QSqlQuery statement(database);
        QStringList values;
        if (!statement.prepare(head.arg(table) + query.query()))
            return QStringList{statement.lastError().text()};
        // Fills in the placeholders, which is possible only after prepare() and has to happen
        // before exec().
        query.resolve(statement);
        if (!statement.exec())
            return QStringList{statement.lastError().text()};
        while (statement.next())
            values << statement.value(column).toString();
        return values;
    };
    // Column 3 of SQLite's query plan is its description. For t_entity the text must be "SEARCH
    // t_entity USING INDEX idx_t_entity_name (name=?)"; a plan that used the namespace index or
    // scanned the table would read differently.
    QCOMPARE(texts(QStringLiteral("EXPLAIN QUERY PLAN SELECT key FROM %1 "), 3),
             QStringList{QStringLiteral("SEARCH %1 USING INDEX idx_%1_name (name=?)").arg(table)});
    QCOMPARE(texts(QStringLiteral("SELECT key FROM %1 "), 0), found);
}

TVL_TEST_CLASS(QualifiedNameReadTest);

#include "qualified_name_read_test.moc"
