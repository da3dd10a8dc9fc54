#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/project/property_type.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/qualified_name.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kz {
class KzInvalidValueX;
}

namespace model {
class property_rows;
}

namespace tools {
class entity_row_writer;
class model_helper;
}

namespace plugin {

// Turns the tables of an imported schema into entities, properties and
// relationships of the open project, as one undoable step. Owned by an import
// plug-in, which forwards every signal under the same name to its host.
class generic_importer : public QObject
{
    Q_OBJECT

    friend class tools::model_helper;

public:
    typedef kz::KzCollection<QString, QString> type_mapping;
    typedef std::shared_ptr<model::list_of_app_table> tables_ptr;
    // One end of a one-to-one relationship: entity key and column text.
    typedef QPair<QString, QString> one_to_one_end;
    typedef QPair<one_to_one_end, one_to_one_end> one_to_one_pair;

    generic_importer();

    void setNamespace(const QString &name) { m_sNamespace = name; }
    void setProcessName(const QString &name);
    void setDeleteNamespace(bool deleteNamespace) { m_bDeleteNamespace = deleteNamespace; }
    void setImportComment(bool importComment) { m_bImportComment = importComment; }
    void setImportDefaultValue(bool importDefaultValue) { m_bImportDefaultValue = importDefaultValue; }
    void setBoostOptionalForNullValue(bool optional) { m_bBoostOptionalForNullValue = optional; }
    void setDecoration(model::property_type::enum_decoration decoration) { m_eDecoration = decoration; }
    void setCollection(model::property_type::enum_collection collection) { m_eCollection = collection; }
    void setListOfTables(tables_ptr tables) { m_pListOfTables = tables; }
    void setListOfTypeMapping(const type_mapping &mapping);

    int getImportCount() const { return m_iImportCount; }
    // What the last import left out on purpose (a foreign key to a table it
    // does not hold), one text each; the import itself succeeded.
    QStringList getWarnings() const { return m_lstWarnings; }

    void emitOnMessage(const QString &text, int type, int timeout);
    void emitOnLoading(int current, int total);
    void emitOnDeleteListOfEntitiesByNamespace(const QString &name, bool recursive);

    QString cvtFromCommentToDesc(const QString &comment) const;

    static QString getPropertyType(model::app_column_ptr column, const type_mapping &mapping);
    static QString getPropertyType(model::list_of_app_column_ptr columns, const type_mapping &mapping);
    static QString getPropertyType(model::app_foreign_key_ptr foreignKey, const type_mapping &mapping);
    // The C++ value of the SQL default for a member of that type: a string
    // literal as the text it means (the C++ export writes it as a string),
    // numbers and booleans as literals, NULL as no value; empty with `leftOut` set for anything else (an expression such
    // as now(), a text for a number).
    static QString cppDefaultValue(const QString &sqlDefault, const QString &cppType, bool &leftOut);
    // The SQL type that the DDL keeps for a source column whose exactness
    // or length the dialects' default types lose: NUMERIC(p,s) for an exact
    // number, CHAR(n) and VARCHAR(n) for text of a length, VARCHAR(n) that
    // holds every value of an ENUM or SET (`note` then says that its list
    // is not kept); empty for any other. `cppType`, the reader's type,
    // becomes one that holds an exact number's value (qint64 for integers
    // up to 18 digits, double up to 15 digits, else QString).
    static QString keptSqlType(const model::app_column &column, QString &cppType, QString &note);
    // One message per key column whose default is a value (not an
    // expression): the key takes no default.
    static QStringList keyDefaultNotes(const model::list_of_app_column &keyColumns, const QString &tableName);
    static void sortForeignKeyBasedOnEntityTarget(model::app_foreign_key_ptr foreignKey,
                                                  model::entity_ptr entity);

    kz_bool import();
    kz_bool importTable(model::app_table_ptr table);
    kz_bool importTableWithRelationship(model::app_table_ptr table);

Q_SIGNALS:
    void onMessage(const QString &text, int type, int timeout);
    void onLoading(int current, int total);
    void onInsertEntity(std::shared_ptr<model::entity> entity);
    void onUpdateEntity(std::shared_ptr<model::entity> entity);
    void onDeleteEntity(std::shared_ptr<model::entity> entity);
    void onSelectEntity(std::shared_ptr<model::entity> entity);
    void onDeleteListOfEntitiesByNamespace(const QString &name, bool recursive);
    void onInsertProperty(std::shared_ptr<model::property> property);
    void onUpdateProperty(std::shared_ptr<model::property> property);
    void onDeleteProperty(std::shared_ptr<model::property> property);
    void onSelectProperty(std::shared_ptr<model::property> property);
    void onInsertEnumeration(std::shared_ptr<model::enumeration> enumeration);
    void onUpdateEnumeration(std::shared_ptr<model::enumeration> enumeration);
    void onDeleteEnumeration(std::shared_ptr<model::enumeration> enumeration);
    void onSelectEnumeration(std::shared_ptr<model::enumeration> enumeration);
    void onInsertComment(std::shared_ptr<model::comment> comment);
    void onUpdateComment(std::shared_ptr<model::comment> comment);
    void onDeleteComment(std::shared_ptr<model::comment> comment);
    void onSelectComment(std::shared_ptr<model::comment> comment);

private:
    // A table name as an entity name: no brackets or double quotes, "." as "_".
    static QString cleanTableName(const QString &name);
    // A name as a C++ identifier: every character outside [A-Za-z0-9_] as
    // "_", a leading digit after a "_", a C++ keyword or Qt macro name
    // followed by a "_".
    static QString cppName(const QString &name);
    // A name for a class or namespace: as `cppName`, and a name that the
    // generated code's headers already use also followed by a "_".
    static QString cppScopeName(const QString &name);
    // The entity name made from a table name.
    static QString entityName(const QString &tableName);
    // The namespace of an entity made from a table of this schema, imported
    // under that root namespace.
    static QString entityNamespace(const QString &schema, const QString &root);
    // "Prefix '<key>' <reason> :" then one "\n- " line per failure.
    static QString invalidEntityMessage(const QString &prefix, const QString &key,
                                        const QString &reason,
                                        const kz::KzInvalidValueX &failures);
    // The plain property of an imported column, named `name` (its SQL name
    // kept as column name when it differs), typed, described and defaulted
    // as the import's options say; not yet in a list. A default that is no
    // value of the type is left out, with a line in `notes`.
    model::property_ptr columnProperty(const model::app_column_ptr &column, const model::entity_ptr &owner,
                                       const QString &name, QStringList &notes) const;
    // The process-name meta data on something the import creates.
    void markAsImported(model::persistable &object) const;
    // The project's enumeration saved under that key, else null.
    model::enumeration_ptr findEnumeration(const QString &key) const;
    // Indexes the project's entities by name and namespace, as the project
    // file holds them after the table pass: the relationship pass finds its
    // entities there, without a query per lookup.
    void indexProjectEntities();
    // Indexes the qualified names of the project's stored entities and
    // enumerations, which the run's checks answer from (with the entities
    // the run saves), instead of reading the project file per entity.
    void indexStoredNames();
    // Whether a stored enumeration, or a stored entity other than the one of
    // that id, carries the namespace (as stored) and name.
    bool isNameTaken(const QString &nameSpace, const QString &name, long id) const;
    // The stored entity of that name and namespace (the first one saved when
    // there are several), else null.
    model::entity_ptr findProjectEntity(const QString &name, const QString &nameSpace) const;
    // The number of relationships the entity carries in the project file:
    // kept for the entities this run saved, read once for any other.
    [[nodiscard]] QSqlError countRelations(const model::entity_ptr &entity, long &count);
    // Whether a stored property of the entity has the name, and how many of
    // its properties carry a relationship; known for the entities this run
    // saved, empty for any other.
    std::optional<bool> isPropertyNameTaken(long entityId, const QString &name) const;
    std::optional<long> knownRelationCount(long entityId) const;
    // Notes a property stored on an entity this run saved, or one deleted.
    void noteStoredProperty(long entityId, const QString &name);
    void forgetStoredProperty(long entityId, const QString &name);
    // Emits the signal now, or keeps it for later while announcements are held.
    void announce(std::function<void()> signal);
    // Drops what one run knows of the project's entities.
    void endRun();
    // Takes the entities a run added out of the project and terminates
    // them, once its transaction was rolled back, then ends the run. A host
    // told of them keeps copies of its own: the window reads each announced
    // entity again from the file, and a plug-in run from the menu reloads
    // the project when it ends.
    void forgetRun();

    model::project_ptr m_pProject;
    tables_ptr m_pListOfTables;
    tables_ptr m_pListOfRelationshipTables;
    QString m_sNamespace;
    bool m_bDeleteNamespace = false;
    int m_iImportCount = 0;
    QString m_sProcessName;
    // The meta data that marks an object as imported by the process: one
    // pair, which each new object shares until it changes its own.
    kz::KzCollection<QString, QVariant> m_importedMark;
    bool m_bImportComment = true;
    bool m_bImportDefaultValue = true;
    model::property_type::enum_decoration m_eDecoration = model::property_type::decoration_std_shared_ptr;
    model::property_type::enum_collection m_eCollection = model::property_type::collection_kz_collection;
    bool m_bBoostOptionalForNullValue = false;
    type_mapping m_lstTypeMapping;
    QHash<QString, model::enumeration_ptr> m_hEnumerationIndex;
    QSet<one_to_one_pair> m_setOneToOnePairs;
    // Of one run: the project's entities by (name, namespace), the number of
    // relationships of the entities whose count is known, by id, and the ids
    // of the entities the run added to the project.
    QHash<QPair<QString, QString>, model::entity_ptr> m_hEntityIndex;
    QHash<long, long> m_hRelationCount;
    // Of one run: the names of the stored properties of the entities the run
    // saved, by id.
    QHash<long, QSet<QString>> m_hStoredPropertyNames;
    // Of one run: the ids of the stored entities, and the stored
    // enumerations, by (namespace as stored, name).
    model::qualified_name_index m_storedNames;
    QList<long> m_lstAddedEntityIds;
    // Of one relationship pass: the ids of the entities on which it refused a
    // relationship as not valid; they are validated whole from then on.
    QSet<long> m_setRefusedEntityIds;
    // Whether the table pass of the run failed to write an entity.
    bool m_bWriteFailed = false;
    // Of one run: what it left out on purpose, told as warnings at its end.
    QStringList m_lstWarnings;
    // While set, the table pass writes its entities' rows through it.
    tools::entity_row_writer *m_pRowWriter = nullptr;
    // While set, the relationship pass writes its properties' rows through it.
    model::property_rows *m_pPropertyRows = nullptr;
    // While set, the signals of a run wait here, in order: those of the
    // table pass until it ends, those of the relationship pass until the
    // run's transaction is committed.
    std::vector<std::function<void()>> *m_pHeldSignals = nullptr;
};

} // namespace plugin
