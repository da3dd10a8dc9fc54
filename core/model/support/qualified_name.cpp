/*
 * Answers whether a namespace and name pair is already in use, and builds the database condition
 * that finds it. Namespaces pass through storedNamespace on the way to a query, a lookup or the
 * index, so null and empty count as the same one. A qualified_name_answers object makes itself the
 * current source of answers for its thread while it lives; qualified_name_index gives answers from
 * memory once filled.
 */
#include "core/model/support/qualified_name.h"

#include <QStringList>

namespace model {

namespace {

thread_local const qualified_name_answers *innermostAnswers = nullptr;

} // namespace

QString storedNamespace(const QString &nameSpace)
{
    // An SQL comparison with NULL matches no row, so a null string must become an empty one before
    // it is bound.
    return nameSpace.isNull() ? QStringLiteral("") : nameSpace;
}

bool hasValidNamespaceParts(const QString &nameSpace)
{
    // Splitting "a:::b" gives "a" and ":b", and the leftover colon refuses it. Empty parts pass,
    // so an empty namespace is valid.
    const QStringList parts = nameSpace.split(QStringLiteral("::"), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (part.contains(QLatin1Char(':')))
            return false;
    }
    return true;
}

kz::KzSqlQuery queryByQualifiedName(const QString &table, const QString &nameSpace,
                                    const QString &name)
{
    // The name's index finds the few rows of that name, where the
    // namespace's would walk every row of the namespace: the unary plus
    // keeps the namespace's index out of SQLite's plan. The table is a
    // registered class's own.
    kz::KzSqlQuery query(
        QStringLiteral("WHERE %1.name = :qualified_name AND +%1.namespace = :qualified_namespace").arg(table));
    query.bind(QStringLiteral(":qualified_name"), name);
    query.bind(QStringLiteral(":qualified_namespace"), storedNamespace(nameSpace));
    return query;
}

qualified_name_answers::qualified_name_answers(taken_test taken)
    : m_taken(std::move(taken)), m_outer(innermostAnswers)
{
    // Each object remembers the one it covers, so nested objects must be destroyed on the same
    // thread in reverse order of creation, as local variables are.
    innermostAnswers = this;
}

qualified_name_answers::~qualified_name_answers()
{
    innermostAnswers = m_outer;
}

const qualified_name_answers *qualified_name_answers::current()
{
    return innermostAnswers;
}

bool qualified_name_answers::isTaken(const QString &nameSpace, const QString &name, long id) const
{
    return m_taken(storedNamespace(nameSpace), name, id);
}

void qualified_name_index::clear()
{
    m_entityIds.clear();
    m_enumerationNames.clear();
}

void qualified_name_index::addEntity(const QString &nameSpace, const QString &name, long id)
{
    // Ids are appended without a duplicate check, so an entity must be added once: its id listed
    // twice would make its own name look taken.
    m_entityIds[{storedNamespace(nameSpace), name}].append(id);
}

void qualified_name_index::addEnumeration(const QString &nameSpace, const QString &name)
{
    m_enumerationNames.insert({storedNamespace(nameSpace), name});
}

bool qualified_name_index::isTaken(const QString &nameSpace, const QString &name, long id) const
{
    const QPair<QString, QString> key(storedNamespace(nameSpace), name);
    const auto ids = m_entityIds.constFind(key);
    if (ids != m_entityIds.constEnd() && ids->count() > 1)
        return true;
    if (ids != m_entityIds.constEnd() && ids->count() == 1)
        return id == 0 || ids->first() != id;
    return m_enumerationNames.contains(key);
}

} // namespace model
