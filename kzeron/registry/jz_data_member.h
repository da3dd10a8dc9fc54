#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_property_bag.h"
#include "kzeron/registry/kz_cvt_context.h"
#include "kzeron/support/kzeron_export.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace boost::archive {
class binary_oarchive;
class binary_iarchive;
class xml_oarchive;
class xml_iarchive;
} // namespace boost::archive

class QSqlQuery;

namespace kz {

class any;
class JzDataMemberX;
class JzSqlRelation;

// One mapped member of a class: its description (key, version, flags, column
// type, relation) and the virtual operations that reach its value inside an
// owner object handed over as an untyped pointer. Its property bag, text
// description, SQL alias and index and unique flags are what a generated
// registration states about the member; statements do not read them.
class KZERON_EXPORT JzDataMember : public KzPropertyBag
{
public:
    JzDataMember(const QString &key, long version, bool serialize, bool dao,
                 JzDataMember *parentMember);
    virtual ~JzDataMember();

    JzDataMember(const JzDataMember &) = delete;
    JzDataMember &operator=(const JzDataMember &) = delete;

    virtual QString getType() const = 0;
    virtual bool isEqual(const void *owner1, const void *owner2) const = 0;
    virtual QVariant toVariant(const void *owner, const QString &format, int index,
                               cvt::context::ctx_type ctx) const = 0;
    virtual KzBool fromVariant(void *owner, const QVariant &value, const QString &format, int index,
                               cvt::context::ctx_type ctx) = 0;
    virtual QJsonValue toJson(const void *owner, const QString &format) const = 0;
    virtual KzBool fromJson(void *owner, const QJsonValue &value, const QString &format) = 0;
    virtual any getDataPtr(const void *owner) const = 0;
    virtual any getDataPtr(void *owner) = 0;
    virtual const void *getDataVoidPtr(const void *owner) const = 0;
    virtual void *getDataVoidPtr(void *owner) = 0;
    virtual void toArchive(const void *owner, boost::archive::binary_oarchive &ar) const = 0;
    virtual void fromArchive(void *owner, boost::archive::binary_iarchive &ar) = 0;
    virtual void toArchive(const void *owner, boost::archive::xml_oarchive &ar) const = 0;
    virtual void fromArchive(void *owner, boost::archive::xml_iarchive &ar) = 0;

    // Conversions with the member's own format.
    QVariant toVariant(const void *owner, int index = -1,
                       cvt::context::ctx_type ctx = cvt::context::e_ctx_none) const;
    KzBool fromVariant(void *owner, const QVariant &value, int index = -1,
                       cvt::context::ctx_type ctx = cvt::context::e_ctx_none);

    QString getKey() const { return m_key; }
    QString getName() const { return m_name; }
    void setName(const QString &name);
    // The key as 8-bit text: the archive element name, valid while the member lives.
    const char *getNamePtr() const { return m_keyUtf8.constData(); }

    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    bool getSerialize() const { return m_serialize; }
    void setSerialize(bool serialize) { m_serialize = serialize; }
    bool getDao() const { return m_dao; }
    JzDataMember *getParentMember() const { return m_pParentMember; }

    QString getFormat() const { return m_format; }
    void setFormat(const QString &format);
    QString getSqlType() const { return m_sqlType; }
    void setSqlType(const QString &sqlType) { m_sqlType = sqlType; }
    bool getAccessDataPointer() const { return m_accessDataPointer; }
    void setAccessDataPointer(bool access) { m_accessDataPointer = access; }
    // Typed read access to this member of the owner object; defined with the
    // member accessors (core/mapping/members/kz_data_member_value_ptr.h).
    template <typename T>
    const T *getValuePtr(const void *owner) const;
    bool getAutoIncrement() const { return m_autoIncrement; }
    void setAutoIncrement(bool autoIncrement) { m_autoIncrement = autoIncrement; }
    bool getIsPrimaryKey() const { return m_primaryKey; }
    void setIsPrimaryKey(bool primaryKey) { m_primaryKey = primaryKey; }
    bool getNotNull() const { return m_notNull; }
    QString getNotNullMessage() const { return m_notNullMessage; }
    void setNotNull(bool notNull, const QString &message = QString());

    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    QString getSqlAlias() const { return m_sqlAlias; }
    void setSqlAlias(const QString &alias) { m_sqlAlias = alias; }
    bool getIsIndex() const { return m_isIndex; }
    void setIsIndex(bool isIndex) { m_isIndex = isIndex; }
    bool getIsUnique() const { return m_isUnique; }
    void setIsUnique(bool isUnique) { m_isUnique = isUnique; }

    QString getNameParent() const { return m_nameParent; }
    void setNameParent(const QString &name) { m_nameParent = name; }
    JzDataMemberX *getParent() const { return m_pParent; }
    void setParent(JzDataMemberX *parent) { m_pParent = parent; }

    JzSqlRelation *getSqlRelation() const { return m_sqlRelation.get(); }
    bool hasSqlRelation() const { return m_sqlRelation != nullptr; }
    // The member owns its relation from then on.
    void setSqlRelation(JzSqlRelation *relation);

    // Held by every type query, so that type names are filled one at a time.
    static QMutex m_mutex;

private:
    // The database value of one of the member's `count` columns in the owner.
    QVariant columnValue(const void *owner, int column, int count) const;

    QString m_key;
    QByteArray m_keyUtf8;
    QString m_name;
    // The column names of the name text, split once when it is set.
    QList<QString> m_columnNames;
    // Their placeholders (":name"), made with them: every row binds them.
    QList<QString> m_columnPlaceholders;
    long m_version;
    bool m_serialize;
    bool m_dao;
    JzDataMember *m_pParentMember;
    QString m_format;
    QString m_sqlType;
    bool m_accessDataPointer = false;
    bool m_autoIncrement = false;
    bool m_primaryKey = false;
    bool m_notNull = false;
    QString m_notNullMessage;
    QString m_description;
    QString m_sqlAlias;
    bool m_isIndex = false;
    bool m_isUnique = false;
    QString m_nameParent;
    JzDataMemberX *m_pParent = nullptr;
    std::unique_ptr<JzSqlRelation> m_sqlRelation;

public:
    // Statement helpers. A member spans one column per name of its name text,
    // the names separated by '|'; placeholders are KzSqlName::placeholder of each.
    using type_batch_values = QMap<QString, QVariantList>;
    // Takes the values of a statement one by one, each with its placeholder,
    // for a writer that binds them by position itself.
    using type_value_listing = std::function<void(const QString &placeholder, const QVariant &value)>;

    int getNameCount() const;
    QString getName(int index) const;
    // "alias.c1, alias.c2" (without the alias when it is empty).
    QString getSqlName(const QString &sep = QStringLiteral(", "),
                       const QString &tableAlias = QString()) const;
    // ":c1, :c2", or the placeholder of one name when index is 0 or more.
    QString getSqlPlaceHolder(const QString &appendToPlaceHolder = QString(), int index = -1,
                              const QString &sep = QStringLiteral(", "),
                              const QString &otherName = QString()) const;
    // "alias.c1 = :c1, alias.c2 = :c2".
    QString getSqlNameEqualToPlaceHolder(const QString &appendToPlaceHolder = QString(),
                                         const QString &sep = QStringLiteral(", "),
                                         const QString &tableAlias = QString()) const;
    // Binds the member's value in the owner (null values when setNull) to its
    // placeholders, or appends the values to the batch lists when given.
    void setSqlPlaceHolder(QSqlQuery &query, void *owner,
                           const QString &appendToPlaceHolder = QString(),
                           const QString &otherName = QString(), bool setNull = false,
                           type_batch_values *batchValues = nullptr) const;
    // Gives the member's value in the owner to `listing`, one per column with
    // the column's placeholder: the values that setSqlPlaceHolder binds
    // under the member's own names.
    void listSqlValues(const void *owner, const type_value_listing &listing) const;
    // The columns that another table names for an id of `count` columns (a
    // foreign key, a link-table key): one column per name of "c1|c2", or,
    // for a single name, that name alone or numbered per column ("key_0").
    static QStringList getOtherColumnNames(const QString &name, int count);
    // The FROM text of a table, quoted: the table itself, or "table AS alias".
    static QString getSqlFromTable(const QString &table, const QString &alias);
    // A column name as statement text, quoted (KzSqlName::column).
    static QString getSqlIdentifier(const QString &column);
};

} // namespace kz
