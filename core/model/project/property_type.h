#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/mapping/members/kz_convert_json.h"
#include "core/model/support/persistable.h"

#include <QJsonValue>
#include <QString>

#include <memory>

namespace model {

// The C++ type of one property: a primitive type text, an optional pointer
// wrapper (decoration), an optional container (collection), a default value
// and, when the type is an entity or an enumeration of the project, a link to
// that target. Stored in "t_property_type", saved and deleted with its
// property.
class property_type : public model::persistable, public std::enable_shared_from_this<property_type>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(property_type)

    friend void kz::register_class<kz::KzClass<model::property_type>>(
        kz::KzClass<model::property_type> &descriptor);

public:
    // The pointer wrapper; its JSON text (followed by "<") opens the wrapper
    // in the type text.
    enum enum_decoration : qint32 {
        decoration_none = 0,
        decoration_boost_shared_ptr = 1,
        decoration_qt_shared_pointer = 2,
        decoration_boost_optional = 3,
        decoration_kz_dao_ptr = 4,
        decoration_std_shared_ptr = 5
    };

    // The container; keyed containers also name the key type in the type text.
    enum enum_collection : qint32 {
        collection_none = 0,
        collection_kz_collection = 1,
        collection_std_vector = 2,
        collection_std_list = 3,
        collection_std_map = 4,
        collection_std_set = 5,
        collection_boost_unordered_map = 6,
        collection_boost_unordered_set = 7,
        collection_qt_hash = 8,
        collection_qt_linked_list = 9,
        collection_qt_list = 10,
        collection_qt_map = 11,
        collection_qt_set = 12,
        collection_qt_vector = 13,
        collection_qt_multi_hash = 14,
        collection_qt_multi_map = 15,
        collection_std_unordered_map = 16,
        collection_std_unordered_set = 17
    };

    property_type();
    explicit property_type(long id);
    ~property_type() override;

    enum_decoration getDecoration() const { return m_eDecoration; }
    void setDecoration(enum_decoration decoration) { m_eDecoration = decoration; }
    enum_collection getCollection() const { return m_eCollection; }
    void setCollection(enum_collection collection) { m_eCollection = collection; }

    // The type text: an enumeration target gives its key, "::" and its C++
    // name (a stub link is replaced by the current project's enumeration);
    // otherwise the stored text.
    QString getPrimitiveType();
    void setPrimitiveType(const QString &primitiveType) { m_sPrimitiveType = primitiveType; }
    // True for a template text naming a pair or a tuple.
    bool isPrimitiveTypeComposite();
    // One field of a composite type (a negative index counts from the end);
    // the whole text for -1, and for index 0 of a plain type.
    QString getPrimitiveType(int index);

    QString getDefaultValue() const { return m_sDefaultValue; }
    void setDefaultValue(const QString &defaultValue) { m_sDefaultValue = defaultValue; }

    property_ptr getProperty() const { return m_pProperty; }
    void setProperty(property_ptr property) { m_pProperty = std::move(property); }
    // Links a new stub property holding only that id, unless the linked
    // property already carries it.
    void setPropertyId(long id);
    entity_ptr getEntity() const { return m_pEntity; }
    void setEntity(entity_ptr entity) { m_pEntity = std::move(entity); }
    enumeration_ptr getEnumeration() const { return m_pEnumeration; }
    void setEnumeration(enumeration_ptr enumeration) { m_pEnumeration = std::move(enumeration); }

    // The entity target takes no part in the comparison.
    bool operator==(const property_type &other) const;

    void terminate() override;


private:
    enum_decoration m_eDecoration = decoration_none;
    enum_collection m_eCollection = collection_none;
    QString m_sPrimitiveType = QStringLiteral("QString");
    QString m_sDefaultValue;
    property_ptr m_pProperty;
    entity_ptr m_pEntity;
    enumeration_ptr m_pEnumeration;
};

QDataStream &operator<<(QDataStream &stream, const property_type &object);
QDataStream &operator>>(QDataStream &stream, property_type &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::property_type, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::property_type)
KZ_REGISTER_CLASS_NAME(model::property_type::enum_decoration)
KZ_REGISTER_CLASS_NAME(model::property_type::enum_collection)

// JSON of the decoration and the collection: the text of the value (empty
// outside the table); reading compares a trimmed text without regard to case
// (0 when unknown), rounds a number half away from zero, gives 0 for any
// other value and never fails.
namespace kz::cvt::detail {

template <>
struct KzConvert_ToJson<model::property_type::enum_decoration>
{
    static QJsonValue toJson(model::property_type::enum_decoration value, const QString &format);
};

template <>
struct KzConvert_FromJson<model::property_type::enum_decoration>
{
    static KzBool fromJson(const QJsonValue &value, model::property_type::enum_decoration &member,
                           const QString &format);
};

template <>
struct KzConvert_ToJson<model::property_type::enum_collection>
{
    static QJsonValue toJson(model::property_type::enum_collection value, const QString &format);
};

template <>
struct KzConvert_FromJson<model::property_type::enum_collection>
{
    static KzBool fromJson(const QJsonValue &value, model::property_type::enum_collection &member,
                           const QString &format);
};

} // namespace kz::cvt::detail
