#pragma once

// Shared pieces of the DDL export tests: model objects built in memory, a
// builder whose protected state the tests set, the project file of the
// plug-in tests that the entities are saved into and read back from, and
// the script files an export writes.

#include "ddl_export.h"
#include "ddl_export_builder_default.h"

#include "plugin_project_fixture.h"
#include "core/model/support/model_fwd.h"
#include "core/model/project/relationship.h"
#include "core/tools/custom_javascript.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ddl_test {

// An entity with that id and name; the table name as given (empty: none).
model::entity_ptr entity(long id, const QString &name, const QString &table);
// A property of the C++ type, appended to the entity's list; a key property
// becomes the entity's key.
model::property_ptr property(const model::entity_ptr &owner, long id, const QString &name,
                             const QString &cppType, const QString &column = QString(),
                             bool primaryKey = false);
// A property carrying a relationship of that kind to the target, appended
// to the owner's list; the relationship gets the id given.
model::property_ptr relation(const model::entity_ptr &owner, long id, const QString &name,
                             const model::entity_ptr &target, model::relationship::type_relation kind,
                             long relationId);
// A project in memory (no file) holding the entities, made the current one.
model::project_ptr memoryProject(const QList<model::entity_ptr> &entities);

// The default dialect with its naming state and project links settable.
class test_builder : public plugin::ddl_export_builder_default
{
public:
    explicit test_builder(plugin::ddl_export *plugin = nullptr);

    void setNameDelimiter(const QString &delimiter) { m_sNameDelimiter = delimiter; }
    void setNameLengthLimit(int limit) { m_iNameLengthLimit = limit; }
    void setCurrentProject(model::project *project) { m_pCurrentProject = project; }
    void setPreviousProject(model::project *project) { m_pPreviousProject = project; }
    void setTypeMapping(const type_lst_type_mapping &mapping) { m_lstTypeMapping = mapping; }
    void setAddForeignKeyByAlter(bool byAlter) { m_bAddForeignKeyByAlter = byAlter; }
    void setScriptEngine(const std::shared_ptr<tools::custom_javascript> &engine) { m_pCustomScript = engine; }
    QStringList extraTableNames() const;
    QList<long> indexIds() const;
};

// The project file of the plug-in tests.
using project_on_disk = tvltest::project_on_disk;

// Runs each non-empty line of the script as one statement on the SQLite
// file (made when missing); the statements that failed, with their errors.
QStringList runOnSqlite(const QString &database, const QString &script);
// What the SQLite file defines, in a stable order: per table its columns
// (name, declared type, not null, key position) and the column lists of
// its indexes with their unique flag; index names take no part.
QStringList sqliteCatalog(const QString &database);
// Writes a user script file; false when it cannot be written.
bool writeScript(const QString &path, const QByteArray &text);

// The text of a file; empty when it cannot be read.
QString readText(const QString &path);
// The names of the files of the folder, sorted.
QStringList fileNames(const QString &dir);

} // namespace ddl_test
