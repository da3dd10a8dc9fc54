/*
 * Turns the rows of a joined statement into an object graph, driven by a column layout worked out
 * once, on construction. The constructor measures the own columns and flattens the relation tree
 * into a depth-first list of nodes; a row is then read from left to right through one params
 * object whose offset runs from group to group. Objects are identified by slot numbers drawn from
 * one rising counter, so a child is looked up by node, owner slot and id. Constructing the reader
 * needs the aliases that the select walk records in the builder, so that walk comes first.
 */
#include "kzeron/dao/kz_sql_relation_reader.h"

#include "core/mapping/support/kz_primary_key.h"
#include "kzeron/dao/jz_sql_query_builder.h"
#include "kzeron/dao/kz_sql_column_plan.h"
#include "kzeron/dao/kz_sql_relation_linked.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace kz::detail {
namespace {

using IdKey = KzSqlRelationReader::IdKey;

// A list holds the columns of an id of several columns, every one of which
// must hold a value.
IdKey idKey(const QVariant &value)
{
    IdKey key;
    if (value.metaType().id() == QMetaType::QVariantList) {
        const QVariantList columns = value.toList();
        // A list of one value is not valid: an id of a single column has to arrive as a plain
        // value, which is why keyOf passes it on unwrapped.
        key.valid = columns.size() > 1
                    && std::none_of(columns.cbegin(), columns.cend(),
                                    [](const QVariant &column) { return column.isNull(); });
    } else {
        key.valid = trait::detail::is_valid_primary_key<QVariant>::get(value);
    }
    // Without a valid id the exact part stays at its default, so all invalid keys compare equal.
    // Callers must test valid before they treat two equal keys as the same object.
    if (key.valid)
        key.exact = KzExactKey::of(value);
    return key;
}

// The key of an id of `count` columns, column i read by read(i).
template <class Read>
IdKey keyOf(int count, Read read)
{
    if (count == 1)
        return idKey(read(0));
    // A count of 0 (a class without an id) ends here with an empty list and so gives an invalid
    // key.
    QVariantList columns;
    columns.reserve(count);
    for (int i = 0; i < count; ++i)
        columns.append(read(i));
    return idKey(columns);
}

} // namespace

KzSqlRelationReader::KzSqlRelationReader(JzSqlQueryBuilder &builder,
                                         const KzSqlRelationLinked *tree)
    : m_builder(builder), m_tree(tree)
{
    const KzSqlColumnPlan plan = KzSqlColumnPlan::all(builder.getDataMemberX());
    m_id = plan.id();
    m_idCount = m_id ? m_id->getNameCount() : 0;
    for (JzDataMember *member : plan.members()) {
        JzSqlRelation *relation = member->getSqlRelation();
        // A requested relation brings its foreign key within its eager group after the own
        // columns, so counting it here too would shift every later column.
        if (relation && tree && tree->existRelation(member->getKey()))
            continue;
        OwnColumn own{relation ? nullptr : member, relation, 0};
        if (relation) {
            // A dry run from offset 0 without a query: the offset the relation leaves behind is
            // the width of its lazy group.
            KzSqlRelationParams step(0, 0, nullptr, &builder, nullptr, nullptr);
            relation->updateOffset(false, step);
            own.count = static_cast<int>(step.offset());
        } else {
            own.count = member->getNameCount();
        }
        m_ownColumns.append(own);
        m_ownColumnCount += own.count;
    }
    long index = 0;
    if (tree)
        addLevel(tree, index, 0, builder.table());
    markRepeatingNodes();
    // One entry per node, addressed by node position, so this has to follow addLevel.
    m_last.resize(m_nodes.count());
}

// The nodes in the order and with the indexes and aliases of the statement's
// walk; below a relation that cannot be read nothing was joined.
void KzSqlRelationReader::addLevel(const KzSqlRelationLinked *level, long &index, long ownerIndex,
                                   const QString &ownerAlias)
{
    const QStringList aliases = m_builder.getSqlAlias();
    for (long position = 0; position < level->getRelationCount(); ++position) {
        Node node;
        node.relation = level->getRelation(position);
        node.requested = level->getRequested(position);
        node.index = ++index;
        node.ownerIndex = ownerIndex;
        node.alias = aliases.value(node.index);
        node.ownerAlias = ownerAlias;
        node.single = node.relation->getRelationType() == JzSqlRelation::many_to_one;
        // The group of a many-to-one relation starts with the owner's foreign key columns, and the
        // related id follows them. With a foreign key of one column and a group starting at column
        // 4, the id is read from column 5.
        node.idColumn = node.single ? node.relation->getDataMember()->getNameCount() : 0;
        const JzDataMember *id = node.relation->getDataId();
        node.idCount = id ? id->getNameCount() : 0;
        KzSqlRelationParams step(node.index, 0, nullptr, &m_builder, nullptr, nullptr);
        // The width depends on the same requested list that enterNode later hands to the eager
        // reader; a different list here could make the two disagree.
        step.setRelationX(node.requested);
        node.relation->updateOffset(true, step);
        node.columns = step.offset();
        // The position is kept instead of a reference because the recursive call appends to
        // m_nodes and may move its elements.
        const qsizetype at = m_nodes.count();
        m_nodes.append(node);
        const KzSqlRelationLinked *children = level->getChildren(position);
        if (children && node.relation->isReadable())
            addLevel(children, index, node.index, node.alias);
        // For A with B below it, then C beside A, the ends are 2, 2 and 3: a subtree is the range
        // from a node's position up to its end.
        m_nodes[at].end = m_nodes.count();
    }
}

void KzSqlRelationReader::markRepeatingNodes()
{
    for (qsizetype position = 0; position < m_nodes.count(); ++position) {
        // The nodes on the path to this one hold it within their subtrees.
        QList<qsizetype> path;
        for (qsizetype other = 0; other <= position; ++other)
            if (m_nodes.at(other).end > position)
                path.append(other);
        // For a collection A with a collection B below it, A repeats because B is off its path,
        // while B does not, since only A and B themselves are on its path. If A and B are
        // siblings, both repeat.
        for (qsizetype other = 0; other < m_nodes.count(); ++other) {
            if (!path.contains(other) && m_nodes.at(other).relation->getCartesianProduct()) {
                m_nodes[position].repeats = true;
                break;
            }
        }
    }
}

void KzSqlRelationReader::readRow(void *object, QSqlQuery &query)
{
    if (!object)
        return;
    KzSqlRelationParams params(0, 0, nullptr, &m_builder, &query, object);
    const IdKey id = keyOf(m_idCount, [&query](int i) { return query.value(i); });
    // The rows of one object mostly follow each other: the last one read
    // answers without a lookup.
    const bool sameAsLast = id.valid && object == m_lastRoot.object && id == m_lastRoot.id;
    bool first = false;
    if (!sameAsLast) {
        auto root = m_roots.find(object);
        // True only for an object this reader has not met before; it travels down as the
        // owner-first flag, so values gathered from earlier rows are not dropped later.
        first = root == m_roots.end();
        if (first)
            root = m_roots.insert(object, Root{m_nextSlot++, IdKey()});
        // An object's own columns are read once for its id; two objects of
        // one id (an object and its copy) each read them.
        if (!id.valid || !(root->ownId == id)) {
            // A new root holds an invalid ownId, so its first valid id always leads here. A row
            // without a valid id reads the own columns every time.
            readOwnColumns(object, params);
            root->ownId = id;
            if (id.valid) {
                // When two objects share an id, the later one replaces the earlier one as the
                // answer of findObject.
                m_objectsById.insert(id, object);
                m_lastById = id;
                m_lastObjectById = object;
            }
        }
        m_lastRoot = Built{object, root->slot, id};
    }
    // Set outright, since the own columns may have been passed over and lazy steps move the
    // offset. With 1 id column and 3 own columns the first node starts at column 4.
    params.setOffset(m_idCount + m_ownColumnCount);
    readNodes(0, m_nodes.count(), object, m_lastRoot.slot, first, params);
}

void *KzSqlRelationReader::findObject(const QVariant &id) const
{
    const IdKey key = idKey(id);
    if (m_lastObjectById && key == m_lastById)
        return m_lastObjectById;
    // Only valid ids are ever inserted, so an invalid or unknown id gives null.
    return m_objectsById.value(key);
}

// The fetched class's own columns, in the order of the statement's select
// list: the id, then each member or lazily read foreign key.
void KzSqlRelationReader::readOwnColumns(void *object, KzSqlRelationParams &params)
{
    QSqlQuery &query = params.query();
    const JzClass *rowClass = m_builder.getDataMemberX()->getClass();
    long column = 0;
    // The column index is passed only for an id of several columns, -1 standing for a single one.
    // With no id the loop does not run and m_id, which is null then, is not dereferenced.
    for (int i = 0; i < m_idCount; ++i)
        m_builder.readColumn(rowClass, *m_id, object, query.value(static_cast<int>(column++)),
                             m_idCount > 1 ? i : -1);
    for (const OwnColumn &own : m_ownColumns) {
        if (own.lazy) {
            params.setOffset(column);
            params.setOwner(object);
            own.lazy->lazyFetch_ResolveOutput(params);
            // The lazy step moves the offset itself, so the running column is taken back from it.
            column = params.offset();
            continue;
        }
        for (int i = 0; i < own.count; ++i)
            m_builder.readColumn(rowClass, *own.member, object,
                                 query.value(static_cast<int>(column++)), own.count > 1 ? i : -1);
    }
}

void KzSqlRelationReader::enterNode(const Node &node, void *owner, bool ownerFirst,
                                   KzSqlRelationParams &params) const
{
    // The recursion shares one params object, so each node sets these fields again after a subtree
    // has overwritten them. The offset is left alone because it carries the position in the row.
    params.setIndex(node.index);
    params.setIndexOwner(node.ownerIndex);
    params.setOwner(owner);
    params.setRelationX(node.requested);
    params.setTableAlias(node.alias);
    params.setTableAliasOwner(node.ownerAlias);
    params.setOwnerFirstRead(ownerFirst);
}

KzSqlRelationReader::IdKey KzSqlRelationReader::readId(const Node &node,
                                                       KzSqlRelationParams &params) const
{
    const long start = params.offset() + node.idColumn;
    return keyOf(node.idCount, [&node, &params, start](int i) {
        return node.relation->getIdFromQuery(true, params, static_cast<int>(start + i), i);
    });
}

// Each node of [first, end) of one owner: an object already built for the
// row's id is passed over, any other is read by the relation's eager reader;
// then the nodes below it, with that object as owner.
void KzSqlRelationReader::readNodes(qsizetype first, qsizetype end, void *owner, int ownerSlot,
                                   bool ownerFirst, KzSqlRelationParams &params)
{
    qsizetype position = first;
    while (position < end) {
        const Node &node = m_nodes.at(position);
        enterNode(node, owner, ownerFirst, params);
        Built built;
        bool builtNow = false;
        if (!node.repeats) {
            // No lookup is needed for a node that does not repeat: each row is read as a new
            // object with a fresh slot.
            built.object = node.relation->eagerFetch_ResolveOutput(params);
            built.slot = m_nextSlot++;
            builtNow = built.object != nullptr;
        } else {
            // Taken before the eager reader runs, while the offset still marks the start of the
            // group.
            const IdKey id = readId(node, params);
            Last &last = m_last[position];
            built = id.valid && last.ownerSlot == ownerSlot && last.built.id == id
                        ? last.built
                        : find(position, ownerSlot, id);
            if (built.object) {
                // Passing over a known object must move the offset as far as reading it would, or
                // the next node would read the wrong columns.
                params.setOffset(params.offset() + node.columns);
            } else {
                built.object = node.relation->eagerFetch_ResolveOutput(params);
                builtNow = built.object != nullptr;
                if (builtNow) {
                    built.slot = record(position, ownerSlot, id, built.object);
                    built.id = id;
                }
            }
            // A row with no object here leaves the previous entry in place; it still answers a
            // later row with the same owner slot and id.
            if (built.object)
                last = Last{ownerSlot, built};
        }
        if (node.end > position + 1) {
            // builtNow becomes the owner-first flag one level down, so a reused object keeps the
            // children it has collected.
            if (built.object)
                readNodes(position + 1, node.end, built.object, built.slot, builtNow, params);
            else
                skipNodes(position + 1, node.end, params);
        }
        // Jumps past the subtree, which the recursion or skipNodes has already consumed.
        position = node.end;
    }
}

// The columns of nodes whose owner the row does not carry.
void KzSqlRelationReader::skipNodes(qsizetype first, qsizetype end, KzSqlRelationParams &params)
{
    // Each width covers a node's own group only, so nested nodes are added one by one.
    for (qsizetype position = first; position < end; ++position)
        params.setOffset(params.offset() + m_nodes.at(position).columns);
}

KzSqlRelationReader::Built KzSqlRelationReader::find(qsizetype node, int ownerSlot,
                                                     const IdKey &id) const
{
    if (!id.valid)
        return Built();
    if (m_nodes.at(node).single) {
        // The key leaves out the id, so one owner has one entry; if its id differs from the row's,
        // the relation is read again and record replaces the entry.
        const Built held = m_single.value(ChildKey{node, ownerSlot, IdKey()});
        return held.id == id ? held : Built();
    }
    // The owner slot keeps owners apart: id 7 under slots 0 and 3 gives two entries and two
    // objects.
    return m_children.value(ChildKey{node, ownerSlot, id});
}

int KzSqlRelationReader::record(qsizetype node, int ownerSlot, const IdKey &id, void *object)
{
    // The slot is drawn even when the id is invalid and nothing is stored, because the objects
    // below still need an owner number of their own.
    const Built built{object, m_nextSlot++, id};
    if (!id.valid)
        return built.slot;
    if (m_nodes.at(node).single)
        m_single.insert(ChildKey{node, ownerSlot, IdKey()}, built);
    else
        m_children.insert(ChildKey{node, ownerSlot, id}, built);
    return built.slot;
}

} // namespace kz::detail
