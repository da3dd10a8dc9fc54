// The body of the mapping-library registration of one entity: table, class
// options, key, data members, relations and validators. Every text written
// between double quotes is escaped as a C++ string literal.

#include "cpp_builder.h"
#include "cpp_builder_helper.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/string_helper.h"

namespace {

// Adds the surrounding quotes itself, so callers pass raw text. Numbers and C++ names are written
// without it.
QString cppQuoted(const QString &text)
{
    return QLatin1Char('"') + tools::string_helper::toCppString(text) + QLatin1Char('"');
}

// The column name if one is set, else the property's name. Callers compare the result with the
// property's name to see whether a setName line is needed at all.
QString cppSqlName(const model::property &property)
{
    const QString column = property.getColumnName();
    return column.isEmpty() ? property.getName() : column;
}

// A key with this mark gets no t.id line. The loop over the data members still leaves it out, as
// it compares against the key whether marked or not.
bool cppMarkedNoId(const model::property &property)
{
    return property.getMetaData(QStringLiteral("TVL_NO_ID")).toBool();
}

// The property bag lines of an object, each after `prefix`.
template <class P>
QString cppPropertyBag(const P &object, const QString &prefix, const QString &suffix)
{
    // The prefix names the object that receives the line, such as "t." or "pData->". Line breaks
    // come from the caller as well: class options end with one, while member and relation lines
    // start with one.
    QString text;
    for (const QString &key : object.getAllMetaDataKeys())
        text += prefix + QStringLiteral("setPropertyBag(") + cppQuoted(key) + QStringLiteral(", ")
                + cppQuoted(object.getMetaData(key).toString()) + QStringLiteral(");") + suffix;
    return text;
}

// Steps shared by the key and the data members: column name, description,
// property bag, SQL type, SQL alias and format.
QString cppMemberSettings(const model::property &property)
{
    // The lines refer to pData, so this text must directly follow the t.id or t.data line that
    // assigns it. Later it would describe another member.
    const QString pData = QStringLiteral("\n   pData->");
    QString text;
    // A property "Name" with column "author_name" gives pData->setName("author_name"); while an
    // empty or equal column name writes nothing.
    if (cppSqlName(property) != property.getName())
        text += pData + QStringLiteral("setName(") + cppQuoted(cppSqlName(property)) + QStringLiteral(");");
    if (!property.getDescription().isEmpty())
        text += pData + QStringLiteral("setDescription(") + cppQuoted(property.getDescription())
                + QStringLiteral(");");
    text += cppPropertyBag(property, pData, QString());
    if (!property.getForceSqlType().isEmpty())
        text += pData + QStringLiteral("setSqlType(") + cppQuoted(property.getForceSqlType()) + QStringLiteral(");");
    if (!property.getForceSqlAlias().isEmpty())
        text += pData + QStringLiteral("setSqlAlias(") + cppQuoted(property.getForceSqlAlias())
                + QStringLiteral(");");
    if (!property.getFormat().isEmpty())
        text += pData + QStringLiteral("setFormat(") + cppQuoted(property.getFormat()) + QStringLiteral(");");
    return text;
}

// Either the same object or the same id. An id of 0 never counts as a match, so two different
// properties that both have id 0 stay distinct.
bool cppSameProperty(const model::property_ptr &item, const model::property_ptr &key)
{
    return item && key && (item == key || (key->getId() != 0 && item->getId() == key->getId()));
}

// The relation line of one relationship kind.
QString cppRelationLine(const model::relationship &relation, const QString &member, const QString &name,
                        const QString &version, const QString &owner)
{
    // The kinds differ in the arguments between name and version: one-to-many adds the foreign
    // key, many-to-many adds the extra table, the foreign key and the owner's foreign key, in that
    // order. The owner text brings its own leading comma or is empty. For example, "Posts" of Blog
    // with version 0 gives t.relationOneToMany(& Blog::m_Posts, "Posts", "blog_id", 0), and with
    // PIMPL the call ends in 0, pImpl).
    switch (relation.getType()) {
    case model::relationship::one_to_one:
        return QStringLiteral("\n   pRelation = t.relationOneToOne(& ") + member + QStringLiteral(", ")
               + cppQuoted(name) + QStringLiteral(", ") + version + owner + QStringLiteral(");");
    case model::relationship::one_to_many:
        return QStringLiteral("\n   pRelation = t.relationOneToMany(& ") + member + QStringLiteral(", ")
               + cppQuoted(name) + QStringLiteral(", ") + cppQuoted(relation.getForeignKey()) + QStringLiteral(", ")
               + version + owner + QStringLiteral(");");
    case model::relationship::many_to_one:
        return QStringLiteral("\n   pRelation = t.relationManyToOne(& ") + member + QStringLiteral(", ")
               + cppQuoted(name) + QStringLiteral(", ") + version + owner + QStringLiteral(");");
    case model::relationship::many_to_many:
        return QStringLiteral("\n   pRelation = t.relationManyToMany(& ") + member + QStringLiteral(", ")
               + cppQuoted(name) + QStringLiteral(", ") + cppQuoted(relation.getExtraTable()) + QStringLiteral(", ")
               + cppQuoted(relation.getForeignKey()) + QStringLiteral(", ")
               + cppQuoted(relation.getForeignKeyOwner()) + QStringLiteral(", ") + version + owner
               + QStringLiteral(");");
    }
    // Reached only for a type outside the four kinds.
    return QString();
}

// The validators of one plain property.
QString cppValidators(const model::property &property)
{
    const QString name = cppQuoted(property.getName());
    const QString add = QStringLiteral("\n   pAllValidator->add_");
    QString text;
    const std::pair<const char *, QVariant> limits[] = {{"MinDecimal", property.getMinValue()},
                                                        {"MaxDecimal", property.getMaxValue()},
                                                        {"MinLength", property.getMinLength()},
                                                        {"MaxLength", property.getMaxLength()}};
    // Limits are judged by their text: a value that converts to an empty string writes no
    // validator, while 0 becomes "0" and does. The limit goes in unquoted, as a number:
    // pAllValidator->add_MaxLength("Name", 50);
    for (const auto &[kind, value] : limits) {
        const QString limit = value.toString();
        if (!limit.isEmpty())
            text += add + QLatin1String(kind) + QLatin1Char('(') + name + QStringLiteral(", ") + limit
                    + QStringLiteral(");");
    }
    if (!property.getRegExp().isEmpty())
        text += add + QStringLiteral("RegExp(") + name + QStringLiteral(", ") + cppQuoted(property.getRegExp())
                + QStringLiteral(");");
    // The caller's loop does not leave out the key, so this test is what keeps a NotNull validator
    // off it.
    if (!property.isPrimaryKey() && !property.getAllowNull())
        text += add + QStringLiteral("NotNull(") + name + QStringLiteral(");");
    return text;
}

} // namespace

namespace tools {

template <>
void cpp_builder_helper<model::entity, template_parser::IMPLEMENT_KZ_REGISTER_CLASS>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    // With PIMPL the members live in the private struct, so their addresses are taken there: key
    // blog::Author and name Author give blog::Author::Author_impl. Each member call then also
    // needs pImpl as its last argument.
    const bool pimpl = builder.getPImpl();
    const QString key = element.getKey();
    const QString memberOwner = pimpl ? key + QStringLiteral("::") + element.getName() + QStringLiteral("_impl") : key;
    const QString ownerArgument = pimpl ? QStringLiteral(", pImpl") : QString();

    // The pointers are always declared, whether or not later lines use them. Q_UNUSED stops
    // compiler warnings for an entity that has, say, no relation.
    text += QStringLiteral("   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);\n"
                           "   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);\n"
                           "   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);\n"
                           "   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);\n");
    // pImpl has to be assigned before the first t.id, t.data or relation line, because those pass
    // it on.
    if (pimpl)
        text += QStringLiteral("   kz::JzDataMember * pImpl = NULL; Q_UNUSED(pImpl);\n\n   pImpl = t.pimpl(& ") + key
                + QStringLiteral("::m_pImpl);\n\n");

    // An empty table name falls back to the class name.
    const QString table = element.getTableName().isEmpty() ? element.getName() : element.getTableName();
    text += QStringLiteral("\n   t.setName(") + cppQuoted(table) + QStringLiteral(");\n");
    if (!element.getDescription().isEmpty())
        text += QStringLiteral("   t.setDescription(") + cppQuoted(element.getDescription()) + QStringLiteral(");\n");
    if (!element.getSoftDeleteColumn().isEmpty())
        text += QStringLiteral("   t.setSoftDelete(kz::KzSoftDelete(") + cppQuoted(element.getSoftDeleteColumn())
                + QStringLiteral("));\n");
    if (element.isReadOnly())
        text += QStringLiteral("   t.setDaoReadOnly(true);\n");
    text += cppPropertyBag(element, QStringLiteral("   t."), QStringLiteral("\n"));

    // The key comes first and uses t.id. A key "Id" with version 0 in Author gives pData = t.id(&
    // Author::m_Id, "Id", 0); followed by its settings.
    const model::property_ptr id = element.getPropertyId(false);
    if (id && !cppMarkedNoId(*id)) {
        const QString name = id->getName();
        text += QStringLiteral("\n   pData = t.id(& ") + memberOwner + QStringLiteral("::m_") + name
                + QStringLiteral(", ") + cppQuoted(name) + QStringLiteral(", ")
                + QString::number(id->getVersion(), 10) + ownerArgument + QStringLiteral(");")
                + cppMemberSettings(*id);
    }

    const model::list_of_property_ptr plain = element.getListOfProperty(false, false, false);
    if (plain && plain->count() > 0) {
        text += QLatin1Char('\n');
        for (long i = 0; i < plain->count(); ++i) {
            const model::property_ptr item = plain->getByPosition(i);
            // The key has been dealt with above and must not be registered a second time as a data
            // member.
            if (!item || cppSameProperty(item, id))
                continue;
            const QString name = item->getName();
            // The two flags are serializable and then persistent. The second is the reverse of
            // isTransient(), so a transient but serializable member ends in true, false.
            text += QStringLiteral("\n   pData = t.data(& ") + memberOwner + QStringLiteral("::m_") + name
                    + QStringLiteral(", ") + cppQuoted(name) + QStringLiteral(", ")
                    + QString::number(item->getVersion(), 10) + QStringLiteral(", ")
                    + (item->isSerializable() ? QStringLiteral("true") : QStringLiteral("false"))
                    + QStringLiteral(", ") + (item->isTransient() ? QStringLiteral("false") : QStringLiteral("true"))
                    + ownerArgument + QStringLiteral(");") + cppMemberSettings(*item);
            if (item->isIndex())
                text += QStringLiteral("\n   pData->setIsIndex(true);");
            if (item->getUnique())
                text += QStringLiteral("\n   pData->setIsUnique(true);");
        }
    }

    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    if (relations && relations->count() > 0) {
        text += QLatin1Char('\n');
        // The relation calls return a relation, not a data member, so the column settings go
        // through getDataMember() and cppMemberSettings(), which writes to pData, cannot be used.
        const QString dataMember = QStringLiteral("\n   pRelation->getDataMember()->");
        for (long i = 0; i < relations->count(); ++i) {
            const model::relationship_ptr relation = relations->getByPosition(i);
            const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr();
            // Without a property there is no member whose address could be written, so the
            // relation is skipped.
            if (!carrier)
                continue;
            const QString name = carrier->getName();
            text += cppRelationLine(*relation, memberOwner + QStringLiteral("::m_") + name, name,
                                    QString::number(carrier->getVersion(), 10), ownerArgument);
            if (cppSqlName(*carrier) != name)
                text += dataMember + QStringLiteral("setName(") + cppQuoted(cppSqlName(*carrier)) + QStringLiteral(");");
            if (!carrier->getDescription().isEmpty())
                text += dataMember + QStringLiteral("setDescription(") + cppQuoted(carrier->getDescription())
                        + QStringLiteral(");");
            // The property bag is set on the relation itself, unlike the name and description.
            text += cppPropertyBag(*carrier, QStringLiteral("\n   pRelation->"), QString());
            // The relation call has no flag for serialization, so a line is needed only to switch
            // it off.
            if (!carrier->isSerializable())
                text += dataMember + QStringLiteral("setSerialize(false);");
            if (carrier->isIndex())
                text += dataMember + QStringLiteral("setIsIndex(true);");
        }
    }

    // Declared before the validator lines, which all use pAllValidator, and even if none follow.
    text += QStringLiteral("\n\n   kz::KzValidatorX<") + key
            + QStringLiteral("> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);");
    // The validator is a member function of the class. std::mem_fn turns its address into a
    // callable that takes the object as its argument.
    if (!element.getValidatorMethod().isEmpty())
        text += QStringLiteral("\n   pAllValidator->add_CustomValidator(std::mem_fn(& ") + key + QStringLiteral("::")
                + element.getValidatorMethod() + QStringLiteral("));");
    // Runs over the same list as the data members. The list may be null, so the loop condition
    // tests it each time.
    for (long i = 0; plain && i < plain->count(); ++i) {
        if (const model::property_ptr item = plain->getByPosition(i))
            text += cppValidators(*item);
    }
}

} // namespace tools
