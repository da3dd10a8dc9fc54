#include "core/model/project/entity.h"
#include "core/model/support/model_json_lists.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/entity_copy_request.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/function.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/support/graph_owner.h"
#include "core/model/support/link_compare.h"
#include "core/model/support/qualified_name.h"
#include "core/tools/model_helper.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_sql_relation.h"

template <>
void kz::register_class(kz::KzClass<model::entity> &descriptor)
{
    using model::entity;
    descriptor.setName(QStringLiteral("t_entity"));
    kz::KzDataMemberX<entity> *registry = descriptor.dataMemberX();
    registry->add(&entity::m_key, QStringLiteral("key"));
    registry->add(&entity::m_name, QStringLiteral("name"));
    registry->add(&entity::m_namespace, QStringLiteral("namespace"));
    registry->add(&entity::m_tableName, QStringLiteral("table_name"));
    registry->add(&entity::m_description, QStringLiteral("description"));
    registry->add(&entity::m_version, QStringLiteral("version"));
    registry->add(&entity::m_projectVersion, QStringLiteral("project_version"));
    registry->add(&entity::m_readOnly, QStringLiteral("is_read_only"));
    registry->add(&entity::m_abstract, QStringLiteral("is_abstract"));
    registry->add(&entity::m_softDeleteColumn, QStringLiteral("soft_delete_column"));
    registry->add(&entity::m_validatorMethod, QStringLiteral("validator_method"));
    registry->add(&entity::m_triggerBeforeFetch, QStringLiteral("trigger_before_fetch"));
    registry->add(&entity::m_triggerAfterFetch, QStringLiteral("trigger_after_fetch"));
    registry->add(&entity::m_triggerBeforeInsert, QStringLiteral("trigger_before_insert"));
    registry->add(&entity::m_triggerAfterInsert, QStringLiteral("trigger_after_insert"));
    registry->add(&entity::m_triggerBeforeUpdate, QStringLiteral("trigger_before_update"));
    registry->add(&entity::m_triggerAfterUpdate, QStringLiteral("trigger_after_update"));
    registry->add(&entity::m_triggerBeforeDelete, QStringLiteral("trigger_before_delete"));
    registry->add(&entity::m_triggerAfterDelete, QStringLiteral("trigger_after_delete"));
    registry->relationManyToOne(&entity::m_propertyId, QStringLiteral("property_id"));
    registry->relationOneToMany(&entity::m_properties, QStringLiteral("list_properties"),
                                QStringLiteral("entity_id"));
    registry->relationOneToMany(&entity::m_functions, QStringLiteral("list_functions"),
                                QStringLiteral("entity_id"));
    registry->relationOneToMany(&entity::m_functionsStatic, QStringLiteral("list_functions_static"),
                                QStringLiteral("entity_id"));
    // In JSON the base entity and the project are written by their id only.
    for (kz::JzSqlRelation *link :
         {registry->relationManyToOne(&entity::m_parent, QStringLiteral("parent_id")),
          registry->relationManyToOne(&entity::m_project, QStringLiteral("project_id"))}) {
        if (link)
            link->getDataMember()->setFormat(QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID"));
    }
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, entity)

namespace model {

KZ_PERSISTABLE_CPP(entity)

entity::entity() : entity(0) {}

entity::entity(long id) : persistable(id), m_namespace(storedNamespace(QString())) {}

entity::~entity() = default;

void entity::setNamespace(const QString &value)
{
    m_namespace = storedNamespace(value);
}

bool entity::hasTriggers() const
{
    return m_triggerBeforeFetch || m_triggerAfterFetch || m_triggerBeforeInsert
           || m_triggerAfterInsert || m_triggerBeforeUpdate || m_triggerAfterUpdate
           || m_triggerBeforeDelete || m_triggerAfterDelete;
}

QString entity::getKey() const
{
    return m_namespace.isEmpty() ? m_name : m_namespace + QStringLiteral("::") + m_name;
}

namespace {

template <class T>
bool sameObject(const std::shared_ptr<T> &left, const std::shared_ptr<T> &right)
{
    if (!left || !right)
        return !left && !right;
    return *left == *right;
}

bool sameProperties(const list_of_property_ptr &left, const list_of_property_ptr &right)
{
    if (!left || !right)
        return !left && !right;
    if (left->count() != right->count())
        return false;
    for (long i = 0; i < left->count(); ++i) {
        if (left->getKeyByPosition(i) != right->getKeyByPosition(i)
            || !sameObject(left->getByPosition(i), right->getByPosition(i)))
            return false;
    }
    return true;
}

template <class T>
void terminateEach(const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &list)
{
    for (long i = 0; list && i < list->count(); ++i) {
        const std::shared_ptr<T> item = list->getByPosition(i);
        if (item)
            item->terminate();
    }
}

} // namespace

bool entity::operator==(const entity &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_key == other.m_key
           && m_namespace == other.m_namespace && m_name == other.m_name
           && m_tableName == other.m_tableName && m_description == other.m_description
           && m_version == other.m_version && m_projectVersion == other.m_projectVersion
           && m_readOnly == other.m_readOnly && m_abstract == other.m_abstract
           && m_softDeleteColumn == other.m_softDeleteColumn
           && m_validatorMethod == other.m_validatorMethod
           && sameLinkId(m_project, other.m_project)
           && sameObject(m_propertyId, other.m_propertyId)
           && sameProperties(m_properties, other.m_properties);
}

void entity::terminate()
{
    m_parent.reset();
    m_project.reset();
    if (m_propertyId) {
        m_propertyId->terminate();
        m_propertyId.reset();
    }
    terminateEach(m_properties);
    terminateEach(m_functions);
    terminateEach(m_functionsStatic);
    terminateEach(m_historic);
    m_properties.reset();
    m_functions.reset();
    m_functionsStatic.reset();
    m_historic.reset();
    persistable::terminate();
}

// Entities of this project version keep their version; the first update in
// a newer project version raises it once.
void entity::raiseVersion(bool onUpdate)
{
    if (m_bDisableTriggers || m_bDisableCheckProjectVersion)
        return;
    const project_ptr current = context::ctx_project::getProject();
    if (!current)
        return;
    if (onUpdate && m_projectVersion != current->getVersion())
        ++m_version;
    m_projectVersion = current->getVersion();
}

void entity::kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *dao)
{
    persistable::kzOnBeforeInsert(dao);
    m_namespace = storedNamespace(m_namespace);
    raiseVersion(false);
}

void entity::kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *dao)
{
    persistable::kzOnBeforeUpdate(dao);
    m_namespace = storedNamespace(m_namespace);
    raiseVersion(true);
}

void entity::kzOnAfterFetch(kz::dao::detail::JzDao_Helper *dao)
{
    persistable::kzOnAfterFetch(dao);
    if (!m_bDisableTriggers)
        sortListOfProperties();
}

QSqlError entity::kzFetchById(bool onlyIfModified, QSqlDatabase *database)
{
    return kzFetchById(onlyIfModified, database, nullptr);
}

QSqlError entity::kzFetchById(bool onlyIfModified, QSqlDatabase *database, entity_copy_request *copyRequest)
{
    if (getId() == 0)
        return QSqlError();
    if (onlyIfModified) {
        const auto stored = std::make_shared<entity>(getId());
        const QSqlError error = kz::dao::fetch_by_id(*stored, database,
                                                     {QStringLiteral("dt_modification")});
        if (error.isValid())
            return error;
        if (stored->getDateModification() <= getDateFetched())
            return QSqlError();
    }
    terminate();
    const QList<QString> relations = {QStringLiteral("property_id->*"),
                                      QStringLiteral("list_properties->*")};
    if (!copyRequest || !copyRequest->waitsFor(getId())) {
        const QSqlError error = kz::dao::fetch_by_id_with_relation(relations, *this, database);
        if (!error.isValid()) {
            sortListOfProperties();
            linkReadRelationships();
        }
        return error;
    }
    graph_owner<entity> copy(std::make_shared<entity>(getId()));
    const QSqlError error = kz::dao::fetch_by_id_with_relation(relations, *this, *copy.get(), database);
    if (error.isValid())
        return error;
    sortListOfProperties();
    linkReadRelationships();
    copy->sortListOfProperties();
    copy->linkReadRelationships();
    copyRequest->serve(copy.release());
    return error;
}

QSqlError entity::kzSave(list_of_property_ptr propertiesToDelete, QSqlDatabase *database)
{
    return tools::model_helper::saveEntity(this, &propertiesToDelete, database);
}

} // namespace model
