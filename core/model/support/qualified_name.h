#pragma once

// Entities and enumerations share one space of qualified names
// ("namespace::name") in a project. These helpers find the stored rows of a
// qualified name and check the shape of a namespace. A namespace is always
// stored and bound as text: an absent namespace is the empty text, never SQL
// NULL, so rows without namespace are found like the others.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "kzeron/database/kz_sql_query.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <memory>

namespace model {

// The namespace as it is stored: a null text becomes the empty text.
QString storedNamespace(const QString &nameSpace);

// Whether every part of the namespace between "::" is free of ":" (empty
// parts allowed): a::b and a::::b pass, a:b and a:::b do not.
bool hasValidNamespaceParts(const QString &nameSpace);

// The rows of `table` whose "namespace" and "name" columns hold these texts.
kz::KzSqlQuery queryByQualifiedName(const QString &table, const QString &nameSpace,
                                    const QString &name);

// Replaces `found` with the stored objects of class T that carry this
// namespace and name, read with their columns "id" and "key" only.
template <class T>
[[nodiscard]] QSqlError fetchByQualifiedName(const QString &nameSpace, const QString &name,
                               kz::KzCollection<long, std::shared_ptr<T>> &found,
                               QSqlDatabase *database)
{
    const QString table = kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getName();
    return kz::dao::fetch_by_query(queryByQualifiedName(table, nameSpace, name), found, database,
                                   QList<QString>{QStringLiteral("id"), QStringLiteral("key")});
}

// While alive, on its thread, tells the validation of entities whether a
// qualified name is taken, in place of reads of the project file: for a
// writer that holds every stored entity and enumeration itself. `taken`
// answers for a namespace as stored, a name and the id of the entity asking
// (0 when new): whether a stored enumeration, or a stored entity other than
// that one, carries the name. Scopes nest; the innermost answers.
class qualified_name_answers
{
public:
    using taken_test = std::function<bool(const QString &nameSpace, const QString &name, long id)>;

    explicit qualified_name_answers(taken_test taken);
    ~qualified_name_answers();
    qualified_name_answers(const qualified_name_answers &) = delete;
    qualified_name_answers &operator=(const qualified_name_answers &) = delete;

    // The innermost scope alive on this thread, else null.
    static const qualified_name_answers *current();
    bool isTaken(const QString &nameSpace, const QString &name, long id) const;

private:
    taken_test m_taken;
    const qualified_name_answers *m_outer;
};

// The qualified names of the entities and enumerations that a writer has
// stored itself, for a writer that answers the validation's questions from
// memory (see qualified_name_answers).
class qualified_name_index
{
public:
    void clear();
    void addEntity(const QString &nameSpace, const QString &name, long id);
    void addEnumeration(const QString &nameSpace, const QString &name);
    // Whether a stored enumeration, or a stored entity other than entity
    // `id` (0: a new one), carries the name.
    bool isTaken(const QString &nameSpace, const QString &name, long id) const;

private:
    QHash<QPair<QString, QString>, QList<long>> m_entityIds;
    QSet<QPair<QString, QString>> m_enumerationNames;
};

} // namespace model
