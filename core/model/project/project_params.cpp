/*
 * Holds the naming and type defaults of a project and writes each change to its row as it is made.
 * Every setter follows one path: it changes the member, then calls saveColumn with the column's
 * name, which switches to the project file for the length of the write. The name passed must
 * therefore be the one registered for that member in register_class. The record and its project
 * refer to each other, and terminate() undoes this side.
 */
#include "core/model/project/project_params.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/project.h"
#include "core/model/settings/settings_column.h"

template <>
void kz::register_class(kz::KzClass<model::project_params> &descriptor)
{
    using model::project_params;
    descriptor.setName(QStringLiteral("t_project_params"));
    kz::KzDataMemberX<project_params> *members = descriptor.dataMemberX();
    members->add(&project_params::m_defaultEntityNamespace,
                 QStringLiteral("default_entity_namespace"));
    members->add(&project_params::m_tableNamePrefix, QStringLiteral("table_name_prefix"));
    members->add(&project_params::m_tableNameSuffix, QStringLiteral("table_name_suffix"));
    members->add(&project_params::m_primaryKeyPrefix, QStringLiteral("primary_key_prefix"));
    members->add(&project_params::m_primaryKeySuffix, QStringLiteral("primary_key_suffix"));
    members->add(&project_params::m_defaultPrimaryKeyType,
                 QStringLiteral("default_primary_key_type"));
    members->add(&project_params::m_defaultPropertyType, QStringLiteral("default_property_type"));
    // The whole list of plug-in commands goes into one text column and not into a table of its
    // own.
    if (kz::JzDataMember *scripts = members->add(&project_params::m_lstPluginScript,
                                             QStringLiteral("lst_plugin_script"), 1))
        scripts->setSqlType(QStringLiteral("TEXT"));
    // The project registers its parameters as a relation too, so writing it whole here would lead
    // back to this record; JSON carries its id instead.
    if (kz::JzSqlRelation *project =
            members->relationManyToOne(&project_params::m_project, QStringLiteral("project_id")))
        project->getDataMember()->setFormat(QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, project_params)

namespace model {

KZ_PERSISTABLE_CPP(project_params)

namespace {

// Same pairs in the same order.
bool samePairs(const project_params::type_lst_plugin_script &first,
               const project_params::type_lst_plugin_script &second)
{
    // Equal counts make each position of the loop valid in both lists. Order matters: the keys a,
    // b against b, a already differ at position 0.
    if (first.count() != second.count())
        return false;
    for (long i = 0; i < first.count(); ++i) {
        if (first.getKeyByPosition(i) != second.getKeyByPosition(i)
            || first.getByPosition(i) != second.getByPosition(i))
            return false;
    }
    return true;
}

} // namespace

// The members not named here, namely the namespace, the table suffix, the key prefix and the
// script list, start empty.
project_params::project_params()
    : m_tableNamePrefix(QStringLiteral("t_")),
      m_primaryKeySuffix(QStringLiteral("_id")),
      m_defaultPrimaryKeyType(QStringLiteral("long")),
      m_defaultPropertyType(QStringLiteral("QString"))
{
}

// The defaults are set first through the other constructor, so a record known only by its id
// carries them until other values replace them.
project_params::project_params(long id) : project_params()
{
    setId(id);
}

project_params::~project_params() = default;

// Writes on the project file whatever database is current, and comes back.
QSqlError project_params::saveColumn(const QString &column)
{
    // The scope has to be a named local: it then lasts until the write in the return statement is
    // done, whereas an unnamed one would end at its own semicolon.
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_project>::getSingleton());
    return detail::saveSettingsColumn(*this, column, "model::project_params");
}

QSqlError project_params::setDefaultEntityNamespace(const QString &value)
{
    // The member is changed first because saveColumn is given only the column's name, and the
    // value is taken from the record. The same order holds in the setters below.
    m_defaultEntityNamespace = value;
    return saveColumn(QStringLiteral("default_entity_namespace"));
}

QSqlError project_params::setTableNamePrefix(const QString &value)
{
    m_tableNamePrefix = value;
    return saveColumn(QStringLiteral("table_name_prefix"));
}

QSqlError project_params::setTableNameSuffix(const QString &value)
{
    m_tableNameSuffix = value;
    return saveColumn(QStringLiteral("table_name_suffix"));
}

QSqlError project_params::setPrimaryKeyPrefix(const QString &value)
{
    m_primaryKeyPrefix = value;
    return saveColumn(QStringLiteral("primary_key_prefix"));
}

QSqlError project_params::setPrimaryKeySuffix(const QString &value)
{
    m_primaryKeySuffix = value;
    return saveColumn(QStringLiteral("primary_key_suffix"));
}

QSqlError project_params::setDefaultPrimaryKeyType(const QString &value)
{
    // The constructor of property reads this default from the current project's parameters when it
    // builds a primary key, so a change counts for keys built afterwards.
    m_defaultPrimaryKeyType = value;
    return saveColumn(QStringLiteral("default_primary_key_type"));
}

QSqlError project_params::setDefaultPropertyType(const QString &value)
{
    m_defaultPropertyType = value;
    return saveColumn(QStringLiteral("default_property_type"));
}

QSqlError project_params::setListOfPluginScript(const type_lst_plugin_script &value)
{
    // The record's own list is not assigned onto itself, but the column is written in either case.
    if (&value != &m_lstPluginScript)
        m_lstPluginScript = value;
    return saveColumn(QStringLiteral("lst_plugin_script"));
}

bool project_params::operator==(const project_params &other) const
{
    if (this == &other)
        return true;
    // The script lists go through samePairs, so the same commands in another order make two
    // records unequal.
    return persistable::operator==(other)
           && m_defaultEntityNamespace == other.m_defaultEntityNamespace
           && m_tableNamePrefix == other.m_tableNamePrefix
           && m_tableNameSuffix == other.m_tableNameSuffix
           && m_primaryKeyPrefix == other.m_primaryKeyPrefix
           && m_primaryKeySuffix == other.m_primaryKeySuffix
           && m_defaultPrimaryKeyType == other.m_defaultPrimaryKeyType
           && m_defaultPropertyType == other.m_defaultPropertyType
           && samePairs(m_lstPluginScript, other.m_lstPluginScript);
}

void project_params::terminate()
{
    // Cuts the record's half of the cycle with its project; the naming and type values stay
    // readable.
    m_project.reset();
    persistable::terminate();
}

} // namespace model
