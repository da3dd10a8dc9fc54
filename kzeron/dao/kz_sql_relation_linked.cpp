/*
 * Turns relation names such as author->address into a tree and runs that tree for select, join,
 * soft-delete and save. getHierarchy adds one path per name, and paths with the same beginning
 * share their nodes. The statement walks number the nodes in the same depth-first order; the
 * select walk registers the table aliases that the other two look up, so it has to come first on a
 * builder. The save calls visit their own level and hand the children on through the params.
 */
#include "kzeron/dao/kz_sql_relation_linked.h"

#include "kzeron/dao/jz_sql_query_builder.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"

namespace kz {
namespace {

const QString kLevelSeparator = QStringLiteral("->");
const QString kAllRelations = QStringLiteral("*");

// The registry of the class that a relation leads to, once the relation knows it.
const JzDataMemberX *relatedRegistry(JzSqlRelation *relation)
{
    const JzClass *related = relation->getClass();
    return related ? related->getDataMemberX() : nullptr;
}

QString relatedTable(const JzSqlRelation *relation)
{
    const JzClass *related = relation->getClass();
    return related ? related->getName() : relation->getDataMember()->getKey();
}

} // namespace

const KzSqlRelationLinked &KzSqlRelationLinked::emptyLevel()
{
    static const KzSqlRelationLinked empty;
    return empty;
}

// Gives an empty level where getChildren gives null, because JzSqlRelation::selectRelated writes
// lazy columns only when it has a level. A position out of range gives the empty level too.
const KzSqlRelationLinked *KzSqlRelationLinked::getRequested(long position) const
{
    const KzSqlRelationLinked *children = getChildren(position);
    return children ? children : &emptyLevel();
}

KzSqlRelationLinked::KzSqlRelationLinked() = default;

KzSqlRelationLinked::~KzSqlRelationLinked() = default;

std::shared_ptr<KzSqlRelationLinked> KzSqlRelationLinked::getHierarchy(
    const JzDataMemberX *registry, const QStringList &names, bool &ok)
{
    auto tree = std::make_shared<KzSqlRelationLinked>();
    ok = registry != nullptr;
    for (const QString &name : names) {
        if (!ok)
            break;
        // split keeps empty parts, so the path has at least one part for addPath to take. An empty
        // name or a trailing -> leaves an empty key, which addRelation refuses.
        QStringList path = name.split(kLevelSeparator);
        for (QString &part : path)
            part = part.trimmed();
        ok = tree->addPath(registry, path);
    }
    // One failing name discards the whole tree, with the paths already added. A registry with no
    // names gives an empty tree, not null.
    return ok ? tree : nullptr;
}

bool KzSqlRelationLinked::addPath(const JzDataMemberX *registry, const QStringList &path)
{
    const QString &key = path.first();
    const QStringList rest = path.mid(1);
    if (key != kAllRelations)
        return addRelation(registry, key, rest);
    // The star stands for the relations of this level only, with the rest of the path applied
    // below each. So *->tags fails unless every related class has a relation tags; a class without
    // relations passes and adds nothing.
    const long count = registry->count_WithDaoStrategy();
    for (long position = 0; position < count; ++position) {
        const JzDataMember *member = registry->get_WithDaoStrategy(position);
        if (!member || !member->getDao() || !member->getSqlRelation())
            continue;
        if (!addRelation(registry, member->getKey(), rest))
            return false;
    }
    return true;
}

bool KzSqlRelationLinked::addRelation(const JzDataMemberX *registry, const QString &key,
                                      const QStringList &rest)
{
    const JzDataMember *member = key.isEmpty() ? nullptr : registry->get_WithDaoStrategy(key);
    JzSqlRelation *relation = member && member->getDao() ? member->getSqlRelation() : nullptr;
    if (!relation)
        return false;
    // Comes before relatedRegistry, which needs the class that the relation leads to.
    relation->init();
    Node *node = findNode(key);
    if (!node) {
        // Appending can move the nodes of the list, so the pointer is taken again from the new
        // last one. The calls below append to child lists only, so it stays valid.
        m_relations.append(Node{key, relation, nullptr});
        node = &m_relations.last();
    }
    if (rest.isEmpty())
        return true;
    const JzDataMemberX *childRegistry = relatedRegistry(relation);
    if (!childRegistry)
        return false;
    if (!node->children)
        node->children = std::make_shared<KzSqlRelationLinked>();
    return node->children->addPath(childRegistry, rest);
}

KzSqlRelationLinked::Node *KzSqlRelationLinked::findNode(const QString &key)
{
    for (Node &node : m_relations)
        if (node.key == key)
            return &node;
    return nullptr;
}

// Describes the tree in the order in which relations were added: a->b, a->c and d give a->(b|c)|d,
// while naming d first gives a different text.
QString KzSqlRelationLinked::getHashRelation() const
{
    QStringList parts;
    for (const Node &node : m_relations) {
        QString part = node.key;
        if (node.children)
            part += kLevelSeparator + QLatin1Char('(') + node.children->getHashRelation()
                    + QLatin1Char(')');
        parts.append(part);
    }
    return parts.join(QLatin1Char('|'));
}

bool KzSqlRelationLinked::getCartesianProduct() const
{
    for (const Node &node : m_relations)
        if (node.relation->getCartesianProduct()
            || (node.children && node.children->getCartesianProduct()))
            return true;
    return false;
}

// Looks at this level only, unlike getCartesianProduct, which searches the children too.
bool KzSqlRelationLinked::existRelation(const QString &key) const
{
    for (const Node &node : m_relations)
        if (node.key == key)
            return true;
    return false;
}

JzSqlRelation *KzSqlRelationLinked::getRelation(long position) const
{
    return position >= 0 && position < m_relations.count() ? m_relations.at(position).relation
                                                             : nullptr;
}

const KzSqlRelationLinked *KzSqlRelationLinked::getChildren(long position) const
{
    return position >= 0 && position < m_relations.count()
               ? m_relations.at(position).children.get()
               : nullptr;
}

void KzSqlRelationLinked::hierarchySelect(KzSqlRelationParams &params) const
{
    long index = 0;
    walk(params, Walk::select, index, 0, params.builder().table());
}

void KzSqlRelationLinked::hierarchyJoin(KzSqlRelationParams &params) const
{
    long index = 0;
    walk(params, Walk::join, index, 0, params.builder().table());
}

void KzSqlRelationLinked::hierarchyWhereSoftDelete(KzSqlRelationParams &params) const
{
    long index = 0;
    walk(params, Walk::where_soft_delete, index, 0, params.builder().table());
}

void KzSqlRelationLinked::walk(KzSqlRelationParams &params, Walk kind, long &index,
                               long ownerIndex, const QString &ownerAlias) const
{
    JzSqlQueryBuilder &builder = params.builder();
    for (long position = 0; position < m_relations.count(); ++position) {
        const Node &node = m_relations.at(position);
        // The counter is shared by the whole recursion: for a->b and c, a gets 1, b 2 and c 3,
        // with owner index 0 for a and c and 1 for b. A node must get the same number in each
        // walk, or a join would use another table's alias.
        const long current = ++index;
        const QString alias = kind == Walk::select
                                  ? builder.addSqlAlias(current, relatedTable(node.relation))
                                  : builder.getSqlAlias().value(current);
        // params is shared by all levels and still holds a child's values after the recursion, so
        // every field is set anew for each node.
        params.setIndex(current);
        params.setIndexOwner(ownerIndex);
        params.setTableAlias(alias);
        params.setTableAliasOwner(ownerAlias);
        params.setRelationX(getRequested(position));
        switch (kind) {
        case Walk::select:
            node.relation->eagerSelect(params);
            break;
        case Walk::join:
            node.relation->eagerJoin(params);
            break;
        case Walk::where_soft_delete:
            node.relation->eagerWhereSoftDelete(params);
            break;
        }
        // Nothing is joined below a relation that cannot be read.
        if (node.children && node.relation->isReadable())
            node.children->walk(params, kind, index, current, alias);
    }
}

// The first error ends the loop and the relations after it are not called. Unlike in walk, a
// relation without children is given null as its level.
QSqlError KzSqlRelationLinked::hierarchyOnBeforeSave(KzSqlRelationParams &params) const
{
    for (const Node &node : m_relations) {
        params.setRelationX(node.children.get());
        const QSqlError error = node.relation->onBeforeSave(params);
        if (error.isValid())
            return error;
    }
    return QSqlError();
}

QSqlError KzSqlRelationLinked::hierarchyOnAfterSave(KzSqlRelationParams &params) const
{
    for (const Node &node : m_relations) {
        params.setRelationX(node.children.get());
        const QSqlError error = node.relation->onAfterSave(params);
        if (error.isValid())
            return error;
    }
    return QSqlError();
}

} // namespace kz
