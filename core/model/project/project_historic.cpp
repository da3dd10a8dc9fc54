/*
 * Maps one recorded state of the project to its row and defines how records are compared and let
 * go. The live project is not registered as a member: only its id and archive text are stored, and
 * the object can be rebuilt from these.
 */
#include "core/model/project/project_historic.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"

template <>
void kz::register_class(kz::KzClass<model::project_historic> &descriptor)
{
    using model::project_historic;
    descriptor.setName(QStringLiteral("t_project_historic"));
    kz::KzDataMemberX<project_historic> *members = descriptor.dataMemberX();
    members->add(&project_historic::m_idRef, QStringLiteral("id_ref"));
    members->add(&project_historic::m_serializedProject, QStringLiteral("serialized_project"));
    members->add(&project_historic::m_projectFile, QStringLiteral("project_file"));
    members->add(&project_historic::m_comment, QStringLiteral("comment"));
    members->add(&project_historic::m_tag, QStringLiteral("tag"));
    // The trailing 1 is the number the header gives this class in KZ_DECLARE_MAPPED_CLASS; group,
    // whose members leave the argument out, is declared with 0.
    members->add(&project_historic::m_serializedXml, QStringLiteral("serialized_xml"), 1);
    members->add(&project_historic::m_serializedJson, QStringLiteral("serialized_json"), 1);
    members->add(&project_historic::m_tvlVersion, QStringLiteral("tvl_version"), 1);
    members->add(&project_historic::m_tvlVersionStr, QStringLiteral("tvl_version_str"), 1);
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, project_historic)

namespace model {

KZ_PERSISTABLE_CPP(project_historic)

project_historic::project_historic() = default;

project_historic::project_historic(long id) : persistable(id) {}

void project_historic::terminate()
{
    // Only the reference goes; the project itself is not terminated. As id and text stay, a later
    // getProject() builds a new object from them.
    m_project.reset();
    persistable::terminate();
}

bool project_historic::operator==(const project_historic &other) const
{
    if (this == &other)
        return true;
    // The base part is compared first, so the long texts and byte arrays are reached only when it
    // matches.
    return persistable::operator==(other) && m_idRef == other.m_idRef
           && m_serializedProject == other.m_serializedProject
           && m_projectFile == other.m_projectFile && m_comment == other.m_comment
           && m_tag == other.m_tag && m_serializedXml == other.m_serializedXml
           && m_serializedJson == other.m_serializedJson && m_tvlVersion == other.m_tvlVersion
           && m_tvlVersionStr == other.m_tvlVersionStr;
}

} // namespace model
