/*
 * Brings an older project file up to the program's version, one step at a time. updateDatabase
 * lists the steps with the version each starts from and hands them to runUpgradeChain; a step with
 * work calls one method, which changes the current database and returns its errors as text, empty
 * on success. Columns and tables to be added are looked for first, so that such a step can run
 * again after a chain that failed halfway.
 */
#include "core/context/ctx_project.h"

#include "core/context/database_schema.h"
#include "core/context/upgrade_chain.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/property.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_query.h"

namespace context {

namespace {

QString errorText(const QSqlError &error)
{
    return error.isValid() ? QStringLiteral("\n") + error.text() : QString();
}

} // namespace

void ctx_project::updateDatabase(long storedVersion)
{
    // Binds a member function to this object, so that the list can hold it as a plain callable.
    const auto step = [this](QString (ctx_project::*work)()) {
        return [this, work]() { return (this->*work)(); };
    };
    // The key spells the version in hex digits: 0x10105 is 1.1.5, and from 1.1.7 on three more
    // digits follow, so 0x10109002 is 1.1.9.002. The longer keys are larger than all the short
    // ones, which keeps the list ascending. A nullptr marks a step without database work.
    const QList<upgrade_step> steps{
        {0x10101, QStringLiteral("from 1.1.1 to 1.1.2"), step(&ctx_project::updateDatabase_From_1_1_1_To_1_1_2)},
        {0x10102, QStringLiteral("from 1.1.2 to 1.1.3"), nullptr},
        {0x10103, QStringLiteral("from 1.1.3 to 1.1.4"), nullptr},
        {0x10104, QStringLiteral("from 1.1.4 to 1.1.5"), step(&ctx_project::updateDatabase_From_1_1_4_To_1_1_5)},
        {0x10105, QStringLiteral("from 1.1.5 to 1.1.6"), step(&ctx_project::updateDatabase_From_1_1_5_To_1_1_6)},
        {0x10106, QStringLiteral("from 1.1.6 to 1.1.7"), step(&ctx_project::updateDatabase_From_1_1_6_To_1_1_7)},
        {0x10107001, QStringLiteral("from 1.1.7 to 1.1.8"), nullptr},
        {0x10108001, QStringLiteral("from 1.1.8 to 1.1.9"), nullptr},
        {0x10109001, QStringLiteral("from 1.1.9.001 to 1.1.9.002"),
         step(&ctx_project::updateDatabase_From_1_1_9_001_To_1_1_9_002)},
        {0x10109002, QStringLiteral("from 1.1.9 to 1.2.1"), nullptr},
        {0x10201001, QStringLiteral("from from 1.2.1.001 to 1.2.1.002"),
         step(&ctx_project::updateDatabase_From_1_2_1_001_To_1_2_1_002)},
        {0x10201002, QStringLiteral("from 1.2.1 to 1.2.2"), nullptr},
        {0x10202001, QStringLiteral("from 1.2.2 to 1.2.3"), nullptr},
        {0x10203001, QStringLiteral("from 1.2.3 to 1.2.4"), nullptr},
        {0x10204001, QStringLiteral("from 1.2.4 to 1.2.5"), nullptr},
        {0x10205001, QStringLiteral("from 1.2.5.001 to 1.2.5.002"),
         step(&ctx_project::updateDatabase_From_1_2_5_001_To_1_2_5_002)},
        {0x10205002, QStringLiteral("from 1.2.5 to 1.2.6"), nullptr},
        {0x10206001, QStringLiteral("from 1.2.6 to 1.2.7"), nullptr},
    };
    runUpgradeChain(steps, storedVersion, logPrefix());
}

QString ctx_project::updateDatabase_From_1_1_1_To_1_1_2()
{
    return schema::createCommentTables();
}

QString ctx_project::updateDatabase_From_1_1_4_To_1_1_5()
{
    return schema::addColumn(QStringLiteral("t_project_params"), QStringLiteral("lst_plugin_script"),
                             QStringLiteral("TEXT"));
}

// Numbers every property of the file in one sequence, in the order the read
// returns them. Only the ids are read, so that columns added by later steps
// are not needed yet.
QString ctx_project::updateDatabase_From_1_1_5_To_1_1_6()
{
    const QString table = QStringLiteral("t_property");
    // A failure here is only collected, since the numbering does not use is_unique. Without
    // order_level the updates below could not work, so that error ends the step.
    QString errors = schema::addColumn(table, QStringLiteral("is_unique"), QStringLiteral("SMALLINT"));
    const QString orderLevel = schema::addColumn(table, QStringLiteral("order_level"), QStringLiteral("INTEGER"));
    if (!orderLevel.isEmpty())
        return errors + orderLevel;

    kz::KzCollection<long, std::shared_ptr<model::property>> properties;
    const QSqlError read = kz::dao::fetch_all(properties, nullptr, QList<QString>{QStringLiteral("id")});
    if (read.isValid())
        return errors + errorText(read);

    long position = 0;
    for (const auto &pair : properties) {
        // An empty entry still takes its number: with the second of three empty, the others get 0
        // and 2. The updates run one by one, so a failed one adds its error and the rest still
        // follow.
        if (pair.second) {
            kz::KzSqlQuery update(
                QStringLiteral("UPDATE t_property SET order_level = :order_level WHERE id = :id"));
            // QVariant has no constructor for long, so the cast picks the 64-bit integer one.
            update.bind(QStringLiteral(":order_level"), QVariant(static_cast<qlonglong>(position)));
            update.bind(QStringLiteral(":id"), QVariant(static_cast<qlonglong>(pair.second->getId())));
            errors += errorText(kz::dao::call_query(update));
        }
        ++position;
    }
    return errors;
}

QString ctx_project::updateDatabase_From_1_1_6_To_1_1_7()
{
    return schema::createColorAndNamespaceTables();
}

QString ctx_project::updateDatabase_From_1_1_9_001_To_1_1_9_002()
{
    // Each addColumn call runs even when another fails, and a column that is there already is
    // passed over, so a second run adds just the missing ones.
    const QString table = QStringLiteral("t_project_historic");
    return schema::addColumn(table, QStringLiteral("serialized_xml"), QStringLiteral("BLOB"))
           + schema::addColumn(table, QStringLiteral("serialized_json"), QStringLiteral("BLOB"))
           + schema::addColumn(table, QStringLiteral("tvl_version"), QStringLiteral("INTEGER"))
           + schema::addColumn(table, QStringLiteral("tvl_version_str"), QStringLiteral("TEXT"));
}

QString ctx_project::updateDatabase_From_1_2_1_001_To_1_2_1_002()
{
    // The rows of t_app_table and t_app_column are dropped with their tables and do not survive
    // this step.
    return schema::rebuildImportedSchemaTables();
}

QString ctx_project::updateDatabase_From_1_2_5_001_To_1_2_5_002()
{
    return schema::migrateProjectMetaData();
}

} // namespace context
