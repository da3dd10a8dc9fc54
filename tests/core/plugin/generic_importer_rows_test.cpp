// What an import leaves in the project file, row by row: a schema of the
// kinds of tables the importer knows (plain, renamed, without key, without
// column, composite key, one-to-one, self-referencing, a schema namespace,
// a view) gives exactly the rows of the fixture "data/imported_rows.txt".
// Times of creation and modification differ per run and are left out.

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/generic_importer_fixture.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace importer_test {

namespace {

// The tables of the schema, parents after children so that the relationship
// pass meets targets saved in either order.
QList<model::app_table_ptr> rowsSchema()
{
    const model::app_table_ptr customer = makeTable(QStringLiteral("customer"), {"name", "e-mail", "2fa"});
    customer->setDescription(QStringLiteral("Who buys"));
    customer->getListOfColumns()->getByPosition(0)->setNotNull(true);
    customer->getListOfColumns()->getByPosition(0)->setDescription(QStringLiteral("Full name"));
    customer->getListOfColumns()->getByPosition(2)->setDefaultValue(QStringLiteral("0"));

    const model::app_table_ptr order = makeTable(QStringLiteral("order"), {"placed", "total"});
    const model::app_foreign_key_ptr buyer =
        addForeignKey(order, {qMakePair(QStringLiteral("customer_id"), QStringLiteral("id"))},
                      QStringLiteral("customer"));
    buyer->setConstraintName(QStringLiteral("fk_order_customer"));
    buyer->getListColumns()->getByPosition(0)->setDescription(QStringLiteral("The buyer"));
    buyer->getListColumns()->getByPosition(0)->setNotNull(true);

    const model::app_table_ptr line = makeTable(QStringLiteral("line_item"), {"qty"},
                                                {QStringLiteral("order_no"), QStringLiteral("line_no")});
    addForeignKey(line, {qMakePair(QStringLiteral("order_ref"), QStringLiteral("id"))},
                      QStringLiteral("order"));

    const model::app_table_ptr node = makeTable(QStringLiteral("node"), {"label"}, {"id"},
                                                QStringLiteral("tree"), QStringLiteral("shop"));
    addForeignKey(node, {qMakePair(QStringLiteral("parent_id"), QStringLiteral("id"))},
                      QStringLiteral("node"), QStringLiteral("tree"));

    const model::app_table_ptr passport = makeTable(QStringLiteral("passport"), {"number"});
    addKeyForeignKey(passport, QStringLiteral("customer"));

    const model::app_table_ptr log = makeTable(QStringLiteral("log"), {"text"}, {});
    const model::app_table_ptr link = makeTable(QStringLiteral("link"), {});
    addForeignKey(link, {qMakePair(QStringLiteral("node_id"), QStringLiteral("id"))},
                      QStringLiteral("node"), QStringLiteral("tree"));
    link->getListOfRelations()->getByPosition(0)->getListColumns()->getByPosition(0)->setNotNull(true);
    link->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), QStringLiteral("shop"));

    const model::app_table_ptr view = makeTable(QStringLiteral("v_customer"), {"name"}, {});
    view->setIsView(true);
    return {line, order, customer, node, passport, log, link, view};
}

// Every row of the project file's tables, in id order, one line each:
// "table|column=value|...". Columns of times are left out, and so are the
// rows the new file got before the import (its program, project and
// parameters).
QStringList projectRows()
{
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    QStringList tables = database.tables();
    tables.sort();
    QStringList rows;
    for (const QString &table : std::as_const(tables)) {
        if (table.startsWith(QLatin1String("sqlite_")) || table == QLatin1String("t_app_version")
            || table.startsWith(QLatin1String("t_project")))
            continue;
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY 1"))) {
            rows.append(table + QStringLiteral("|unreadable"));
            continue;
        }
        while (query.next()) {
            const QSqlRecord record = query.record();
            QString line = table;
            for (int column = 0; column < record.count(); ++column) {
                if (record.fieldName(column).startsWith(QLatin1String("dt_")))
                    continue;
                line += QLatin1Char('|') + record.fieldName(column) + QLatin1Char('=')
                        + (record.isNull(column) ? QStringLiteral("<null>")
                                                 : record.value(column).toString().replace(QLatin1Char('\n'),
                                                                                            QStringLiteral("\\n")));
            }
            rows.append(line);
        }
    }
    return rows;
}

} // namespace

class GenericImporterRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsMatchTheFixture();
};

TVL_TEST_CLASS(GenericImporterRowsTest);

void GenericImporterRowsTest::rowsMatchTheFixture()
{
    const open_project opened;
    plugin::generic_importer importer;
    importer.setProcessName(QStringLiteral("TVL_TEST_IMPORT"));
    const signal_log log(importer);
    const kz_bool result = runDriver(importer, tableList(rowsSchema()));
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QStringList rows = projectRows();
    QFile expected(QFINDTESTDATA("data/imported_rows.txt"));
    QVERIFY2(expected.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(expected.fileName()));
    const QStringList fixture = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (rows != fixture)
        qInfo("the rows of this run:\n%s", qPrintable(rows.join(QLatin1Char('\n'))));
    for (qsizetype i = 0; i < qMax(rows.count(), fixture.count()); ++i)
        QCOMPARE(rows.value(i), fixture.value(i));
}

} // namespace importer_test

#include "generic_importer_rows_test.moc"
