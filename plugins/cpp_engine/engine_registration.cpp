// The registration texts of the C++ exports' services and model/view
// classes: the body of an entity's class registration and the static
// relation names. Every text placed between quotes is escaped as a C++
// string literal.

#include "engine_entity_code.h"

#include "engine_members.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/string_helper.h"

#include <QVariant>

namespace {

// The text as a C++ string literal, quotes included.
QString engineQuoted(const QString &text)
{
    return QLatin1Char('"') + tools::string_helper::toCppString(text) + QLatin1Char('"');
}

// One "setPropertyBag" line per meta-data key of the object, in its order.
QString enginePropertyBag(const model::persistable &object, const QString &prefix)
{
    QString text;
    // The value is written as a quoted text whatever type it is stored as. `prefix` brings the
    // line break, the indent and the object the call is made on.
    for (const QString &key : object.getAllMetaDataKeys())
        text += prefix + QStringLiteral("setPropertyBag(") + engineQuoted(key) + QStringLiteral(", ")
                + engineQuoted(object.getMetaData(key).toString()) + QStringLiteral(");");
    return text;
}

// Falls back to the property name when no column is set. The comparison in
// engineNameAndDescription is then equal, and no "setName" line appears for such a property.
QString engineColumn(const model::property &property)
{
    const QString column = property.getColumnName();
    return column.isEmpty() ? property.getName() : column;
}

// The column name when it differs from the property name, and the
// description, each set through `prefix`.
QString engineNameAndDescription(const model::property &property, const QString &prefix)
{
    QString text;
    if (engineColumn(property) != property.getName())
        text += prefix + QStringLiteral("setName(") + engineQuoted(engineColumn(property))
                + QStringLiteral(");");
    if (!property.getDescription().isEmpty())
        text += prefix + QStringLiteral("setDescription(") + engineQuoted(property.getDescription())
                + QStringLiteral(");");
    return text;
}

// The settings of an id or data member, after its declaration line.
QString engineMemberSettings(model::property &property, bool dataMember)
{
    // Each line works on the generated variable pData, so this text has to follow directly after
    // the line that assigns pData for the same property; placed later, it would configure another
    // member.
    const QString prefix = QStringLiteral("\n   pData->");
    QString text = engineNameAndDescription(property, prefix) + enginePropertyBag(property, prefix);
    if (!property.getForceSqlType().isEmpty())
        text += prefix + QStringLiteral("setSqlType(") + engineQuoted(property.getForceSqlType())
                + QStringLiteral(");");
    if (!property.getForceSqlAlias().isEmpty())
        text += prefix + QStringLiteral("setSqlAlias(") + engineQuoted(property.getForceSqlAlias())
                + QStringLiteral(");");
    if (!property.getFormat().isEmpty())
        text += prefix + QStringLiteral("setFormat(") + engineQuoted(property.getFormat()) + QStringLiteral(");");
    // The id is passed with `dataMember` false, so its index flag is ignored.
    if (dataMember && property.isIndex())
        text += prefix + QStringLiteral("setIsIndex(true);");
    return text;
}

// The C++ literal for a flag argument in the generated call.
QString engineBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The declaration line of a relation of the member of that key.
QString engineRelationLine(const model::relationship &relation, const QString &member, model::property &property)
{
    // The quoted name and the version are common to all four kinds; what lies between them depends
    // on the kind.
    const QString name = engineQuoted(property.getName());
    const QString version = QString::number(property.getVersion());
    switch (relation.getType()) {
    case model::relationship::one_to_one:
        return QStringLiteral("\n   pRelation = t.relationOneToOne(") + member + QStringLiteral(", ") + name
               + QStringLiteral(", ") + version + QStringLiteral(");");
    case model::relationship::one_to_many:
        return QStringLiteral("\n   pRelation = t.relationOneToMany(") + member + QStringLiteral(", ") + name
               + QStringLiteral(", ") + engineQuoted(relation.getForeignKey()) + QStringLiteral(", ") + version
               + QStringLiteral(");");
    case model::relationship::many_to_one:
        return QStringLiteral("\n   pRelation = t.relationManyToOne(") + member + QStringLiteral(", ") + name
               + QStringLiteral(", ") + version + QStringLiteral(");");
    case model::relationship::many_to_many:
        // Three texts precede the version, in this order: extra table, foreign key, foreign key of
        // the owner side. An empty one is still written as a quoted argument, so the others keep
        // their positions.
        return QStringLiteral("\n   pRelation = t.relationManyToMany(") + member + QStringLiteral(", ") + name
               + QStringLiteral(", ") + engineQuoted(relation.getExtraTable()) + QStringLiteral(", ")
               + engineQuoted(relation.getForeignKey()) + QStringLiteral(", ")
               + engineQuoted(relation.getForeignKeyOwner()) + QStringLiteral(", ") + version
               + QStringLiteral(");");
    }
    return QString();
}

// Follows the line that assigns pRelation. Name, description, serialization and index go to the
// relation's data member, whereas the property bags go to the relation itself, hence the two
// prefixes.
QString engineRelationSettings(model::property &property)
{
    const QString prefix = QStringLiteral("\n   pRelation->getDataMember()->");
    QString text = engineNameAndDescription(property, prefix)
                   + enginePropertyBag(property, QStringLiteral("\n   pRelation->"));
    // The relation calls have no serialize argument, unlike "t.data", so switching it off takes a
    // line of its own.
    if (!property.isSerializable())
        text += prefix + QStringLiteral("setSerialize(false);");
    if (property.isIndex())
        text += prefix + QStringLiteral("setIsIndex(true);");
    return text;
}

// The validators of one plain property; a limit is written as its text.
QString engineValidators(model::property &property)
{
    const QString name = engineQuoted(property.getName());
    const QString prefix = QStringLiteral("\n   pAllValidator->");
    QString text;
    // An unset limit converts to an empty text and is left out, while a limit of 0 is written. The
    // value goes in without quotes: 50 as maximum length of `name` gives add_MaxLength("name",
    // 50).
    const auto limit = [&](const char *kind, const QVariant &value) {
        const QString written = value.toString();
        if (!written.isEmpty())
            text += prefix + QLatin1String(kind) + QLatin1Char('(') + name + QStringLiteral(", ") + written
                    + QStringLiteral(");");
    };
    limit("add_MinDecimal", property.getMinValue());
    limit("add_MaxDecimal", property.getMaxValue());
    limit("add_MinLength", property.getMinLength());
    limit("add_MaxLength", property.getMaxLength());
    if (!property.getRegExp().isEmpty())
        text += prefix + QStringLiteral("add_RegExp(") + name + QStringLiteral(", ")
                + engineQuoted(property.getRegExp()) + QStringLiteral(");");
    // A primary key gets no not-null validator, whatever its own null setting says.
    if (!property.isPrimaryKey() && !property.getAllowNull())
        text += prefix + QStringLiteral("add_NotNull(") + name + QStringLiteral(");");
    return text;
}

// These lines end with a line break, while the member and relation lines begin with one. Keep to
// the form of the block when adding a line, or two statements share a line or a blank one appears.
QString engineClassSettings(const model::entity &entity)
{
    // An entity `car` without a table name is registered as "car".
    const QString table = entity.getTableName().isEmpty() ? entity.getName() : entity.getTableName();
    QString text = QStringLiteral("\n   t.setName(") + engineQuoted(table) + QStringLiteral(");\n");
    if (!entity.getDescription().isEmpty())
        text += QStringLiteral("   t.setDescription(") + engineQuoted(entity.getDescription())
                + QStringLiteral(");\n");
    if (!entity.getSoftDeleteColumn().isEmpty())
        text += QStringLiteral("   t.setSoftDelete(kz::KzSoftDelete(") + engineQuoted(entity.getSoftDeleteColumn())
                + QStringLiteral("));\n");
    if (entity.isReadOnly())
        text += QStringLiteral("   t.setDaoReadOnly(true);\n");
    for (const QString &key : entity.getAllMetaDataKeys())
        text += QStringLiteral("   t.setPropertyBag(") + engineQuoted(key) + QStringLiteral(", ")
                + engineQuoted(entity.getMetaData(key).toString()) + QStringLiteral(");\n");
    return text;
}

} // namespace

namespace tools::cpp_engine {

// Builds the body of the registration function in a fixed order: working pointers, class settings,
// id, data members, relations, validators. The order matters to the generated code, because the
// settings lines use the pointer that was assigned last, and pAllValidator has to be declared
// before the validator lines use it.
void appendRegisterClass(QString &text, model::entity &element)
{
    const QString key = element.getKey();
    // The pointer-to-member expression. It uses the entity's key, so for a key `ns::car` and a
    // property `name` it reads "& ns::car::m_name".
    const auto member = [&key](const model::property &property) -> QString {
        return QStringLiteral("& ") + key + QStringLiteral("::m_") + property.getName();
    };
    // The pointers are declared once and reused by all later lines. An entity may have no id, data
    // member or relation, so Q_UNUSED keeps the compiler from warning about those left unused.
    text += QStringLiteral("   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);\n"
                           "   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);\n"
                           "   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);\n"
                           "   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);\n");
    text += engineClassSettings(element);

    const model::property_ptr id = element.getPropertyId(false);
    // The meta-data flag TVL_NO_ID suppresses the "t.id" line together with its settings.
    if (id && !id->getMetaData(QStringLiteral("TVL_NO_ID")).toBool())
        text += QStringLiteral("\n   pData = t.id(") + member(*id) + QStringLiteral(", ")
                + engineQuoted(id->getName()) + QStringLiteral(", ") + QString::number(id->getVersion())
                + QStringLiteral(");") + engineMemberSettings(*id, false);

    const model::list_of_property_ptr plain = element.getListOfProperty(false, false, false);
    if (plain && plain->count() > 0)
        text += QLatin1Char('\n');
    eachProperty(plain, [&](model::property &item) {
        // The id has its own line above, so it is not registered again as data. The pointer is
        // null for an entity without id. With TVL_NO_ID it is still set, so the id is left out
        // here too.
        if (isSameProperty(id.get(), item))
            return;
        // The two flags are "serialize" and "persistent", the second being the inverse of
        // transient: a serializable, non-transient `name` of version 0 ends in "name", 0, true,
        // true.
        text += QStringLiteral("\n   pData = t.data(") + member(item) + QStringLiteral(", ")
                + engineQuoted(item.getName()) + QStringLiteral(", ") + QString::number(item.getVersion())
                + QStringLiteral(", ") + engineBool(item.isSerializable()) + QStringLiteral(", ")
                + engineBool(!item.isTransient()) + QStringLiteral(");") + engineMemberSettings(item, true);
    });

    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    if (relations && relations->count() > 0)
        text += QLatin1Char('\n');
    for (long i = 0; relations && i < relations->count(); ++i) {
        const model::relationship_ptr &relation = relations->getByPosition(i);
        // The carrier is the property whose member holds the related objects. Without one there is
        // no member to point at, and the relation is skipped.
        const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr();
        if (carrier)
            text += engineRelationLine(*relation, member(*carrier), *carrier)
                    + engineRelationSettings(*carrier);
    }

    // Written even when no validator follows, hence the Q_UNUSED in the generated line.
    text += QStringLiteral("\n\n   kz::KzValidatorX<") + key
            + QStringLiteral("> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);");
    // The method is named through the entity's key and wrapped by std::mem_fn, so it has to be a
    // member of the generated class.
    if (!element.getValidatorMethod().isEmpty())
        text += QStringLiteral("\n   pAllValidator->add_CustomValidator(std::mem_fn(& ") + key + QStringLiteral("::")
                + element.getValidatorMethod() + QStringLiteral("));");
    // Runs over the same list as the data lines but without skipping the id; engineValidators
    // itself withholds the not-null check from a primary key.
    eachProperty(plain, [&text](model::property &item) { text += engineValidators(item); });
}

// Gives each relation a static function returning its name, so that calling code can avoid
// spelling the text: `items` becomes relation_items(), which returns "items". The "public:" label
// stays in force for whatever follows, and an entity without relations adds nothing.
void appendStaticRelationsKeys(QString &text, model::entity &element)
{
    const model::list_of_relationship_ptr relations = element.getListOfRelation();
    if (!relations || relations->count() == 0)
        return;
    text += QStringLiteral("public:\n");
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr &relation = relations->getByPosition(i);
        // Relations without a carrier property are skipped, as in appendRegisterClass.
        if (const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr())
            text += QStringLiteral("\n   static QString relation_") + carrier->getName()
                    + QStringLiteral("() { return ")
                    + engineQuoted(carrier->getName()) + QStringLiteral("; }");
    }
}

} // namespace tools::cpp_engine
