#include "ddl_test_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/model_helper.h"
#include "support/end_of_class.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

namespace ddl_test {

model::entity_ptr entity(long id, const QString &name, const QString &table)
{
    auto made = std::make_shared<model::entity>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->setTableName(table);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    return made;
}

model::property_ptr property(const model::entity_ptr &owner, long id, const QString &name,
                             const QString &cppType, const QString &column, bool primaryKey)
{
    auto made = std::make_shared<model::property>(id, primaryKey);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->setColumnName(column);
    made->getType()->setPrimitiveType(cppType);
    made->setEntity(owner);
    const model::list_of_property_ptr list = owner->getListOfPropertyHelper(true);
    list->insert(id != 0 ? id : -(list->count() + 1), made);
    if (primaryKey)
        owner->setPropertyId(made);
    return made;
}

model::property_ptr relation(const model::entity_ptr &owner, long id, const QString &name,
                             const model::entity_ptr &target, model::relationship::type_relation kind,
                             long relationId)
{
    const model::property_ptr made = property(owner, id, name, QStringLiteral("long"));
    made->getType()->setEntity(target);
    made->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    auto link = std::make_shared<model::relationship>(relationId);
    link->setType(kind);
    link->setProperty(made);
    made->setRelation(link);
    return made;
}

model::project_ptr memoryProject(const QList<model::entity_ptr> &entities)
{
    auto made = std::make_shared<model::project>(1);
    tvltest::terminateAtEndOfClass(made);
    made->setName(QStringLiteral("shop"));
    auto all = std::make_shared<model::list_of_entity>();
    for (const model::entity_ptr &item : entities) {
        item->setProject(made);
        all->insert(item->getId(), item);
    }
    made->setListOfAllEntities(all);
    context::ctx_project::setProject(made);
    return made;
}

test_builder::test_builder(plugin::ddl_export *plugin) : ddl_export_builder_default(plugin)
{
    m_lstTypeMapping = getDefaultListTypeMapping();
}

QStringList test_builder::extraTableNames() const
{
    QStringList names;
    for (const auto &pair : m_lstExtraTable)
        names << pair.first;
    return names;
}

QList<long> test_builder::indexIds() const
{
    QList<long> ids;
    for (const auto &pair : m_lstIndex)
        ids << pair.first;
    return ids;
}

namespace {

// A connection of its own to the SQLite file, closed with the object.
class ddl_sqlite_connection
{
public:
    explicit ddl_sqlite_connection(const QString &database)
        : m_name(QStringLiteral("ddl_sqlite_") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        connection.setDatabaseName(database);
        connection.open();
    }
    ~ddl_sqlite_connection()
    {
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name); }
    // The first column of every row of the statement.
    QStringList column(const QString &sql) const
    {
        QSqlQuery query(database());
        QStringList values;
        query.exec(sql);
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

private:
    QString m_name;
};

} // namespace

QStringList runOnSqlite(const QString &database, const QString &script)
{
    const ddl_sqlite_connection connection(database);
    QStringList failures;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        QSqlQuery query(connection.database());
        if (!query.exec(line))
            failures << line + QStringLiteral(" : ") + query.lastError().text();
    }
    return failures;
}

QStringList sqliteCatalog(const QString &database)
{
    const ddl_sqlite_connection connection(database);
    QStringList catalog;
    const QStringList tables = connection.column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    for (const QString &table : tables) {
        const QString quoted = QLatin1Char('"') + QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        QSqlQuery columns(connection.database());
        columns.exec(QStringLiteral("PRAGMA table_info(") + quoted + QLatin1Char(')'));
        QStringList described;
        while (columns.next())
            described << columns.value(1).toString() + QLatin1Char(' ') + columns.value(2).toString()
                             + (columns.value(3).toInt() ? QStringLiteral(" NOT NULL") : QString())
                             + (columns.value(5).toInt() ? QStringLiteral(" KEY ") + columns.value(5).toString()
                                                         : QString());
        described.sort();
        catalog << table + QStringLiteral(" (") + described.join(QStringLiteral(", ")) + QLatin1Char(')');
        QSqlQuery indexes(connection.database());
        indexes.exec(QStringLiteral("PRAGMA index_list(") + quoted + QLatin1Char(')'));
        QStringList indexed;
        while (indexes.next()) {
            const QString index = indexes.value(1).toString();
            const QStringList names = connection.column(QStringLiteral("SELECT name FROM pragma_index_info('")
                                                        + QString(index).replace(QLatin1Char('\''), QStringLiteral("''"))
                                                        + QStringLiteral("') ORDER BY seqno"));
            indexed << table + QStringLiteral(" index (") + names.join(QStringLiteral(", ")) + QLatin1Char(')')
                           + (indexes.value(2).toInt() ? QStringLiteral(" unique") : QString());
        }
        indexed.sort();
        catalog << indexed;
    }
    return catalog;
}

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList fileNames(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace ddl_test
