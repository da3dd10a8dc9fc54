/*
 * Maps the project to its row, its child lists and its parameters, finds live elements by id and
 * takes the model apart when the project is let go. The lists start out null and are filled from
 * outside or by a fetch, so the lookups and the teardown both accept a missing list. The fetch
 * itself is handed on to model_helper.
 */
#include "core/model/project/project.h"
#include "core/model/support/model_json_lists.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/group.h"
#include "core/model/project/project_params.h"
#include "core/tools/model_helper.h"

#include <QDir>

template <>
void kz::register_class(kz::KzClass<model::project> &descriptor)
{
    using model::project;
    descriptor.setName(QStringLiteral("t_project"));
    kz::KzDataMemberX<project> *members = descriptor.dataMemberX();
    members->add(&project::m_name, QStringLiteral("name"));
    members->add(&project::m_description, QStringLiteral("description"));
    members->add(&project::m_location, QStringLiteral("location"));
    members->add(&project::m_guid, QStringLiteral("project_guid"));
    members->add(&project::m_version, QStringLiteral("version"));
    // Serialized with the project, never stored in its row.
    if (kz::JzDataMember *comments = members->add(&project::m_listOfComments,
                                              QStringLiteral("list_comments"), 0, true, false))
        comments->setSqlType(QString());
    // The four lists hang on a project_id column on the side of their elements, so the project's
    // row holds nothing of them. The parameters below are the reverse case: their key,
    // project_parameters, stands in the project's own row.
    members->relationOneToMany(&project::m_listOfAllEntities, QStringLiteral("list_all_entities"),
                               QStringLiteral("project_id"));
    members->relationOneToMany(&project::m_listOfNamespaces, QStringLiteral("list_namespaces"),
                               QStringLiteral("project_id"));
    members->relationOneToMany(&project::m_listOfGroups, QStringLiteral("list_groups"),
                               QStringLiteral("project_id"));
    members->relationOneToMany(&project::m_listOfEnumerations, QStringLiteral("list_enumerations"),
                               QStringLiteral("project_id"));
    members->relationManyToOne(&project::m_params, QStringLiteral("project_parameters"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, project)

namespace model {

KZ_PERSISTABLE_CPP(project)

project::project() : m_params(std::make_shared<project_params>()) {}

// Like the default constructor, this one makes fresh parameters, so getParams() is not null until
// terminate() or setParams() changes that.
project::project(long id) : persistable(id), m_params(std::make_shared<project_params>()) {}

project::~project() = default;

QString project::getKey() const
{
    // With location "/home/demo" and name "shop" this gives "/home/demo/shop.tvl". An empty
    // location stands for the current directory, as QDir treats it.
    return QDir(m_location).absoluteFilePath(m_name + QStringLiteral(".tvl"));
}

bool project::operator==(const project &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_name == other.m_name
           && m_description == other.m_description && m_location == other.m_location
           && m_guid == other.m_guid && m_version == other.m_version;
}

namespace {

template <class T>
std::shared_ptr<T> findById(const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &list,
                            long id)
{
    // The id 0 is turned away before the lookup, so an element filed under key 0 is not found this
    // way.
    if (id == 0 || !list || !list->contains(id))
        return nullptr;
    return list->getByKey(id);
}

// Terminates every element, each held by an extra reference meanwhile.
template <class T>
void terminateAll(const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &list)
{
    if (!list)
        return;
    // The count is asked again on each round, so the position stays within the list even if a
    // terminate() shortens it.
    for (long i = 0; i < list->count(); ++i) {
        const std::shared_ptr<T> element = list->getByPosition(i);
        if (element)
            element->terminate();
    }
}

} // namespace

entity_ptr project::getEntityById(long id) const
{
    return findById(m_listOfAllEntities, id);
}

enumeration_ptr project::getEnumerationById(long id) const
{
    return findById(m_listOfEnumerations, id);
}

comment_ptr project::getCommentById(long id) const
{
    return findById(m_listOfComments, id);
}

void project::terminate()
{
    // The parameters may point back at this project, so they must let go of it before they are
    // dropped. The caller needs its own reference to the project here, since the one given up
    // could otherwise be the last.
    if (m_params) {
        m_params->terminate();
        m_params.reset();
    }
    // Elements are terminated while the lists still reach them. With the lists released first,
    // elements that hold each other would stay alive with no way left to get at them.
    terminateAll(m_listOfAllEntities);
    terminateAll(m_listOfEnumerations);
    terminateAll(m_listOfComments);
    m_listOfAllEntities.reset();
    m_listOfNamespaces.reset();
    m_listOfGroups.reset();
    m_listOfEnumerations.reset();
    m_listOfComments.reset();
    persistable::terminate();
}

QSqlError project::kzFetchById(QSqlDatabase *database)
{
    return tools::model_helper::fetchByIdProject(this, database);
}

} // namespace model
