/*
 * Maps a property's type object to its table, produces the C++ text of the primitive type and
 * converts the decoration and collection enums to and from JSON. The text comes from the linked
 * enumeration when there is one, otherwise from the stored string, and both the composite test and
 * the access by index start from that result. The enum conversions use the position of a text in
 * its list as the enum value, so the order of those lists must match the enums.
 */
#include "core/model/project/property_type.h"

#include "core/context/ctx_project.h"
#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/support/enum_json.h"
#include "core/model/support/link_compare.h"
#include "core/model/support/property_type_names.h"

namespace {

// Put on the three links below so that JSON names the linked objects by id; a property holds its
// type and the type links back, so writing them whole could go round in a circle.
const QString onlyIdFormat = QStringLiteral("KZ_JSON_SERIALIZE_ONLY_ID");

template <class Member>
void declareLink(kz::KzDataMemberX<model::property_type> *registry, Member member,
                 const QString &key)
{
    // The format is set only when the registry returns a relation.
    if (kz::JzSqlRelation *relation = registry->relationManyToOne(member, key))
        relation->getDataMember()->setFormat(onlyIdFormat);
}

} // namespace

template <>
void kz::register_class(kz::KzClass<model::property_type> &descriptor)
{
    using model::property_type;
    descriptor.setName(QStringLiteral("t_property_type"));
    kz::KzDataMemberX<property_type> *registry = descriptor.dataMemberX();
    registry->add(&property_type::m_eDecoration, QStringLiteral("decoration"));
    registry->add(&property_type::m_eCollection, QStringLiteral("collection"));
    registry->add(&property_type::m_sPrimitiveType, QStringLiteral("primitive_type"));
    registry->add(&property_type::m_sDefaultValue, QStringLiteral("default_value"));
    declareLink(registry, &property_type::m_pProperty, QStringLiteral("property_id"));
    declareLink(registry, &property_type::m_pEntity, QStringLiteral("entity_id"));
    declareLink(registry, &property_type::m_pEnumeration, QStringLiteral("enumeration_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, property_type)

namespace model {

property_type::property_type() = default;

property_type::property_type(long id) : persistable(id) {}

property_type::~property_type() = default;

// A linked enumeration wins over the stored string: a key "app" with the enum name "color" gives
// "app::color". The call may replace the enumeration link, which is why it is not const.
QString property_type::getPrimitiveType()
{
    if (!m_pEnumeration)
        return m_sPrimitiveType;
    // An empty name marks an enumeration known only by its id. The project's instance replaces it
    // for good, so later calls skip the lookup; without a project or a match, the text is built
    // from the stub.
    if (m_pEnumeration->getName().isEmpty()) {
        const project_ptr current = context::ctx_project::getProject();
        if (enumeration_ptr live = current ? current->getEnumerationById(m_pEnumeration->getId())
                                           : enumeration_ptr())
            m_pEnumeration = live;
    }
    return m_pEnumeration->getKey() + QStringLiteral("::") + m_pEnumeration->getEnumName();
}

// Needs a "<" as well as "pair" or "tuple" in any case: "std::pair<int, QString>" is composite,
// "QList<int>" is not.
bool property_type::isPrimitiveTypeComposite()
{
    const QString text = getPrimitiveType();
    return text.contains(QLatin1Char('<'))
           && (text.contains(QLatin1String("pair"), Qt::CaseInsensitive)
               || text.contains(QLatin1String("tuple"), Qt::CaseInsensitive));
}

QString property_type::getPrimitiveType(int index)
{
    const QString text = getPrimitiveType();
    if (index == -1)
        return text;
    // A plain type has one field, so index 0 is the whole text and index 1 is empty.
    if (!isPrimitiveTypeComposite())
        return index == 0 ? text : QString();
    // Cuts between the first "<" and the last ">". For "std::pair<int, QString>" that leaves "int,
    // QString": index 0 gives "int", index 1 gives "QString" once trimmed, and index 2 is empty.
    // If no ">" follows, everything after "<" is taken.
    const int open = text.indexOf(QLatin1Char('<'));
    const int close = text.lastIndexOf(QLatin1Char('>'));
    const QString arguments = close > open ? text.mid(open + 1, close - open - 1) : text.mid(open + 1);
    return arguments.section(QLatin1Char(','), index, index).trimmed();
}

// Keeps the linked property when it already has this id, so a full object is not replaced by a
// stub; otherwise links a new one that holds only the id and is no primary key.
void property_type::setPropertyId(long id)
{
    if (!m_pProperty || m_pProperty->getId() != id)
        m_pProperty = std::make_shared<model::property>(id, false);
}

bool property_type::operator==(const property_type &other) const
{
    if (this == &other)
        return true;
    if (!persistable::operator==(other))
        return false;
    // Compares the stored string, not the text resolved through an enumeration, and the property
    // as a link, since comparing it in full could lead back to this type.
    if (m_eDecoration != other.m_eDecoration || m_eCollection != other.m_eCollection
        || m_sPrimitiveType != other.m_sPrimitiveType || m_sDefaultValue != other.m_sDefaultValue
        || !sameLinkId(m_pProperty, other.m_pProperty))
        return false;
    // Two missing enumerations are equal, one missing is a difference, and two present ones are
    // compared by content.
    if (!m_pEnumeration || !other.m_pEnumeration)
        return !m_pEnumeration && !other.m_pEnumeration;
    return *m_pEnumeration == *other.m_pEnumeration;
}

// Property and type hold each other through shared pointers, so neither would be freed while both
// links stand; dropping the link here breaks that circle.
void property_type::terminate()
{
    m_pProperty.reset();
    m_pEntity.reset();
    m_pEnumeration.reset();
    persistable::terminate();
}

KZ_PERSISTABLE_CPP(property_type)

} // namespace model

namespace kz::cvt::detail {

using model::property_type;
namespace names = model::property_type_names;

namespace {

// A number outside the listed values is written as it is, and read back so.
QJsonValue textAt(const QStringList &texts, int value)
{
    // In a list of three texts, 1 gives the second text, while 7 and -1 are written as numbers.
    return value >= 0 && value < texts.count() ? QJsonValue(texts.at(value)) : QJsonValue(value);
}

} // namespace

QJsonValue KzConvert_ToJson<property_type::enum_decoration>::toJson(
    property_type::enum_decoration value, const QString &)
{
    return textAt(names::decorationTexts(), value);
}

KzBool KzConvert_FromJson<property_type::enum_decoration>::fromJson(
    const QJsonValue &value, property_type::enum_decoration &member, const QString &)
{
    // Built once, on the first call, and reused for each later value.
    static const QList<QStringList> textsByValue = model::oneTextPerValue(names::decorationTexts());
    member = static_cast<property_type::enum_decoration>(
        model::enumFromJson(value, textsByValue, 0));
    // Reports success whatever the JSON held, so an unexpected value does not make the whole read
    // fail.
    return KzBool(true);
}

QJsonValue KzConvert_ToJson<property_type::enum_collection>::toJson(
    property_type::enum_collection value, const QString &)
{
    return textAt(names::collectionTexts(), value);
}

KzBool KzConvert_FromJson<property_type::enum_collection>::fromJson(
    const QJsonValue &value, property_type::enum_collection &member, const QString &)
{
    // A table of its own, because the same number stands for another text here than among the
    // decorations.
    static const QList<QStringList> textsByValue = model::oneTextPerValue(names::collectionTexts());
    member = static_cast<property_type::enum_collection>(
        model::enumFromJson(value, textsByValue, 0));
    return KzBool(true);
}

} // namespace kz::cvt::detail
