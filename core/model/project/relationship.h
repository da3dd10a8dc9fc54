#pragma once

#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QJsonValue>
#include <QSqlError>
#include <QString>

#include <memory>
#include <utility>

namespace model {

// A link from the entity of its carrying property to the entity that the
// property's type names (the target): its kind, the foreign-key texts, the
// extra table of a many-to-many link, and the property of the target that
// carries the link back (the inverse). Stored in "t_relationship"; inserting
// one creates its inverse on the target.
class relationship : public model::persistable, public std::enable_shared_from_this<relationship>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(relationship)

    friend void kz::register_class<kz::KzClass<model::relationship>>(
        kz::KzClass<model::relationship> &descriptor);

public:
    // Short texts "1-1", "1-n", "n-1", "n-n"; JSON "one-to-one",
    // "one-to-many", "many-to-one", "many-to-many".
    enum type_relation : qint32 {
        one_to_one = 0,
        one_to_many = 1,
        many_to_one = 2,
        many_to_many = 3
    };

    relationship();
    explicit relationship(long id);
    ~relationship() override;

    type_relation getType() const { return m_eType; }
    void setType(type_relation type) { m_eType = type; }
    property_ptr getProperty() const { return m_pProperty; }
    void setProperty(property_ptr property) { m_pProperty = std::move(property); }
    void setInverse(property_ptr inverse)
    {
        m_pInverse = std::move(inverse);
        m_bInverseOwnedHere = false;
    }
    // The inverse property; null when there is none. The current project's
    // own relationships answer from what it holds, without a statement;
    // others re-read it from the project file when only its id is known.
    property_ptr getInverse();
    QString getForeignKey() const { return m_sForeignKey; }
    void setForeignKey(const QString &foreignKey) { m_sForeignKey = foreignKey; }
    QString getForeignKeyOwner() const { return m_sForeignKeyOwner; }
    void setForeignKeyOwner(const QString &foreignKeyOwner) { m_sForeignKeyOwner = foreignKeyOwner; }
    QString getExtraTable() const { return m_sExtraTable; }
    void setExtraTable(const QString &extraTable) { m_sExtraTable = extraTable; }

    // The carrying property's name; a null text without property.
    QString getName() const;
    // The short text of the kind; a kind outside the four shows its number.
    QString getTypeDesc() const;
    int getColumnNameCount() const;
    // The carrying property's column name at that index, or its name when it
    // has no column-name text; empty without property.
    QString getColumnName(int index) const;
    // The entity named by the carrying property's type, preferring the
    // current project's object of that id.
    entity_ptr getEntityTarget() const;
    long getEntityTargetId() const;

    bool operator==(const relationship &other) const;

    // Creates and stores the inverse side on the target entity: a new
    // property with its type and a relationship back to the owner.
    [[nodiscard]] QSqlError createInverseRelationship();
    // For a writer that stores this new relationship's row naming its
    // inverse: the inverse side that its insert would make on the target
    // entity, held here and unsaved. Null when the insert makes none (or
    // when a read failed: `error`), and then none is held, so that the
    // insert's own step finds so again.
    property_ptr makeInverseBeforeInsert(QSqlError &error);

    void terminate() override;
    // Also empties the texts that the kind does not use.
    void kzIsValid(kz::KzInvalidValueX &invalid) override;
    void kzOnAfterInsert(kz::dao::detail::JzDao_Helper *dao) override;


private:
    // createInverseRelationship once it is known that there is no inverse.
    [[nodiscard]] QSqlError makeInverseRelationship();
    // The inverse side that inserting this relationship (without an inverse
    // yet) makes on the target entity, held here and unsaved: its name free
    // on the target and its order after the target's relationships. Null
    // when the relationship gets none, or when a read failed (`error`).
    property_ptr makeInverseProperty(QSqlError &error);

    type_relation m_eType = many_to_one;
    property_ptr m_pProperty;
    property_ptr m_pInverse;
    // The inverse was read from the file into a copy of its own, or made by
    // createInverseRelationship: the terminate releases it with this one.
    bool m_bInverseOwnedHere = false;
    QString m_sForeignKey;
    QString m_sForeignKeyOwner;
    QString m_sExtraTable;
};

QDataStream &operator<<(QDataStream &stream, const relationship &object);
QDataStream &operator>>(QDataStream &stream, relationship &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::relationship, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::relationship)
KZ_REGISTER_CLASS_NAME(model::relationship::type_relation)

// JSON of the kind: its JSON text ("many-to-one" outside the four); reading
// compares a trimmed text without regard to case with the JSON and the short
// texts (many-to-one when unknown), rounds a number half away from zero,
// gives many-to-one for any other value and never fails.
namespace kz::cvt::detail {

template <>
struct KzConvert_ToJson<model::relationship::type_relation>
{
    static QJsonValue toJson(model::relationship::type_relation value, const QString &format);
};

template <>
struct KzConvert_FromJson<model::relationship::type_relation>
{
    static KzBool fromJson(const QJsonValue &value, model::relationship::type_relation &member,
                           const QString &format);
};

} // namespace kz::cvt::detail
