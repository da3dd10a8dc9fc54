/*
 * Maps a relationship to its table and its JSON, answers questions about it and validates it.
 * Name, columns and target entity are not stored here: they are reached through the carrying
 * property and its type, so the getters fall back to an empty or null answer when that chain is
 * broken. Validation walks the same chain and then applies the rules of each kind, emptying the
 * texts that kind does not use. The kind itself may be a number outside the enumeration, which the
 * text and JSON code must allow for.
 */
#include "core/model/project/relationship.h"

#include "core/context/ctx_project.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/support/enum_json.h"
#include "core/model/support/link_compare.h"
#include "core/tools/validator_helper.h"

template <>
void kz::register_class(kz::KzClass<model::relationship> &descriptor)
{
    using model::relationship;
    descriptor.setName(QStringLiteral("t_relationship"));
    kz::KzDataMemberX<relationship> *registry = descriptor.dataMemberX();
    registry->add(&relationship::m_eType, QStringLiteral("type_relation"));
    registry->add(&relationship::m_sForeignKey, QStringLiteral("foreign_key"));
    registry->add(&relationship::m_sForeignKeyOwner, QStringLiteral("foreign_key_owner"));
    registry->add(&relationship::m_sExtraTable, QStringLiteral("extra_table"));
    // A property and its relationship point at each other, so both links carry the only-id format
    // instead of being written out in full, which would lead round in a circle.
    const QString onlyId = QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID");
    if (kz::JzSqlRelation *carrier =
            registry->relationManyToOne(&relationship::m_pProperty, QStringLiteral("property_id")))
        carrier->getDataMember()->setFormat(onlyId);
    // The column name is also used by the code that reads or updates the inverse link alone, so
    // the two must stay the same.
    if (kz::JzSqlRelation *inverse = registry->relationManyToOne(
            &relationship::m_pInverse, QStringLiteral("inverse_property_id")))
        inverse->getDataMember()->setFormat(onlyId);
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, relationship)

namespace model {

namespace {

// The JSON text and the short text of each kind, by value.
const QList<QStringList> &kindTexts()
{
    // A row's position is the enumeration value, so the rows must keep the order of type_relation.
    // Column 0 is the JSON text and column 1 the short text.
    static const QList<QStringList> texts = {
        {QStringLiteral("one-to-one"), QStringLiteral("1-1")},
        {QStringLiteral("one-to-many"), QStringLiteral("1-n")},
        {QStringLiteral("many-to-one"), QStringLiteral("n-1")},
        {QStringLiteral("many-to-many"), QStringLiteral("n-n")},
    };
    return texts;
}

// Guards each lookup by kind, since a number read from JSON is cast without a range check and at()
// needs a valid index.
bool isKnownKind(int kind)
{
    return kind >= 0 && kind < kindTexts().count();
}

// Adds the message of a text that breaks the name rule.
void checkName(const QString &text, const QString &invalidMessage, const QString &emptyMessage,
               kz::KzInvalidValueX &invalid)
{
    const kz_bool result = tools::validator_helper::isValid_Name(text, invalidMessage, emptyMessage);
    if (!result)
        invalid.insert(result.getDescription());
}

} // namespace

relationship::relationship() = default;

relationship::relationship(long id) : persistable(id) {}

relationship::~relationship() = default;

QString relationship::getName() const
{
    return m_pProperty ? m_pProperty->getName() : QString();
}

QString relationship::getTypeDesc() const
{
    // A kind outside the listed ones, kept as read, shows its number.
    return isKnownKind(m_eType) ? kindTexts().at(m_eType).at(1) : QString::number(m_eType);
}

int relationship::getColumnNameCount() const
{
    return m_pProperty ? m_pProperty->getColumnNameCount() : 0;
}

QString relationship::getColumnName(int index) const
{
    if (!m_pProperty)
        return QString();
    // Index -1 asks for the whole column text. When that is empty, the property's name is the
    // answer whatever index was given.
    if (m_pProperty->getColumnName(-1).isEmpty())
        return m_pProperty->getName();
    return m_pProperty->getColumnName(index);
}

entity_ptr relationship::getEntityTarget() const
{
    const property_type_ptr type = m_pProperty ? m_pProperty->getType() : property_type_ptr();
    const entity_ptr linked = type ? type->getEntity() : entity_ptr();
    // A target with id 0 cannot be looked up in the project, so it is returned as linked. Callers
    // therefore have to test for null and for id 0.
    if (!linked || linked->getId() == 0)
        return linked;
    const project_ptr current = context::ctx_project::getProject();
    const entity_ptr live = current ? current->getEntityById(linked->getId()) : entity_ptr();
    // The linked object still serves when there is no current project or it does not hold that id.
    return live ? live : linked;
}

long relationship::getEntityTargetId() const
{
    const entity_ptr target = getEntityTarget();
    return target ? target->getId() : 0;
}

bool relationship::operator==(const relationship &other) const
{
    if (this == &other)
        return true;
    // The two property links are compared through sameLinkId rather than as whole properties,
    // which would lead back to their relationships. The ownership flag takes no part.
    return persistable::operator==(other) && m_eType == other.m_eType
           && m_sForeignKey == other.m_sForeignKey && m_sForeignKeyOwner == other.m_sForeignKeyOwner
           && m_sExtraTable == other.m_sExtraTable && sameLinkId(m_pProperty, other.m_pProperty)
           && sameLinkId(m_pInverse, other.m_pInverse);
}

// Relationship and property hold each other by shared pointers, so the links must be dropped by
// hand or neither would be freed. An inverse that belongs to someone else, such as the project, is
// released but not terminated.
void relationship::terminate()
{
    m_pProperty.reset();
    if (m_bInverseOwnedHere && m_pInverse)
        m_pInverse->terminate();
    m_bInverseOwnedHere = false;
    m_pInverse.reset();
    persistable::terminate();
}

// Changes the object as well as checking it. A missing property, type or target ends the checks at
// once because the later ones depend on them; from there on the messages add up, so one call can
// report several. With validation disabled the base checks still run, but no text is emptied.
void relationship::kzIsValid(kz::KzInvalidValueX &invalid)
{
    persistable::kzIsValid(invalid);
    if (m_bDisableValidation)
        return;
    const QString prefix = QStringLiteral("Relationship '") + getName() + QLatin1Char('\'');
    if (!m_pProperty) {
        invalid.insert(prefix + QStringLiteral(" must be associated to a property"));
        return;
    }
    const property_type_ptr type = m_pProperty->getType();
    if (!type) {
        invalid.insert(prefix + QStringLiteral(" doesn't have a property type"));
        return;
    }
    // Looks at the type's own link, so the result does not depend on what the current project
    // holds.
    if (!type->getEntity() || type->getEntity()->getId() == 0) {
        invalid.insert(prefix + QStringLiteral(" doesn't have a target entity"));
        return;
    }
    if (type->getDecoration() == property_type::decoration_none)
        invalid.insert(prefix + QStringLiteral(" must have a decoration"));
    else if (type->getDecoration() == property_type::decoration_boost_optional)
        invalid.insert(prefix
                       + QStringLiteral(" : decoration 'boost::optional' is not valid for a relationship"));

    const bool noCollection = type->getCollection() == property_type::collection_none;
    // The texts kept grow with the kind: none for 1-1 and n-1, the foreign key for 1-n, and both
    // keys plus the extra table for n-n.
    switch (m_eType) {
    case one_to_one:
    case many_to_one:
        m_sForeignKey = QString();
        m_sForeignKeyOwner = QString();
        m_sExtraTable = QString();
        break;
    case one_to_many:
        if (noCollection)
            invalid.insert(prefix + QStringLiteral(" (1-n) must define a collection type"));
        checkName(m_sForeignKey, QStringLiteral("Foreign key '%1' is not valid").arg(m_sForeignKey),
                  prefix + QStringLiteral(" (1-n) must define a foreign key"), invalid);
        m_sForeignKeyOwner = QString();
        m_sExtraTable = QString();
        break;
    case many_to_many:
        if (noCollection)
            invalid.insert(prefix + QStringLiteral(" (n-n) must define a collection type"));
        checkName(m_sForeignKey, QStringLiteral("Foreign key '%1' is not valid").arg(m_sForeignKey),
                  prefix + QStringLiteral(" (n-n) must define a foreign key"), invalid);
        checkName(m_sForeignKeyOwner,
                  QStringLiteral("Foreign key owner '%1' is not valid").arg(m_sForeignKeyOwner),
                  prefix + QStringLiteral(" (n-n) must define a foreign key owner"), invalid);
        checkName(m_sExtraTable,
                  QStringLiteral("Extra-table name '%1' is not valid").arg(m_sExtraTable),
                  prefix + QStringLiteral(" (n-n) must define an extra-table name"), invalid);
        // Both keys are columns of the same link table, so they need different names: "book_id"
        // for both adds this message. Two empty keys are left to the name checks above.
        if (!m_sForeignKey.isEmpty() && m_sForeignKey == m_sForeignKeyOwner)
            invalid.insert(prefix
                           + QStringLiteral(" (n-n) : foreign key must differ from the link-table column of the target entity (%1)")
                                 .arg(m_sForeignKey));
        break;
    }
}

KZ_PERSISTABLE_CPP(relationship)

} // namespace model

namespace kz::cvt::detail {

QJsonValue KzConvert_ToJson<model::relationship::type_relation>::toJson(
    model::relationship::type_relation value, const QString &)
{
    // A kind outside the listed ones is written as its number, which reads back as it is.
    return model::isKnownKind(value) ? QJsonValue(model::kindTexts().at(value).at(0))
                                     : QJsonValue(value);
}

KzBool KzConvert_FromJson<model::relationship::type_relation>::fromJson(
    const QJsonValue &value, model::relationship::type_relation &member, const QString &)
{
    // many_to_one is the fallback for a value that cannot be matched. A number is cast as it is,
    // so 7 stays 7 and getTypeDesc shows "7".
    member = static_cast<model::relationship::type_relation>(
        model::enumFromJson(value, model::kindTexts(), model::relationship::many_to_one));
    return KzBool(true);
}

} // namespace kz::cvt::detail
