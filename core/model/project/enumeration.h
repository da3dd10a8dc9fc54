#pragma once

// One enumeration of the project: a C++ enumeration type made of an ordered
// list of keys (the enumerators) with their values, one row of
// "t_enumeration".

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>
#include <utility>

namespace model {

class enumeration : public persistable, public std::enable_shared_from_this<enumeration>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(enumeration)

    friend void kz::register_class<kz::KzClass<model::enumeration>>(
        kz::KzClass<model::enumeration> &descriptor);

public:
    // Enumerator name -> value text (decimal or hexadecimal), in insertion order.
    typedef kz::KzCollection<QString, QString> type_list_of_key_value;

    enumeration();
    explicit enumeration(long id);
    ~enumeration() override;

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getNamespace() const { return m_namespace; }
    void setNamespace(const QString &nameSpace) { m_namespace = nameSpace; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    long getProjectVersion() const { return m_projectVersion; }
    void setProjectVersion(long version) { m_projectVersion = version; }
    bool getUseQtEnum() const { return m_qtEnum; }
    void setUseQtEnum(bool useQtEnum) { m_qtEnum = useQtEnum; }
    project_ptr getProject() const { return m_project; }
    void setProject(project_ptr project) { m_project = std::move(project); }

    // "namespace::name", or the name alone without a namespace.
    QString getKey() const;
    // The C++ type name of the generated enumeration: "enum_" + name.
    QString getEnumName() const;

    long getKeyValueCount() const;
    // The pair at a position; two empty texts outside the list.
    std::pair<QString, QString> getKeyValue(long index) const;
    type_list_of_key_value getAllKeyValue() const;
    // Sets the value of a present key where it stands, or appends the pair;
    // an empty key changes nothing.
    void addOrModifyKeyValue(const QString &key, const QString &value);
    void removeKeyValue(const QString &key);
    void removeAllKeyValue();

    // Equal stamps and own fields; the value list and the project take no part.
    bool operator==(const enumeration &other) const;

    void terminate() override;
    // Name, namespace, uniqueness in the project and the value list.
    void kzIsValid(kz::KzInvalidValueX &invalid) override;
    // Stamp the current project's version (and raise the own version once per
    // project version on update).
    void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *helper) override;
    void kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *helper) override;
    // Turns the property types that target this enumeration into plain "int".
    void kzOnBeforeDelete(kz::dao::detail::JzDao_Helper *helper) override;

    // This enumeration alone, on the database or (null) the current one.
    [[nodiscard]] virtual QSqlError kzFetchById(QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzSave(QSqlDatabase *database);
    // Stores a copy of the stored row under the first free "<name>_copy_N"
    // of its namespace; `clone` holds it on success, is emptied on failure and
    // left alone for an enumeration never stored.
    [[nodiscard]] virtual QSqlError kzClone(enumeration_ptr &clone, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzDeleteById(QSqlDatabase *database);

private:
    // Namespaces are written as text, never as SQL NULL.
    void normaliseNamespace();

    QString m_key;
    QString m_name;
    QString m_namespace;
    QString m_description;
    long m_version = 0;
    long m_projectVersion = 0;
    bool m_qtEnum = false;
    type_list_of_key_value m_listOfKeyValue;
    project_ptr m_project;
};

QDataStream &operator<<(QDataStream &stream, const enumeration &object);
QDataStream &operator>>(QDataStream &stream, enumeration &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::enumeration, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::enumeration)
