#pragma once

#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QJsonValue>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

namespace kz {
class KzSession;
}

namespace model {

// One data member of an entity: its C++ name, its SQL column or columns, its
// type object, the relationship it may carry, the flags and limits that the
// exporters turn into code and DDL, and its place in the entity's member
// order. Stored in "t_property"; its type and relationship live in their own
// tables and are saved and deleted with it.
class property : public model::persistable, public std::enable_shared_from_this<property>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(property)

    friend void kz::register_class<kz::KzClass<model::property>>(
        kz::KzClass<model::property> &descriptor);

public:
    // C++ access of the member; JSON "public", "protected", "private".
    enum enum_accessibility : qint32 {
        accessibility_public = 0,
        accessibility_protected = 1,
        accessibility_private = 2
    };

    property();
    // With a new type object; a primary key gets the project's default
    // primary-key type ("long" without project), no null and uniqueness.
    property(long id, bool isPrimaryKey);
    ~property() override;

    QString getName() const { return m_sName; }
    void setName(const QString &name) { m_sName = name; }
    // The whole "column_name" text for -1, else its part at that index
    // (parts joined by "|"); empty out of range.
    QString getColumnName(int index = -1) const;
    void setColumnName(const QString &columnName) { m_sColumnName = columnName; }
    int getColumnNameCount() const;
    QString getDescription() const { return m_sDescription; }
    void setDescription(const QString &description) { m_sDescription = description; }
    long getVersion() const { return m_lVersion; }
    void setVersion(long version) { m_lVersion = version; }
    long getProjectVersion() const { return m_lProjectVersion; }
    void setProjectVersion(long projectVersion) { m_lProjectVersion = projectVersion; }
    bool isReadOnly() const { return m_bIsReadOnly; }
    void setIsReadOnly(bool isReadOnly) { m_bIsReadOnly = isReadOnly; }
    bool isPrimaryKey() const { return m_bIsPrimaryKey; }
    void setIsPrimaryKey(bool isPrimaryKey) { m_bIsPrimaryKey = isPrimaryKey; }
    bool isSerializable() const { return m_bIsSerializable; }
    void setIsSerializable(bool isSerializable) { m_bIsSerializable = isSerializable; }
    bool isTransient() const { return m_bIsTransient; }
    void setIsTransient(bool isTransient) { m_bIsTransient = isTransient; }
    bool isObsolete() const { return m_bIsObsolete; }
    void setIsObsolete(bool isObsolete) { m_bIsObsolete = isObsolete; }
    bool isIndex() const { return m_bIsIndex; }
    void setIsIndex(bool isIndex) { m_bIsIndex = isIndex; }
    QString getFormat() const { return m_sFormat; }
    void setFormat(const QString &format) { m_sFormat = format; }
    QString getForceSqlType() const { return m_sForceSqlType; }
    void setForceSqlType(const QString &forceSqlType) { m_sForceSqlType = forceSqlType; }
    QString getForceSqlAlias() const { return m_sForceSqlAlias; }
    void setForceSqlAlias(const QString &forceSqlAlias) { m_sForceSqlAlias = forceSqlAlias; }
    QVariant getMinValue() const { return m_vMinValue; }
    void setMinValue(const QVariant &minValue) { m_vMinValue = minValue; }
    QVariant getMaxValue() const { return m_vMaxValue; }
    void setMaxValue(const QVariant &maxValue) { m_vMaxValue = maxValue; }
    QVariant getMinLength() const { return m_vMinLength; }
    void setMinLength(const QVariant &minLength) { m_vMinLength = minLength; }
    QVariant getMaxLength() const { return m_vMaxLength; }
    void setMaxLength(const QVariant &maxLength) { m_vMaxLength = maxLength; }
    QString getRegExp() const { return m_sRegExp; }
    void setRegExp(const QString &regExp) { m_sRegExp = regExp; }
    bool getAllowNull() const { return m_bAllowNull; }
    void setAllowNull(bool allowNull) { m_bAllowNull = allowNull; }
    enum_accessibility getAccessibility() const { return m_eAccessibility; }
    void setAccessibility(enum_accessibility accessibility) { m_eAccessibility = accessibility; }
    bool getWriteAccessors() const { return m_bWriteAccessors; }
    void setWriteAccessors(bool writeAccessors) { m_bWriteAccessors = writeAccessors; }
    QString getGetMethod() const { return m_sGetMethod; }
    void setGetMethod(const QString &getMethod) { m_sGetMethod = getMethod; }
    QString getSetMethod() const { return m_sSetMethod; }
    void setSetMethod(const QString &setMethod) { m_sSetMethod = setMethod; }
    QString getQtProperty() const { return m_sQtProperty; }
    void setQtProperty(const QString &qtProperty) { m_sQtProperty = qtProperty; }
    bool getUnique() const { return m_bIsUnique; }
    void setUnique(bool isUnique) { m_bIsUnique = isUnique; }
    int getOrder() const { return m_iOrder; }
    void setOrder(int order) { m_iOrder = order; }

    entity_ptr getEntity() const { return m_pEntity; }
    void setEntity(entity_ptr entity) { m_pEntity = std::move(entity); }
    long getEntityId() const;
    // Links a new stub entity holding only that id, unless the linked entity
    // already carries it.
    void setEntityId(long id);
    property_type_ptr getType() const { return m_pType; }
    void setType(property_type_ptr type) { m_pType = std::move(type); }
    // The relationship, after pointing it back to this property when its link
    // is missing or a stub, and re-reading the type's entity target when the
    // type has none.
    relationship_ptr getRelation();
    // Points the relationship back to this property when its link is missing
    // or a stub holding only this property's id (as a read leaves it), so
    // that it validates and saves as it was read. Reads nothing.
    void linkRelationToThis();
    void setRelation(relationship_ptr relation) { m_pRelation = std::move(relation); }
    bool hasRelationship() const { return m_pRelation != nullptr; }

    // The entity's key, "::" and the name; empty without entity.
    QString getKey() const;

    bool operator==(const property &other) const;

    // The C++ type text, from the type object, the relationship and the key
    // types of the entities involved; the first flag gives the typedef form,
    // the second the alias form prefixed by the text. Empty when the current
    // project does not hold the property's entity.
    QString getTypeDesc(bool typedefForm = false, bool aliasForm = false,
                        const QString &aliasPrefix = QString());
    // Classification of the full type text (flag set) or of one field of the
    // primitive type.
    bool isBoolean(bool fullType, int index);
    bool isNumber(bool fullType, int index);
    bool isDecimal(bool fullType, int index);
    bool isString(bool fullType, int index);

    void terminate() override;
    void kzIsValid(kz::KzInvalidValueX &invalid) override;
    void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *dao) override;
    void kzOnAfterDelete(kz::dao::detail::JzDao_Helper *dao) override;


    // The property with its type object and its relationship, kept consistent
    // in the three tables; a null database is the current one.
    [[nodiscard]] virtual QSqlError kzFetchById(QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzSave(QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzDeleteById(QSqlDatabase *database);
    // Raises the version of the entity of that id once per project version
    // and stores its two version columns, as a saved property does (not
    // while project version checks are off).
    static void stampEntityVersion(long entityId, kz::KzSession &session);

private:
    QString m_sKey;
    QString m_sName;
    QString m_sColumnName;
    QString m_sDescription;
    long m_lVersion = 0;
    long m_lProjectVersion = 0;
    bool m_bIsReadOnly = false;
    bool m_bIsPrimaryKey = false;
    bool m_bIsSerializable = true;
    bool m_bIsTransient = false;
    bool m_bIsObsolete = false;
    bool m_bIsIndex = false;
    QString m_sFormat;
    QString m_sForceSqlType;
    QString m_sForceSqlAlias;
    QVariant m_vMinValue;
    QVariant m_vMaxValue;
    QVariant m_vMinLength;
    QVariant m_vMaxLength;
    QString m_sRegExp;
    bool m_bAllowNull = true;
    enum_accessibility m_eAccessibility = accessibility_protected;
    bool m_bWriteAccessors = true;
    QString m_sGetMethod;
    QString m_sSetMethod;
    QString m_sQtProperty;
    bool m_bIsUnique = false;
    int m_iOrder = 0;
    relationship_ptr m_pRelation;
    entity_ptr m_pEntity;
    property_type_ptr m_pType;
};

// Orders an entity's properties by order level; a null property is never
// less than another.
bool comparePropertyOrder(const list_of_property::type_pair &left,
                          const list_of_property::type_pair &right);

QDataStream &operator<<(QDataStream &stream, const property &object);
QDataStream &operator>>(QDataStream &stream, property &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::property, model::persistable, 1)
KZ_DECLARE_MAPPED_ARCHIVE(model::property)
KZ_REGISTER_CLASS_NAME(model::property::enum_accessibility)

// JSON of the accessibility: "public", "protected", "private" ("public" for
// any other number); reading compares a trimmed text without regard to case
// (0 when unknown), rounds a number half away from zero, gives 0 for any
// other value and never fails.
namespace kz::cvt::detail {

template <>
struct KzConvert_ToJson<model::property::enum_accessibility>
{
    static QJsonValue toJson(model::property::enum_accessibility value, const QString &format);
};

template <>
struct KzConvert_FromJson<model::property::enum_accessibility>
{
    static KzBool fromJson(const QJsonValue &value, model::property::enum_accessibility &member,
                           const QString &format);
};

} // namespace kz::cvt::detail
