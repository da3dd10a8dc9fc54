#pragma once

// One persistent class of the user's application, stored in "t_entity": its
// C++ name and namespace, its table, its properties and primary-key
// property, an optional base entity, its functions, the trigger flags that
// the exporters turn into hooks, and its project.

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/mapping/registration/kz_class.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QSet>
#include <QSqlError>
#include <QString>

#include <memory>

class QDataStream;
class QSqlDatabase;

namespace model {

typedef kz::KzCollection<long, relationship_ptr> list_of_relationship;
typedef std::shared_ptr<list_of_relationship> list_of_relationship_ptr;

class entity : public persistable, public std::enable_shared_from_this<entity>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(entity)

public:
    entity();
    explicit entity(long id);
    ~entity() override;

    QString getNamespace() const { return m_namespace; }
    // A null text is kept as the empty text, so that an entity without
    // namespace is stored and looked up by the empty text, never by NULL.
    void setNamespace(const QString &value);
    QString getName() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString getTableName() const { return m_tableName; }
    void setTableName(const QString &value) { m_tableName = value; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &value) { m_description = value; }
    long getVersion() const { return m_version; }
    void setVersion(long value) { m_version = value; }
    long getProjectVersion() const { return m_projectVersion; }
    void setProjectVersion(long value) { m_projectVersion = value; }
    entity_ptr getParent() const { return m_parent; }
    void setParent(const entity_ptr &value) { m_parent = value; }
    bool isReadOnly() const { return m_readOnly; }
    void setIsReadOnly(bool value) { m_readOnly = value; }
    bool isAbstract() const { return m_abstract; }
    void setIsAbstract(bool value) { m_abstract = value; }
    QString getSoftDeleteColumn() const { return m_softDeleteColumn; }
    void setSoftDeleteColumn(const QString &value) { m_softDeleteColumn = value; }
    QString getValidatorMethod() const { return m_validatorMethod; }
    void setValidatorMethod(const QString &value) { m_validatorMethod = value; }
    void setPropertyId(const property_ptr &value) { m_propertyId = value; }
    void setListOfProperty(const list_of_property_ptr &value) { m_properties = value; }
    list_of_function_ptr getListOfFunction() const { return m_functions; }
    void setListOfFunction(const list_of_function_ptr &value) { m_functions = value; }
    list_of_function_ptr getListOfFunctionStatic() const { return m_functionsStatic; }
    void setListOfFunctionStatic(const list_of_function_ptr &value) { m_functionsStatic = value; }
    // History records of the entity; held in memory only, never stored.
    list_of_entity_historic_ptr getListOfHistoric() const { return m_historic; }
    void setListOfHistoric(const list_of_entity_historic_ptr &value) { m_historic = value; }
    project_ptr getProject() const { return m_project; }
    void setProject(const project_ptr &value) { m_project = value; }

    bool isTriggerBeforeFetch() const { return m_triggerBeforeFetch; }
    void setTriggerBeforeFetch(bool value) { m_triggerBeforeFetch = value; }
    bool isTriggerAfterFetch() const { return m_triggerAfterFetch; }
    void setTriggerAfterFetch(bool value) { m_triggerAfterFetch = value; }
    bool isTriggerBeforeInsert() const { return m_triggerBeforeInsert; }
    void setTriggerBeforeInsert(bool value) { m_triggerBeforeInsert = value; }
    bool isTriggerAfterInsert() const { return m_triggerAfterInsert; }
    void setTriggerAfterInsert(bool value) { m_triggerAfterInsert = value; }
    bool isTriggerBeforeUpdate() const { return m_triggerBeforeUpdate; }
    void setTriggerBeforeUpdate(bool value) { m_triggerBeforeUpdate = value; }
    bool isTriggerAfterUpdate() const { return m_triggerAfterUpdate; }
    void setTriggerAfterUpdate(bool value) { m_triggerAfterUpdate = value; }
    bool isTriggerBeforeDelete() const { return m_triggerBeforeDelete; }
    void setTriggerBeforeDelete(bool value) { m_triggerBeforeDelete = value; }
    bool isTriggerAfterDelete() const { return m_triggerAfterDelete; }
    void setTriggerAfterDelete(bool value) { m_triggerAfterDelete = value; }
    bool hasTriggers() const;

    // Namespace + "::" + name, or the name alone without namespace.
    QString getKey() const;
    // The fields, the project and the properties; not the base entity, the
    // functions or the trigger flags.
    bool operator==(const entity &other) const;

    // The own primary-key property; with `inherit`, the nearest base
    // entity's when the entity has none of its own.
    property_ptr getPropertyId(bool inherit) const;
    // Whether `candidate` may become this entity's base: false for the
    // entity itself, for one of its descendants and for a candidate whose
    // bases run in a cycle.
    bool canInheritFrom(const entity_ptr &candidate) const;

    // The own properties (`withBase`: then the bases' properties without
    // relationship), relationship properties kept with `withRelationships`,
    // in display order with `sorted`; may be null.
    list_of_property_ptr getListOfProperty(bool withBase, bool withRelationships,
                                           bool sorted) const;
    // The properties that give the entity's table its columns, as the
    // mapping layer writes a derived class's table (every base member in
    // it): getListOfProperty(true, true, false) with, behind the bases'
    // plain properties, their many-to-one relationship properties, whose
    // foreign-key columns each derived table carries too; may be null.
    list_of_property_ptr getListOfTableProperty() const;
    // The own collection itself (`all`, or when it is null or empty), else
    // a new collection of the own properties without relationship.
    list_of_property_ptr getListOfPropertyHelper(bool all) const;
    // The primary key first, then the plain properties, then the
    // relationship properties, each group in the given order and each
    // property under the key it has in the given list.
    list_of_property_ptr getListOfPropertySorted(const list_of_property &properties) const;
    // Orders the own collection by order level.
    void sortListOfProperties();
    // Links each own property's relationship, as a read leaves it, back to
    // the property that carries it.
    void linkReadRelationships();
    // The relationships carried by the own properties, keyed by their id
    // (the complement of the position for unsaved ones); never null.
    list_of_relationship_ptr getListOfRelation() const;
    // The stored entities whose base is this one (only "id" and "parent_id"
    // with `onlyIds`); null for an unsaved entity or on a database error.
    list_of_entity_ptr getListOfChild(bool onlyIds) const;

    void terminate() override;
    void kzIsValid(kz::KzInvalidValueX &invalid) override;
    // The failures that validating the whole entity finds once `added` was
    // appended to its own properties, for an entity that was valid without
    // it and is unchanged otherwise: what the added property breaks, without
    // checking again what it cannot change.
    void validateAddedProperty(const property_ptr &added, kz::KzInvalidValueX &invalid) const;
    void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *dao) override;
    void kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *dao) override;
    void kzOnAfterFetch(kz::dao::detail::JzDao_Helper *dao) override;

    // Re-reads the row with the primary-key property and every property;
    // with `onlyIfModified`, only when the row changed since the last read.
    [[nodiscard]] virtual QSqlError kzFetchById(bool onlyIfModified, QSqlDatabase *database);
    // The same re-read; when `copyRequest` waits for this entity's id, a
    // complete read also serves it a copy built from the same rows.
    [[nodiscard]] QSqlError kzFetchById(bool onlyIfModified, QSqlDatabase *database, entity_copy_request *copyRequest);
    // Saves the entity with its properties and deletes the given ones, in
    // one session.
    [[nodiscard]] virtual QSqlError kzSave(list_of_property_ptr propertiesToDelete, QSqlDatabase *database);
    // Stores a copy of the saved entity under the next free "_copy_N" name.
    [[nodiscard]] virtual QSqlError kzClone(entity_ptr &clone, QSqlDatabase *database);
    // Deletes the saved entity with every row of it in the file (its stored
    // properties, their types and relationships, its box, group memberships
    // and history, whether read into memory or not), the properties of other
    // entities typed with it, and detaches its derived entities, in one
    // session; `changed` receives the project's entities that the cascades
    // modified.
    [[nodiscard]] virtual QSqlError kzDeleteById(QSqlDatabase *database, list_of_entity &changed);

    // The two cascades of the delete, each adding the entities it changed:
    // the properties of other entities typed with this one are deleted; the
    // derived entities lose their base and get a primary key of their own
    // when they relied on the base's (put back in memory when a step fails).
    [[nodiscard]] QSqlError kzDeleteAsTarget(QSqlDatabase *database, list_of_entity &changed);
    [[nodiscard]] QSqlError kzDeleteAsParent(QSqlDatabase *database, list_of_entity &changed);

private:
    // The walks along the bases; `path` holds the ids met on the way.
    property_ptr findPropertyId(bool inherit, QSet<long> path) const;
    // `baseManyToOne` keeps the many-to-one relationship properties of
    // the bases.
    list_of_property_ptr collectProperties(bool withBase, bool withRelationships, bool sorted,
                                           bool baseManyToOne, QSet<long> path) const;
    // The own properties without relationship, and with `manyToOne` those
    // that carry a many-to-one relationship too.
    list_of_property_ptr ownProperties(bool withRelationships, bool manyToOne) const;
    void raiseVersion(bool onUpdate);
    // Whether `item` is the primary-key property `key`: the same object, or
    // a stored one with its id (unsaved properties all carry id 0).
    static bool isKeyProperty(const property_ptr &item, const property_ptr &key);

    QString m_key;
    QString m_namespace;
    QString m_name;
    QString m_tableName;
    QString m_description;
    long m_version = 0;
    long m_projectVersion = 0;
    entity_ptr m_parent;
    bool m_readOnly = false;
    bool m_abstract = false;
    QString m_softDeleteColumn;
    QString m_validatorMethod;
    property_ptr m_propertyId;
    list_of_property_ptr m_properties;
    list_of_function_ptr m_functions;
    list_of_function_ptr m_functionsStatic;
    list_of_entity_historic_ptr m_historic;
    project_ptr m_project;
    bool m_triggerBeforeFetch = false;
    bool m_triggerAfterFetch = false;
    bool m_triggerBeforeInsert = false;
    bool m_triggerAfterInsert = false;
    bool m_triggerBeforeUpdate = false;
    bool m_triggerAfterUpdate = false;
    bool m_triggerBeforeDelete = false;
    bool m_triggerAfterDelete = false;

    friend void kz::register_class<kz::KzClass<model::entity>>(
        kz::KzClass<model::entity> &descriptor);
};

QDataStream &operator<<(QDataStream &stream, const entity &object);
QDataStream &operator>>(QDataStream &stream, entity &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::entity, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::entity)
