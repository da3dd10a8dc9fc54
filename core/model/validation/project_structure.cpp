#include "core/model/validation/project_structure.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/validation/entity_structure.h"

#include <QHash>
#include <QSet>

namespace model {

namespace {

// Whether a link read from the file names a row; an unset link names none.
template <class Link>
bool namesRow(const std::shared_ptr<Link> &link)
{
    return link && link->getId() != 0;
}

// The ids of the listed elements.
template <class List>
QSet<long> idsOf(const List *list)
{
    QSet<long> ids;
    for (long i = 0; list && i < list->count(); ++i)
        if (const auto item = list->getByPosition(i))
            ids.insert(item->getId());
    return ids;
}

// The problems of one property's type and relationship.
void addPropertyProblems(property &item, const QSet<long> &entityIds, const QSet<long> &enumerationIds,
                         QStringList &problems)
{
    const QString name = QStringLiteral("'%1'").arg(item.getKey());
    if (const property_type_ptr type = item.getType()) {
        if (namesRow(type->getEntity()) && !entityIds.contains(type->getEntity()->getId()))
            problems << QStringLiteral("Property ") + name
                            + QStringLiteral(" has a type naming an entity missing from the project");
        if (namesRow(type->getEnumeration()) && !enumerationIds.contains(type->getEnumeration()->getId()))
            problems << QStringLiteral("Property ") + name
                            + QStringLiteral(" has a type naming an enumeration missing from the project");
        const int decoration = type->getDecoration();
        if (decoration < property_type::decoration_none || decoration > property_type::decoration_std_shared_ptr)
            problems << QStringLiteral("Property %1 has the decoration %2, which is no decoration")
                            .arg(name)
                            .arg(decoration);
        const int collection = type->getCollection();
        if (collection < property_type::collection_none || collection > property_type::collection_std_unordered_set)
            problems << QStringLiteral("Property %1 has the collection %2, which is no collection")
                            .arg(name)
                            .arg(collection);
    }
    if (const relationship_ptr relation = item.getRelation()) {
        const int kind = relation->getType();
        if (kind < relationship::one_to_one || kind > relationship::many_to_many)
            problems << QStringLiteral("Relationship %1 has the kind %2, which is no relationship kind")
                            .arg(name)
                            .arg(kind);
    }
}

// Counts each qualified name; the names given more than once, in the order
// they first came.
class name_count
{
public:
    void add(const QString &name)
    {
        if (name.isEmpty())
            return;
        int &count = m_counts[name];
        if (++count == 2)
            m_repeated << name;
    }

    void addProblems(QStringList &problems) const
    {
        for (const QString &name : m_repeated)
            problems << QStringLiteral("The qualified name '%1' is given to %2 elements")
                            .arg(name)
                            .arg(m_counts.value(name));
    }

private:
    QHash<QString, int> m_counts;
    QStringList m_repeated;
};

// The SQL names of one kind (tables of a project, columns of a table): SQL
// takes names that differ only in case for one. Exact repeats are told by
// the qualified names.
class sql_name_spellings
{
public:
    void add(const QString &name)
    {
        if (name.isEmpty())
            return;
        QStringList &spellings = m_spellings[name.toCaseFolded()];
        if (spellings.contains(name))
            return;
        spellings << name;
        if (spellings.count() == 2)
            m_clashes << name.toCaseFolded();
    }

    void addProblems(const QString &kind, QStringList &problems) const
    {
        for (const QString &folded : m_clashes)
            problems << QStringLiteral("The %1 names '%2' differ only in case, which SQL takes for one name")
                            .arg(kind, m_spellings.value(folded).join(QStringLiteral("', '")));
    }

private:
    QHash<QString, QStringList> m_spellings;
    QStringList m_clashes;
};

QString tableNameOf(const entity &owner)
{
    return owner.getTableName().isEmpty() ? owner.getName() : owner.getTableName();
}

// The column a property stands for: its own column name, else its name,
// with the entity's key before it.
QString columnNameOf(const entity &owner, const property &item)
{
    const QString column = item.getColumnName().isEmpty() ? item.getName() : item.getColumnName();
    return column.isEmpty() ? QString() : owner.getKey() + QStringLiteral("::") + column;
}

} // namespace

QStringList findProjectStructureProblems(const project &project)
{
    const list_of_entity_ptr entities = project.getListOfAllEntities();
    const list_of_enumeration_ptr enumerations = project.getListOfAllEnums();
    QStringList problems = entities ? findEntityStructureProblems(*entities) : QStringList();
    const QSet<long> entityIds = idsOf(entities.get());
    const QSet<long> enumerationIds = idsOf(enumerations.get());

    name_count names;
    sql_name_spellings tables;
    for (long i = 0; entities && i < entities->count(); ++i) {
        const entity_ptr owner = entities->getByPosition(i);
        if (!owner || owner->getName().isEmpty())
            continue;
        names.add(owner->getKey());
        tables.add(tableNameOf(*owner));
        name_count propertyNames;
        sql_name_spellings columns;
        const list_of_property_ptr properties = owner->getListOfPropertyHelper(true);
        for (long p = 0; properties && p < properties->count(); ++p) {
            if (const property_ptr item = properties->getByPosition(p)) {
                addPropertyProblems(*item, entityIds, enumerationIds, problems);
                propertyNames.add(item->getName().isEmpty() ? QString() : item->getKey());
                columns.add(columnNameOf(*owner, *item));
            }
        }
        propertyNames.addProblems(problems);
        columns.addProblems(QStringLiteral("column"), problems);
    }
    tables.addProblems(QStringLiteral("table"), problems);
    for (const QString &unattached : project.getUnattachedProperties())
        problems << QStringLiteral("Property ") + unattached + QStringLiteral(" belongs to no entity of the project");
    problems << project.getDanglingLinks();
    for (long i = 0; enumerations && i < enumerations->count(); ++i)
        if (const enumeration_ptr item = enumerations->getByPosition(i))
            names.add(item->getName().isEmpty() ? QString() : item->getKey());
    names.addProblems(problems);
    return problems;
}

} // namespace model
