// The model/view generators of nested models: one invokable accessor per
// relationship that returns a child model of the related objects of a row,
// the functions that write the child models back into the rows, and the
// comment that lists the properties a model exposes.

#include "cpp_model_view_builder_helper.h"

#include "cpp_model_view_builder.h"
#include "cpp_model_view_export.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"

#include <QList>

namespace tools {

namespace {

// A relationship whose accessors the model offers: its property has write
// accessors and is not obsolete.
struct cpp_model_view_relation
{
    model::property_ptr property;
    model::entity_ptr target;
};

// The qualifying relationships in the collection's order; `any` tells
// whether the common precondition holds (an id property and at least one
// relationship), without which the generators write nothing.
struct cpp_model_view_relations
{
    bool any = false;
    QList<cpp_model_view_relation> qualifying;
};

cpp_model_view_relations cppModelViewRelations(const model::entity &entity)
{
    cpp_model_view_relations result;
    const model::list_of_relationship_ptr relations = entity.getListOfRelation();
    if (!entity.getPropertyId(true) || !relations || relations->count() < 1)
        return result;
    result.any = true;
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        const model::property_ptr property = relation ? relation->getProperty() : model::property_ptr();
        if (property && property->getWriteAccessors() && !property->isObsolete())
            result.qualifying.append({property, relation->getEntityTarget()});
    }
    return result;
}

// The type alias of the relationship's property in the entity class.
QString cppModelViewValueType(const model::entity &entity, model::property &property)
{
    return property.getTypeDesc(false, true, entity.getKey() + QStringLiteral("::"));
}

// The target's model class with its namespace list, named from the global
// namespace: the accessor lies inside the entity's own namespace blocks,
// where a bare "model_view::" would find the entity's model/view namespace.
QString cppModelViewNestedModel(const plugin::cpp_model_view_builder &builder, const model::entity &target)
{
    const QString own = target.getNamespace();
    const QString modelView = builder.getModelViewNamespace();
    const QString list = own.isEmpty() ? modelView : own + QStringLiteral("::") + modelView;
    return QStringLiteral("::") + (list.isEmpty() ? QString() : list + QStringLiteral("::")) + target.getName()
           + QStringLiteral("_model");
}

// The lines that load the row's object again with the relationship.
QString cppModelViewLoading(const plugin::cpp_model_view_builder &builder, const model::entity &entity,
                            const QString &idName, const QString &name)
{
    const QString base = entity.getName() + QStringLiteral("_model_base_class");
    if (builder.getCppTemplate() == plugin::cpp_model_view_template::kz_model_service)
        return QStringLiteral("      ") + base + QStringLiteral("::type_ptr tmp;\n") + QStringLiteral("      tmp.reset(new ")
               + entity.getKey() + QStringLiteral("());\n") + QStringLiteral("      tmp->set") + idName
               + QStringLiteral("(id);\n") + QStringLiteral("      ") + builder.getServicesClassName(entity)
               + QStringLiteral(" services;\n")
               + QStringLiteral("      QStringList lstColumns; QStringList lstRelations = (QStringList() << sRelation);\n")
               + QStringLiteral("      this->m_lastError = services.fetchById(tmp, lstColumns, lstRelations);\n")
               + QStringLiteral("      if (this->m_lastError.isValid()) { return NULL; }\n")
               + QStringLiteral("      value = tmp->get") + name + QStringLiteral("();\n");
    return QStringLiteral("      ") + entity.getKey() + QStringLiteral(" tmp;\n") + QStringLiteral("      tmp.set") + idName
           + QStringLiteral("(id);\n")
           + QStringLiteral("      this->m_lastError = kz::dao::fetch_by_id_with_relation(sRelation, tmp);\n")
           + QStringLiteral("      if (this->m_lastError.isValid()) { return NULL; }\n")
           + QStringLiteral("      value = tmp.get") + name + QStringLiteral("();\n");
}

} // namespace

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::LIST_RELATIONS_Q_INVOKABLE>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &element)
{
    const cpp_model_view_relations relations = cppModelViewRelations(element);
    if (!relations.any)
        return;
    for (const cpp_model_view_relation &relation : relations.qualifying)
        text += QStringLiteral("\n   Q_INVOKABLE QObject * ") + relation.property->getName()
                + QStringLiteral("(int row, bool bLoadFromDatabase = false, const QString & sAppendRelations = "
                                 "QString());");
    text += QStringLiteral("\n\n");
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &element)
{
    const model::list_of_property_ptr properties = element.getListOfProperty(true, false, false);
    if (!properties || properties->count() <= 0)
        return;
    text += QStringLiteral("\n   /* List of properties exposed by the model (") + QString::number(properties->count())
            + QStringLiteral(") :\n");
    for (long i = 0; i < properties->count(); ++i) {
        const model::property_ptr property = properties->getByPosition(i);
        if (property && property->getWriteAccessors() && !property->isObsolete())
            text += QStringLiteral("      - ") + property->getName() + QLatin1Char('\n');
    }
    text += QStringLiteral("   */\n");
}

template <>
void cpp_model_view_builder_helper<model::entity,
                                   cpp_model_view_template_parser::IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &, model::entity &element)
{
    const cpp_model_view_relations relations = cppModelViewRelations(element);
    if (!relations.any)
        return;
    const model::property_ptr key = element.getPropertyId(true);
    const QString modelName = element.getName() + QStringLiteral("_model");
    for (const cpp_model_view_relation &relation : relations.qualifying) {
        if (!relation.target)
            continue;
        const QString name = relation.property->getName();
        text += QStringLiteral("\nQObject * ") + modelName + QStringLiteral("::") + name
                + QStringLiteral("(int row, bool bLoadFromDatabase /* = false */, const QString & sAppendRelations /* "
                                 "= QString() */)\n")
                + QStringLiteral("{\n") + QStringLiteral("   QString sRelation = \"") + name + QStringLiteral("\";\n")
                + QStringLiteral("   kz::JzModel * pChild = (bLoadFromDatabase ? NULL : this->getChild(row, "
                                 "sRelation));\n")
                + QStringLiteral("   if (pChild) { return static_cast<QObject *>(pChild); }\n") + QStringLiteral("\n")
                + QStringLiteral("   if ((row < 0) || (row >= this->rowCount())) { qAssert(false); return NULL; }\n")
                + QStringLiteral("   ") + element.getName()
                + QStringLiteral("_model_base_class::type_ptr ptr = this->getRowItemAt(row);\n")
                + QStringLiteral("   if (! ptr) { qAssert(false); return NULL; }\n") + QStringLiteral("   ")
                + key->getTypeDesc(false, false, QString()) + QStringLiteral(" id = ptr->get") + key->getName()
                + QStringLiteral("();\n") + QStringLiteral("   ") + cppModelViewValueType(element, *relation.property)
                + QStringLiteral(" value = ptr->get") + name + QStringLiteral("();\n") + QStringLiteral("\n")
                + QStringLiteral("   if (bLoadFromDatabase)\n") + QStringLiteral("   {\n")
                + QStringLiteral("      if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith(\"->\") && ! "
                                 "sAppendRelations.startsWith(\">>\")) { sRelation += \"->\" + sAppendRelations; }\n")
                + QStringLiteral("      else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }\n")
                + cppModelViewLoading(builder, element, key->getName(), name) + QStringLiteral("      ptr->set") + name
                + QStringLiteral("(value);\n") + QStringLiteral("   }\n") + QStringLiteral("\n") + QStringLiteral("   ")
                + cppModelViewNestedModel(builder, *relation.target) + QStringLiteral(" * pNewChild = NULL;\n")
                + QStringLiteral("   pChild = kz::model_view::create_nested_model_with_type(this, QModelIndex(), value, "
                                 "pNewChild);\n")
                + QStringLiteral("   if (pChild) { this->insertChild(row, \"") + name
                + QStringLiteral("\", pChild); }\n") + QStringLiteral("   return static_cast<QObject *>(pChild);\n")
                + QStringLiteral("}\n");
    }
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::SYNC_NESTED_MODEL>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &element)
{
    if (cppModelViewRelations(element).qualifying.isEmpty())
        return;
    text += QStringLiteral("protected:\n\n") + QStringLiteral("   virtual void syncNestedModel(int row, const QStringList "
                                                              "& relation);\n")
            + QStringLiteral("   virtual void syncAllNestedModel(const QStringList & relation);\n");
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::IMPLEMENT_SYNC_NESTED_MODEL>::process(
    const plugin::cpp_model_view_builder &, QString &text, model::project &, model::entity &element)
{
    QString block;
    for (const cpp_model_view_relation &relation : cppModelViewRelations(element).qualifying) {
        const QString name = relation.property->getName();
        block += QStringLiteral("\n   pNestedModel = this->getChild(row, \"") + name + QStringLiteral("\");\n")
                 + QStringLiteral("   if (pNestedModel)\n") + QStringLiteral("   {\n")
                 + QStringLiteral("      this->syncNestedModelRecursive(pNestedModel, relation);\n")
                 + QStringLiteral("      ") + cppModelViewValueType(element, *relation.property)
                 + QStringLiteral(" value;\n") + QStringLiteral("      kz::model_view::sync_nested_model(pNestedModel, "
                                                                "value);\n")
                 + QStringLiteral("      ptr->set") + name + QStringLiteral("(value);\n") + QStringLiteral("   }\n");
    }
    if (block.isEmpty())
        return;
    const QString modelName = element.getName() + QStringLiteral("_model");
    text += QStringLiteral("\nvoid ") + modelName
            + QStringLiteral("::syncNestedModel(int row, const QStringList & relation)\n") + QStringLiteral("{\n")
            + QStringLiteral("   Q_UNUSED(relation);\n") + QStringLiteral("   kz::JzModel * pNestedModel = NULL;\n")
            + QStringLiteral("   if ((row < 0) || (row >= this->rowCount())) { return; }\n") + QStringLiteral("   ")
            + element.getName() + QStringLiteral("_model_base_class::type_ptr ptr = this->getRowItemAt(row);\n")
            + QStringLiteral("   if (! ptr) { return; }\n") + block + QStringLiteral("}\n") + QStringLiteral("\nvoid ")
            + modelName + QStringLiteral("::syncAllNestedModel(const QStringList & relation)\n") + QStringLiteral("{\n")
            + QStringLiteral("   if (this->m_lstChild.count() <= 0) { return; }\n")
            + QStringLiteral("   for (long l = 0; l < this->rowCount(); l++)\n")
            + QStringLiteral("   { this->syncNestedModel(static_cast<int>(l), relation); }\n") + QStringLiteral("}\n");
}

} // namespace tools
