// How generated classes reach each other: includes, forward declarations,
// relation getters that fetch, static column, relation and table keys, and
// the list typedef.

#include "cpp_builder.h"
#include "cpp_builder_helper.h"

#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/string_helper.h"

#include <QStringList>

namespace {

QString cppIncludeOf(const QString &key)
{
    return QStringLiteral("#include \"../include/") + QString(key).replace(QStringLiteral("::"), QStringLiteral("_"))
           + QStringLiteral(".gen.h\"\n");
}

QString cppLiteral(const QString &text)
{
    return QLatin1Char('"') + tools::string_helper::toCppString(text) + QLatin1Char('"');
}

QString cppSqlNameOf(const model::property &property)
{
    const QString column = property.getColumnName();
    return column.isEmpty() ? property.getName() : column;
}

// The static key body of a name and its SQL name.
QString cppKeyBody(const QString &name, const QString &sqlName)
{
    if (name == sqlName)
        return QStringLiteral("{ Q_UNUSED(key); return ") + cppLiteral(sqlName) + QStringLiteral("; }");
    return QStringLiteral("{ return (key ? QString(") + cppLiteral(name) + QStringLiteral(") : QString(")
           + cppLiteral(sqlName) + QStringLiteral(")); }");
}

// The target entities of the relationships carried by the entity's own
// properties, in property order, each once.
QList<model::entity_ptr> cppRelationTargets(const model::entity &entity, QStringList known)
{
    QList<model::entity_ptr> targets;
    const model::list_of_property_ptr list = entity.getListOfProperty(false, true, false);
    for (long i = 0; list && i < list->count(); ++i) {
        const model::property_ptr item = list->getByPosition(i);
        if (!item || !item->hasRelationship())
            continue;
        const model::relationship_ptr relation = item->getRelation();
        const model::entity_ptr target = relation ? relation->getEntityTarget() : model::entity_ptr();
        if (!target || known.contains(target->getKey()))
            continue;
        known << target->getKey();
        targets << target;
    }
    return targets;
}

// A relationship whose carrying property has accessors.
bool cppHasGetter(const model::relationship_ptr &relation)
{
    const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr();
    return carrier && carrier->getWriteAccessors() && !carrier->isObsolete();
}

bool cppIsToManyRelation(const model::relationship &relation)
{
    return relation.getType() == model::relationship::one_to_many
           || relation.getType() == model::relationship::many_to_many;
}

const QString &cppFetchParameters()
{
    static const QString parameters =
        QStringLiteral("(bool bLoadFromDatabase, const QString & sAppendRelations /* = QString() */, "
                       "QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)\n");
    return parameters;
}

bool cppMetaFlag(const model::property &property, const char *key)
{
    return property.getMetaData(QLatin1String(key)).toBool();
}

} // namespace

namespace tools {

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_INCLUDE_DEPENDENCIES>::process(
    const plugin::cpp_builder &, QString &text, model::project &project, model::entity &element)
{
    if (const model::entity_ptr base = cpp_engine::baseEntity(project, element))
        text += cppIncludeOf(base->getKey());
    QStringList included;
    const model::list_of_property_ptr list = element.getListOfProperty(false, true, false);
    for (long i = 0; list && i < list->count(); ++i) {
        const model::property_ptr item = list->getByPosition(i);
        const model::property_type_ptr type = item ? item->getType() : model::property_type_ptr();
        const model::enumeration_ptr named = type ? type->getEnumeration() : model::enumeration_ptr();
        const model::enumeration_ptr live = named ? project.getEnumerationById(named->getId()) : model::enumeration_ptr();
        if (!live || live->getId() == 0 || included.contains(live->getKey()))
            continue;
        text += cppIncludeOf(live->getKey());
        included << live->getKey();
    }
}

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_FORWARD_DECLARATION>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    for (const model::entity_ptr &target : cppRelationTargets(element, {})) {
        const QString nameSpace = target->getNamespace();
        if (!nameSpace.isEmpty())
            text += cpp_texts::namespaceBegin(nameSpace) + QLatin1Char('\n');
        text += QStringLiteral("class ") + target->getName() + QStringLiteral(";\n");
        if (!nameSpace.isEmpty())
            text += cpp_texts::namespaceEnd(nameSpace) + QLatin1Char('\n');
    }
}

template <>
void cpp_builder_helper<model::entity, template_parser::INCLUDE_FORWARD_DECLARATION>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    for (const model::entity_ptr &target : cppRelationTargets(element, {}))
        text += cppIncludeOf(target->getKey());
}

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_INCLUDE_DEPENDENCIES_CPP>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    text += cppIncludeOf(element.getKey());
    for (const model::entity_ptr &target : cppRelationTargets(element, {element.getKey()}))
        text += cppIncludeOf(target->getKey());
}

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_RELATIONS_GETTER_WITH_FETCH>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    const QString parameters = QStringLiteral("(bool bLoadFromDatabase, const QString & sAppendRelations = QString(), "
                                              "QSqlDatabase * pDatabase = NULL, QSqlError * pDaoError = NULL);\n");
    for (long i = 0; relations && i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        if (!cppHasGetter(relation))
            continue;
        const QString name = relation->getProperty()->getName();
        const QString alias = QStringLiteral("type_") + name;
        text += QStringLiteral("   ") + alias + QStringLiteral(" get") + name + parameters;
        if (cppIsToManyRelation(*relation))
            text += QStringLiteral("   ") + alias + QStringLiteral(" & ") + name + parameters;
    }
}

template <>
void cpp_builder_helper<model::entity, template_parser::IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &element)
{
    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    const QString owner = element.getName();
    const QString prefix = builder.getPImpl() ? QStringLiteral("m_pImpl->m_") : QStringLiteral("m_");
    for (long i = 0; relations && i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        if (!cppHasGetter(relation))
            continue;
        const QString name = relation->getProperty()->getName();
        const QString alias = owner + QStringLiteral("::type_") + name;
        const auto getter = [&](const QString &head, const QString &shortCall) {
            text += head + cppFetchParameters() + QStringLiteral("{\n   if (pDaoError) { (* pDaoError) = QSqlError(); }\n")
                    + QStringLiteral("   if (! bLoadFromDatabase) { return ") + shortCall + QStringLiteral("(); }\n");
            helper::implement_list_relations_getter_with_fetch::process(builder, text, project, element, *relation);
            text += QStringLiteral("   return ") + prefix + name + QStringLiteral(";\n}\n\n");
        };
        getter(alias + QLatin1Char(' ') + owner + QStringLiteral("::get") + name, QStringLiteral("get") + name);
        if (cppIsToManyRelation(*relation))
            getter(alias + QStringLiteral(" & ") + owner + QStringLiteral("::") + name, name);
    }
}

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_STATIC_RELATIONS_KEYS>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    if (!relations || relations->count() == 0)
        return;
    text += QStringLiteral("public:\n");
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr();
        if (!carrier)
            continue;
        text += QStringLiteral("\n   static QString relation_") + carrier->getName()
                + QStringLiteral("(bool key = false) ") + cppKeyBody(carrier->getName(), cppSqlNameOf(*carrier));
    }
}

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_STATIC_COLUMNS_KEYS>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    const model::list_of_property_ptr list = element.getListOfProperty(true, false, false);
    if (!list || list->count() == 0)
        return;
    text += QStringLiteral("\npublic:\n");
    for (long i = 0; i < list->count(); ++i) {
        const model::property_ptr item = list->getByPosition(i);
        if (!item || cppMetaFlag(*item, "TVL_NO_ID") || cppMetaFlag(*item, "TVL_DUMMY_COLUMN"))
            continue;
        text += QStringLiteral("\n   static QString column_") + item->getName() + QStringLiteral("(bool key = false) ")
                + cppKeyBody(item->getName(), cppSqlNameOf(*item));
    }
}

template <>
void cpp_builder_helper<model::entity, template_parser::STATIC_TABLE_KEY>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &element)
{
    const QString table = element.getTableName().isEmpty() ? element.getName() : element.getTableName();
    text += QStringLiteral("\npublic:\n\n   static QString table_name(bool key = false) ")
            + cppKeyBody(element.getName(), table);
}

template <>
void cpp_builder_helper<model::entity, template_parser::TYPEDEF_LIST_OF_CLASS>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    const QString name = element.getName();
    const model::property_ptr key = element.getPropertyId(true);
    if (key && !cppMetaFlag(*key, "TVL_NO_ID"))
        text += QStringLiteral("typedef kz::KzCollection<") + builder.typeText(*key)
                + QStringLiteral(", ") + name + QStringLiteral("_ptr> list_of_") + name + QLatin1Char(';');
    else
        text += QStringLiteral("typedef QList<") + name + QStringLiteral("_ptr> list_of_") + name + QLatin1Char(';');
}

namespace helper {

void implement_list_relations_getter_with_fetch::process(const plugin::cpp_builder &builder, QString &text,
                                                         model::project &, model::entity &entity,
                                                         model::relationship &relation)
{
    const model::property_ptr key = entity.getPropertyId(true);
    const model::property_ptr carrier = relation.getProperty();
    if (!key || !carrier || !carrier->getWriteAccessors() || carrier->isObsolete())
        return;
    const QString prefix = builder.getPImpl() ? QStringLiteral("m_pImpl->m_") : QStringLiteral("m_");
    const QString keyMember = prefix + key->getName();
    const QString member = prefix + carrier->getName();
    // With PIMPL, a key of a base entity lives in the base's implementation,
    // which the derived class cannot reach: its accessors copy it.
    const bool keyOfBase = builder.getPImpl() && key->getEntity() && key->getEntity()->getId() != entity.getId();
    const QString keyCopy = keyOfBase ? QStringLiteral("   tmp.set") + key->getName() + QStringLiteral("(this->get")
                                            + key->getName() + QStringLiteral("());\n")
                                      : QStringLiteral("   tmp.") + keyMember + QStringLiteral(" = this->") + keyMember
                                            + QStringLiteral(";\n");
    text += QStringLiteral("   QString sRelation = ")
            + cppLiteral(QStringLiteral("{") + key->getName() + QStringLiteral("} | ") + carrier->getName())
            + QStringLiteral(";\n")
            + QStringLiteral("   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith(\"->\") && ! "
                             "sAppendRelations.startsWith(\">>\")) { sRelation += \"->\" + sAppendRelations; }\n")
            + QStringLiteral("   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }\n")
            + QStringLiteral("   ") + entity.getKey() + QStringLiteral(" tmp;\n")
            + keyCopy
            + QStringLiteral("   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);\n")
            + QStringLiteral("   if (! daoError.isValid()) { this->") + member + QStringLiteral(" = tmp.") + member
            + QStringLiteral("; }\n") + QStringLiteral("   if (pDaoError) { (* pDaoError) = daoError; }\n");
}

} // namespace helper

} // namespace tools
