/*
 * Maps enumeration to its table, edits its ordered list of keys and values, and passes loading,
 * saving and deleting on to kz::dao. The hooks before insert and update put the namespace in its
 * stored form and stamp versions taken from the current project. The hook before delete releases
 * the property types that refer to the enumeration.
 */
#include "core/model/project/enumeration.h"
#include "core/model/support/model_json_lists.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/project.h"
#include "core/model/support/qualified_name.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/dao/kz_dao_call_query.h"

template <>
void kz::register_class(kz::KzClass<model::enumeration> &descriptor)
{
    using model::enumeration;
    descriptor.setName(QStringLiteral("t_enumeration"));
    kz::KzDataMemberX<enumeration> *members = descriptor.dataMemberX();
    members->add(&enumeration::m_key, QStringLiteral("key"));
    members->add(&enumeration::m_name, QStringLiteral("name"));
    members->add(&enumeration::m_namespace, QStringLiteral("namespace"));
    members->add(&enumeration::m_description, QStringLiteral("description"));
    members->add(&enumeration::m_version, QStringLiteral("version"));
    members->add(&enumeration::m_projectVersion, QStringLiteral("project_version"));
    members->add(&enumeration::m_qtEnum, QStringLiteral("qt_enum"));
    // The whole list of keys and values goes into this single column, so its SQL type is set to
    // TEXT.
    if (kz::JzDataMember *values =
            members->add(&enumeration::m_listOfKeyValue, QStringLiteral("list_of_key_value")))
        values->setSqlType(QStringLiteral("TEXT"));
    if (kz::JzSqlRelation *project =
            members->relationManyToOne(&enumeration::m_project, QStringLiteral("project_id")))
        project->getDataMember()->setFormat(QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, enumeration)

namespace model {

KZ_PERSISTABLE_CPP(enumeration)

enumeration::enumeration() = default;

enumeration::enumeration(long id) : persistable(id) {}

enumeration::~enumeration() = default;

QString enumeration::getKey() const
{
    // Built from namespace and name on each call, so it follows a change of either at once; m_key
    // is not read here.
    return m_namespace.isEmpty() ? m_name : m_namespace + QStringLiteral("::") + m_name;
}

QString enumeration::getEnumName() const
{
    return QStringLiteral("enum_") + m_name;
}

long enumeration::getKeyValueCount() const
{
    return m_listOfKeyValue.count();
}

std::pair<QString, QString> enumeration::getKeyValue(long index) const
{
    std::pair<QString, QString> pair{QStringLiteral(""), QStringLiteral("")};
    if (index >= 0 && index < m_listOfKeyValue.count()) {
        pair.first = m_listOfKeyValue.getKeyByPosition(index);
        pair.second = m_listOfKeyValue.getByPosition(index);
    }
    return pair;
}

enumeration::type_list_of_key_value enumeration::getAllKeyValue() const
{
    return m_listOfKeyValue;
}

// A present key is replaced by removing its pair and inserting the new one at the same index,
// which keeps the order of the enumerators. With A, B, C, changing B removes index 1 and inserts
// at 1 again.
void enumeration::addOrModifyKeyValue(const QString &key, const QString &value)
{
    if (key.isEmpty())
        return;
    if (!m_listOfKeyValue.contains(key)) {
        m_listOfKeyValue.insert(key, value);
        return;
    }
    for (long i = 0; i < m_listOfKeyValue.count(); ++i) {
        if (m_listOfKeyValue.getKeyByPosition(i) != key)
            continue;
        m_listOfKeyValue.removeByIndex(i);
        // When the last pair was removed, its index now equals the count and there is no pair left
        // to insert before. Changing C in A, B, C leaves two pairs with i = 2, so the new pair is
        // appended.
        if (i < m_listOfKeyValue.count())
            m_listOfKeyValue.insert(i, key, value);
        else
            m_listOfKeyValue.insert(key, value);
        return;
    }
}

void enumeration::removeKeyValue(const QString &key)
{
    if (m_listOfKeyValue.contains(key))
        m_listOfKeyValue.removeByKey(key);
}

void enumeration::removeAllKeyValue()
{
    m_listOfKeyValue.clear();
}

bool enumeration::operator==(const enumeration &other) const
{
    if (this == &other)
        return true;
    if (!persistable::operator==(other))
        return false;
    return m_key == other.m_key && m_name == other.m_name && m_namespace == other.m_namespace
           && m_description == other.m_description && m_version == other.m_version
           && m_projectVersion == other.m_projectVersion && m_qtEnum == other.m_qtEnum;
}

void enumeration::terminate()
{
    // The value list, the project and the enumeration's other own fields are not reset here.
    persistable::terminate();
}

void enumeration::normaliseNamespace()
{
    m_namespace = storedNamespace(m_namespace);
}

void enumeration::kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *helper)
{
    // Done ahead of the switches below, so the namespace is normalised even when triggers are
    // disabled.
    normaliseNamespace();
    persistable::kzOnBeforeInsert(helper);
    if (m_bDisableTriggers || m_bDisableCheckProjectVersion)
        return;
    // Without a current project the stamp keeps the value it had.
    if (const project_ptr current = context::ctx_project::getProject())
        m_projectVersion = current->getVersion();
}

void enumeration::kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *helper)
{
    normaliseNamespace();
    persistable::kzOnBeforeUpdate(helper);
    if (m_bDisableTriggers || m_bDisableCheckProjectVersion)
        return;
    const project_ptr current = context::ctx_project::getProject();
    if (!current)
        return;
    // Compared before the stamp is renewed, or the versions would always be equal. With own
    // version 4, stamp 2 and project version 3, the first update gives version 5 and stamp 3;
    // further updates under project version 3 leave it at 5.
    if (m_projectVersion != current->getVersion())
        ++m_version;
    m_projectVersion = current->getVersion();
}

// Runs before the row goes, so that the property types naming this enumeration are turned to "int"
// first. An enumeration with id 0 has no row that could be named.
void enumeration::kzOnBeforeDelete(kz::dao::detail::JzDao_Helper *helper)
{
    persistable::kzOnBeforeDelete(helper);
    if (!helper || getId() == 0 || m_bDisableTriggers)
        return;
    kz::KzSqlQuery detach(QStringLiteral(
        "UPDATE t_property_type SET enumeration_id = :empty_enum_id, "
        "primitive_type = :primitive_type, default_value = :default_value "
        "WHERE enumeration_id = :enum_id"));
    // An empty QVariant binds as SQL NULL. The default value is cleared along with the link, since
    // it was chosen for the enumeration and need not suit an "int".
    detach.bind(QStringLiteral(":empty_enum_id"), QVariant());
    detach.bind(QStringLiteral(":primitive_type"), QStringLiteral("int"));
    detach.bind(QStringLiteral(":default_value"), QVariant());
    detach.bind(QStringLiteral(":enum_id"), static_cast<qlonglong>(getId()));
    // Uses the helper's database, the one the delete itself works on.
    const QSqlError error = kz::dao::call_query(detach, &helper->database());
    // The hook returns nothing, so a failure is reported through the helper.
    if (error.isValid())
        helper->updateError(error);
}

QSqlError enumeration::kzFetchById(QSqlDatabase *database)
{
    terminate();
    return kz::dao::fetch_by_id(*this, database);
}

QSqlError enumeration::kzSave(QSqlDatabase *database)
{
    return kz::dao::save(*this, database);
}

QSqlError enumeration::kzDeleteById(QSqlDatabase *database)
{
    return kz::dao::delete_by_id(*this, database);
}

} // namespace model
