/*
 * Maps a property to its row and to three linked objects: the entity that owns it, its type and an
 * optional relationship. The owner is treated as a link, written to JSON by id, while type and
 * relationship are treated as parts that are compared, validated and terminated with the property.
 * A relationship points back at the property that carries it, so linkRelationToThis and
 * getRelation mend that pointer and terminate() breaks the cycle. The conversions at the end write
 * the accessibility to JSON as text and read it back.
 */
#include "core/model/project/property.h"
#include "core/model/support/model_json_lists.h"

#include "core/context/ctx_project.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/mapping/support/kz_validation.h"
#include "core/model/project/entity.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/enum_json.h"
#include "core/model/support/link_compare.h"
#include "core/tools/validator_helper.h"

template <>
void kz::register_class(kz::KzClass<model::property> &descriptor)
{
    using model::property;
    descriptor.setName(QStringLiteral("t_property"));
    kz::KzDataMemberX<property> *registry = descriptor.dataMemberX();
    registry->add(&property::m_sKey, QStringLiteral("key"));
    registry->add(&property::m_sName, QStringLiteral("name"));
    registry->add(&property::m_sColumnName, QStringLiteral("column_name"));
    registry->add(&property::m_sDescription, QStringLiteral("description"));
    registry->add(&property::m_lVersion, QStringLiteral("version"));
    registry->add(&property::m_lProjectVersion, QStringLiteral("project_version"));
    registry->add(&property::m_bIsReadOnly, QStringLiteral("is_read_only"));
    registry->add(&property::m_bIsPrimaryKey, QStringLiteral("is_primary_key"));
    registry->add(&property::m_bIsSerializable, QStringLiteral("is_serializable"));
    registry->add(&property::m_bIsTransient, QStringLiteral("is_transient"));
    registry->add(&property::m_bIsObsolete, QStringLiteral("is_obsolete"));
    registry->add(&property::m_bIsIndex, QStringLiteral("is_index"));
    registry->add(&property::m_sFormat, QStringLiteral("format"));
    registry->add(&property::m_sForceSqlType, QStringLiteral("force_sql_type"));
    registry->add(&property::m_sForceSqlAlias, QStringLiteral("force_sql_alias"));
    registry->add(&property::m_vMinValue, QStringLiteral("min_value"));
    registry->add(&property::m_vMaxValue, QStringLiteral("max_value"));
    registry->add(&property::m_vMinLength, QStringLiteral("min_length"));
    registry->add(&property::m_vMaxLength, QStringLiteral("max_length"));
    registry->add(&property::m_sRegExp, QStringLiteral("reg_exp"));
    registry->add(&property::m_bAllowNull, QStringLiteral("allow_null"));
    registry->add(&property::m_eAccessibility, QStringLiteral("accessibility"));
    registry->add(&property::m_bWriteAccessors, QStringLiteral("write_accessors"));
    registry->add(&property::m_sGetMethod, QStringLiteral("get_method"));
    registry->add(&property::m_sSetMethod, QStringLiteral("set_method"));
    registry->add(&property::m_sQtProperty, QStringLiteral("qt_property"));
    registry->add(&property::m_bIsUnique, QStringLiteral("is_unique"), 1);
    registry->add(&property::m_iOrder, QStringLiteral("order_level"), 1);
    registry->relationManyToOne(&property::m_pRelation, QStringLiteral("relation_id"));
    // The owner goes into JSON by id only, since an entity carries its properties and writing it
    // whole would lead back here. The relationship and the type are registered without such a
    // format.
    if (kz::JzSqlRelation *owner =
            registry->relationManyToOne(&property::m_pEntity, QStringLiteral("entity_id")))
        owner->getDataMember()->setFormat(QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID"));
    registry->relationManyToOne(&property::m_pType, QStringLiteral("property_type_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, property)

namespace model {

property::property() = default;

property::property(long id, bool isPrimaryKey) : persistable(id), m_bIsPrimaryKey(isPrimaryKey)
{
    // The type must be set before the primary key branch, which goes through m_pType. A plain
    // property leaves here with an empty type for the caller to fill in.
    setType(std::make_shared<property_type>());
    if (!isPrimaryKey)
        return;
    // The parameters may be missing, and the key type then falls back to "long", the same value a
    // new project_params starts with. A primary key is also made unique and barred from null.
    const project_params_ptr params = context::ctx_project::getProjectParams();
    m_pType->setPrimitiveType(params ? params->getDefaultPrimaryKeyType() : QStringLiteral("long"));
    m_bAllowNull = false;
    m_bIsUnique = true;
}

property::~property() = default;

QString property::getColumnName(int index) const
{
    // The stored text may hold several column names parted by '|'. For "id_a|id_b", index -1 gives
    // the whole text, 0 gives "id_a", 1 gives "id_b", and 2 or -2 gives an empty string.
    if (index == -1)
        return m_sColumnName;
    const QStringList parts = m_sColumnName.split(QLatin1Char('|'));
    return index >= 0 && index < parts.count() ? parts.at(index) : QString();
}

int property::getColumnNameCount() const
{
    // Counts separators and adds one, so "id_a|id_b" gives 2. An empty column name still counts as
    // 1, and getColumnName(0) is then empty.
    return m_sColumnName.count(QLatin1Char('|')) + 1;
}

long property::getEntityId() const
{
    // The result 0 means either no owner or an owner whose id is 0.
    return m_pEntity ? m_pEntity->getId() : 0;
}

void property::setEntityId(long id)
{
    // An owner that already has this id is kept with what it has loaded. Otherwise a new entity
    // takes its place that knows nothing but the id, so getKey() no longer builds on the former
    // owner's key.
    if (!m_pEntity || m_pEntity->getId() != id)
        m_pEntity = std::make_shared<entity>(id);
}

void property::linkRelationToThis()
{
    if (!m_pRelation)
        return;
    const property_ptr self = getThis();
    const property_ptr carrier = m_pRelation->getProperty();
    // The relationship is pointed here when it has no carrier, or when its carrier is another
    // object with the same non-zero id. For a property with id 7, a different object with id 7 is
    // replaced and one with id 9 stays. Two objects with id 0 are not taken for the same row, so
    // that carrier stays too.
    if (self && (!carrier || (carrier != self && carrier->getId() == getId() && getId() != 0)))
        m_pRelation->setProperty(self);
}

relationship_ptr property::getRelation()
{
    if (m_pRelation) {
        // A carrier without a name is treated like a missing one and gives way to this property,
        // so callers can go from the relationship to a named property once this one has its name.
        const property_ptr carrier = m_pRelation->getProperty();
        if (!carrier || carrier->getName().isEmpty())
            m_pRelation->setProperty(getThis());
    }
    // This getter may read the database: only the type's entity_id is fetched, and only for a
    // property that has a relationship. As long as the type has no entity, each call tries again.
    if (m_pRelation && m_pType && !m_pType->getEntity())
        // A getter: a failed read leaves the type without its entity, as an unstored one.
        (void)kz::dao::fetch_by_id(*m_pType, nullptr, {QStringLiteral("entity_id")});
    return m_pRelation;
}

QString property::getKey() const
{
    // With an owner whose key is "shop::order" and the name "total" this gives
    // "shop::order::total". Without an owner the key is empty and not the bare name.
    return m_pEntity ? m_pEntity->getKey() + QStringLiteral("::") + m_sName : QString();
}

bool property::operator==(const property &other) const
{
    if (this == &other)
        return true;
    if (!persistable::operator==(other))
        return false;
    // The switch that turns validation off is left out here, so it does not make two properties
    // differ.
    const bool sameFields =
        m_sKey == other.m_sKey && m_sName == other.m_sName && m_sColumnName == other.m_sColumnName
        && m_sDescription == other.m_sDescription && m_lVersion == other.m_lVersion
        && m_lProjectVersion == other.m_lProjectVersion && m_bIsReadOnly == other.m_bIsReadOnly
        && m_bIsPrimaryKey == other.m_bIsPrimaryKey && m_bIsSerializable == other.m_bIsSerializable
        && m_bIsTransient == other.m_bIsTransient && m_bIsObsolete == other.m_bIsObsolete
        && m_bIsIndex == other.m_bIsIndex && m_sFormat == other.m_sFormat
        && m_sForceSqlType == other.m_sForceSqlType && m_sForceSqlAlias == other.m_sForceSqlAlias
        && m_vMinValue == other.m_vMinValue && m_vMaxValue == other.m_vMaxValue
        && m_vMinLength == other.m_vMinLength && m_vMaxLength == other.m_vMaxLength
        && m_sRegExp == other.m_sRegExp && m_bAllowNull == other.m_bAllowNull
        && m_eAccessibility == other.m_eAccessibility
        && m_bWriteAccessors == other.m_bWriteAccessors && m_sGetMethod == other.m_sGetMethod
        && m_sSetMethod == other.m_sSetMethod && m_sQtProperty == other.m_sQtProperty
        && m_bIsUnique == other.m_bIsUnique && m_iOrder == other.m_iOrder;
    if (!sameFields)
        return false;
    // The owner is compared through sameLinkId and not by content, unlike the relationship and the
    // type below.
    if (!sameLinkId(m_pEntity, other.m_pEntity))
        return false;
    // The two negations turn the pointers into truth values, so one null against one set is a
    // difference. Past that test a set pointer on this side means both are set, and the contents
    // can be compared.
    if (!m_pRelation != !other.m_pRelation || (m_pRelation && !(*m_pRelation == *other.m_pRelation)))
        return false;
    return !m_pType == !other.m_pType && (!m_pType || *m_pType == *other.m_pType);
}

void property::terminate()
{
    // The owner is only let go, never terminated from here, since a property does not decide the
    // life of its entity.
    m_pEntity.reset();
    if (m_pType) {
        m_pType->terminate();
        m_pType.reset();
    }
    // The relationship may hold this property as its carrier, so it is terminated before the
    // reference goes. That may give up a reference to this object, and the caller should hold one
    // of its own meanwhile.
    if (m_pRelation) {
        m_pRelation->terminate();
        m_pRelation.reset();
    }
    persistable::terminate();
}

void property::kzIsValid(kz::KzInvalidValueX &invalid)
{
    // The base checks run even when validation is switched off; only the checks of this class are
    // skipped.
    persistable::kzIsValid(invalid);
    if (m_bDisableValidation)
        return;
    // The texts are made for a failure only: an import checks thousands of
    // names that pass.
    if (m_sName.isEmpty())
        invalid.insert(QStringLiteral("Property name cannot be empty"));
    else if (!tools::validator_helper::isMatch_Name(m_sName))
        invalid.insert(QStringLiteral("Property name '%1' is not valid").arg(m_sName));
    // An empty column name passes, while the property name above must not be empty.
    if (!m_sColumnName.isEmpty() && !tools::validator_helper::isMatch_ColumnName(m_sColumnName))
        invalid.insert(QStringLiteral("Property column name '%1' is not valid").arg(m_sColumnName));
    // Findings of the type and the relationship are added to the property's own. A missing type is
    // a finding, a missing relationship is not.
    if (m_pType)
        invalid.insert(
            kz::validator::detail::KzValidator_Helper_Generic<property_type>::validate(*m_pType,
                                                                                      QString()));
    else
        invalid.insert(QStringLiteral("Property type is empty"));
    if (m_pRelation)
        invalid.insert(
            kz::validator::detail::KzValidator_Helper_Generic<relationship>::validate(*m_pRelation,
                                                                                     QString()));
}

bool comparePropertyOrder(const list_of_property::type_pair &left,
                          const list_of_property::type_pair &right)
{
    if (!left.second || !right.second)
        return false;
    // Properties with equal orders come before each other in neither direction, so their final
    // sequence is up to the sort that uses this test.
    return left.second->getOrder() < right.second->getOrder();
}

KZ_PERSISTABLE_CPP(property)

} // namespace model

namespace kz::cvt::detail {

namespace {

// The position in the list is the number of the enum value: 0 "public", 1 "protected", 2
// "private". Writing and reading both use this list, so moving a text would change the meaning of
// JSON already written.
const QStringList &accessibilityTexts()
{
    static const QStringList texts = {QStringLiteral("public"), QStringLiteral("protected"),
                                      QStringLiteral("private")};
    return texts;
}

} // namespace

QJsonValue KzConvert_ToJson<model::property::enum_accessibility>::toJson(
    model::property::enum_accessibility value, const QString &)
{
    const QStringList &texts = accessibilityTexts();
    // A number outside the listed values is written as it is, and read back so.
    return value >= 0 && value < texts.count() ? QJsonValue(texts.at(value)) : QJsonValue(value);
}

KzBool KzConvert_FromJson<model::property::enum_accessibility>::fromJson(
    const QJsonValue &value, model::property::enum_accessibility &member, const QString &)
{
    // Built on the first call and kept, as the texts do not change.
    static const QList<QStringList> textsByValue = model::oneTextPerValue(accessibilityTexts());
    member = static_cast<model::property::enum_accessibility>(
        model::enumFromJson(value, textsByValue, 0));
    // Success is reported whatever the JSON held, so a caller cannot tell from the result that a
    // value was not recognised.
    return KzBool(true);
}

} // namespace kz::cvt::detail
